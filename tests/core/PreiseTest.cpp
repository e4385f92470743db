/*
 * Checks how prices drift when `PreiseAendern` runs once per round. Scripted random numbers steer
 * a single good through its rise and fall, first case by case and then across all planets to fix
 * the order of the draws. A long seeded run finally checks that the drifting goods stay in their
 * bands while land and steel keep their price. The scripts depend on the draw order: each good
 * uses two numbers, its rising draw before its falling one.
 */
#include "core/Preise.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Five drifting goods with two draws each make 10 per planet, and six planets make 60 per call.
constexpr int kZiehungenProPlanet = 10;
constexpr int kZiehungen = 60;

// Fractions that make Int(N * Rnd) give exactly `wert`.
double bringt(int wert, int n) { return (wert + 0.5) / n; }

struct Preisfall {
    const char* name;
    int ware;
    // Must be the N the rule uses for this good; with another one the fraction would turn into a
    // different whole number.
    int n;
    int vorher;
    int erste;    // first draw (1 = rise)
    int zweite;   // second draw (2 = fall)
    int nachher;
};

class Preisdrift : public ::testing::TestWithParam<Preisfall> {};

TEST_P(Preisdrift, StepsWithinTheBand)
{
    const Preisfall& fall = GetParam();
    auto stand = std::make_unique<Spielstand>();
    stand->Preis[1][fall.ware] = static_cast<std::uint8_t>(fall.vorher);
    Random zufall;
    zufall.setStrict(true);
    // Planet 1, goods 2..6 in order, two draws each; every other draw changes nothing.
    std::vector<double> ziehungen(kZiehungen, 0.0);
    // Position of the good's rising draw on planet 1; the falling draw follows directly. For
    // Androiden, good 6, this is 2 * (6 - 2) = 8, so places 8 and 9.
    const auto stelle = static_cast<std::size_t>(2 * (fall.ware - ware::Tritan));
    ziehungen[stelle] = bringt(fall.erste, fall.n);
    ziehungen[stelle + 1] = bringt(fall.zweite, fall.n);
    zufall.script(ziehungen);

    PreiseAendern(*stand, zufall);

    EXPECT_EQ(stand->Preis[1][fall.ware], fall.nachher);
    // Together these two lines prove that the call took exactly the 60 scripted numbers, no fewer
    // and no more.
    EXPECT_EQ(zufall.scriptedLeft(), 0u);
    EXPECT_EQ(zufall.unscriptedDraws(), 0u);
}

// The falling draw sees the price the rising draw left: Tritan at 10 goes to 11 and back to 10,
// while at 22 the rise is blocked and the fall gives 21. Outside its band a price moves only
// towards it: 45 falls to 44, and 5 rises to 6 and is still too low to fall.
INSTANTIATE_TEST_SUITE_P(
    Baender, Preisdrift,
    ::testing::Values(
        Preisfall{"TritanSteigt", ware::Tritan, 7, 15, 1, 0, 16},
        Preisfall{"TritanObenBleibt", ware::Tritan, 7, 22, 1, 0, 22},
        Preisfall{"TritanUntenSteigtUndFaellt", ware::Tritan, 7, 10, 1, 2, 10},
        Preisfall{"TritanUntenFaelltNicht", ware::Tritan, 7, 10, 0, 2, 10},
        Preisfall{"TritanObenFaellt", ware::Tritan, 7, 22, 1, 2, 21},
        Preisfall{"NahrungFaellt", ware::Nahrungsmittel, 6, 12, 0, 2, 11},
        Preisfall{"NahrungUntenGrenze", ware::Nahrungsmittel, 6, 6, 0, 2, 5},
        Preisfall{"WerkzeugObenGrenze", ware::Werkzeug, 5, 29, 1, 0, 30},
        Preisfall{"MedikamenteAndereZahlNichts", ware::Medikamente, 5, 20, 3, 4, 20},
        Preisfall{"AndroidenAmAnfangObenNurFallen", ware::Androiden, 4, 40, 1, 2, 39},
        Preisfall{"UeberDemBandNurFallen", ware::Androiden, 4, 45, 1, 2, 44},
        Preisfall{"UnterDemBandNurSteigen", ware::Werkzeug, 5, 5, 1, 2, 6}),
    [](const ::testing::TestParamInfo<Preisfall>& fall) { return std::string(fall.param.name); });

TEST(Preisdrift, DrawsSixtyNumbersPlanetByPlanet)
{
    auto stand = std::make_unique<Spielstand>();
    for (int planet = 1; planet <= 6; ++planet) {
        for (int ware = 0; ware <= 6; ++ware) {
            stand->Preis[planet][ware] = 20;
        }
    }
    Random zufall;
    stand->Preis[6][ware::Androiden] = 30;
    stand->Preis[3][ware::Nahrungsmittel] = 12;
    // Planet 3, "Nahrungsmittel" (N = 6): its rising draw is the 23rd of the call (planet 3 starts at the 21st).
    std::vector<double> ziehungen(kZiehungen, 0.0);
    // Index 2 * 10 + 2 = 22 counted from zero.
    ziehungen[2 * kZiehungenProPlanet + 2] = bringt(1, 6);
    ziehungen[kZiehungen - 1] = bringt(2, 4);   // the last draw: Androiden on planet 6 falls
    zufall.script(ziehungen);

    const std::size_t vorher = zufall.draws();
    PreiseAendern(*stand, zufall);
    EXPECT_EQ(zufall.draws() - vorher, static_cast<std::size_t>(kZiehungen));
    EXPECT_EQ(zufall.scriptedLeft(), 0u);
    EXPECT_EQ(stand->Preis[3][ware::Nahrungsmittel], 13);
    EXPECT_EQ(stand->Preis[6][ware::Androiden], 29);
    // 20 lies above this good's top of 16, but without a matching draw it is not pulled back.
    EXPECT_EQ(stand->Preis[1][ware::Nahrungsmittel], 20);
}

TEST(Preisdrift, SteelAndLandNeverMoveAndPricesStayInTheirBands)
{
    auto stand = std::make_unique<Spielstand>();
    const int start[7][7] = {{0},
                             {0, 6, 14, 12, 20, 29, 28},
                             {140, 5, 15, 10, 18, 20, 27},
                             {175, 4, 13, 11, 15, 23, 23},
                             {130, 7, 20, 7, 24, 16, 34},
                             {0, 3, 12, 15, 16, 25, 25},
                             {120, 8, 17, 13, 27, 27, 40}};
    for (int planet = 1; planet <= 6; ++planet) {
        for (int ware = 0; ware <= 6; ++ware) {
            stand->Preis[planet][ware] = static_cast<std::uint8_t>(start[planet][ware]);
        }
    }
    // Entries 0 and 1 belong to land and steel and are not read, as the band check starts at
    // Tritan.
    const int unten[7] = {0, 0, 10, 5, 13, 15, 20};
    const int oben[7] = {0, 0, 22, 16, 30, 35, 40};
    Random zufall;
    // A fixed seed repeats the same 2000 rounds on every run.
    zufall.seed(2400);
    for (int runde = 0; runde < 2000; ++runde) {
        PreiseAendern(*stand, zufall);
        for (int planet = 1; planet <= 6; ++planet) {
            ASSERT_EQ(stand->Preis[planet][0], start[planet][0]);
            ASSERT_EQ(stand->Preis[planet][ware::Stahl], start[planet][ware::Stahl]);
            // The loop variable hides nothing here: before `::` only scopes are looked up, so
            // `ware::Tritan` still names the good.
            for (int ware = ware::Tritan; ware <= ware::Androiden; ++ware) {
                ASSERT_GE(stand->Preis[planet][ware], unten[ware]);
                ASSERT_LE(stand->Preis[planet][ware], oben[ware]);
            }
        }
    }
}

} // namespace
