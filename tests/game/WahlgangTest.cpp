/*
 * Reaches the election of round 20 by setting the round counter to 19 and one reputation out of
 * reach, then ending the round. A computer winner ends the program; a human winner plays on. The
 * answer is scripted before the turn because the dialog opens inside it.
 */
#include "tests/game/Spiel.h"

#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Wait.h"
#include "system/Wahl.h"

namespace {

using WahlgangTest = Spiel;

constexpr int kTard = 2;
// Far ahead of every other candidate, whatever the computer companies' reputations drift to.
constexpr float kUeberlegen = 1.0e6f;

TEST_F(WahlgangTest, AComputerWinnerEndsTheProgramAndTheRoundGoesNoFurther)
{
    neuesSpiel({"Nova"}, 3);
    Spielstand& s = state();
    friedlich(1);
    s.Runde = 19;
    // Only one name was entered, so company 2 belongs to the computer.
    s.Ruf[2] = kUeberlegen;
    // A building under construction shows whether company 1's next turn has begun.
    s.Gebaeude[1][kTard][1] = gebaeudetyp::Fabrik;
    s.Bauzeit[1][kTard][1] = 3;
    hoechsteWuerfe();
    platform().answer(ui::Answer::Ok, "Sie haben zugelassen");
    turn();
    EXPECT_EQ(s.Runde, 20);
    EXPECT_EQ(platform().boxes.back().title, "An alle Spieler");
    EXPECT_EQ(platform().quits, 1);
    EXPECT_EQ(platform().pauses, 100);
    EXPECT_EQ(s.Bauzeit[1][kTard][1], 3);
}

TEST_F(WahlgangTest, AHumanPresidentPlaysOnWithoutFurtherElections)
{
    neuesSpiel({"Nova", "Orbis", "Lyra"}, 3);
    Spielstand& s = state();
    for (int firma = 1; firma <= 3; ++firma) {
        friedlich(firma);
    }
    s.Runde = 19;
    // The last of three players is on turn, so one turn ends the round.
    s.AktuellerSpieler = 3;
    s.Ruf[3] = kUeberlegen;
    const std::int32_t geld = s.Geldmittel[3];
    hoechsteWuerfe();
    platform().answer(ui::Answer::Yes, "Lyra, Sie haben die Präsidentschaftswahlen");
    turn();
    EXPECT_EQ(s.Runde, 20);
    EXPECT_TRUE(s.PraesidentGewaehlt);
    EXPECT_EQ(s.Geldmittel[3], geld + 20000);
    EXPECT_EQ(platform().quits, 0);
    EXPECT_FALSE(app().wahl().isVisible());
    EXPECT_FALSE(app().wait().isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
    EXPECT_EQ(s.AktuellerSpieler, 1);

    // Round 40 passes without an election.
    s.Runde = 39;
    // The election left company 1 on turn; without this the turn would pass to company 2 and the
    // round would stay 39.
    s.AktuellerSpieler = 3;
    hoechsteWuerfe();
    turn();
    EXPECT_EQ(s.Runde, 40);
    // Both counts run on from round 20, so unchanged values mean no second election.
    EXPECT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().pauses, 100);
}

} // namespace
