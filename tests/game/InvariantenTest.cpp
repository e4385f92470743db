/*
 * Each test starts from a fresh state, damages it on purpose, and reads the list of text lines the
 * checker returns. An empty list means nothing was found, and a break is recognised by a fragment
 * of its line. The save test compares two states field by field instead, and the battle test also
 * hands the checker a field whose cells it fills by hand.
 */
#include "tests/support/Invarianten.h"

#include "battle/Kampffeld.h"
#include "core/Flotten.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "core/StartWerte.h"
#include "core/Typen.h"
#include "planet/Planetenregeln.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The rules the long scripted games check, tried on a new game of two companies: it keeps them all,
// and each kind of break is told.
class InvariantenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startwerteLaden(s);
        startForschungSetzen(s);
        Spieleinstellungen e;
        e.spieleranzahl = 2;
        e.namen = {"Nova", "Orbis", "", ""};
        spielStarten(s, e);
        Random zufall;
        // A fixed seed gives the same galaxy and fleets on every run, so a failure can be
        // repeated.
        zufall.seed(7);
        planetenregeln::neuesSpielEinrichten(s, zufall);
        FlottenErzeugen(s, zufall);
        s.NeuesSpielAusstehend = false;
        // Slot 1 of company 1 is the known unit the tests build on: with a hold of 100 and a ship
        // count of 1, a load of 150 or a ship in slot 5 breaks a rule.
        s.SchiffTyp[1][1] = 9;
        s.SchiffOrt[1][1] = "2 - TARD";
        s.Frachtraum[1][1] = 100;
        s.AnzahlSchiffe[1] = 1;
    }

    // True when one of the lines contains `teil`.
    static bool gemeldet(const std::vector<std::string>& zeilen, const std::string& teil)
    {
        for (const std::string& z : zeilen) {
            if (z.find(teil) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // The state is about 1 MB: on the heap.
    std::unique_ptr<Spielstand> stand = std::make_unique<Spielstand>();
    // Members are initialised in declaration order, so this reference must stay below the pointer
    // it is bound to.
    Spielstand& s = *stand;
};

// Comparing with an empty list, rather than asking whether it is empty, prints the unexpected
// lines on failure.
TEST_F(InvariantenTest, ANewGameKeepsEveryRule) { EXPECT_EQ(invarianten::pruefen(s), std::vector<std::string>{}); }

TEST_F(InvariantenTest, EachBrokenRuleIsTold)
{
    // All the breaks are set before a single check, so the test also shows that one finding does
    // not hide the next.
    s.SchiffZiel[1][120] = "nav a";
    s.SchiffTyp[5][3] = 7;
    s.SchiffOrt[5][3] = "Nirgendwo";
    s.Geldmittel[2] = -2'000'000'000;
    s.Lager[1][2][ware::Stahl] = -50;
    s.Landbesitz[1][3] = -4;
    s.Fracht[1][1][ware::Tritan] = 150;
    s.Munition[1][1][3] = -1;
    // Neither holding reaches 120 alone; the checker has to add the holders' shares in company 2,
    // 60 + 60 = 120.
    s.Anteile[1][2] = 60;
    s.Anteile[2][2] = 60;
    s.SchiffTyp[1][5] = 9;
    const std::vector<std::string> zeilen = invarianten::pruefen(s);
    EXPECT_TRUE(gemeldet(zeilen, "Einheit 1/120: Slot über 100 mit Ziel"));
    EXPECT_TRUE(gemeldet(zeilen, "Einheit 5/3: steht nicht auf der Route"));
    EXPECT_TRUE(gemeldet(zeilen, "Firma 2: Geldmittel außerhalb"));
    EXPECT_TRUE(gemeldet(zeilen, "Lager von Ware 1: -50"));
    EXPECT_TRUE(gemeldet(zeilen, "Landbesitz -4"));
    EXPECT_TRUE(gemeldet(zeilen, "Einheit 1/1: Ladung 150 über dem Frachtraum 100"));
    EXPECT_TRUE(gemeldet(zeilen, "Munition -1"));
    EXPECT_TRUE(gemeldet(zeilen, "120 Anteile im Besitz"));
    EXPECT_TRUE(gemeldet(zeilen, "Einheit 1/5 liegt über AnzahlSchiffe 1"));
}

TEST_F(InvariantenTest, ASaveAndLoadGivesBackEveryFieldAndAChangedOneIsTold)
{
    auto geladen = std::make_unique<Spielstand>(s);
    // A value returned here means loading failed, and comparing the states would then say nothing.
    ASSERT_FALSE(spielstanddatei::lesen(spielstanddatei::schreiben(s), *geladen).has_value());
    EXPECT_EQ(invarianten::gespeicherteFelderVergleichen(s, *geladen), std::vector<std::string>{});

    geladen->SchiffName[1][1] = "Anders";
    // Adding 1 makes the field differ whatever stock the new game gave it.
    geladen->Lager[2][4][ware::Werkzeug] += 1;
    const std::vector<std::string> zeilen = invarianten::gespeicherteFelderVergleichen(s, *geladen);
    EXPECT_TRUE(gemeldet(zeilen, "SchiffName[1][1]: gespeichert \"\", geladen \"Anders\""));
    EXPECT_TRUE(gemeldet(zeilen, "Lager[2][4][4]"));
}

TEST_F(InvariantenTest, TheBattleFieldHasOneCellPerUnitAndNoneForAUnitThatIsGone)
{
    // Company 1 fights a pirate at "nav f"; both stand in a cell of their own.
    for (int seite = partei::Alien; seite <= partei::Militaer; ++seite) {
        // A computer unit left at "nav f" without a cell would be reported too and spoil the empty
        // list expected below.
        for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
            if (s.SchiffOrt[seite][slot] == "nav f") {
                s.SchiffOrt[seite][slot].clear();
            }
        }
    }
    s.Ansicht[1] = "nav f";
    s.SchiffOrt[1][1] = "nav f";
    s.SchiffTyp[partei::Piraten][1] = 29;
    s.SchiffOrt[partei::Piraten][1] = "nav f";
    auto feld = std::make_unique<Kampffeld>();
    feld->KampfSpieler = 1;
    // The lambda holds the field pointer by reference, so it also fills the new field assigned
    // later. It copies the unit's type into the cell, so the type must be set first.
    const auto stellen = [&](int zelle, int besitzer, int slot) {
        feld->Image1[zelle].Bild = s.SchiffTyp[besitzer][slot];
        feld->FeldBesitzer[zelle] = static_cast<std::uint8_t>(besitzer);
        feld->SlotSchiff[zelle] = static_cast<std::uint8_t>(slot);
    };
    stellen(41, 1, 1);
    stellen(52, partei::Piraten, 1);
    EXPECT_EQ(invarianten::pruefen(s, feld.get()), std::vector<std::string>{});

    // The pirate stands in two cells, and a third cell still shows a unit that has left.
    stellen(53, partei::Piraten, 1);
    // This pirate exists but is at "nav g", so its cell 60 is out of date, while cells 52 and 53
    // both claim pirate 1.
    s.SchiffTyp[partei::Piraten][2] = 29;
    s.SchiffOrt[partei::Piraten][2] = "nav g";
    stellen(60, partei::Piraten, 2);
    std::vector<std::string> zeilen = invarianten::pruefen(s, feld.get());
    EXPECT_TRUE(gemeldet(zeilen, "Einheit 5/1 steht in Zelle 52 und in Zelle 53"));
    EXPECT_TRUE(gemeldet(zeilen, "Zelle 60: zeigt Einheit 5/2, die nicht mehr in nav f steht"));

    // A unit moved onto another one's cell: the one beneath has no cell left.
    feld = std::make_unique<Kampffeld>();
    feld->KampfSpieler = 1;
    s.SchiffOrt[partei::Piraten][2].clear();
    s.SchiffTyp[partei::Piraten][2] = 0;
    // Cell 41 now names the pirate alone, though the state still puts company 1's ship at "nav f".
    stellen(41, partei::Piraten, 1);
    zeilen = invarianten::pruefen(s, feld.get());
    EXPECT_TRUE(gemeldet(zeilen, "Einheit 1/1 steht in nav f, aber in keiner Zelle"));
}

} // namespace
