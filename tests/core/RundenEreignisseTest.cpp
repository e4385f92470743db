/*
 * Runs the events of one company's turn and checks the log text and the changed game values. Each
 * test sets up buildings, points or stores for company 1 and calls runde with the exact fractions
 * the turn will draw, in the order it draws them. The draws for buildings and research come first
 * and the cease-fire draw comes last, so KeinAngebot closes the scripts. A rule that takes one
 * draw more or fewer therefore fails its test even when the resulting values happen to match.
 */
#include "core/RundenEreignisse.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double KeinAngebot = 0.99;  // the cease-fire draw names company 20: no offer
const std::string Erschoepft =
    "-> Alle Technologien dieser Sparte sind erforscht. Wählen Sie ein anderes Forschungsgebiet\r\n";

class RundenEreignisseTest : public ::testing::Test {
protected:
    // Also called by hand inside the table tests to get a fresh Spielstand for the next case. The
    // generator is not replaced then, so a case must have used up its script, which runde checks.
    void SetUp() override
    {
        s = std::make_unique<Spielstand>();
        startwerteLaden(*s);
        startForschungSetzen(*s);
        s->FirmenName[1] = "Spieler1";
        s->AktuellerSpieler = 1;
        random.setStrict(true);
    }

    // Runs the events with the given draws; every draw must be scripted and used, and no question asked.
    std::string runde(const std::vector<double>& zuege)
    {
        random.script(zuege);
        std::string log = RundenEreignisse(*s, random, [this](const std::string&, const std::string& text) {
            ADD_FAILURE() << "unexpected question: " << text;
            return false;
        });
        // The two counts fix the number of draws exactly: an extra draw counts as unscripted, a
        // missing one leaves a scripted fraction behind.
        EXPECT_EQ(random.unscriptedDraws(), 0u);
        EXPECT_EQ(random.scriptedLeft(), 0u);
        return log;
    }

    std::unique_ptr<Spielstand> s;
    Random random;
};

TEST_F(RundenEreignisseTest, ATurnWithoutEventsLeavesTheLogEmpty)
{
    EXPECT_EQ(runde({KeinAngebot}), "");
}

TEST_F(RundenEreignisseTest, AFinishedBuildingIsAnnouncedAndRaisesReputationAndShareValue)
{
    s->Gebaeude[1][3][2] = gebaeudetyp::Fabrik;
    s->Bauzeit[1][3][2] = 1;
    const float ruf = s->Ruf[1];
    const auto aktie = s->Aktienwert[1];
    // The first draw is the share value gain, 1 + Int(0.5 x 3) = 2; the reputation gain of 1.5
    // takes no draw.
    EXPECT_EQ(runde({0.5, KeinAngebot}), "-> Spieler1 hat ein neues Gebäude auf Planet  3 errichtet\r\n");
    EXPECT_FLOAT_EQ(s->Ruf[1], ruf + 1.5f);
    EXPECT_EQ(s->Aktienwert[1], aktie + 2);
    EXPECT_EQ(s->Bauzeit[1][3][2], 0);
}

TEST_F(RundenEreignisseTest, ABuildingWithFourRoundsLeftIsAnnouncedInTheFourthTurnAndYieldsThen)
{
    s->Gebaeude[1][2][1] = gebaeudetyp::Mine;
    s->Bauzeit[1][2][1] = 4;
    // Three turns bring the building time from 4 to 1. An unfinished mine draws nothing, so the
    // cease-fire draw stands alone.
    for (int turn = 1; turn <= 3; ++turn) {
        EXPECT_EQ(runde({KeinAngebot}), "") << turn;
    }
    EXPECT_EQ(s->Lager[1][2][ware::Stahl], 0);
    // Share value draw, then the mine's "Stahl" and "Tritan" draws.
    EXPECT_EQ(runde({0.0, 0.0, 0.0, KeinAngebot}), "-> Spieler1 hat ein neues Gebäude auf Planet  2 errichtet\r\n");
    // "2 - TARD": Stahl price 5, Tritan price 15.
    EXPECT_EQ(s->Lager[1][2][ware::Stahl], 90 - 4 * 5 + 1);
    // 60 - 30 + 1 = 31, as the draw of 0.0 adds nothing to the fixed 1; the Stahl above comes to
    // 90 - 20 + 1 = 71 in the same way.
    EXPECT_EQ(s->Lager[1][2][ware::Tritan], 60 - 2 * 15 + 1);
}

TEST_F(RundenEreignisseTest, TwoBuildingsFinishingTogetherGiveTwoLinesAndTwoGains)
{
    s->Gebaeude[1][1][1] = gebaeudetyp::Fabrik;
    s->Bauzeit[1][1][1] = 1;
    s->Gebaeude[1][6][6] = gebaeudetyp::Werkstatt;
    s->Bauzeit[1][6][6] = 1;
    const float ruf = s->Ruf[1];
    const auto aktie = s->Aktienwert[1];
    EXPECT_EQ(runde({0.99, 0.3, KeinAngebot}),
              "-> Spieler1 hat ein neues Gebäude auf Planet  1 errichtet\r\n"
              "-> Spieler1 hat ein neues Gebäude auf Planet  6 errichtet\r\n");
    // Reputation gains 1.5 per building. The share value draws are separate: 0.99 gives 3 and 0.3
    // gives 1.
    EXPECT_FLOAT_EQ(s->Ruf[1], ruf + 3.0f);
    EXPECT_EQ(s->Aktienwert[1], aktie + 3 + 1);
}

// A mine yields base - factor x price + 1 + Int(Rnd x die) of each raw material.
TEST_F(RundenEreignisseTest, MineYieldDependsOnThePlanetsPrices)
{
    struct Fall {
        int tritanPreis;
        double wurf;
        int tritan;
    };
    // At price 22 the yield is 60 - 2 x 22 + 1 = 17, and a draw of 0.999 adds Int(0.999 x 15) = 14
    // for 31. At price 10 the same steps give 41 and 55.
    for (const Fall& f : {Fall{22, 0.0, 17}, Fall{22, 0.999, 31}, Fall{10, 0.0, 41}, Fall{10, 0.999, 55}}) {
        s->Lager[1][4][ware::Tritan] = 0;
        s->Gebaeude[1][4][3] = gebaeudetyp::Mine;
        s->Preis[4][ware::Tritan] = static_cast<std::uint8_t>(f.tritanPreis);
        // The first draw belongs to Stahl, which the mine yields before Tritan; only the second is
        // under test.
        runde({0.0, f.wurf, KeinAngebot});
        EXPECT_EQ(s->Lager[1][4][ware::Tritan], f.tritan) << f.tritanPreis << " " << f.wurf;
    }
}

// Prices and stores from a saved game can lie far outside what play reaches: the store stays within
// nothing and the most a Long holds.
TEST_F(RundenEreignisseTest, AMineNeverTakesTheStoreBelowNothingOrPastItsTop)
{
    struct Fall {
        int tritanPreis;
        std::int32_t vorher;
        std::int32_t nachher;
    };
    // At price 255 the yield is 60 - 510 + 1 = -449, so a store of 100 ends at 0. At price 10 the
    // 41 gained would run past the largest 32-bit number. The last case stays inside both limits:
    // 5 + 17 = 22.
    for (const Fall& f : {Fall{255, 100, 0}, Fall{10, 2147483647 - 10, 2147483647}, Fall{22, 5, 22}}) {
        s->Lager[1][4][ware::Tritan] = f.vorher;
        s->Gebaeude[1][4][3] = gebaeudetyp::Mine;
        s->Preis[4][ware::Tritan] = static_cast<std::uint8_t>(f.tritanPreis);
        runde({0.0, 0.0, KeinAngebot});
        EXPECT_EQ(s->Lager[1][4][ware::Tritan], f.nachher) << f.tritanPreis << " " << f.vorher;
    }
}

TEST_F(RundenEreignisseTest, ABarOnCorrenaEarnsTheLandPriceAndUpTo49More)
{
    s->Gebaeude[1][3][1] = gebaeudetyp::Bar;
    s->Geldmittel[1] = 1000;
    runde({0.0, KeinAngebot});
    EXPECT_EQ(s->Geldmittel[1], 1000 + 175);
    runde({0.999, KeinAngebot});
    // The second turn earns 175 + Int(0.999 x 50) = 224 on top of the first turn's 175.
    EXPECT_EQ(s->Geldmittel[1], 1000 + 175 + 175 + 49);
}

TEST_F(RundenEreignisseTest, SixAcademiesTrainOnePilotAndTheSurplusPointsAreLost)
{
    // Each academy adds one point, and training is checked per planet, not per academy. The 6
    // points meet a single check, which gives one pilot and sets the total to 0 instead of keeping
    // a remainder.
    for (int slot = 1; slot <= 6; ++slot) {
        s->Gebaeude[1][2][slot] = gebaeudetyp::Akademie;
    }
    s->AkademieOption[1] = 1;
    s->PoolErfahrung[1][2][1] = 7;
    const float ruf = s->Ruf[1];
    EXPECT_EQ(runde({KeinAngebot}), "");
    EXPECT_EQ(s->PilotPool[1][2][1], "Fähnrich");
    EXPECT_EQ(s->PilotPool[1][2][2], "");
    // The academy writes the rank only; the place keeps its experience.
    EXPECT_EQ(s->PoolErfahrung[1][2][1], 7);
    EXPECT_EQ(s->AkademiePunkte[1], 0);
    EXPECT_FLOAT_EQ(s->Ruf[1], ruf + 0.05f);
}

TEST_F(RundenEreignisseTest, AcademyPointsCountAcrossPlanetsAndTurns)
{
    for (int slot = 1; slot <= 3; ++slot) {
        s->Gebaeude[1][2][slot] = gebaeudetyp::Akademie;
    }
    for (int slot = 1; slot <= 4; ++slot) {
        s->Gebaeude[1][3][slot] = gebaeudetyp::Akademie;
    }
    s->AkademieOption[1] = 4;
    // The first turn ends at 3 + 4 = 7 points, too few for option 4.
    runde({KeinAngebot});
    EXPECT_EQ(s->AkademiePunkte[1], 7);
    runde({KeinAngebot});
    // Planet 2's academies brought the total to 10; then planet 3 adds 4.
    EXPECT_EQ(s->PilotPool[1][2][1], "Captain");
    EXPECT_EQ(s->PilotPool[1][3][1], "");
    EXPECT_EQ(s->AkademiePunkte[1], 4);
}

TEST_F(RundenEreignisseTest, AFullPoolGetsNoPilotButThePointsAreSpent)
{
    for (int slot = 1; slot <= 3; ++slot) {
        s->Gebaeude[1][5][slot] = gebaeudetyp::Akademie;
    }
    // Fills all 30 places of the pool, so the training finds no free one. The 3 points still go,
    // but the reputation gain that comes with a new pilot does not.
    for (int platz = 1; platz <= 30; ++platz) {
        s->PilotPool[1][5][platz] = "Leutnant";
    }
    s->AkademieOption[1] = 1;
    const float ruf = s->Ruf[1];
    runde({KeinAngebot});
    EXPECT_EQ(s->AkademiePunkte[1], 0);
    EXPECT_FLOAT_EQ(s->Ruf[1], ruf);
}

TEST_F(RundenEreignisseTest, PointsLeftFromEarlierTurnsTrainAtTheFirstCheckOnKrell)
{
    s->AkademieOption[1] = 1;
    s->AkademiePunkte[1] = 5;
    // Planet 1 has no academy here, yet the check runs for it too, so the 5 points are spent there
    // before any later planet is reached.
    runde({KeinAngebot});
    EXPECT_EQ(s->PilotPool[1][1][1], "Fähnrich");
    EXPECT_EQ(s->AkademiePunkte[1], 0);
}

TEST_F(RundenEreignisseTest, AnOptionOutsideOneToFourTrainsNothingAndThePointsStopAtTheTop)
{
    s->Gebaeude[1][2][1] = gebaeudetyp::Akademie;
    s->AkademieOption[1] = 0;
    // 255 is the most a byte holds; the academy's further point must not wrap the total round to
    // 0.
    s->AkademiePunkte[1] = 255;
    runde({KeinAngebot});
    EXPECT_EQ(s->AkademiePunkte[1], 255);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(s->PilotPool[1][p][1], "");
    }
}

TEST_F(RundenEreignisseTest, LaboratoriesGatherPointsAndTheResearcherDoublesThem)
{
    s->Gebaeude[1][4][1] = gebaeudetyp::Labor;
    s->Gebaeude[1][4][2] = gebaeudetyp::Labor;
    runde({KeinAngebot});
    EXPECT_EQ(s->Forschungspunkte[1], 2);
    // Value 3 makes the two laboratories bring 4 points instead of 2, so the total goes from 2 to
    // 6.
    s->Spezialgebiet[1] = 3;
    runde({KeinAngebot});
    EXPECT_EQ(s->Forschungspunkte[1], 6);
}

TEST_F(RundenEreignisseTest, GunResearchWithEnoughPointsGivesANewGun)
{
    // Field 2 covers the technologies 21 to 31. The fraction 1.5 / 11 lies in the middle of the
    // second of eleven equal parts, so rounding cannot move it to a neighbour.
    s->LaborOption[1] = 2;
    s->Forschungspunkte[1] = 9;
    const float ruf = s->Ruf[1];
    const auto aktie = s->Aktienwert[1];
    // Gun 21 is researched from the start: the draw of 21 is repeated, 22 is new. Share value + 1.
    EXPECT_EQ(runde({0.0, 1.5 / 11, 0.5, KeinAngebot}), "-> Spieler1's Forscher haben ein neues Geschütz entwickelt\r\n");
    EXPECT_TRUE(s->Erforscht[1][22]);
    EXPECT_EQ(s->Forschungspunkte[1], 0);
    EXPECT_FLOAT_EQ(s->Ruf[1], ruf + 0.5f);
    EXPECT_EQ(s->Aktienwert[1], aktie + 1);
}

TEST_F(RundenEreignisseTest, ResearchResultsOfEachKind)
{
    struct Fall {
        int feld;
        std::vector<int> erforschtDazu;
        // Every draw of the research, without the closing cease-fire draw. The count differs by
        // result: a new hull takes two, a new engine only one.
        std::vector<double> zuege;
        int ergebnis;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        // Field 1: draw 1 gives the lowest open hull (5), draw 2 the lowest open engine (73).
        {1, {}, {0.0, 0.0}, 5, "'s Forscher haben einen neuen Rumpftyp entwickelt"},
        {1, {}, {0.9}, 73, "'s Forscher haben einen neuen Antrieb entwickelt"},
        // All hulls researched: whatever the draw, the engine.
        {1, {5, 11, 13}, {0.0}, 73, "'s Forscher haben einen neuen Antrieb entwickelt"},
        // All engines researched: draw 2 yields nothing, the second attempt draws 1 and finds a hull.
        {1, {73, 75}, {0.9, 0.0, 0.0}, 5, "'s Forscher haben einen neuen Rumpftyp entwickelt"},
        {3, {}, {0.0, 0.0}, 35, "'s Forscher haben einen neuen Raketen-/werfertyp entwickelt"},
        {3, {}, {0.5, 0.0}, 40, "'s Forscher haben einen neuen Torpedotyp entwickelt"},
        {3, {}, {0.9, 0.0}, 44, "'s Forscher haben einen neuen Bombentyp entwickelt"},
        // Missiles done: sub-field 1 falls through to the torpedoes, and with those done to the bombs.
        {3, {35, 36, 37, 38, 39}, {0.0, 0.0}, 40, "'s Forscher haben einen neuen Torpedotyp entwickelt"},
        {3, {35, 36, 37, 38, 39, 40, 41}, {0.0, 0.0}, 44, "'s Forscher haben einen neuen Bombentyp entwickelt"},
        {4, {}, {0.0, 0.0}, 51, "'s Forscher haben ein neues Modul/ Panzerungstyp entwickelt"},
    };
    for (const Fall& f : faelle) {
        SetUp();
        for (int t : f.erforschtDazu) {
            s->Erforscht[1][t] = true;
        }
        s->LaborOption[1] = static_cast<std::uint8_t>(f.feld);
        // Enough points for each of the four fields, so the outcome depends only on what is
        // already researched and on the draws.
        s->Forschungspunkte[1] = 10;
        std::vector<double> zuege = f.zuege;
        zuege.push_back(KeinAngebot);
        EXPECT_EQ(runde(zuege), "-> Spieler1" + f.text + "\r\n") << f.feld << " " << f.ergebnis;
        EXPECT_TRUE(s->Erforscht[1][f.ergebnis]) << f.ergebnis;
    }
}

TEST_F(RundenEreignisseTest, AnExhaustedFieldLogsThreeLinesAndSpendsThePoints)
{
    struct Fall {
        int feld;
        int von;
        int bis;
        int wuerfe;  // draws of the three attempts
        bool leerzeile;
    };
    // Fields 1 and 3 draw a sub-field on each of the three attempts, hence three draws; fields 2
    // and 4 see without a draw that nothing is open. Only field 2 writes its line without an empty
    // line in front.
    for (const Fall& f : {Fall{1, 1, 75, 3, true}, Fall{2, 21, 31, 0, false}, Fall{3, 32, 47, 3, true},
                          Fall{4, 51, 62, 0, true}}) {
        SetUp();
        for (int t = f.von; t <= f.bis; ++t) {
            s->Erforscht[1][t] = true;
        }
        s->LaborOption[1] = static_cast<std::uint8_t>(f.feld);
        s->Forschungspunkte[1] = 10;
        std::vector<double> zuege(static_cast<std::size_t>(f.wuerfe), 0.5);
        zuege.push_back(KeinAngebot);
        const std::string zeile = (f.leerzeile ? "\r\n" : "") + Erschoepft;
        EXPECT_EQ(runde(zuege), zeile + zeile + zeile) << "field " << f.feld;
        EXPECT_EQ(s->Forschungspunkte[1], 0);
    }
}

TEST_F(RundenEreignisseTest, TheLastTechnologyOfAFieldIsFollowedByTheExhaustedLine)
{
    for (int t = 21; t <= 30; ++t) {
        s->Erforscht[1][t] = true;
    }
    s->LaborOption[1] = 2;
    s->Forschungspunkte[1] = 7;
    // Only 31 is still open: 0.0 draws 21, which is repeated, and 1 + Int(0.999 x 11) = 11 reaches
    // 31. The third draw is the share value. The points are spent although the field is now empty.
    EXPECT_EQ(runde({0.0, 0.999, 0.0, KeinAngebot}),
              "-> Spieler1's Forscher haben ein neues Geschütz entwickelt\r\n" + Erschoepft);
    EXPECT_TRUE(s->Erforscht[1][31]);
}

TEST_F(RundenEreignisseTest, TooFewPointsOrAnUnknownFieldResearchNothing)
{
    s->LaborOption[1] = 1;
    // Field 1 refuses 9 points, while field 2 is served with 7 and with 9 in the tests above.
    // Points that buy nothing stay in place.
    s->Forschungspunkte[1] = 9;
    EXPECT_EQ(runde({KeinAngebot}), "");
    EXPECT_EQ(s->Forschungspunkte[1], 9);
    s->LaborOption[1] = 5;
    s->Forschungspunkte[1] = 50;
    EXPECT_EQ(runde({KeinAngebot}), "");
    EXPECT_EQ(s->Forschungspunkte[1], 50);
}

TEST_F(RundenEreignisseTest, ProductionRunsPerPlanetAfterTheBuildings)
{
    // A mine finished earlier fills the store that the queue on the same planet then uses.
    s->Gebaeude[1][2][1] = gebaeudetyp::Mine;
    s->Lager[1][2][ware::Stahl] = 10;
    s->Produktion[1][2][1] = 1;  // "Hellclaw": 74 Stahl, 30 Tritan
    // Without buying, the 10 Stahl in store cannot cover the 74 needed. The unit is built only
    // because the mine's 71 Stahl and 31 Tritan arrive before the queue is worked, leaving 7 and
    // 1.
    s->AutoRohstoffkauf = false;
    EXPECT_EQ(runde({0.0, 0.0, KeinAngebot}), "");
    EXPECT_EQ(s->SchiffName[1][1], "Hellclaw (Abfangjäger)");
    EXPECT_EQ(s->SchiffOrt[1][1], "2 - TARD");
    EXPECT_EQ(s->Produktion[1][2][1].zahl(), 0.0);
    EXPECT_EQ(s->Lager[1][2][ware::Stahl], 10 + 71 - 74);
    EXPECT_EQ(s->Lager[1][2][ware::Tritan], 31 - 30);
}

} // namespace
