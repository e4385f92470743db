/*
 * Checks the helpers that turn battle data into what the player reads off the screen: the pointer
 * shape over a target, the distance behind it, the shots-left text and the panel describing a hit
 * unit. The first three tests hand plain values to the functions. The last one fills a Spielstand
 * and a Kampffeld, which have to agree on owner and slot, because the panel is put together from
 * both. Cases sit in tables, and a trace names the failing row.
 */
#include "battle/Feldinfo.h"

#include "battle/Kampffeld.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using feldinfo::Listeneintrag;

TEST(FeldinfoTest, PointerPreviewByRangeAndSelection)
{
    struct Fall {
        const char* name;
        std::vector<Listeneintrag> liste;
        double distanz;
        bool gefeuert;
        int zeiger;
    };
    const double diagonal = std::sqrt(5.0);  // one column and two rows away
    // The expected pointer follows how many selected entries reach the distance: all give
    // Vierfachpfeil, some give Fadenkreuz, none gives Verboten, and a unit that has fired gets
    // Standard whatever is selected. With two stabilisers the Laser's range of 2 grows to 4, so it
    // reaches at distance 4. The stabiliser that is selected itself counts as an entry out of
    // reach, which turns the result into Fadenkreuz.
    const std::vector<Fall> faelle = {
        {"beam at its range", {{"Laser", true}}, 2, false, zeiger::Vierfachpfeil},
        {"beam just beyond", {{"Laser", true}}, diagonal, false, zeiger::Verboten},
        {"one of two reaches", {{"Laser", true}, {"Leech-Rakete", true}}, 3, false, zeiger::Fadenkreuz},
        {"both reach", {{"Laser", true}, {"Leech-Rakete", true}}, 2, false, zeiger::Vierfachpfeil},
        {"unselected weapons do not count", {{"Laser", true}, {"Leech-Rakete", false}}, 2, false,
         zeiger::Vierfachpfeil},
        {"none selected", {{"Laser", false}}, 1, false, zeiger::Verboten},
        {"empty list", {}, 1, false, zeiger::Verboten},
        // A stabiliser in the list lengthens the beams, selected or not.
        {"stabilised beam", {{"Laser", true}, {"Teilchenstabilisator", false}}, 3, false, zeiger::Vierfachpfeil},
        {"two stabilisers", {{"Laser", true}, {"Teilchenstabilisator", false}, {"Teilchenstabilisator", true}}, 4,
         false, zeiger::Fadenkreuz},
        {"missiles are not stabilised", {{"Arrow-Rakete", true}, {"Teilchenstabilisator", false}}, 4, false,
         zeiger::Verboten},
        // An item the table does not know is selected but never reaches.
        {"unknown item", {{"Laser", true}, {"Zielcomputer", true}}, 1, false, zeiger::Fadenkreuz},
        // Neither ammunition nor the bomb rule play a part.
        {"bomb", {{"250 kg Bombe", true}}, 1, false, zeiger::Vierfachpfeil},
        {"after firing", {{"Laser", true}}, 1, true, zeiger::Standard},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(feldinfo::zielzeiger(f.liste, f.distanz, f.gefeuert), f.zeiger);
    }
}

TEST(FeldinfoTest, DistanceBetweenCells)
{
    // Cell 85, since a row holds 20 cells: 4 * 20 + 5. The targets are two columns away for
    // exactly 2.0, and one column and two rows away for the root of 1 + 4.
    const int start = feld::zelle(5, 4);
    EXPECT_EQ(feldinfo::abstand(start, feld::zelle(7, 4)), 2.0);
    EXPECT_DOUBLE_EQ(feldinfo::abstand(start, feld::zelle(6, 6)), std::sqrt(5.0));
    // Column 20 and the next row's first cell lie far apart.
    EXPECT_EQ(feldinfo::abstand(20, 21), std::sqrt(19.0 * 19.0 + 1.0));
}

TEST(FeldinfoTest, ShotsLeftText)
{
    struct Fall {
        std::string name;
        int munition;
        int abgefeuert;
        std::string text;
    };
    // The number shown is the ammunition less the shots fired less one: 4 - 3 - 1 leaves 0, which
    // is still printed. Once that falls below zero the name stands alone. This covers the Laser
    // without ammunition (0 - 0 - 1) as well as a count fired past the stock (2 - 5 - 1).
    const std::vector<Fall> faelle = {
        {"Arrow-Rakete", 2, 0, "Arrow-Rakete\r\nÜbrig:  1"},
        {"Arrow-Werfer", 4, 0, "Arrow-Werfer\r\nÜbrig:  3"},
        {"Arrow-Werfer", 4, 3, "Arrow-Werfer\r\nÜbrig:  0"},
        {"Laser", 0, 0, "Laser"},
        {"Java-Rakete", 2, 2, "Java-Rakete"},
        {"Java-Rakete", 2, 5, "Java-Rakete"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(feldinfo::schussText(f.name, f.munition, f.abgefeuert), f.text);
    }
}

// A shot's target is described whole, as the mouse over it would describe it to the company at the
// screen: the current company in its own round, the host (company 1) while any other side plays.
TEST(FeldinfoTest, TheHitTargetIsDescribedWholeForTheCompanyAtTheScreen)
{
    auto s = std::make_unique<Spielstand>();
    auto k = std::make_unique<Kampffeld>();
    s->Spieleranzahl = 2;
    s->FirmenName = {"Alien", "Nova AG", "Orbital GmbH", "Sternfracht", "Kolonial KG", "Piraten-Clan", "Militär"};
    k->KampfSpieler = 1;
    const int schiff = feld::zelle(5, 5);
    const int pirat = feld::zelle(6, 5);
    // Puts a unit into slot 1 of its owner and onto a cell. The cell's owner and slot lead back to
    // the ship's entries, so both sides must be written together. 50 hit points less 23 damage
    // give the 27 of 50 expected below.
    const auto stellen = [&](int zelle, int besitzer, int typ, const char* name) {
        s->SchiffTyp[besitzer][1] = static_cast<std::uint8_t>(typ);
        s->SchiffName[besitzer][1] = name;
        s->SchiffGefecht[besitzer][1] = 5;
        k->Image1[zelle].Bild = typ;
        k->FeldBesitzer[zelle] = static_cast<std::uint8_t>(besitzer);
        k->SlotSchiff[zelle] = 1;
        k->Struktur[besitzer][1] = 50;
        s->Schaden[besitzer][1] = 23;
    };
    stellen(schiff, 1, 5, "Falke");
    s->SchiffPilot[1][1] = "Captain";
    stellen(pirat, partei::Piraten, 29, "Korsar");
    // Hostility is set towards company 1 alone. That is why the same pirate is hostile on the
    // host's screen and neutral when company 2 is playing.
    s->Feindschaft[partei::Piraten][1] = 10;

    struct Fall {
        const char* was;
        int amZug;
        int zelle;
        std::string name, besitzer;
        feldinfo::Farbe farbe;
        std::string pilot;
    };
    const std::vector<Fall> faelle = {
        {"the host's shot at a pirate", 1, pirat, "Korsar", "Piraten-Clan", feldinfo::kFeindlich, ""},
        {"the other company's shot at the same pirate", 2, pirat, "Korsar", "Piraten-Clan", feldinfo::kNeutral, ""},
        {"the aliens' shot at the host's ship", partei::Alien, schiff, "Falke", "Nova AG", feldinfo::kEigen,
         "[Captain Erf. 0]"},
        {"the military's shot at the pirate", partei::Militaer, pirat, "Korsar", "Piraten-Clan", feldinfo::kFeindlich,
         ""},
        {"the pirates' shot at the host's ship", partei::Piraten, schiff, "Falke", "Nova AG", feldinfo::kEigen,
         "[Captain Erf. 0]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The side whose turn it is decides who is looking, so it has to be set before the panel
        // is built.
        s->AktuellerSpieler = static_cast<std::uint8_t>(f.amZug);
        const feldinfo::Einheitentafel t = feldinfo::trefferTafel(*s, *k, f.zelle);
        EXPECT_EQ(t.name, f.name);
        EXPECT_EQ(t.besitzer, f.besitzer);
        EXPECT_EQ(t.farbe, f.farbe);
        EXPECT_EQ(t.panzerung, "Panzerung\r\n 27 /  50");
        EXPECT_EQ(t.pilot, f.pilot);
    }

    // The hit that leaves nothing empties the armour line; the name and owner stay the target's.
    s->AktuellerSpieler = partei::Piraten;
    // Damage now equals the 50 hit points. The pirates are playing, so the ship is still described
    // as the host sees it.
    s->Schaden[1][1] = 50;
    const feldinfo::Einheitentafel zerstoert = feldinfo::trefferTafel(*s, *k, schiff);
    EXPECT_EQ(zerstoert.name, "Falke");
    EXPECT_EQ(zerstoert.besitzer, "Nova AG");
    EXPECT_EQ(zerstoert.panzerung, "");
}

} // namespace
