/*
 * Sets up a small battle in memory and runs single computer or retreat rounds on it. Helper calls
 * write units, hostility and site into the shared game state and field, then a round plays on both
 * and reports to the recording display. The site must be chosen before units are placed, since
 * each placement copies the current one.
 */
#include "tests/battle_ai/GegnerFixture.h"

#include "battle/Zugschritt.h"
#include "core/Typen.h"

#include <cctype>

std::string testname(const char* name)
{
    std::string s;
    for (const char* p = name; *p != '\0'; ++p) {
        // The cast matters because isalnum is undefined for negative char values. Each byte is
        // replaced singly, so a two-byte UTF-8 umlaut gives two underscores.
        s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return s;
}

void RecordingDisplay::zugZeigen()
{
    ++moves;
    // Runs the whole move before returning, so one call counts as one move however many steps it
    // takes; setting `ending` stops it early.
    while ((k_.PosX != k_.ZielX || k_.PosY != k_.ZielY) && !ending) {
        zugSchritt(s_, k_);
    }
}

void RecordingDisplay::pauseMachen(Pause pause)
{
    // The three lists grow together, so one index describes the same pause in each.
    pauses.push_back(pause);
    flashes.push_back({k_.Image2.Left, k_.Image2.Top});
    watchedPictures.push_back(k_.Image1[watchCell].Bild);
}

void GegnerTest::SetUp()
{
    s->Spieleranzahl = 1;
    s->AktuellerSpieler = 1;
    s->Gegnerlevel = 1;
    s->FirmenName = {"Alien", "Nova AG", "Orbital GmbH", "Sternfracht", "Kolonial KG", "Piraten-Clan", "Militär"};
    s->Ansicht[1] = ort;
    s->KampfModus = kampfmodus::Begegnung;
    k->KampfSpieler = 1;
    random.setStrict(true);
}

void GegnerTest::TearDown()
{
    EXPECT_EQ(random.unscriptedDraws(), 0U) << "draws of chance the test did not script";
    if (checkScript) {
        EXPECT_EQ(random.scriptedLeft(), 0U) << "scripted draws left unused";
    }
}

void GegnerTest::einheit(int besitzer, int slot, int zelle, int typ, int tempo, int struktur)
{
    s->SchiffTyp[besitzer][slot] = static_cast<std::uint8_t>(typ);
    s->SchiffOrt[besitzer][slot] = ort;
    s->SchiffName[besitzer][slot] = "Einheit " + std::to_string(slot);
    s->SchiffGefecht[besitzer][slot] = static_cast<std::uint8_t>(tempo);
    s->SchiffReise[besitzer][slot] = 3;
    k->Struktur[besitzer][slot] = static_cast<std::int16_t>(struktur);
    k->Image1[zelle].Bild = typ;
    k->SlotSchiff[zelle] = static_cast<std::uint8_t>(slot);
    k->FeldBesitzer[zelle] = static_cast<std::uint8_t>(besitzer);
    k->Blickrichtung[zelle] = false;
    // Only companies get a marker; a pirate unit has none.
    if (besitzer >= partei::ErsteFirma && besitzer <= partei::LetzteFirma) {
        k->markerSetzen(besitzer, slot, zelle);
    }
}

void GegnerTest::waffen(int besitzer, int slot, const std::vector<std::string>& items)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Item 0 of the list goes to slot 1; slots beyond the list keep their contents.
        s->SchiffAusstattung[besitzer][slot][i + 1] = items[i];
    }
}

void GegnerTest::feinde(int a, int b)
{
    s->Feindschaft[a][b] = 10;
    s->Feindschaft[b][a] = 10;
}

void GegnerTest::schauplatz(const std::string& neu)
{
    ort = neu;
    s->Ansicht[1] = neu;
}

void GegnerTest::abseits(int besitzer, int slot, int typ)
{
    s->SchiffTyp[besitzer][slot] = static_cast<std::uint8_t>(typ);
    s->SchiffOrt[besitzer][slot] = ort;
}

int GegnerTest::zelleVon(int besitzer, int slot) const
{
    for (int c = 1; c <= feld::Zellen; ++c) {
        // Occupancy is checked too, so leftover owner and slot values in an empty cell don't
        // count.
        if (k->belegt(c) && k->FeldBesitzer[c] == besitzer && k->SlotSchiff[c] == slot) {
            return c;
        }
    }
    return 0;
}

Gegnerrunde::Ausgang GegnerTest::runde(int seite)
{
    s->AktuellerSpieler = static_cast<std::uint8_t>(seite);
    Gegnerrunde r(*s, *k, random, anzeige);
    return r.computerRunde();
}

Gegnerrunde::Ausgang GegnerTest::rueckzug(int seite)
{
    s->AktuellerSpieler = static_cast<std::uint8_t>(seite);
    // Set anew on each call, so a test can play several passes in a row.
    k->Zurueckgezogen[seite] = true;
    Gegnerrunde r(*s, *k, random, anzeige);
    return r.rueckzugRunde();
}
