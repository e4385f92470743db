// The planet screen's care of single units: pilots from the pool, renaming and scrapping.

#include "planet/Planeten.h"

#include "core/Spielstand.h"
#include "core/Zeichensatz.h"
#include "planet/Einheitenregeln.h"
#include "planet/Fracht.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"
#include "app/Host.h"
#include "ui/Platform.h"
#include "ui/Text.h"

#include <QPushButton>

namespace {

// Mouse buttons arrive as numbers: 1 for left, 2 for right and 4 for the others. Only 2 starts a
// renaming.
constexpr int kRechteTaste = 2;

const char* const kKeineEinheit = "Keine Einheit ausgewählt";
const char* const kPoolVoll =
    "Im Pilotenpool dieses Planeten ist kein Platz frei. Der bisherige Pilot bleibt an Bord.";
const char* const kNeuerName = "Neuer Name für diese Einheit:";
const char* const kNameUngueltig = "Bitte geben Sie der Einheit einen Namen (ohne Anführungszeichen).";
const char* const kVerschrottenFrage = "Gewählte Schiffe wirklich verschrotten ?";
const char* const kPoolZuKlein = "Im Pilotenpool dieses Planeten ist nicht genug Platz für die Piloten der gewählten "
                                 "Einheiten. Es wurde nichts verschrottet.";

} // namespace

void Planeten::einheitenpflegeVerbinden()
{
    // The button and a double-click in the pilot list end in the same handler, so both ways of
    // assigning a pilot keep the same rules.
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(List1, &ui::ClickList::entryDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Image5, &ui::ClickLabel::clicked, this, [this] { Image5_Click(); });
    // Icons count from 1, so entry 0 of Image3 gets no connection. Each lambda holds its own copy
    // of k, because the loop variable is gone by the time a press arrives.
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        connect(Image3[static_cast<std::size_t>(k)], &ui::ClickLabel::pressed, this,
                [this, k](Qt::MouseButton knopf, QPoint) {
                    Image3_MouseDown(k, knopf == Qt::LeftButton ? 1 : (knopf == Qt::RightButton ? kRechteTaste : 4));
                });
    }
}

// ---------------------------------------------------------------------------------------------------
// Pilots

int Planeten::gewaehltePilotenzeile() const
{
    // The list can keep a current row that is no longer selected. Both are tested, so a leftover
    // current row does not pass for a choice; -1 stands for no row.
    const QListWidgetItem* zeile = List1->currentItem();
    if (zeile == nullptr || !zeile->isSelected()) {
        return -1;
    }
    return List1->row(zeile);
}

void Planeten::pilotenZeigen()
{
    const Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    // Pool place k belongs to row k, and row 0 keeps its text. The loop also ends at the last row
    // of the list, since item(k) is null beyond it.
    for (int k = 1; k <= grenzen::PoolPlaetze && k < List1->count(); ++k) {
        List1->item(k)->setText(ui::qs(s.PilotPool[c][planet_][k]));
    }
}

void Planeten::Command4_Click()
{
    Spielstand& s = host_.state();
    const std::vector<int> gewaehlt = gewaehlteSlots();
    // Only the first selected unit gets the pilot: with slots 4 and 7 selected the target is 4.
    // Slots count from 1, which leaves 0 free to mean that no unit is selected.
    const int ziel = gewaehlt.empty() ? 0 : gewaehlt.front();
    switch (einheitenregeln::pilotZuweisen(s, s.AktuellerSpieler, planet_, gewaehltePilotenzeile(), ziel)) {
    case einheitenregeln::Zuweisung::KeineEinheit:
        host_.platform().informationBox(kKeineEinheit);
        break;
    case einheitenregeln::Zuweisung::PoolVoll:
        host_.platform().messageBox(kPoolVoll);
        break;
    // The pool rows are rewritten only for this outcome, so the list follows an exchange at once.
    // The other outcomes leave the rows as they stand.
    case einheitenregeln::Zuweisung::Zugewiesen:
        pilotenZeigen();
        break;
    case einheitenregeln::Zuweisung::Keine:
        break;
    }
}

void Planeten::List1_DblClick() { Command4_Click(); }

// ---------------------------------------------------------------------------------------------------
// Renaming

void Planeten::Image3_MouseDown(int index, int button)
{
    Spielstand& s = host_.state();
    const int slot = fracht::symbolSlot(s, index);
    // The name box opens only for the right button on an icon that shows a unit; slot 0 means the
    // icon is empty.
    if (button != kRechteTaste || slot == 0) {
        return;
    }
    const int c = s.AktuellerSpieler;
    const std::string antwort = host_.platform().inputBox(kNeuerName, {}, s.SchiffName[c][slot]);
    switch (einheitenregeln::umbenennen(s, c, slot, antwort)) {
    case einheitenregeln::Umbenennung::Codewort:
        // "geldschein" changed the money: the line shows it at once.
        geldZeigen();
        break;
    case einheitenregeln::Umbenennung::Abgelehnt:
        host_.platform().messageBox(kNameUngueltig);
        break;
    // This refusal builds its message from the text just typed, while Abgelehnt has one fixed
    // sentence.
    case einheitenregeln::Umbenennung::Zeichensatz:
        host_.platform().messageBox(zeichensatz::namensmeldung(antwort));
        break;
    case einheitenregeln::Umbenennung::Umbenannt:
        // The info line of the unit under the mouse shows the new name at once.
        Image3_MouseMove(index);
        break;
    case einheitenregeln::Umbenennung::Unveraendert:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Scrapping

void Planeten::Image5_Click()
{
    ui::Platform& platform = host_.platform();
    // Nothing has been touched yet, so any answer other than Yes leaves units, money and selection
    // as they were.
    if (platform.messageBox(kVerschrottenFrage, ui::Buttons::YesNo) != ui::Answer::Yes) {
        return;
    }
    Spielstand& s = host_.state();
    const einheitenregeln::Verschrottung ergebnis =
        einheitenregeln::verschrotten(s, Auswahl, s.AktuellerSpieler, planet_, host_.random());
    // This outcome is tested first because it has its own message. Tested after erfolgt, it could
    // be reported as a full pilot pool instead.
    if (ergebnis.obergrenze) {
        platform.informationBox(einheitenregeln::verschrottungAbsage());
        return;
    }
    if (!ergebnis.erfolgt) {
        platform.messageBox(kPoolZuKlein);
        return;
    }
    // The emptied icons stay empty until the screen is built again; the others keep their places.
    for (int k : ergebnis.symbole) {
        Image3[static_cast<std::size_t>(k)]->clear();
    }
    // Only a completed scrapping gets this far. The returns above skip these calls, so a refusal
    // does not throw the player's selection away here.
    geldZeigen();
    AuswahlVerwerfen();
    LadeleisteEinrichten();
}
