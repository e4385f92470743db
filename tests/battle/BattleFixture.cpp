/*
 * Builds the starting position for the battle tests and moves units on the field. einheit() and
 * feinde() write only to the saved game state, which aufstellen() turns into a field; zelleVon()
 * and stellen() work on that field and so need the set-up first.
 */
#include "tests/battle/BattleFixture.h"

#include "core/Typen.h"

void BattleTest::SetUp()
{
    GameTest::SetUp();
    Spielstand& s = state();
    s.Spieleranzahl = 1;
    s.AktuellerSpieler = 1;
    s.Gegnerlevel = 1;
    s.FirmenName = {"Alien", "Nova AG", "Orbital GmbH", "Sternfracht", "Kolonial KG", "Piraten-Clan", "Militär"};
    s.Ansicht[1] = "nav f";
    s.VorigeAnsicht[1] = "";
    s.KampfModus = kampfmodus::Begegnung;
}

void BattleTest::einheit(int besitzer, int slot, int typ, const std::string& ort)
{
    Spielstand& s = state();
    s.SchiffTyp[besitzer][slot] = static_cast<std::uint8_t>(typ);
    s.SchiffOrt[besitzer][slot] = ort;
    s.SchiffName[besitzer][slot] = "Einheit " + std::to_string(slot);
    s.SchiffGefecht[besitzer][slot] = 5;
    // Only the companies 1 to 4 can travel; the other owners get 0.
    s.SchiffReise[besitzer][slot] = besitzer >= 1 && besitzer <= 4 ? 3 : 0;
}

void BattleTest::aufstellen() { war().present(); }

int BattleTest::zelleVon(int besitzer, int slot)
{
    War& w = war();
    for (int c = 1; c <= feld::Zellen; ++c) {
        if (w.feld().belegt(c) && w.feld().FeldBesitzer[c] == besitzer && w.feld().SlotSchiff[c] == slot) {
            return c;
        }
    }
    return 0;
}

void BattleTest::stellen(int besitzer, int slot, int zelle)
{
    War& w = war();
    const int alt = zelleVon(besitzer, slot);
    int bildnummer = state().SchiffTyp[besitzer][slot];
    if (alt != 0) {
        // The picture is taken along from the old cell, because it may be the one facing the other
        // way. A unit not yet on the field gets the basic picture of its type.
        bildnummer = w.feld().Image1[alt].Bild;
        w.feld().Image1[alt].Bild = bild::Keins;
        w.feld().SlotSchiff[alt] = 0;
        w.feld().FeldBesitzer[alt] = 0;
    }
    w.feld().Image1[zelle].Bild = bildnummer;
    w.feld().SlotSchiff[zelle] = static_cast<std::uint8_t>(slot);
    w.feld().FeldBesitzer[zelle] = static_cast<std::uint8_t>(besitzer);
    // A picture other than the basic one means the unit is turned round.
    w.feld().Blickrichtung[zelle] = bildnummer != state().SchiffTyp[besitzer][slot];
    if (besitzer >= 1 && besitzer <= 4) {
        w.feld().markerSetzen(besitzer, slot, zelle);
    }
}

void BattleTest::feinde(int a, int b)
{
    state().Feindschaft[a][b] = 10;
    state().Feindschaft[b][a] = 10;
}
