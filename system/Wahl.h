#pragma once

#include "ui/Screen.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {
class ClickLabel;
}

// The information and options screen: one window with four panels, one visible at a time (election,
// bank, information and options, character options). So far it holds the character options, where each
// human company of a new game chooses its special field, one after the other.
class Wahl : public ui::Screen {
    Q_OBJECT
public:
    explicit Wahl(ui::Host& host);

    // Sets up the visible panel: for the character options, company 1 chooses first.
    void rebuild() override;

    // "Ok" of the character options: stores the choosing company's option and hands on to the next
    // human company, after the last one to the planet screen.
    void Label10_Click();

    // "Spiel speichern" and "Spiel laden" on the information panel; a completed load shows the
    // planet screen in place of this one.
    void Command4_Click();
    void Command5_Click();
    // "Schließen" of the information panel: back to the planet screen.
    void Label8_Click();

    // Returning from a battle to the planet screen or the map: the battle music stops, and while
    // "Hintergrundmusik" is ticked the background music plays on (starting over once it has ended).
    void HintergrundmusikFortsetzen();

    QWidget* Picture1 = nullptr;   // election
    QWidget* Picture2 = nullptr;   // bank
    QWidget* Picture3 = nullptr;   // information and options
    QWidget* Picture5 = nullptr;   // character options
    std::array<QRadioButton*, 4> Option1{};
    ui::ClickLabel* Label10 = nullptr;
    QCheckBox* Check1 = nullptr;   // "Hintergrundmusik"
    // "Kampfmusik" on the information panel: the battle screen plays battle music only while it is ticked.
    QCheckBox* Check2 = nullptr;
    // "Auto-save (sv24auto.svs)": the round end saves the game to that file while it is ticked.
    QCheckBox* Check3 = nullptr;
    QPushButton* Command4 = nullptr;   // "Spiel speichern"
    QPushButton* Command5 = nullptr;   // "Spiel laden"
    ui::ClickLabel* Label8 = nullptr;  // "Schließen"

protected:
    // The character options cannot be left half-way: every human company chooses one.
    bool frameCloseRequested() override;

private:
    void charakterTitel();
};
