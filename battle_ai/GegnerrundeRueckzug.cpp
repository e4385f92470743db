#include "battle_ai/Gegnerrunde.h"

#include "battle/Kampffeld.h"
#include "battle/Kampfanzeige.h"
#include "battle/Kampfregeln.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <algorithm>

// The retreat of a side: its units move toward their edge of the field and leave the battle there.

namespace {

// Moves end within columns 1..19; a unit in column 1 or from column 19 on has left the field.
constexpr int kErsteSpalte = 1;
constexpr int kLetzteZielspalte = feld::Spalten - 1;
constexpr int kLinkerRand = 2;
constexpr int kRechterRand = feld::Spalten - 2;
constexpr float kRufVerlust = 0.75f;

} // namespace

Gegnerrunde::Ausgang Gegnerrunde::rueckzugRunde()
{
    // Only units this pass can move keep the retreat going: on the field, intact, able to move in
    // battle and to travel. A unit of combat speed 0, or one that was never placed, would hold the
    // retreat open for ever.
    bool beweglich = false;
    for (int c = 1; c <= feld::Zellen && !beweglich; ++c) {
        const int slot = k_.SlotSchiff[c];
        beweglich = k_.FeldBesitzer[c] == seite_ && slot >= 1 && slot <= grenzen::BewegteSlots &&
                    s_.SchiffOrt[seite_][slot] == ort_ && k_.Struktur[seite_][slot] - s_.Schaden[seite_][slot] > 0 &&
                    s_.SchiffGefecht[seite_][slot] > 0 && s_.SchiffReise[seite_][slot] > 0;
    }
    if (!beweglich) {
        return rueckzugAbschliessen();
    }

    const bool host = seite_ == k_.KampfSpieler;
    for (int schritt = 1; schritt <= feld::Zellen; ++schritt) {
        const int zelle = abtastFeld(schritt);
        const int slot = k_.SlotSchiff[zelle];
        // Installations (slots above 100) never move.
        if (k_.FeldBesitzer[zelle] != seite_ || slot < 1 || slot > grenzen::BewegteSlots ||
            s_.SchiffOrt[seite_][slot] != ort_ || k_.SchritteGenutzt[seite_][slot] > s_.SchiffGefecht[seite_][slot] ||
            k_.Struktur[seite_][slot] - s_.Schaden[seite_][slot] <= 0 || s_.SchiffReise[seite_][slot] == 0) {
            continue;
        }
        k_.AuswahlFeld = zelle;
        k_.PosX = feld::spalte(zelle);
        k_.PosY = feld::zeile(zelle);
        const int tempo = s_.SchiffGefecht[seite_][slot];
        k_.ZielX = std::clamp(k_.PosX + (host ? -tempo : tempo), kErsteSpalte, kLetzteZielspalte);
        k_.ZielY = k_.PosY;
        if (!ziehen(Zugart::Rueckzug)) {
            return Ausgang::Zurueck;
        }
        // A unit that stays on the field may move once more in this pass when the scan reaches it.
        if (k_.PosX < kLinkerRand || k_.PosX > kRechterRand) {
            if (verlassen() == Ausgang::Zurueck) {
                return Ausgang::Zurueck;
            }
        }
    }
    return Ausgang::Weiter;
}

Gegnerrunde::Ausgang Gegnerrunde::rueckzugAbschliessen()
{
    k_.Zurueckgezogen[seite_] = false;
    // The side has left this battle. A unit that cannot travel at all (a ground unit) stays at its
    // location, on its planet, but goes off the field: it is no longer drawn, targeted or counted for
    // the battle's end, and the side gets no further round.
    k_.Abgezogen[seite_] = true;
    bool geraeumt = false;
    for (int c = 1; c <= feld::Zellen; ++c) {
        const int slot = k_.SlotSchiff[c];
        if (k_.FeldBesitzer[c] != seite_ || slot < 1 || slot > grenzen::BewegteSlots || !k_.belegt(c) ||
            s_.SchiffOrt[seite_][slot] != ort_ || s_.SchiffReise[seite_][slot] != 0) {
            continue;
        }
        vomFeldNehmen(c);
        geraeumt = true;
    }
    if (geraeumt) {
        anzeige_.feldZeigen();
    }
    // The squadron leaves together: the units that can travel but could not move to the edge (combat
    // speed 0) go with the last that did, one route step as they took.
    for (int c = 1; c <= feld::Zellen; ++c) {
        const int slot = k_.SlotSchiff[c];
        if (k_.FeldBesitzer[c] != seite_ || slot < 1 || slot > grenzen::BewegteSlots || !k_.belegt(c) ||
            s_.SchiffOrt[seite_][slot] != ort_) {
            continue;
        }
        k_.AuswahlFeld = c;
        abreisen();
    }
    k_.AuswahlFeld = 0;
    const int host = k_.KampfSpieler;
    if (seite_ == host) {
        // The host has left: the battle is over for it, whatever went along the route.
        return schlachtVerlassen();
    }
    // The screen and the turn go back to the host. A battle with no human company left in it ends;
    // without a side hostile toward the host it becomes a view; otherwise the host plays on.
    s_.AktuellerSpieler = static_cast<std::uint8_t>(host);
    kampfende();
    // The host has the screen again, without a beep.
    return Ausgang::Zurueck;
}

void Gegnerrunde::vomFeldNehmen(int zelle)
{
    const int slot = k_.SlotSchiff[zelle];
    if (seite_ >= partei::ErsteFirma && seite_ <= partei::LetzteFirma) {
        k_.marker(seite_, slot) = Markerlinie{};
    }
    k_.Image1[zelle].Bild = bild::Keins;
    k_.SlotSchiff[zelle] = 0;
    k_.FeldBesitzer[zelle] = 0;
}

Gegnerrunde::Ausgang Gegnerrunde::schlachtVerlassen()
{
    const int hostSeite = k_.KampfSpieler;
    s_.Ruf[hostSeite] -= kRufVerlust;
    s_.KampfModus = kampfmodus::Keiner;
    s_.AktuellerSpieler = static_cast<std::uint8_t>(hostSeite);
    s_.SchiffeGewaehlt = false;
    anzeige_.zurKarte();
    return Ausgang::Zurueck;
}

Gegnerrunde::Ausgang Gegnerrunde::verlassen()
{
    abreisen();
    const int hostSeite = k_.KampfSpieler;
    if (seite_ != hostSeite) {
        // A guest's unit has left. Whether the host still has anything in the fight does not matter:
        // when this was the guest's last unit, its retreat is complete, and the battle ends only when no
        // human company is left in it. While one is, the pass goes on and the next side's round follows.
        if (kampfregeln::menschenImKampf(s_, k_, ort_)) {
            return Ausgang::Weiter;
        }
        return rueckzugAbschliessen();
    }
    for (int c = 1; c <= feld::Zellen; ++c) {
        const int u = k_.SlotSchiff[c];
        if (k_.FeldBesitzer[c] == hostSeite && u >= 1 && s_.SchiffOrt[hostSeite][u] == ort_) {
            return Ausgang::Weiter;
        }
    }
    // The host's last unit has left the field: the host has left the battle, which is over, and the map
    // follows, wherever the unit went.
    return schlachtVerlassen();
}

void Gegnerrunde::abreisen()
{
    const int zelle = k_.AuswahlFeld;
    const int slot = k_.SlotSchiff[zelle];
    // One route step toward the destination; without one (or when it is here) one step back. A unit
    // never stays at the site: from "1 - KRELL" it goes to "nav a".
    const int hier = routenPosition(s_.SchiffOrt[seite_][slot]);
    const int ziel = routenPosition(s_.SchiffZiel[seite_][slot]);
    int neu = std::clamp(ziel > hier ? hier + 1 : hier - 1, 1, kRoutenorte);
    if (neu == hier) {
        neu = hier + 1;
    }
    s_.SchiffOrt[seite_][slot] = routenOrt(neu);
    const int planet = planetNummer(s_.SchiffOrt[seite_][slot]);
    if (planet > 0 && seite_ >= partei::ErsteFirma && seite_ <= s_.Spieleranzahl) {
        s_.Besucht[seite_][planet] = true;
    }
    vomFeldNehmen(zelle);
    anzeige_.feldZeigen();
}
