/*
 * Checks the rules of a presidential election: reputation and losses give weights, each ballot is
 * drawn by weight, a hundred ballots fill a tally, and the tally decides the outcome. In weights
 * and tallies index 0 is the incumbent and 1 to 4 are the companies. A scripted Random fixes the
 * fractions, so a test can name the ballot it expects and count the draws used. Taking office and
 * the texts for defeat and victory are covered at the end.
 */
#include "system/Wahlregeln.h"

#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Spielstand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using wahlregeln::Ausgang;
using wahlregeln::Balken;
using wahlregeln::Gewichte;

constexpr std::int32_t kGroesste = std::numeric_limits<std::int32_t>::max();

TEST(Wahlregeln, AWeightIsReputationLessAFifthOfTheLossesRoundedHalvesToEven)
{
    struct Fall {
        float ruf;
        int verluste;
        std::int32_t gewicht;
    };
    // 20 less 51 / 5 is 9.8, which rounds to 10. Rounding halves up would give 13 for 12.5, so the
    // first row tells the two ways apart. Above the 32-bit range the weight stops at kGroesste,
    // and a reputation that is not a number counts as 0.
    const Fall faelle[] = {
        {12.5f, 0, 12},
        {13.5f, 0, 14},
        {20.0f, 51, 10},      // CInt(9.8)
        {140.0f, 0, 140},
        {0.4f, 0, 0},
        {-3.0f, 0, 0},        // a negative weight counts as 0
        {10.0f, 60, 0},       // 10 - 12
        {40000.0f, 0, 40000}, // beyond 16 bits
        {3.0e9f, 0, kGroesste},
        {std::numeric_limits<float>::infinity(), 0, kGroesste},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ruf) + " / " + std::to_string(f.verluste));
        EXPECT_EQ(wahlregeln::gewicht(f.ruf, f.verluste), f.gewicht);
    }
}

TEST(Wahlregeln, TheWeightsComeFromTheIncumbentsAndEachCompanysReputationAndLosses)
{
    auto s = std::make_unique<Spielstand>();
    s->Ruf = {115.0f, 12.5f, -4.0f, 20.0f, 13.5f};
    // Only company 3 has losses, so its 20 drops to 9.8 and rounds to 10.
    s->Verluste[3] = 51;
    EXPECT_EQ(wahlregeln::gewichte(*s), (Gewichte{115, 12, 0, 10, 14}));
}

TEST(Wahlregeln, ABallotGoesToTheFirstCandidateWhoseRunningSumReachesTheDraw)
{
    // Weights 140, 30: draw r = Int(170 x fraction) + 1.
    const Gewichte g = {140, 30, 0, 0, 0};
    struct Fall {
        double bruch;
        int kandidat;
    };
    // The halves in 139.5 and 140.5 keep the product clear of a whole number, where floating-point
    // error could tip the draw. Int(139.5) + 1 = 140 still reaches candidate 0's sum; 141 is the
    // first draw for candidate 1.
    const Fall faelle[] = {
        {0.0, 0},
        {139.5 / 170, 0},   // r = 140
        {140.5 / 170, 1},   // r = 141
        {0.9999, 1},        // r = 170
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bruch);
        Random zufall;
        zufall.setStrict(true);
        zufall.script({f.bruch});
        EXPECT_EQ(wahlregeln::stimmzettel(g, zufall), f.kandidat);
        EXPECT_EQ(zufall.draws(), 1u);
        EXPECT_EQ(zufall.unscriptedDraws(), 0u);
    }
}

TEST(Wahlregeln, WithNoWeightTheBallotStillDrawsButGoesToNobody)
{
    Random zufall;
    zufall.script({0.5});
    EXPECT_EQ(wahlregeln::stimmzettel(Gewichte{}, zufall), -1);
    // The draw is used up all the same, so an election in which nobody has weight still takes its
    // 100 draws.
    EXPECT_EQ(zufall.draws(), 1u);
}

TEST(Wahlregeln, LargeWeightsAddUpWithoutOverflow)
{
    const Gewichte g = {kGroesste, kGroesste, kGroesste, kGroesste, kGroesste};
    Random zufall;
    // The sum is 5 x 2147483647 = 10737418235, more than 32 bits hold. A fraction of 0.3 lies 1.5
    // weights in, so candidate 1 gets the ballot.
    zufall.script({0.0, 0.3, 0.5, 0.7, 0.9999999});
    for (int erwartet : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(wahlregeln::stimmzettel(g, zufall), erwartet);
    }
}

TEST(Wahlregeln, TheOutcomeIsTheCandidateAheadOfEveryOther)
{
    struct Fall {
        Balken balken;
        int spieleranzahl;
        Ausgang ausgang;
        int sieger;
    };
    // Winning takes a sole lead: 45 against 45 is a tie though both beat the incumbent. Companies
    // numbered up to spieleranzahl count as human, so company 3 wins as Mensch with 3 players and
    // as Computer with 2.
    const Fall faelle[] = {
        {{60, 40, 0, 0, 0}, 1, Ausgang::Amtsinhaber, 0},
        {{50, 50, 0, 0, 0}, 1, Ausgang::Gleichstand, -1},
        {{0, 0, 0, 0, 0}, 1, Ausgang::Gleichstand, -1},
        {{10, 45, 45, 0, 0}, 2, Ausgang::Gleichstand, -1},
        {{10, 51, 39, 0, 0}, 1, Ausgang::Mensch, 1},
        {{10, 30, 60, 0, 0}, 1, Ausgang::Computer, 2},
        {{10, 20, 30, 40, 0}, 3, Ausgang::Mensch, 3},
        {{10, 20, 30, 40, 0}, 2, Ausgang::Computer, 3},
        {{0, 0, 0, 1, 99}, 3, Ausgang::Computer, 4},
        {{0, 0, 0, 1, 99}, 4, Ausgang::Mensch, 4},
    };
    for (const Fall& f : faelle) {
        const wahlregeln::Ergebnis e = wahlregeln::ergebnis(f.balken, f.spieleranzahl);
        EXPECT_EQ(e.ausgang, f.ausgang) << f.balken[0] << " " << f.balken[1] << " " << f.balken[2];
        EXPECT_EQ(e.sieger, f.sieger);
    }
}

TEST(Wahlregeln, AWholeElectionDrawsAHundredBallots)
{
    auto s = std::make_unique<Spielstand>();
    s->Spieleranzahl = 1;
    Balken balken{};

    // Nobody weighs anything: 100 draws, no ballot, a tie.
    Random zufall;
    EXPECT_EQ(wahlregeln::wahl(*s, zufall, balken).ausgang, Ausgang::Gleichstand);
    EXPECT_EQ(zufall.draws(), 100u);
    EXPECT_EQ(balken, Balken{});

    // Half the draws for the incumbent, half for company 1: a tie, nothing changes.
    s->Ruf[0] = 10;
    s->Ruf[1] = 10;
    // With weights 10 and 10, fraction 0.0 gives draw 1, the incumbent, and 0.99 gives Int(19.8) +
    // 1 = 20, company 1.
    std::vector<double> brueche(50, 0.0);
    brueche.insert(brueche.end(), 50, 0.99);
    zufall.script(brueche);
    EXPECT_EQ(wahlregeln::wahl(*s, zufall, balken).ausgang, Ausgang::Gleichstand);
    EXPECT_EQ(balken, (Balken{50, 50, 0, 0, 0}));

    // One ballot more for company 1 makes it the winner.
    brueche.assign(49, 0.0);
    brueche.insert(brueche.end(), 51, 0.99);
    zufall.script(brueche);
    const wahlregeln::Ergebnis e = wahlregeln::wahl(*s, zufall, balken);
    EXPECT_EQ(e.ausgang, Ausgang::Mensch);
    EXPECT_EQ(e.sieger, 1);
}

TEST(Wahlregeln, APresidentPlaysOnWithTheMoneyForTakingOffice)
{
    auto s = std::make_unique<Spielstand>();
    s->Geldmittel[3] = 1500;
    // Taking office adds 20000, so 1500 becomes 21500.
    wahlregeln::praesidentWerden(*s, 3);
    EXPECT_TRUE(s->PraesidentGewaehlt);
    EXPECT_EQ(s->Praesident, 3);
    EXPECT_EQ(s->Geldmittel[3], 21500);

    // The money stops at the most a saved game can hold.
    s->Geldmittel[2] = geldgrenze::kHoechstens - 5;
    wahlregeln::praesidentWerden(*s, 2);
    EXPECT_EQ(s->Geldmittel[2], geldgrenze::kHoechstens);
}

TEST(Wahlregeln, OnlyCompanyFoursVictoryIsHeadedGameOver)
{
    const std::string zwei = wahlregeln::niederlageText(2);
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(zwei.rfind("Sie haben zugelassen, daß einer Ihrer Konkurrenten den Titel", 0), 0u);
    EXPECT_EQ(wahlregeln::niederlageText(3), zwei);
    EXPECT_EQ(wahlregeln::niederlageText(4), "GAME OVER\r\n" + zwei);
    EXPECT_EQ(wahlregeln::siegerText("Nova").rfind("Nova, Sie haben die Präsidentschaftswahlen", 0), 0u);
}

} // namespace
