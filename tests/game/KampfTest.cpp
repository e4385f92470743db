#include "tests/game/Spiel.h"
#include "tests/support/Tastatur.h"

#include "battle/War.h"
#include "core/Ausruestung.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Wait.h"
#include "start/Zugwechsel.h"
#include "system/Sol.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

constexpr int kTard = 2;
constexpr int kCorrena = 3;

// Two companies; company 2 has a freighter at "2 - TARD", and a single pirate waits at "nav d", the
// one navigation point between TARD and CORRENA. Every other computer unit is off the route.
class KampfTest : public Spiel {
protected:
    void SetUp() override
    {
        Spiel::SetUp();
        neuesSpiel({"Orion Handel", "Kaltwerk"}, 3);
        fremdeEinheitenAbziehen();
        Spielstand& s = state();
        s.SchiffOrt[partei::Piraten][1] = "nav d";
        PiratenAusruesten(s, random(), 1);
        schiff = einheitAufReise(2, "2 - TARD", "3 - CORRENA");
    }

    War& war() { return app().war(); }
    // The company at the battle screen orders the retreat of all its ships.
    void zurueckziehen()
    {
        platform().answer(ui::Answer::Yes, "zurückziehen");
        war().Command1_Click();
    }
    int schiff = 0;
};

TEST_F(KampfTest, AnEncounterOpensTheBattleScreenAndTheTurnGoesOnAfterIt)
{
    Spielstand& s = state();
    // The pirate carries no weapons here, so its round cannot end the battle by a lucky shot.
    for (std::string& item : s.SchiffAusstattung[partei::Piraten][1]) {
        item.clear();
    }
    Planeten& planeten = app().planeten();
    bool gezeigt = false;
    platform().onWait([&](QWidget& w) {
        ASSERT_EQ(&w, static_cast<QWidget*>(&war()));
        gezeigt = true;
        // The battle at "nav d" for company 2, with the planet screen and the waiting screen out of the way.
        EXPECT_EQ(s.AktuellerSpieler, 2);
        EXPECT_EQ(s.Ansicht[2], "nav d");
        EXPECT_EQ(s.KampfModus, kampfmodus::Begegnung);
        EXPECT_EQ(war().windowTitle().toStdString(), "nav d ( Kaltwerk )");
        EXPECT_EQ(war().Command1.text().toStdString(), "Rückzug");
        EXPECT_TRUE(war().Command2.isEnabled());
        EXPECT_FALSE(planeten.isEnabled());
        EXPECT_FALSE(app().wait().isVisible());

        // The player ends his combat round: the pirates play theirs and hand back with a beep.
        const int beeps = platform().beeps;
        war().Command2_Click();
        EXPECT_EQ(s.AktuellerSpieler, 2);
        EXPECT_EQ(platform().beeps, beeps + 1);
        EXPECT_TRUE(war().isVisible());

        // The pirate is shot down; the next end of round finds nobody left and the fight is over.
        s.SchiffTyp[partei::Piraten][1] = 0;
        s.SchiffOrt[partei::Piraten][1].clear();
        war().Command2_Click();
        EXPECT_EQ(s.KampfModus, kampfmodus::Keiner);
        ASSERT_TRUE(war().Label1.isVisible());
        war().Label1_Click();
    });

    turn();
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(war().isVisible());
    // The ship went on to CORRENA in the next pass; company 2 has its turn on its own planet screen.
    EXPECT_EQ(s.SchiffOrt[2][schiff], "3 - CORRENA");
    EXPECT_TRUE(s.Besucht[2][kCorrena]);
    EXPECT_EQ(s.AktuellerSpieler, 2);
    EXPECT_EQ(s.Ansicht[2], "2 - TARD");
    EXPECT_FALSE(app().wait().isVisible());
    EXPECT_FALSE(app().sol().isVisible());
    ASSERT_TRUE(planeten.isVisible());
    EXPECT_TRUE(planeten.isEnabled());
    EXPECT_EQ(planeten.Label12->text().toStdString(), "Kaltwerk");
    EXPECT_EQ(planeten.Label2->text().toStdString(), "2 - TARD");
    EXPECT_FALSE(app().zugwechsel().laeuft());
}

TEST_F(KampfTest, ClosingThePlanetScreenDuringTheBattleEndsTheProgramAndTheTurn)
{
    Spielstand& s = state();
    platform().onWait([&](QWidget&) { app().planeten().closeByFrame(); });

    turn();
    EXPECT_EQ(platform().quits, 1);
    // Nothing of the turn ran after the battle: the ship stands where the battle caught it.
    EXPECT_EQ(s.SchiffOrt[2][schiff], "nav d");
    EXPECT_FALSE(app().zugwechsel().laeuft());
    EXPECT_FALSE(app().wait().isVisible());
}

// However a battle ends, at the start of a turn or in the middle of one, the screen that follows is the
// active window. When the window system then gives the keyboard to a window the hand-over has hidden
// (as it can the waiting screen, shown and hidden between the battle and the company's screen), the
// screen in front takes it back before the player has done anything.
TEST_F(KampfTest, TheScreenThatFollowsABattleHasTheKeyboard)
{
    struct Ende {
        const char* wie;
        // Plays the battle to its end and names the screen that follows it.
        std::function<QWidget&()> spielen;
    };
    const auto beimKampf = [this](std::function<void()> kampf) {
        platform().onWait([this, kampf](QWidget& w) {
            ASSERT_EQ(&w, static_cast<QWidget*>(&war()));
            kampf();
        });
        turn();
    };
    // Company 1 has a ship at the battle site too: the host retreats, then company 1 in its round.
    const auto beideZiehenSichZurueck = [&] {
        einheitGeben(1, "nav d");
        beimKampf([this] {
            zurueckziehen();
            ASSERT_EQ(state().AktuellerSpieler, 1);
            zurueckziehen();
        });
    };
    const Ende enden[] = {
        {"a victory at the start of a turn, left with Zurück",
         [&]() -> QWidget& {
             beimKampf([this] {
                 state().SchiffTyp[partei::Piraten][1] = 0;
                 state().SchiffOrt[partei::Piraten][1].clear();
                 war().Command2_Click();
                 war().Label1_Click();
             });
             return app().planeten();
         }},
        {"both companies present retreat at the start of a turn",
         [&]() -> QWidget& {
             beideZiehenSichZurueck();
             return app().planeten();
         }},
        {"both companies present retreat at the start of a turn, the next looks at the system",
         [&]() -> QWidget& {
             state().Ansicht[2].clear();
             state().VorigeAnsicht[2].clear();
             beideZiehenSichZurueck();
             return app().sol();
         }},
        {"a retreat in the middle of a turn",
         [&]() -> QWidget& {
             einheitGeben(1, "nav d");
             app().planeten().Label14_Click();
             state().Ansicht[1] = "nav d";
             app().sol().List1_DblClick();
             war().Command1_Click();
             war().Command2_Click();
             zurueckziehen();
             return app().sol();
         }},
        {"leaving a look at the own planet in the middle of a turn",
         [&]() -> QWidget& {
             app().planeten().Label10_Click();
             war().Label1_Click();
             return app().planeten();
         }},
    };
    for (const Ende& ende : enden) {
        SCOPED_TRACE(ende.wie);
        TearDown();
        SetUp();
        // The pirate carries no weapons, so that the battle ends the way the case plays it.
        for (std::string& item : state().SchiffAusstattung[partei::Piraten][1]) {
            item.clear();
        }
        QWidget& danach = ende.spielen();
        ASSERT_FALSE(war().isVisible());
        ASSERT_TRUE(danach.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&danach));
        EXPECT_EQ(QApplication::activeWindow(), &danach);

        Wait& wait = app().wait();
        wait.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&wait));
        wait.hide();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&danach));
        EXPECT_EQ(QApplication::activeWindow(), &danach);
    }
}

// A player who turns to another program while the battle goes on keeps typing there: the screen that
// follows the completed retreat comes up without taking the keyboard, and the game does not take it back.
// Once the player is back in the game, the next screen takes the keyboard as always.
TEST_F(KampfTest, TheScreenAfterARetreatLeavesTheKeyboardWithTheProgramThePlayerTurnedTo)
{
    for (std::string& item : state().SchiffAusstattung[partei::Piraten][1]) {
        item.clear();
    }
    einheitGeben(1, "nav d");
    app().planeten().Label14_Click();
    state().Ansicht[1] = "nav d";
    app().sol().List1_DblClick();
    ASSERT_TRUE(war().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&war()));

    // Well after the battle screen came up, the player types in another program.
    platform().clock += 5000;
    QWindow anderesProgramm;
    ASSERT_TRUE(inAnderesProgramm(anderesProgramm));
    war().Command1_Click();
    war().Command2_Click();
    zurueckziehen();
    Sol& sol = app().sol();
    ASSERT_FALSE(war().isVisible());
    ASSERT_TRUE(sol.isVisible());
    EXPECT_TRUE(sol.testAttribute(Qt::WA_ShowWithoutActivating));
    // The window system leaves the keyboard where the player types (the offscreen desktop activates
    // every window it shows), and the game does not take it back.
    anderesProgramm.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderesProgramm));
    QTest::qWait(20);
    EXPECT_EQ(QGuiApplication::focusWindow(), &anderesProgramm);

    // The player clicks the map, and the next screen the game shows takes the keyboard.
    sol.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sol));
    Wait& wait = app().wait();
    EXPECT_FALSE(sol.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    wait.present();
    EXPECT_FALSE(wait.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&wait));
    wait.hide();
}

} // namespace
