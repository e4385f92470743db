#include "battle_ai/Gegnerrunde.h"

#include "battle/Kampffeld.h"
#include "battle/Kampfanzeige.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <algorithm>

// The moves of computer units that do not fire: the drift of an unarmed unit and the random step of
// a unit that finds nothing hostile on the field.

namespace {

// A drift ends in column 18 at the furthest.
constexpr int kDriftGrenze = feld::Spalten - 1;

// Random step directions are drawn 0..7; only the four side-step directions make a step.
constexpr int kRichtungen = 8;

} // namespace

bool Gegnerrunde::treiben()
{
    const int zelle = k_.AuswahlFeld;
    const int slot = k_.SlotSchiff[zelle];
    const int v = s_.SchiffGefecht[seite_][slot];
    const int weite = random_.zahl(v);
    if (k_.PosX >= kDriftGrenze - weite) {
        return true;
    }
    // The unit drifts only when the cell the distance reaches is free; a distance of 0 points at the
    // unit's own cell, which shows its picture. The move stops earlier where the unit's points run
    // out: that cell must be free as well, as one unit stands in each cell.
    const int punkte = std::max(0, v - k_.SchritteGenutzt[seite_][slot]);
    const int ziel = feld::zelle(k_.PosX + weite, k_.PosY);
    const int halt = feld::zelle(k_.PosX + std::min(weite, punkte), k_.PosY);
    if (k_.belegt(ziel) || k_.belegt(halt)) {
        return true;
    }
    k_.ZielX = k_.PosX + weite;
    k_.ZielY = k_.PosY;
    return ziehen(Zugart::Vorstoss);
}

void Gegnerrunde::zufallsschritt()
{
    const int zelle = k_.AuswahlFeld;
    const int slot = k_.SlotSchiff[zelle];
    if (s_.SchiffGefecht[seite_][slot] == 0) {
        return;
    }
    k_.PosX = feld::spalte(zelle);
    k_.PosY = feld::zeile(zelle);
    // Lifted off its cell, so that its own cell does not count as taken.
    const int besitzer = k_.FeldBesitzer[zelle];
    k_.Image1[zelle].Bild = bild::Keins;
    k_.Blickrichtung[zelle] = false;
    k_.SlotSchiff[zelle] = 0;
    k_.FeldBesitzer[zelle] = 0;
    const int richtung = random_.zahl(kRichtungen);
    const bool links = seitenschritt(richtung, true) && richtung == kLinks;
    const int neu = eintragen(besitzer, slot, links);
    if (besitzer >= partei::ErsteFirma && besitzer <= partei::LetzteFirma) {
        k_.markerSetzen(besitzer, slot, neu);
    }
    anzeige_.feldZeigen();
}
