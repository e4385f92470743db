/*
 * Checks the shipyard catalogue: hull values by code, engines by number and name, and equipment by
 * name and loading space. The table tests walk rows of input and expected value and stream the
 * row's key into the message, so a failure names its row. Lookups that find nothing are checked
 * next to the hits: a default value for hulls, nullptr or 0 for engines, an empty optional for
 * equipment.
 */
#include "core/Werftkatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace werftkatalog;

TEST(WerftkatalogTest, HullTablesDifferForChangeAndOpeningAndKnowOnlyTheSevenHulls)
{
    struct Fall {
        int code;
        Rumpfwerte wechsel;
        Rumpfwerte oeffnen;
    };
    const Fall faelle[] = {
        {1, {14, 30, 3, 35, 15}, {12, 30, 3, 35, 15}},
        {5, {25, 55, 5, 50, 28}, {22, 53, 5, 50, 28}},
        {7, {30, 63, 6, 65, 40}, {26, 65, 6, 65, 40}},
        {9, {30, 130, 0, 80, 20}, {26, 130, 0, 80, 20}},
        {13, {37, 530, 4, 360, 180}, {34, 530, 4, 360, 180}},
        {0, {}, {}},
        {2, {}, {}},
        {15, {}, {}},
        {-1, {}, {}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(rumpfwerte(f.code, Rumpftabelle::Wechsel), f.wechsel) << f.code;
        EXPECT_EQ(rumpfwerte(f.code, Rumpftabelle::Oeffnen), f.oeffnen) << f.code;
        // The expected zuladung doubles as the mark of a hull: a code without one gives default
        // values in both tables and must not count as a hull either.
        EXPECT_EQ(istRumpf(f.code), f.wechsel.zuladung != 0) << f.code;
    }
}

TEST(WerftkatalogTest, EnginesAreFoundByNumberAndExactName)
{
    // ASSERT rather than EXPECT, because the next lines dereference the pointer.
    ASSERT_NE(antrieb(5), nullptr);
    EXPECT_EQ(antrieb(5)->name, "Colossus IV");
    EXPECT_EQ(antrieb(5)->leistung, 60000);
    EXPECT_EQ(antrieb(5)->platz, 65);
    EXPECT_EQ(antrieb(0), nullptr);
    EXPECT_EQ(antrieb(6), nullptr);
    EXPECT_EQ(antriebsnummer("Micro Drive"), 1);
    EXPECT_EQ(antriebsnummer("Super Drive"), 4);
    // 0 means "no such engine" and fits antrieb(0) giving nullptr, so a failed name lookup cannot
    // turn into a real engine.
    EXPECT_EQ(antriebsnummer("micro drive"), 0);
    EXPECT_EQ(antriebsnummer("Micro Drive "), 0);
    EXPECT_EQ(antriebsnummer(""), 0);
}

TEST(WerftkatalogTest, ProportionalItemsFollowTheHullsSpace)
{
    struct Fall {
        const char* name;
        int zuladung;
        Teilwerte werte;
    };
    // The expected numbers for 130 are fractions of it with the remainder dropped: 130 / 8 = 16.25
    // gives 16, 130 / 3 = 43.33 gives 43 and 130 / 6 = 21.67 gives 21, where rounding would give
    // 22.
    const Fall faelle[] = {
        {"Externer Frachtraum", 130, {16, 0, 16, 0}},
        {"Tritanpanzerung", 130, {16, 0, 0, 21}},
        {"Duraniumpanzerung", 130, {26, 0, 0, 32}},
        {"Teflonpanzerung", 130, {43, 0, 0, 65}},
        {"Externer Frachtraum", 0, {0, 0, 0, 0}},
        {"Tritanpanzerung", 0, {0, 0, 0, 0}},
        {"Duraniumpanzerung", 0, {0, 0, 0, 0}},
        {"Teflonpanzerung", 0, {0, 0, 0, 0}},
        // Fixed items do not depend on the hull.
        {"Laserturm", 0, {12, 0, 10, 4}},
        {"Laserturm", 670, {12, 0, 10, 4}},
        {"1500 kg Schacht", 30, {14, 1, 30, 34}},
    };
    for (const Fall& f : faelle) {
        const auto werte = teilwerte(f.name, f.zuladung);
        // Reading an empty optional below would be undefined, so an unknown name ends the test
        // here.
        ASSERT_TRUE(werte.has_value()) << f.name;
        EXPECT_EQ(*werte, f.werte) << f.name << " " << f.zuladung;
    }
}

TEST(WerftkatalogTest, NamesMatchWholeAndCaseSensitive)
{
    EXPECT_EQ(teilwerte("Laser", 30)->platz, 4);
    EXPECT_EQ(teilwerte("Laser", 30)->waffenslot, 1);
    EXPECT_EQ(teilwerte("Laserturm", 30)->platz, 12);
    EXPECT_EQ(teilwerte("Laserturm", 30)->waffenslot, 0);
    // These are near misses of "Laser" by case, blank and length, then the empty name and an
    // engine, which is not equipment.
    for (const char* name : {"laser", "Laser ", " Laser", "Lase", "Laserturm2", "", "Micro Drive"}) {
        EXPECT_FALSE(teilwerte(name, 30).has_value()) << name;
    }
}

TEST(WerftkatalogTest, ItemsStandInResearchOrderAndSomeNumbersNameNone)
{
    // The name of the item of a research number; empty when none has it.
    const auto teilName = [](int technologie) -> std::string_view {
        for (const Ausstattungsteil& t : ausstattungsteile()) {
            if (t.technologie == technologie) {
                return t.name;
            }
        }
        return {};
    };
    int vorige = 0;
    int waffen = 0;
    for (const Ausstattungsteil& t : ausstattungsteile()) {
        // Strictly greater, starting from 0: the numbers are positive, ascending and without
        // duplicates.
        EXPECT_GT(t.technologie, vorige) << t.name;
        vorige = t.technologie;
        waffen += t.waffenslot;
    }
    // Everything from "Laser" (21) to "1500 kg Schacht" (47) needs a weapon slot, nothing else does.
    EXPECT_EQ(waffen, 27);
    for (int t : {20, 48, 49, 50, 53, 59, 63, 71}) {
        EXPECT_TRUE(teilName(t).empty()) << t;
    }
    EXPECT_EQ(teilName(52), "Laserturm");
}

} // namespace
