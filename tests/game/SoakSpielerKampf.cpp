/*
 * Chooses places on the system map and fights battles out on the battle screen. When entering a
 * place opens the battle screen, schauplatz relocates units, opens fire or just leaves again.
 * kaempfen is the battle loop, entered from schauplatz or from a wait inside the game: it runs
 * kampfrunde while the mode is at least Angriff, then leaves by "Zurück". A round is a few
 * kampfaktion calls and one closing button. The rules are checked between the steps, and a finding
 * ends the fight by hiding the screen.
 */
#include "tests/game/SoakSpieler.h"

#include "app/App.h"
#include "battle/War.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "system/Sol.h"
#include "tests/game/SoakPlattform.h"
#include "ui/ClickLabel.h"
#include "ui/Text.h"

#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <vector>

// The scripted player on the system map and on the battle screen: choosing and entering locations,
// travel orders on the map, views of a location, and the fights, played to their end.

namespace {

// From this combat round on the script rams readily, and may retreat.
constexpr int kRammenAb = 12;
// Rounds are counted from 0 in kaempfen, so 3 is the fourth round the script plays.
constexpr int kRueckzugAb = 3;

// Straight-line distance in cells: 1 beside, about 1.41 diagonally, 2 for two cells along a row. A
// test for less than 2 therefore means the eight neighbours or the cell itself.
double abstand(int zelleA, int zelleB)
{
    const double dx = feld::spalte(zelleA) - feld::spalte(zelleB);
    const double dy = feld::zeile(zelleA) - feld::zeile(zelleB);
    return std::sqrt(dx * dx + dy * dy);
}

// The cell of `kandidaten` nearest to `ziel`; 0 when there is none.
int naechste(const std::vector<int>& kandidaten, int ziel)
{
    int beste = 0;
    double besterAbstand = 0;
    for (int c : kandidaten) {
        const double d = abstand(c, ziel);
        // Cells count from 1, so beste == 0 means that none is chosen yet. The strict comparison
        // keeps the first of several equally near cells.
        if (beste == 0 || d < besterAbstand) {
            beste = c;
            besterAbstand = d;
        }
    }
    return beste;
}

// The units on the battle field, one line each: what a finding about a battle needs to be understood.
std::string feldBeschreibung(const War& war, const Spielstand& s)
{
    std::string text;
    for (int c = 1; c <= feld::Zellen; ++c) {
        int o = 0;
        int slot = 0;
        if (!war.einheitIn(c, o, slot)) {
            continue;
        }
        text += "\n    Zelle " + std::to_string(c) + ": Seite " + std::to_string(o) + " Slot " + std::to_string(slot) +
                " Typ " + std::to_string(s.SchiffTyp[o][slot]) + ", Schaden " + std::to_string(s.Schaden[o][slot]) + "/" +
                std::to_string(war.feld().Struktur[o][slot]) + ", Gefecht " + std::to_string(s.SchiffGefecht[o][slot]) +
                ", Reise " + std::to_string(s.SchiffReise[o][slot]) + ", Feindschaft " +
                std::to_string(s.Feindschaft[o][war.feld().KampfSpieler]) + "/" +
                std::to_string(s.Feindschaft[war.feld().KampfSpieler][o]) +
                ", Ausstattung:";
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            if (!s.SchiffAusstattung[o][slot][k].empty()) {
                text += " " + s.SchiffAusstattung[o][slot][k] + "(" + std::to_string(s.Munition[o][slot][k]) + "/" +
                        std::to_string(s.Abgefeuert[o][slot][k]) + ")";
            }
        }
    }
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The system map

void SoakSpieler::kartenAktion()
{
    Sol& sol = app_.sol();
    // isVisibleTo asks whether the label is shown within sol, whatever the state of sol itself. A
    // shown label means destination mode, which has to be settled before other map actions.
    if (sol.Label2->isVisibleTo(&sol)) {
        zielAufDerKarte();
        return;
    }
    const int w = zahl(100);
    // 35 percent choose a place, 50 percent enter one, and the remaining 15 percent do nothing.
    if (w < 35) {
        kartenortWaehlen();
    } else if (w < 85) {
        kartenortBetreten();
    }
}

void SoakSpieler::kartenortWaehlen()
{
    aktion("kartenortWaehlen");
    Sol& sol = app_.sol();
    if (chance(60)) {
        // List rows count from 0, planets from 1, hence the 1 + in the other branch.
        sol.List1->setCurrentRow(zahl(kRoutenorte));
        sol.List1_Click();
    } else {
        sol.Planet_Click(1 + zahl(grenzen::Planeten));
    }
}

void SoakSpieler::kartenortBetreten()
{
    aktion("kartenortBetreten");
    Sol& sol = app_.sol();
    const int c = firma();
    // Mostly a place the company can enter: a planet it knows, or a point where it has a unit.
    std::vector<int> orte;
    for (int pos = 1; pos <= kRoutenorte; ++pos) {
        const std::string ort = routenOrt(pos);
        const int planet = planetNummer(ort);
        // planetNummer gives 0 for a place that is no planet. A planet qualifies by having been
        // visited, another place by a unit of the company standing there; the slot loop can match
        // only when planet is 0.
        bool eigene = planet != 0 && s().Besucht[c][planet];
        for (int slot = 1; slot <= grenzen::BewegteSlots && !eigene; ++slot) {
            eigene = planet == 0 && s().SchiffOrt[c][slot] == ort;
        }
        if (eigene) {
            orte.push_back(pos);
        }
    }
    // The test for an empty list must come first, because eines needs at least one element. One
    // time in four any place is tried, even one the company may not be able to enter.
    const int pos = !orte.empty() && chance(75) ? eines(orte) : 1 + zahl(kRoutenorte);
    const int planet = planetNummer(routenOrt(pos));
    if (planet != 0 && chance(40)) {
        // The single click comes first, as it does in a real double click.
        sol.Planet_Click(planet);
        sol.Planet_DblClick(planet);
    } else {
        sol.List1->setCurrentRow(pos - 1);
        sol.List1_Click();
        sol.List1_DblClick();
    }
    // The battle screen has to be left again before the action ends, or aufraeumen reports it as
    // still open.
    if (app_.war().isVisible()) {
        schauplatz();
    }
}

void SoakSpieler::zielAufDerKarte()
{
    Sol& sol = app_.sol();
    // verlegen calls this right after its own click without checking that the map has opened.
    if (!sol.isVisible()) {
        return;
    }
    aktion("zielAufDerKarte");
    // 10 percent go back without an order. Of the other 90, 60 percent use the list, so 54 percent
    // end there and 36 percent on a planet.
    if (chance(10)) {
        sol.Label2_Click();
    } else if (chance(60)) {
        sol.List1->setCurrentRow(zahl(kRoutenorte));
        sol.List1_Click();
        sol.List1_DblClick();
    } else {
        const int planet = 1 + zahl(grenzen::Planeten);
        sol.Planet_Click(planet);
        sol.Planet_DblClick(planet);
    }
    // This can nest: schauplatz may call verlegen, which comes back here. It goes deeper only
    // while the battle screen opens again and the 25 percent draw for verlegen succeeds.
    if (app_.war().isVisible()) {
        schauplatz();
    }
}

// ---------------------------------------------------------------------------------------------------
// The battle screen

void SoakSpieler::schauplatz()
{
    War& war = app_.war();
    if (!war.isVisible() || vorbei()) {
        return;
    }
    aktion("schauplatz");
    pruefenImKampf(war, "in der Ansicht");
    const int w = zahl(100);
    if (w < 25) {
        verlegen(war);
    } else if (w < 45) {
        // The player opens fire on whoever stands here.
        war.Command1_Click();
        // The click need not begin an attack; only the mode tells whether there is a fight to
        // play.
        if (s().KampfModus >= kampfmodus::Angriff) {
            kaempfen(war);
        }
    }
    if (war.isVisible() && !vorbei()) {
        aktion("Zurück");
        // Without "Zurück" the screen cannot simply be left, so kaempfen plays on or reports the
        // missing button.
        if (war.Label1.isVisible()) {
            war.Label1_Click();
        } else {
            kaempfen(war);
        }
    }
}

void SoakSpieler::verlegen(War& war)
{
    aktion("verlegen");
    const int a = firma();
    for (int c = 1; c <= feld::Zellen; ++c) {
        int o = 0;
        int slot = 0;
        // einheitIn fills o and slot, so it has to stand before the test of the owner. The draw
        // comes last and is taken for own units only.
        if (war.einheitIn(c, o, slot) && o == a && chance(50)) {
            war.Image1_MouseDown(c, 1);
        }
    }
    if (!war.Label2.isVisible()) {
        return;
    }
    war.Label2_Click();
    zielAufDerKarte();
}

void SoakSpieler::kaempfen(War& war)
{
    int runde = 0;
    // schritte counts passes through the loop and runde only the rounds played. A "Zurück" that
    // fails to close the screen uses up passes but no rounds, so both need a limit.
    for (int schritte = 0; war.isVisible() && !plattform_.ending(); ++schritte) {
        if (schritte > kKampfAktionenGrenze || runde > kKampfrundenGrenze) {
            fehler("Der Kampf in " + s().Ansicht[war.feld().KampfSpieler] + " endet nicht nach " +
                   std::to_string(runde) + " Kampfrunden; auf dem Feld:" + feldBeschreibung(war, s()));
            // Hiding the screen is what lets the game's wait for it return.
            war.hide();
            return;
        }
        pruefenImKampf(war, "im Kampf");
        if (gescheitert_) {
            war.hide();
            return;
        }
        if (s().KampfModus < kampfmodus::Angriff) {
            aktion("Zurück");
            if (war.Label1.isVisible()) {
                war.Label1_Click();
            } else {
                fehler("Der Kampf ist vorbei, aber \"Zurück\" fehlt");
                war.hide();
            }
            continue;
        }
        const int a = s().AktuellerSpieler;
        // The computer sides move inside the game's own handlers. When control is here in attack
        // mode, the side to move must therefore be a human company, from ErsteFirma to
        // Spieleranzahl.
        if (a < partei::ErsteFirma || a > s().Spieleranzahl) {
            fehler("Im Kampf ist Seite " + std::to_string(a) + " am Zug, aber der Bildschirm wartet auf einen Spieler");
            war.hide();
            return;
        }
        // The first round is passed as 0.
        kampfrunde(war, runde++);
    }
}

void SoakSpieler::kampfrunde(War& war, int runde)
{
    const int a = s().AktuellerSpieler;
    const auto laeuft = [&] {
        // The side is fixed when the round begins. Once another side is to move or the mode drops,
        // the rest is left to the loop in kaempfen.
        return war.isVisible() && !plattform_.ending() && s().KampfModus >= kampfmodus::Angriff &&
               s().AktuellerSpieler == a;
    };
    // The number of actions, 1 to 6, is drawn once before the loop.
    for (int i = 0, n = 1 + zahl(6); i < n && laeuft() && !gescheitert_; ++i) {
        kampfaktion(war, runde);
        if (laeuft()) {
            pruefenImKampf(war, "nach einer Kampfaktion");
        }
    }
    if (!laeuft() || gescheitert_) {
        return;
    }
    aktion("Kampfrunde beenden");
    // The caption of Command1 tells which of its two uses is on offer: retreat, or going back from
    // an attack to the standard mode.
    const bool rueckzug = ui::ss(war.Command1.text()) == War::kRueckzug;
    if (rueckzug && runde >= kRueckzugAb && chance(20)) {
        war.Command1_Click();
        return;
    }
    if (!rueckzug && s().KampfModus == kampfmodus::Angriff && chance(25)) {
        // Back to the standard mode: a fight the player began ends here.
        war.Command1_Click();
        return;
    }
    war.Command2_Click();
}

void SoakSpieler::kampfaktion(War& war, int runde)
{
    aktion("Kampfaktion");
    const Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    std::vector<int> eigene;
    std::vector<int> feinde;
    std::vector<int> feindselige;
    std::vector<int> container;
    for (int c = 1; c <= feld::Zellen; ++c) {
        int o = 0;
        int slot = 0;
        if (war.einheitIn(c, o, slot)) {
            if (o == a) {
                eigene.push_back(c);
            } else {
                feinde.push_back(c);
                // Hostility in either direction is enough; the other units stay in feinde only.
                if (st.Feindschaft[o][a] > 0 || st.Feindschaft[a][o] > 0) {
                    feindselige.push_back(c);
                }
            }
        } else if (war.feld().Image1[c].Bild == bild::Container && war.feld().SlotSchiff[c] == 0) {
            container.push_back(c);
        }
    }
    if (eigene.empty()) {
        return;
    }
    // A selected own unit is kept with 60 percent; otherwise any own unit is drawn, which may be
    // the same one.
    const int u = war.feld().AuswahlFeld != 0 && chance(60) && war.feld().FeldBesitzer[war.feld().AuswahlFeld] == a
                      ? war.feld().AuswahlFeld
                      : eines(eigene);
    if (war.feld().AuswahlFeld != u) {
        war.Image1_MouseDown(u, 1);
    }
    // If the press did not select the unit, the clicks below would act for another one, so the
    // action ends.
    if (war.feld().AuswahlFeld != u) {
        return;
    }
    const int slot = war.feld().SlotSchiff[u];
    const auto ziehenNach = [&](int ziel) {
        std::vector<int> markiert;
        for (int c = 1; c <= feld::Zellen; ++c) {
            // Where the unit may go is read from the cells the game has framed, not worked out
            // here. Without a framed cell no move is made.
            if (war.feld().Image1[c].BorderStyle == 1) {
                markiert.push_back(c);
            }
        }
        if (!markiert.empty()) {
            war.Image1_MouseDown(ziel != 0 && chance(75) ? naechste(markiert, ziel) : eines(markiert), 1);
        }
    };

    // Mostly the nearest hostile unit, otherwise any foreign one, even if there is no hostility; 0
    // when the company stands alone on the field.
    const int ziel = !feindselige.empty() && chance(80) ? naechste(feindselige, u)
                     : !feinde.empty()                  ? eines(feinde)
                                                        : 0;
    const int rammBereitschaft = runde >= kRammenAb ? 60 : 8;
    // With a target and no ramming, 50 percent press on it and 32 percent move. Without a target
    // the values below 50 fall through to the move, which then has 82 percent. The rest go to a
    // container, if there is one, or to a look at the field.
    const int w = zahl(100);
    if (ziel != 0 && abstand(u, ziel) < 2 && st.SchiffReise[a][slot] > 0 && chance(rammBereitschaft)) {
        // Ramming: no weapon selected, a press on the neighbour, "Ja" to the question.
        war.List1.clearSelection();
        // The question comes up inside the press and is answered by antworten, so the flag must be
        // set before it and cleared right after.
        rammen_ = true;
        war.Image1_MouseDown(ziel, 1);
        rammen_ = false;
    } else if (ziel != 0 && w < 50) {
        // Each entry is flipped with 15 percent, so most of the earlier selection carries over to
        // the next shot.
        for (int i = 0; i < war.List1.count(); ++i) {
            if (chance(15)) {
                war.List1.item(i)->setSelected(!war.List1.item(i)->isSelected());
            }
        }
        war.Image1_MouseDown(ziel, 1);
    } else if (w < 82) {
        ziehenNach(ziel);
    } else if (w < 90 && !container.empty()) {
        const int kiste = naechste(container, u);
        // A container on a neighbouring cell is pressed directly; for one farther off the unit
        // moves, mostly to the framed cell nearest to it.
        if (abstand(u, kiste) < 2) {
            war.Image1_MouseDown(kiste, 1);
        } else {
            ziehenNach(kiste);
        }
    } else {
        // A look at the field: the hovered cell, the unit's cargo, a weapon's shots, the right button.
        war.Image1_MouseMove(1 + zahl(feld::Zellen));
        war.Image1_DblClick(u);
        if (war.List1.count() > 0) {
            war.List1.setCurrentRow(zahl(war.List1.count()));
            war.List1_DblClick();
        }
        if (chance(30)) {
            war.Image1_MouseDown(1 + zahl(feld::Zellen), 2);
        }
    }
}
