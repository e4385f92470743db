/*
 * Pins down the battle rules that work on numbers and cells: field geometry, hit points from type
 * and armour, the movement budget, the marking of reachable cells and the weapon catalogue. Rules
 * that need a unit read it from a Spielstand by company and slot, while the marking works on a
 * Kampffeld alone and leaves its result in the cells' BorderStyle. Tests with a table reuse one
 * state object for all rows, so each row overwrites what the one before it left.
 */
#include "battle/Kampffeld.h"
#include "battle/Kampfregeln.h"
#include "core/Spielstand.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(Feldgeometrie, ZeileUndSpalte)
{
    struct Fall {
        int zelle, spalte, zeile;
    };
    // Columns count from 1 and rows from 0, so a cell is row * 20 + column. The multiples of 20
    // are the edge where a plain division goes wrong: 40 is column 20 of row 1, not the start of
    // row 2.
    for (const Fall& f : std::vector<Fall>{{1, 1, 0}, {20, 20, 0}, {21, 1, 1}, {40, 20, 1}, {300, 20, 14}, {281, 1, 14}}) {
        EXPECT_EQ(feld::spalte(f.zelle), f.spalte) << f.zelle;
        EXPECT_EQ(feld::zeile(f.zelle), f.zeile) << f.zelle;
        EXPECT_EQ(feld::zelle(f.spalte, f.zeile), f.zelle);
    }
    // Column 1 starts one cell width in, and row 1 starts two cell heights down: the field keeps a
    // free margin of one cell at the left and the top.
    EXPECT_EQ(feld::links(21), 495);
    EXPECT_EQ(feld::oben(21), 2 * 495);
}

TEST(Struktur, NachTypUndPanzerung)
{
    auto s = std::make_unique<Spielstand>();
    struct Fall {
        int typ;
        std::vector<std::string> ausstattung;
        int erwartet;
    };
    // A Teflonpanzerung doubles the hit points, so type 5 goes from 25 over 50 to 100. Two
    // different plates must give 27 in either order, so rounding may not depend on the slots. Ten
    // doublings of 40 would be 40960, past the limit.
    const std::vector<Fall> faelle = {
        {11, {}, 40},
        {5, {"Teflonpanzerung", "Teflonpanzerung"}, 100},
        {1, {"Tritanpanzerung", "Duraniumpanzerung"}, 27},
        {1, {"Duraniumpanzerung", "Tritanpanzerung"}, 27},
        {33, {"Laser", "ELOGM"}, 95},
        {37, {}, 250},
        {2, {}, 0},
        // Ten armour plates would double past what 16 bits hold: the hit points stop at 32767.
        {11, std::vector<std::string>(10, "Teflonpanzerung"), 32767},
        {37, std::vector<std::string>(10, "Teflonpanzerung"), 32767},
    };
    for (const Fall& f : faelle) {
        s->SchiffTyp[1][1] = static_cast<std::uint8_t>(f.typ);
        // All ten slots are written, the spare ones with an empty name, or plates from the
        // previous row would still count.
        for (int k = 1; k <= 10; ++k) {
            s->SchiffAusstattung[1][1][k] = k <= static_cast<int>(f.ausstattung.size()) ? f.ausstattung[k - 1] : "";
        }
        EXPECT_EQ(kampfregeln::struktur(*s, 1, 1), f.erwartet) << f.typ;
    }
    EXPECT_EQ(kampfregeln::grundStruktur(46, 0), 25);
    EXPECT_EQ(kampfregeln::grundStruktur(46, 3), 100);
    EXPECT_EQ(kampfregeln::gebaeudeStruktur(3), 180);
    EXPECT_EQ(kampfregeln::gebaeudeStruktur(6), 65);
}

TEST(Bewegung, BudgetNachPilot)
{
    auto s = std::make_unique<Spielstand>();
    auto k = std::make_unique<Kampffeld>();
    struct Fall {
        std::string pilot, firma;
        int gefecht, genutzt, budget;
    };
    // The budget is the combat value plus a bonus for the pilot, less the steps already used: 7 +
    // 1 - 2 = 6 for the Commander, and 10 + 3 = 13 for the company head. The last row bears both a
    // rank and the company's name, and the larger bonus wins.
    const std::vector<Fall> faelle = {
        {"Commander", "Nova", 7, 2, 6}, {"Captain", "Nova", 5, 0, 6}, {"", "Nova", 5, 0, 5},
        {"Leutnant", "Nova", 4, 4, 0},
        // The company head counts even where his company bears a rank's name.
        {"Captain", "Captain", 10, 0, 13},
    };
    for (const Fall& f : faelle) {
        s->FirmenName[1] = f.firma;
        s->SchiffPilot[1][1] = f.pilot;
        s->SchiffGefecht[1][1] = static_cast<std::uint8_t>(f.gefecht);
        k->SchritteGenutzt[1][1] = static_cast<std::uint8_t>(f.genutzt);
        EXPECT_EQ(kampfregeln::bewegungsbudget(*s, *k, 1, 1), f.budget) << f.pilot;
    }
}

// Collects the marked cells as a set, so a test can compare the whole field at once and also
// notice a mark too many.
std::set<int> markiert(const Kampffeld& k)
{
    std::set<int> zellen;
    for (int c = 1; c <= feld::Zellen; ++c) {
        if (k.Image1[c].BorderStyle == 1) {
            zellen.insert(c);
        }
    }
    return zellen;
}

TEST(Bewegung, BudgetEinsMarktNurDieVierNachbarn)
{
    auto k = std::make_unique<Kampffeld>();
    const int start = feld::zelle(5, 5);
    k->Image1[start].Bild = 1;
    kampfregeln::reichweiteMarkieren(*k, start, 1);
    EXPECT_EQ(markiert(*k), (std::set<int>{start - 1, start + 1, start - 20, start + 20}));
    // A new call first removes the marks of the previous one, so a budget of 0 leaves the field
    // bare.
    kampfregeln::reichweiteMarkieren(*k, start, 0);
    EXPECT_TRUE(markiert(*k).empty());
}

TEST(Bewegung, Spalte20WirdNieMarkiert)
{
    auto k = std::make_unique<Kampffeld>();
    const int start = feld::zelle(19, 3);
    k->Image1[start].Bild = 1;
    kampfregeln::reichweiteMarkieren(*k, start, 3);
    for (int c : markiert(*k)) {
        EXPECT_LT(feld::spalte(c), 20) << c;
    }
    // Paths may pass through column 20 to reach the cells beyond it.
    EXPECT_TRUE(markiert(*k).count(feld::zelle(19, 5)));
}

TEST(Bewegung, UmHindernisseHerum)
{
    auto k = std::make_unique<Kampffeld>();
    const int start = feld::zelle(5, 5);
    k->Image1[start].Bild = 1;
    // A wall right of the unit: the cell behind it is 2 steps away in a line but 4 around the wall.
    for (int zeile = 4; zeile <= 6; ++zeile) {
        k->Image1[feld::zelle(6, zeile)].Bild = 1;
    }
    kampfregeln::reichweiteMarkieren(*k, start, 2);
    EXPECT_FALSE(markiert(*k).count(feld::zelle(7, 5)));
    // Steps go along rows and columns, so the way round is two up to row 3, two right and two down
    // again: a budget of 6 just covers it.
    kampfregeln::reichweiteMarkieren(*k, start, 6);
    EXPECT_TRUE(markiert(*k).count(feld::zelle(7, 5)));
    EXPECT_FALSE(markiert(*k).count(feld::zelle(6, 5)));
}

TEST(Bewegung, EingeschlosseneEinheitErreichtNichts)
{
    auto k = std::make_unique<Kampffeld>();
    const int start = feld::zelle(8, 8);
    // Occupied cells block the way as well as being no destination. With all four neighbours
    // taken, even a budget of 99 leads nowhere.
    for (int c : {start, start - 1, start + 1, start - 20, start + 20}) {
        k->Image1[c].Bild = 1;
    }
    kampfregeln::reichweiteMarkieren(*k, start, 99);
    EXPECT_TRUE(markiert(*k).empty());
}

TEST(Bewegung, GrosseReichweiteHatKeineGrenze)
{
    auto k = std::make_unique<Kampffeld>();
    const int start = 1;
    k->Image1[start].Bild = 1;
    kampfregeln::reichweiteMarkieren(*k, start, 200);
    // Every free cell outside column 20 is reached.
    EXPECT_EQ(markiert(*k).size(), static_cast<std::size_t>(19 * 15 - 1));
}

TEST(Waffen, KatalogUndGruppen)
{
    const auto laser = kampfregeln::waffenwerte("Laser");
    EXPECT_EQ(laser.klasse, 1);
    EXPECT_EQ(laser.schaden, 2);
    EXPECT_EQ(laser.reichweite, 2);
    EXPECT_EQ(laser.treffer, 89);
    EXPECT_EQ(kampfregeln::waffenwerte("Dragon-Torpedo").klasse, 2);
    EXPECT_EQ(kampfregeln::waffenwerte("1500 kg Schacht").schaden, 150);
    // Class 0 stands for a name that is no weapon in the catalogue. Names are compared exactly, so
    // a small first letter is enough to miss the Laser.
    EXPECT_EQ(kampfregeln::waffenwerte("ELOGM").klasse, 0);
    EXPECT_EQ(kampfregeln::waffenwerte("laser").klasse, 0);
    EXPECT_TRUE(kampfregeln::istStrahlwaffe("Neutrinogeschütz"));
    EXPECT_FALSE(kampfregeln::istStrahlwaffe("Arrow-Rakete"));
    EXPECT_TRUE(kampfregeln::istRakete("Triton-Torpedo"));
    EXPECT_FALSE(kampfregeln::istRakete("250 kg Bombe"));
}

} // namespace
