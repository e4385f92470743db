// The keyboard owner's decisions on what the window system tells it: where the keyboard is, whether the
// player pressed a key or a button outside the game, and when the window manager has handled a request.

#include "ui/KeyboardOwner.h"
#include "ui/WindowSystem.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using At = ui::KeyboardPlace::At;

// A window system whose answers the test sets, and that holds back the window manager's answers until the
// test gives them.
class ScriptedWindowSystem : public ui::WindowSystem {
public:
    ui::KeyboardPlace place{At::Game, nullptr};
    bool pressedElsewhere = false;
    std::vector<std::pair<QWidget*, bool>> refusals;
    std::vector<std::function<void()>> managerAnswers;

    // The player has turned to another program with a press there.
    void playerAway()
    {
        place = {At::OtherProgram, nullptr};
        pressedElsewhere = true;
    }

    ui::KeyboardPlace keyboardPlace() const override { return place; }
    bool pressedElsewhereSince(std::uint64_t lastPressInGame) const override
    {
        static_cast<void>(lastPressInGame);
        return pressedElsewhere;
    }
    void refuseActivation(QWidget& window, bool refuse) override { refusals.emplace_back(&window, refuse); }
    void afterWindowManager(QWidget& window, std::function<void()> then) override
    {
        static_cast<void>(window);
        managerAnswers.push_back(std::move(then));
    }
};

// The next window takes the keyboard wherever it is, unless the player turned to another program: a
// keyboard that the window manager alone handed to another program (the window that had it before the
// game's hidden one) goes to the game's next window. A screen shown before hears the decision anew.
TEST(KeyboardOwner, TheNextWindowTakesTheKeyboardUnlessThePlayerTurnedToAnotherProgram)
{
    struct Fall {
        const char* wo;
        At at;
        bool gedrueckt;
        bool nimmt;
    };
    const Fall faelle[] = {
        {"on a window of the game", At::Game, false, true},
        {"astray", At::Astray, false, true},
        {"astray, the player pressed on the desktop", At::Astray, true, true},
        {"in another program the window manager handed it to", At::OtherProgram, false, true},
        {"in another program the player turned to", At::OtherProgram, true, false},
    };
    ScriptedWindowSystem system;
    ui::KeyboardOwner owner([&]() -> ui::WindowSystem& { return system; });
    QWidget bildschirm;
    // Shown once before, with the keyboard: the native window exists.
    owner.show(bildschirm);
    ASSERT_NE(bildschirm.windowHandle(), nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wo);
        bildschirm.hide();
        system.place = {fall.at, nullptr};
        system.pressedElsewhere = fall.gedrueckt;
        owner.show(bildschirm);
        EXPECT_EQ(bildschirm.testAttribute(Qt::WA_ShowWithoutActivating), !fall.nimmt);
        EXPECT_EQ(bildschirm.windowHandle()->property("_q_showWithoutActivating").toBool(), !fall.nimmt);
        // A screen never refuses the keyboard: a window manager would swallow the player's first click on it.
        EXPECT_FALSE(bildschirm.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }
    EXPECT_TRUE(system.refusals.empty());
}

// The toolkit asks the window manager to activate every modal window it shows. A box shown while the player
// types in another program refuses the keyboard until the manager has handled that request, and takes it,
// and the player's clicks, from then on.
TEST(KeyboardOwner, ABoxShownWhileThePlayerIsAwayRefusesTheKeyboardUntilTheWindowManagerHasHandledItsActivation)
{
    ScriptedWindowSystem system;
    system.playerAway();
    ui::KeyboardOwner owner([&]() -> ui::WindowSystem& { return system; });
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    EXPECT_FALSE(owner.aboutToShow(box));
    EXPECT_TRUE(box.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    ASSERT_EQ(system.refusals.size(), 1u);
    EXPECT_EQ(system.refusals.back(), std::make_pair(static_cast<QWidget*>(&box), true));

    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Shown: the owner asks the window manager, and the box still refuses the keyboard until it answers.
    ASSERT_EQ(system.managerAnswers.size(), 1u);
    EXPECT_TRUE(box.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    system.managerAnswers.front()();
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(box.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(system.refusals.back(), std::make_pair(static_cast<QWidget*>(&box), false));
    box.hide();

    // Shown again while the player is in the game, it takes the keyboard at once.
    system.place = {At::Game, nullptr};
    EXPECT_TRUE(owner.aboutToShow(box));
    EXPECT_FALSE(box.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(system.refusals.size(), 2u);
}

// A box that hides before the window manager answered refuses nothing more: shown again later, it takes the
// keyboard like every window.
TEST(KeyboardOwner, ABoxThatHidesBeforeTheWindowManagerAnswersRefusesNothingMore)
{
    ScriptedWindowSystem system;
    system.playerAway();
    ui::KeyboardOwner owner([&]() -> ui::WindowSystem& { return system; });
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    owner.aboutToShow(box);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.hide();
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(system.refusals.back(), std::make_pair(static_cast<QWidget*>(&box), false));
    // The late answer changes nothing.
    ASSERT_EQ(system.managerAnswers.size(), 1u);
    system.managerAnswers.front()();
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

// Whenever the window system reports that a window of the game lost the keyboard, the owner asks where it
// went: astray, the window in front takes it back, however long after its showing; in another program, it
// stays there.
TEST(KeyboardOwner, AstrayTheKeyboardComesBackToTheWindowInFrontAtAnyTime)
{
    struct Fall {
        const char* wo;
        At at;
        bool zurueck;
    };
    const Fall faelle[] = {
        {"astray", At::Astray, true},
        {"in another program", At::OtherProgram, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wo);
        ScriptedWindowSystem system;
        ui::KeyboardOwner owner([&]() -> ui::WindowSystem& { return system; });
        QWidget fenster;
        owner.show(fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        QTest::qWait(50);
        system.place = {fall.at, nullptr};
        QWindow woanders;
        woanders.show();
        woanders.requestActivate();
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeWindow() == &fenster, fall.zurueck);
    }
}

// A box the player answers by a click that gave it no keyboard (a window manager that gives none on a click)
// hands the keyboard to the window in front as it closes, unless the player has pressed outside the game
// since.
TEST(KeyboardOwner, ABoxAnsweredByAClickThatGaveItNoKeyboardHandsTheKeyboardOn)
{
    for (const bool woandersGedrueckt : {false, true}) {
        SCOPED_TRACE(woandersGedrueckt ? "pressed elsewhere since" : "the click was the player's last press");
        ScriptedWindowSystem system;
        ui::KeyboardOwner owner([&]() -> ui::WindowSystem& { return system; });
        QWidget fenster;
        owner.show(fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        QDialog box;
        box.setWindowModality(Qt::ApplicationModal);
        owner.show(box);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QWindow woanders;
        woanders.show();
        woanders.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&woanders));
        system.place = {At::OtherProgram, nullptr};
        QTest::mouseClick(&box, Qt::LeftButton);
        system.pressedElsewhere = woandersGedrueckt;
        box.hide();
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeWindow() == &fenster, !woandersGedrueckt);
    }
}

} // namespace
