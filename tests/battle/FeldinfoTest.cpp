#include "battle/Feldinfo.h"

#include "battle/Kampffeld.h"

#include <gtest/gtest.h>

#include <cmath>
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

} // namespace
