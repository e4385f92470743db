#include "planet/Bauen.h"
#include "planet/Planeten.h"
#include "start/Wait.h"
#include "system/Boerse.h"
#include "system/Markt.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"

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

} // namespace
