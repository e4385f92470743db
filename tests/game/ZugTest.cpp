#include "tests/game/Spiel.h"

#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Wait.h"
#include "start/Zugwechsel.h"
#include "system/Sol.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using ZugTest = Spiel;

std::string text(const QLabel* label) { return label->text().toStdString(); }

constexpr int kTard = 2;
constexpr int kCorrena = 3;
constexpr int kRhino = 4;   // start design 4, travel speed 2

TEST_F(ZugTest, OnePlayerBuildsAShipSendsItAndEveryTurnEndsTheRound)
{
    neuesSpiel({"Nova"}, 1, {4});
    Spielstand& s = state();
    Planeten& planeten = app().planeten();
    friedlich(1);
    hoechsteWuerfe();
    // The player has queued a Rhino at "2 - TARD" and a workshop there is one round from done.
    s.Produktion[1][kTard][1] = kRhino;
    s.Gebaeude[1][kTard][1] = gebaeudetyp::Werkstatt;
    s.Bauzeit[1][kTard][1] = 1;

    turn();
    EXPECT_EQ(s.Runde, 1);
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_FALSE(app().wait().isVisible());
    ASSERT_TRUE(planeten.isVisible());
    EXPECT_TRUE(planeten.isEnabled());
    // The new ship stands on the planet and has an icon; the finished workshop is in the log.
    const int slot = s.SlotSchiff[1];
    ASSERT_GT(slot, 0);
    EXPECT_EQ(s.SchiffOrt[1][slot], "2 - TARD");
    EXPECT_EQ(s.SchiffName[1][slot], "Rhino (Mittelschw. Frachter)");
    EXPECT_TRUE(planeten.Command2->isVisibleTo(&planeten));
    EXPECT_EQ(planeten.Text1->toPlainText().toStdString(), "-> Nova hat ein neues Gebäude auf Planet  2 errichtet\n");

    reiseBefehl(1, kCorrena);
    EXPECT_EQ(s.SchiffZiel[1][slot], "3 - CORRENA");
    EXPECT_EQ(s.ReiseSpeed[1][slot], 2);
    hoechsteWuerfe();

    turn();
    EXPECT_EQ(s.Runde, 2);
    EXPECT_FALSE(app().wait().isVisible());
    ASSERT_TRUE(planeten.isVisible());
    // Two steps along the route: "2 - TARD", "nav d", "3 - CORRENA".
    EXPECT_EQ(s.SchiffOrt[1][slot], "3 - CORRENA");
    EXPECT_TRUE(s.Besucht[1][kCorrena]);
    // The company still looks at TARD, where no unit is left.
    EXPECT_EQ(text(planeten.Label2), "2 - TARD");
    EXPECT_FALSE(planeten.Command2->isVisibleTo(&planeten));
    EXPECT_FALSE(s.SchiffeGewaehlt);
}

TEST_F(ZugTest, RepairAtAFinishedWorkshopIsLoggedOnThePlanetScreen)
{
    neuesSpiel({"Nova"}, 1, {4});
    Spielstand& s = state();
    friedlich(1);
    hoechsteWuerfe();
    s.Gebaeude[1][kTard][1] = gebaeudetyp::Werkstatt;
    const int slot = einheitGeben(1, "2 - TARD");
    s.Schaden[1][slot] = 7;
    const std::int32_t geld = s.Geldmittel[1];

    turn();
    EXPECT_EQ(s.Schaden[1][slot], 0);
    EXPECT_EQ(s.Geldmittel[1], geld - 70);
    EXPECT_NE(app().planeten().Text1->toPlainText().toStdString().find("-> Schiff repariert für  70,-"),
              std::string::npos);
}

TEST_F(ZugTest, TwoPlayersPassTheTurnAndTheRoundEndsAfterTheSecond)
{
    neuesSpiel({"Orion Handel", "Kaltwerk"}, 3);
    Spielstand& s = state();
    Planeten& planeten = app().planeten();
    friedlich(1);
    friedlich(2);
    const int schiff1 = einheitGeben(1, "2 - TARD");
    const int schiff2 = einheitGeben(2, "2 - TARD");
    planeten.present();
    reiseBefehl(1, kCorrena);
    EXPECT_TRUE(planeten.Auswahl.gewaehlt(1));

    turn();
    // The second company's turn: no round end, its own screen, no selection carried over.
    EXPECT_EQ(s.Runde, 0);
    EXPECT_EQ(s.AktuellerSpieler, 2);
    EXPECT_FALSE(app().wait().isVisible());
    ASSERT_TRUE(planeten.isVisible());
    EXPECT_EQ(text(planeten.Label12), "Kaltwerk");
    EXPECT_FALSE(planeten.Auswahl.irgendeine());
    // Company 1's ship waits for company 1's next turn.
    EXPECT_EQ(s.SchiffOrt[1][schiff1], "2 - TARD");

    reiseBefehl(1, 1);
    EXPECT_EQ(s.SchiffZiel[2][schiff2], "1 - KRELL");
    hoechsteWuerfe();

    turn();
    EXPECT_EQ(s.Runde, 1);
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_EQ(text(planeten.Label12), "Orion Handel");
    EXPECT_EQ(s.SchiffOrt[1][schiff1], "3 - CORRENA");
    // Company 2 moves when its own turn begins.
    EXPECT_EQ(s.SchiffOrt[2][schiff2], "2 - TARD");

    turn();
    EXPECT_EQ(s.AktuellerSpieler, 2);
    EXPECT_EQ(s.SchiffOrt[2][schiff2], "nav b");
}

TEST_F(ZugTest, ACompanyThatLooksAtTheSystemGetsTheMapAtItsTurn)
{
    neuesSpiel({"Orion Handel", "Kaltwerk"}, 3);
    Spielstand& s = state();
    Planeten& planeten = app().planeten();
    friedlich(1);
    friedlich(2);

    // Company 1 goes into space and ends its turn there.
    planeten.Label14_Click();
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_EQ(s.VorigeAnsicht[1], "");
    app().sol().Command1_Click();
    EXPECT_EQ(s.AktuellerSpieler, 2);
    EXPECT_FALSE(app().wait().isVisible());
    ASSERT_TRUE(planeten.isVisible());
    EXPECT_TRUE(planeten.isEnabled());
    EXPECT_FALSE(app().sol().isVisible());
    EXPECT_EQ(text(planeten.Label12), "Kaltwerk");

    hoechsteWuerfe();
    turn();
    // Company 1 looks at the system: its map comes up; the planet screen, which showed company 2,
    // waits hidden.
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_EQ(s.Runde, 1);
    EXPECT_FALSE(app().wait().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_FALSE(planeten.isVisible());
    EXPECT_FALSE(planeten.isEnabled());
}

} // namespace

namespace {

TEST_F(ZugTest, TurnOnTheMapRepairsAtAWorkshopAndLogsItOnTheMap)
{
    neuesSpiel({"Nova"}, 3);
    Spielstand& s = state();
    friedlich(1);
    hoechsteWuerfe();
    s.Gebaeude[1][kTard][1] = gebaeudetyp::Werkstatt;
    const int slot = einheitGeben(1, "2 - TARD");
    s.Schaden[1][slot] = 3;

    app().planeten().Label14_Click();
    ASSERT_TRUE(app().sol().isVisible());
    app().sol().Command1_Click();
    EXPECT_EQ(s.Runde, 1);
    EXPECT_EQ(s.Schaden[1][slot], 0);
    EXPECT_FALSE(app().wait().isVisible());
    // The company still looks at the system: the map comes back with the repair in its log.
    ASSERT_TRUE(app().sol().isVisible());
    EXPECT_TRUE(app().sol().Text1->toPlainText().contains(QString::fromUtf8("-> Schiff repariert für  30,-")));
}

} // namespace

namespace {

using ZugTest = Spiel;

TEST_F(ZugTest, AfterTheElectionRoundACompanyOnTheMapHasNoPlanetScreenToClick)
{
    neuesSpiel({"Nova"}, 3);
    Spielstand& s = state();
    Planeten& planeten = app().planeten();
    friedlich(1);
    hoechsteWuerfe();
    // The round that ends is the 19th: the next one holds the election, which the company wins and
    // plays on as president.
    s.Runde = 19;
    s.Ruf[1] = 1.0e6f;
    platform().answer(ui::Answer::Yes, "Nova, Sie haben die Präsidentschaftswahlen");

    planeten.Label14_Click();
    ASSERT_TRUE(app().sol().isVisible());
    app().sol().Command1_Click();
    EXPECT_EQ(s.Runde, 20);
    EXPECT_EQ(s.Ansicht[1], "");
    // The company still looks at the system: the map is its screen, the planet screen behind it
    // stays out of reach as before the election.
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_TRUE(app().sol().isEnabled());
    EXPECT_FALSE(planeten.isEnabled());
}

} // namespace
