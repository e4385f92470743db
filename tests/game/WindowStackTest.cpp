#include "planet/Bauen.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "start/Wait.h"
#include "system/Boerse.h"
#include "system/Markt.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>

namespace {

// Which window a screen stays in front of: the window system keeps a window over its transient
// parent, so a click on the disabled screen below never hides the one opened over it.
class WindowStack : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        amZug(state(), 1, 1, "Eins", "2 - TARD", 15000);
        app().planeten().present();
    }

    static QWindow* below(QWidget& screen)
    {
        return screen.windowHandle() != nullptr ? screen.windowHandle()->transientParent() : nullptr;
    }
};

TEST_F(WindowStack, EveryScreenOpenedOverThePlanetScreenStaysInFrontOfIt)
{
    struct Fall {
        const char* name;
        std::function<void()> oeffnen;
        std::function<QWidget&()> fenster;
    };
    Planeten& planeten = app().planeten();
    const Fall faelle[] = {
        {"Boerse", [&] { planeten.Label4_Click(0); }, [&]() -> QWidget& { return app().boerse(); }},
        {"Markt", [&] { planeten.Label4_Click(1); }, [&]() -> QWidget& { return app().markt(); }},
        {"Wahl", [&] { planeten.Label4_Click(3); }, [&]() -> QWidget& { return app().wahl(); }},
        {"Bauen", [&] { planeten.Label5_Click(); }, [&]() -> QWidget& { return app().bauen(); }},
        {"Sol", [&] { planeten.Label14_Click(); }, [&]() -> QWidget& { return app().sol(); }},
    };
    for (const Fall& fall : faelle) {
        fall.oeffnen();
        QWidget& fenster = fall.fenster();
        ASSERT_TRUE(fenster.isVisible()) << fall.name;
        EXPECT_FALSE(planeten.isEnabled()) << fall.name;
        EXPECT_EQ(below(fenster), planeten.windowHandle()) << fall.name;
        // Window systems keep only a dialog window in front of its transient parent.
        EXPECT_EQ(fenster.windowType(), Qt::Dialog) << fall.name;
        fenster.hide();
        planeten.setEnabled(true);
    }
    EXPECT_EQ(below(planeten), nullptr);
}

TEST_F(WindowStack, WhileTheMapShowsAScreenOpenedOverItStaysInFrontOfTheMap)
{
    app().planeten().Label14_Click();
    Sol& sol = app().sol();
    ASSERT_TRUE(sol.isVisible());
    app().wait().present();
    EXPECT_EQ(below(app().wait()), sol.windowHandle());
    EXPECT_EQ(below(sol), app().planeten().windowHandle());

    // Once the map has gone, the same screen stands in front of the planet screen again.
    app().wait().hide();
    sol.hide();
    app().wait().present();
    EXPECT_EQ(below(app().wait()), app().planeten().windowHandle());
}

// The window system activates whatever window the player clicks, the disabled screen below too; the
// screen in front takes the keyboard back at once, so that the keys the player presses next reach it.
TEST_F(WindowStack, AClickOnTheDisabledScreenBelowLeavesTheKeyboardWithTheScreenInFront)
{
    Planeten& planeten = app().planeten();
    struct Fall {
        const char* name;
        std::function<void()> oeffnen;
        std::function<QWidget&()> fenster;
        // A key the screen in front answers, and whether it did.
        Qt::Key taste;
        std::function<bool()> geantwortet;
    };
    const Fall faelle[] = {
        {"Markt",
         [&] {
             planeten.Label4_Click(1);
             app().markt().Label8_Click(0);
         },
         [&]() -> QWidget& { return app().markt(); }, Qt::Key_1,
         [&] { return app().markt().auktion().hoechstbieter() == 1; }},
        {"Sol", [&] { planeten.Label14_Click(); }, [&]() -> QWidget& { return app().sol(); }, Qt::Key_unknown,
         nullptr},
        {"Design",
         [&] {
             planeten.Label5_Click();
             app().bauen().Image2_Click(1);
             app().bauen().Label8_Click();
         },
         [&]() -> QWidget& { return app().design(); }, Qt::Key_F1,
         [&] { return !platform().help.empty() && platform().help.back() == "selvaran.hlp#designer"; }},
        {"Boerse", [&] { planeten.Label4_Click(0); }, [&]() -> QWidget& { return app().boerse(); }, Qt::Key_unknown,
         nullptr},
        {"Wahl", [&] { planeten.Label4_Click(3); }, [&]() -> QWidget& { return app().wahl(); }, Qt::Key_unknown,
         nullptr},
    };
    for (const Fall& fall : faelle) {
        state().AuktionBesuche = 0;
        fall.oeffnen();
        QWidget& fenster = fall.fenster();
        ASSERT_TRUE(fenster.isVisible()) << fall.name;
        ASSERT_FALSE(planeten.isEnabled()) << fall.name;

        // The click on the planet screen: the window system makes it the active window.
        planeten.activateWindow();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &fenster) << fall.name;
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr) << fall.name;
        EXPECT_EQ(QGuiApplication::focusWindow(), fenster.windowHandle()) << fall.name;
        if (fall.geantwortet) {
            // The key goes where the window system sends it: to the window with the focus.
            QTest::keyClick(QGuiApplication::focusWindow(), fall.taste);
            EXPECT_TRUE(fall.geantwortet()) << fall.name;
        }

        fenster.hide();
        app().bauen().hide();
        planeten.setEnabled(true);
        planeten.present();
        QApplication::processEvents();
    }
}

// A minimise is not a close: the auction still stands in front of the disabled planet screen, so a
// click on the planet screen brings it back with its keys instead of leaving a screen that does nothing.
TEST_F(WindowStack, AClickOnTheDisabledScreenBelowBringsBackTheMinimisedScreenInFront)
{
    Planeten& planeten = app().planeten();
    planeten.Label4_Click(1);
    Markt& markt = app().markt();
    ASSERT_TRUE(markt.isVisible());
    markt.showMinimized();
    ASSERT_TRUE(markt.isMinimized());

    planeten.activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(markt.isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &markt);
}

} // namespace
