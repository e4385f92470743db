#include "battle_ai/Gegnerrunde.h"

#include "battle/Kampffeld.h"
#include "battle/Kampfanzeige.h"
#include "core/Random.h"
#include "core/Spielstand.h"

// The computer side's unit loop: which unit acts, the test for hostile units and the weapon survey
// before each unit's action.

Gegnerrunde::Gegnerrunde(Spielstand& s, Kampffeld& k, Random& random, Kampfanzeige& anzeige)
    : s_(s), k_(k), random_(random), anzeige_(anzeige), ort_(s.Ansicht[k.KampfSpieler]), seite_(s.AktuellerSpieler)
{
}

Gegnerrunde::Ausgang Gegnerrunde::computerRunde()
{
    k_.AuswahlFeld = 0;
    // A unit that moves into a cell the scan has still to visit may act there again; the round is
    // neither shortened nor lengthened by the moves.
    for (int schritt = 1; schritt <= feld::Zellen; ++schritt) {
        const int zelle = abtastFeld(schritt);
        if (!darfHandeln(zelle)) {
            continue;
        }
        k_.AuswahlFeld = zelle;
        if (einheitHandeln() == Ausgang::Zurueck) {
            return Ausgang::Zurueck;
        }
    }
    return Ausgang::Weiter;
}

bool Gegnerrunde::darfHandeln(int zelle) const
{
    const int besitzer = k_.FeldBesitzer[zelle];
    const int slot = k_.SlotSchiff[zelle];
    if (besitzer != seite_ || slot < 1 || slot > Kampffeld::Slots || k_.asteroid(zelle)) {
        return false;
    }
    return s_.SchiffOrt[besitzer][slot] == ort_ &&
           k_.SchritteGenutzt[besitzer][slot] <= s_.SchiffGefecht[besitzer][slot] &&
           k_.Struktur[besitzer][slot] - s_.Schaden[besitzer][slot] > 0;
}

int Gegnerrunde::zieleFinden()
{
    int erstes = 0;
    ziel_[0] = false;
    for (int c = 1; c <= feld::Zellen; ++c) {
        const int o = k_.FeldBesitzer[c];
        const int slot = k_.SlotSchiff[c];
        // A unit of another side the acting side is hostile toward, shown in its own owner's cell
        // and standing at the site.
        const bool gueltig = o != seite_ && s_.Feindschaft[seite_][o] > 0 && k_.belegt(c) && !k_.asteroid(c) &&
                             slot <= Kampffeld::Slots && s_.SchiffOrt[o][slot] == ort_;
        ziel_[static_cast<std::size_t>(c)] = gueltig;
        if (gueltig && erstes == 0) {
            erstes = c;
        }
    }
    return erstes;
}

int Gegnerrunde::gemeldeteSeite(int bis) const
{
    // The test asks, cell by cell and within a cell side by side, whether that side's unit with the
    // cell's slot number stands at the site; the cell's owner is not asked, so a unit elsewhere on the
    // field that shares the slot number can be the one it reports. An empty cell or an asteroid holds
    // no slot number. At the latest it stops at the first target's own cell and owner.
    for (int c = 1; c <= bis; ++c) {
        const int slot = k_.SlotSchiff[c];
        if (slot < 1 || slot > Kampffeld::Slots || k_.asteroid(c)) {
            continue;
        }
        for (int p = 0; p <= grenzen::Parteien; ++p) {
            if (p != seite_ && s_.Feindschaft[seite_][p] > 0 && !k_.Abgezogen[p] && s_.SchiffOrt[p][slot] == ort_) {
                return p;
            }
        }
    }
    return k_.FeldBesitzer[bis];
}

Gegnerrunde::Ausgang Gegnerrunde::einheitHandeln()
{
    const int zelle = k_.AuswahlFeld;
    const int slot = k_.SlotSchiff[zelle];
    const int erstes = zieleFinden();
    if (erstes == 0) {
        zufallsschritt();
        return Ausgang::Weiter;
    }
    k_.PosX = feld::spalte(zelle);
    k_.PosY = feld::zeile(zelle);
    sicht_ = gegnerwaffen::sichten(s_, seite_, slot);
    if (sicht_.schaden == 0) {
        return treiben() ? Ausgang::Weiter : Ausgang::Zurueck;
    }
    suchSeite_ = gemeldeteSeite(erstes);
    const int ziel = zielSuchen();
    if (ziel == 0) {
        return Ausgang::Weiter;
    }
    if (!annaehern(ziel)) {
        return Ausgang::Zurueck;
    }
    if (k_.HatGefeuert[seite_][slot]) {
        return Ausgang::Weiter;
    }
    return feuern(ziel);
}
