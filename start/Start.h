#pragma once

#include "ui/Screen.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class ClickLabel;
}

// The start dialog, the program's first screen: the number of players and their company names, a
// preset or single options, then a new game ("SPIELSTART") or a saved one ("Spielstand laden").
// Creating it fills the start values of a new game.
class Start : public ui::Screen {
    Q_OBJECT
public:
    explicit Start(ui::Host& host);

    // Number of players: index 0..3 for 1..4 players.
    void Label3_Click(int index);
    // Preset: 0 "Einsteiger- Tutorial", 1 "Einfach", 2 "Veteran", 3 "Ass", 4 "Custom" (changes nothing).
    void Label2_Click(int index);
    // An option changed by hand marks "Custom"; a preset's own changes do not.
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    // "SPIELSTART".
    void Command1_Click();
    // "Spielstand laden".
    void Command5_Click();

    std::array<QLineEdit*, 4> Text1{};
    std::array<ui::ClickLabel*, 4> Label3{};
    QLabel* Label6 = nullptr;
    std::array<ui::ClickLabel*, 5> Label2{};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image2 = nullptr;

protected:
    // The quit question when the user closes the window.
    bool frameCloseRequested() override;
    // The dialog opens with the first company's name box ready for typing.
    void presented() override;

private:
    void bauen();
    void optionVonHand();

    // True only while a preset sets the options, so that its own changes do not mark "Custom".
    bool VorgabeAktiv = false;
    // The number of players chosen here; "SPIELSTART" takes the names of this many boxes.
    int spieleranzahl_ = 1;
};
