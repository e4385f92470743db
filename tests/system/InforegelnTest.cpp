/*
 * Checks the rules that turn game numbers into German text: the title for a reputation, the round
 * and the next election, the president and the list of hostile parties. Rules on plain numbers are
 * tested from tables. Those that read the state use the fixture, which starts with two human
 * companies and company 1 at the screen.
 */
#include "system/Inforegeln.h"

#include "core/Spielstand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(Inforegeln, TheReputationLadderGivesTheFirstBandThatHoldsTheValue)
{
    struct Fall {
        float ruf;
        const char* titel;
    };
    // The values sit on and just past the steps. -70 still gets the title of -100, while -69.5
    // gets the next one; 150 is still in the last band but one, and 150.5 is above it.
    const Fall faelle[] = {
        {-100.5f, "gewissenlosen Massenmörders"},
        {-100.0f, "skrupellosen Piraten und Schwerverbrechers"},
        {-70.0f, "skrupellosen Piraten und Schwerverbrechers"},
        {-69.5f, "eiskalten Kriminellem"},
        {-40.0f, "eiskalten Kriminellem"},
        {-35.0f, "Diebs und Mörders"},
        {-25.0f, "Kriminellen"},
        {-15.0f, "Verbrechers"},
        {-8.0f, "kleinen Gangsters"},
        {-5.0f, "erfolglosen Geschäftsmanns"},
        {-1.0f, "Pechvogels"},
        {-0.5f, "Unbekannten"},
        {0.0f, "Unbekannten"},
        {0.5f, "Unbekannten"},
        {1.0f, "Anfängers"},
        {5.0f, "Anfängers"},
        {7.0f, "Aufstrebenden"},
        {15.0f, "passablen Geschäftsmannes"},
        {25.0f, "erfolgreichen Tycoons"},
        {40.0f, "Wohltäters"},
        {50.0f, "Piraten-Jägers"},
        {80.0f, "fantastischen Geschäftsmannes und großen Wohltäters"},
        {100.0f, "Präsidentschaftskandidaten"},
        {150.0f, "Volkshelden"},
        {150.5f, "Supermanns"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(inforegeln::rufTitel(f.ruf), f.titel) << f.ruf;
    }
}

TEST(Inforegeln, TheRoundsToTheNextElectionCountToTheNextMultipleOfTwenty)
{
    struct Fall {
        int runde;
        int bisZurWahl;
    };
    // A round that is itself a multiple counts to the next one, so 20 gives 20 and not 0. For -5
    // the next multiple is 0, five rounds away; 20 - runde % 20 would give 25 there, because the
    // remainder in C++ keeps the sign.
    for (const Fall f : {Fall{0, 20}, Fall{1, 19}, Fall{19, 1}, Fall{20, 20}, Fall{39, 1}, Fall{-5, 5}}) {
        EXPECT_EQ(inforegeln::rundenBisZurWahl(f.runde), f.bisZurWahl) << f.runde;
    }
}

class InforegelnStand : public ::testing::Test {
protected:
    void SetUp() override
    {
        s->Spieleranzahl = 2;
        s->AktuellerSpieler = 1;
        // The index is the party number that Feindschaft uses too: companies are 1 to 4, with the
        // other parties around them.
        const char* namen[] = {"Alien", "Nova", "Orbis", "Q.w.", "ZeK", "Piraten-Clan", "Militär"};
        for (int k = 0; k <= 6; ++k) {
            s->FirmenName[k] = namen[k];
        }
    }
    // Created with the fixture object, before SetUp runs. GoogleTest makes a new fixture for each
    // test, so no values carry over.
    std::unique_ptr<Spielstand> s = std::make_unique<Spielstand>();
};

TEST_F(InforegelnStand, TheLinesNameTheRoundTheTitleAndTheNextElection)
{
    s->Runde = 19;
    s->Ruf[1] = -40.0f;
    EXPECT_EQ(inforegeln::rundenZeile(s->Runde), "Es ist die  19. Runde");
    EXPECT_EQ(inforegeln::rufZeile(*s), "Nova, Sie haben derzeit den Ruf eines eiskalten Kriminellem");
    EXPECT_EQ(inforegeln::wahlZeile(*s), "Die nächsten Wahlen finden in  1 Runden statt");
    s->Runde = 0;
    EXPECT_EQ(inforegeln::wahlZeile(*s), "Die nächsten Wahlen finden in  20 Runden statt");
}

TEST_F(InforegelnStand, ThePresidentLineNamesTheWinnerWhoeverIsAtTheScreen)
{
    s->PraesidentGewaehlt = true;
    s->Praesident = 2;
    EXPECT_EQ(inforegeln::wahlZeile(*s), "Orbis ist Präsident");
    // Without a winner on record (a game where only the flag is set) the current company is named.
    s->Praesident = 0;
    EXPECT_EQ(inforegeln::wahlZeile(*s), "Nova ist Präsident");
}

TEST_F(InforegelnStand, TheFeudLineListsHostileComputerSidesOnly)
{
    const std::string kopf = "Sie sind derzeit mit folgenden Parteien verfeindet: ";
    // With no enemies the heading stands alone.
    EXPECT_EQ(inforegeln::feindZeile(*s), kopf);

    // A hostile human rival and the aliens are never listed; the list keeps the party order.
    s->Feindschaft[2][1] = 5;
    s->Feindschaft[0][1] = 5;
    // The first index is the hostile party, the second the one it is hostile to. Half a point is
    // enough to be listed, while the 0 of company 3 is not.
    s->Feindschaft[6][1] = 0.5f;
    s->Feindschaft[4][1] = 2;
    s->Feindschaft[3][1] = 0;
    s->Feindschaft[5][2] = 3;
    EXPECT_EQ(inforegeln::feindZeile(*s), kopf + "ZeK; Militär; ");

    // Company 2 at the screen sees what is hostile toward it.
    s->AktuellerSpieler = 2;
    EXPECT_EQ(inforegeln::feindZeile(*s), kopf + "Piraten-Clan; ");

    // With four human companies only the pirates and the military can appear.
    s->Spieleranzahl = 4;
    s->AktuellerSpieler = 1;
    // Company 4 now counts as human, so its 2 from above no longer shows, while the 0.5 of the
    // military still does.
    EXPECT_EQ(inforegeln::feindZeile(*s), kopf + "Militär; ");
}

} // namespace
