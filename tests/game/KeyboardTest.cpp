// Who has the keyboard when the game shows its windows: the window shown last holds it until the
// player acts, and the window system's late or stray reports of activation never hand it elsewhere.

#include "planet/Bauen.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "start/Start.h"
#include "system/Wahl.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"
#include "ui/HelpWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace {

class Keyboard : public GameTest {
protected:
    // The window system reports the activation of a window the game has just hidden (the start dialog,
    // the character options) after the game has shown the next ones: the keyboard goes astray.
    static void keyboardAstray()
    {
        QWidget verirrt;
        verirrt.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&verirrt));
        verirrt.hide();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // The player turns to another program, `anderesProgramm`, and the keyboard stays there.
    static void bleibtImAnderenProgramm(QWindow& anderesProgramm)
    {
        anderesProgramm.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&anderesProgramm));
        QTest::qWait(20);
        EXPECT_EQ(QGuiApplication::focusWindow(), &anderesProgramm);
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
    }
};

// The tutorial shows right after the planet screen it explains: it stays in front with the keyboard,
// and closing it hands the keyboard to the planet screen, the window shown before it.
TEST_F(Keyboard, TheTutorialKeepsTheKeyboardAndClosingItGivesItToThePlanetScreen)
{
    struct Weg {
        const char* wie;
        std::function<void()> starten;
    };
    const Weg wege[] = {
        {"from the start dialog",
         [this] {
             Start& start = app().start();
             start.present();
             start.Label2_Click(0);
             start.Command1_Click();
         }},
        {"after the character options",
         [this] {
             Start& start = app().start();
             start.present();
             start.Check3->setChecked(true);
             start.Check4->setChecked(true);
             start.Command1_Click();
             app().wahl().Label10_Click();
         }},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.wie);
        TearDown();
        SetUp();
        platform().showsHelpWindow = true;
        weg.starten();
        ASSERT_EQ(platform().help, std::vector<std::string>{"tutorial.hlp"});
        ui::HelpWindow* hilfe = platform().helpWindow();
        ASSERT_NE(hilfe, nullptr);
        ASSERT_TRUE(hilfe->isVisible());
        ASSERT_TRUE(app().planeten().isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(hilfe));

        keyboardAstray();
        EXPECT_TRUE(QTest::qWaitForWindowActive(hilfe));
        EXPECT_EQ(QApplication::activeWindow(), hilfe);

        QTest::keyClick(hilfe->page(), Qt::Key_Escape);
        ASSERT_FALSE(hilfe->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app().planeten()));
        EXPECT_EQ(QApplication::activeWindow(), &app().planeten());
    }
}

// Any act of the player ends the hold of the screen shown last, a shortcut (F1 in the designer) as well
// as a key or a click: a player who then turns to another program at once keeps the keyboard there.
TEST_F(Keyboard, AfterThePlayersFirstActTheKeyboardStaysWhereThePlayerTakesIt)
{
    struct Akt {
        const char* was;
        std::function<void(Design&)> tun;
        // The help the act asks for, if any.
        std::vector<std::string> hilfe;
    };
    const Akt akte[] = {
        {"F1, the designer's shortcut", [](Design& d) { QTest::keyClick(&d, Qt::Key_F1); }, {"selvaran.hlp#designer"}},
        {"a key", [](Design& d) { QTest::keyClick(&d, Qt::Key_Left); }, {}},
        {"a click", [](Design& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(1, 1)); }, {}},
    };
    for (const Akt& akt : akte) {
        SCOPED_TRACE(akt.was);
        TearDown();
        SetUp();
        amZug(state(), 1, 1, "Eins", "2 - TARD", 15000);
        app().planeten().present();
        app().planeten().Label5_Click();
        app().bauen().Image2_Click(1);
        app().bauen().Label8_Click();
        Design& design = app().design();
        ASSERT_TRUE(design.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&design));

        akt.tun(design);
        EXPECT_EQ(platform().help, akt.hilfe);
        QWindow anderesProgramm;
        bleibtImAnderenProgramm(anderesProgramm);
    }
}

// A player who turns to another program right after a screen shows keeps the keyboard there: the game
// takes it back only from nowhere, never from another program.
TEST_F(Keyboard, APlayerWhoTurnsToAnotherProgramRightAfterAShowingKeepsTheKeyboardThere)
{
    amZug(state(), 1, 1, "Eins", "2 - TARD", 15000);
    Planeten& planeten = app().planeten();
    planeten.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&planeten));
    QWindow anderesProgramm;
    bleibtImAnderenProgramm(anderesProgramm);
}

} // namespace
