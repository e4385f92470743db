/*
 * Checks the mapping between route positions 1 to 23 and place names in both directions, and the
 * six planet numbers laid over it; what is unknown gives 0 or an empty text.
 */
#include "core/Route.h"

#include <gtest/gtest.h>

namespace {

TEST(Route, NamesAndPositionsGoBothWays)
{
    for (int position = 1; position <= kRoutenorte; ++position) {
        EXPECT_EQ(routenPosition(routenOrt(position)), position);
    }
    EXPECT_EQ(routenPosition("1 - KRELL"), 1);
    EXPECT_EQ(routenPosition("nav d"), 6);
    EXPECT_EQ(routenPosition("6 - RIMON"), 23);
    EXPECT_EQ(routenPosition(""), 0);
    EXPECT_EQ(routenPosition("nav z"), 0);
    EXPECT_EQ(routenOrt(0), "");
    EXPECT_EQ(routenOrt(24), "");
}

TEST(Route, PlanetsStandAtTheirPositions)
{
    // Entry 0 is a filler so that the planet number is the index: planet 3 stands at position 7.
    const int positions[] = {0, 1, 5, 7, 11, 16, 23};
    for (int planet = 1; planet <= 6; ++planet) {
        EXPECT_EQ(routenPosition(planetName(planet)), positions[planet]);
        EXPECT_EQ(planetNummer(planetName(planet)), planet);
        EXPECT_TRUE(istPlanet(planetName(planet)));
    }
    EXPECT_EQ(planetName(0), "");
    EXPECT_EQ(planetName(7), "");
}

TEST(Route, NavigationPointsAndTheEmptyTextHavePlanetNumberZero)
{
    // Near misses: a name without its number, a number past 6, a planet name with letters added, a
    // bare number.
    for (const char* name : {"nav a", "nav q", "", "KRELL", "7 - NIRGENDWO", "2 - TARDIS", "12"}) {
        EXPECT_EQ(planetNummer(name), 0) << name;
        EXPECT_FALSE(istPlanet(name)) << name;
    }
    EXPECT_EQ(planetNummer("4 - ARKTURUS"), 4);
}

} // namespace
