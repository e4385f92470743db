#pragma once

#include "core/Werftentwurf.h"
#include "ui/Screen.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class ClickList;
}

// The shipyard designer: where a company designs one of its 13 ship types from a hull, an engine and
// up to ten items it has researched. The construction screen opens it on a design slot; it edits a copy
// of that slot's design and returns to the construction screen by "Design Ok" (stored, or emptied when
// the design has no hull) or "Design wegwerfen" (emptied). Closing the window by its frame does nothing.
class Design : public ui::Screen {
    Q_OBJECT
public:
    explicit Design(ui::Host& host);

    // Opens design slot `slot` (1..13) of company `firma` and shows the designer; a slot outside
    // 1..13 (or a company outside 1..4) opens nothing.
    void oeffnen(int firma, int slot);
    // Loads the open slot into the screen: hull, researched items and engines, the recount, no engine.
    void rebuild() override;

    int firma() const { return entwurf_.firma; }
    int slot() const { return entwurf_.slot; }
    // The design as it stands on the screen.
    const Werftentwurf& entwurf() const { return entwurf_; }

    // ---- Handlers ----
    void Command1_Click();   // " Rumpf wechseln"
    void List3_Click();      // an engine chosen
    void List2_Click();      // the values of a researched item
    void Command3_Click();   // ">": fit the selected item
    void List2_DblClick();
    void Command4_Click();   // "<": remove the selected item
    void List1_DblClick();
    void Command2_Click();   // "Design Ok"
    void Command5_Click();   // "Design wegwerfen"

    QFrame* Picture1 = nullptr;   // hull, name and summary
    QFrame* Picture2 = nullptr;   // engine
    QFrame* Picture3 = nullptr;   // equipment
    QFrame* Shape1 = nullptr;     // frame around the hull picture
    QLabel* Image1 = nullptr;     // the hull's picture
    QLabel* Label1 = nullptr;     // "Rumpftyp"
    QPushButton* Command1 = nullptr;
    QLabel* Label3 = nullptr;     // "Bezeichnung"
    QLineEdit* Text1 = nullptr;   // the design's name
    QLabel* Label4 = nullptr;     // armour
    QLabel* Label5 = nullptr;     // free space
    QLabel* Label6 = nullptr;     // free weapon slots
    QLabel* Label9 = nullptr;     // costs
    QLabel* Label7 = nullptr;     // "Antrieb"
    ui::ClickList* List3 = nullptr; // researched engines
    QLabel* Label8 = nullptr;     // engine information
    QLabel* Kopf2 = nullptr;      // "Erforschte Technologien", above List2
    ui::ClickList* List2 = nullptr; // researched items
    QLabel* Kopf1 = nullptr;      // "Schiffsausstattung", above List1
    ui::ClickList* List1 = nullptr; // fitted items
    QLabel* Label2 = nullptr;     // "Ausstattung - Taste F1 für Infos"
    QLabel* Label10 = nullptr;    // item information
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;

    // F1: the player's help at its page on the designer, where hulls, engines and items are explained.
    void F1_KeyDown();

protected:
    // The designer is left only by its two buttons: its frame shows no close button, and a window
    // system that keeps the button anyway hears that the designer stays.
    bool frameCloseRequested() override;
    void presented() override;

private:
    void aufbauen();
    void rumpfbildZeigen();
    void zeilenSchreiben();
    void listeFuellen(ui::ClickList* liste, const std::vector<std::string>& eintraege);
    void zuBauen();

    Werftentwurf entwurf_;
};
