#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// Who has the keyboard, for the tests of the game's windows and the keyboard owner.

// Shows `fenster` in front with the keyboard, as the window of the game the player works in.
inline ::testing::AssertionResult mitTastatur(QWidget& fenster)
{
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        return ::testing::AssertionFailure() << "the window of the game did not get the keyboard";
    }
    return ::testing::AssertionSuccess();
}

// The player turns to another program: `anderes`, a bare window of no widget of the game, takes the
// keyboard, and the game hears of it.
inline ::testing::AssertionResult inAnderesProgramm(QWindow& anderes)
{
    anderes.show();
    if (!QTest::qWaitForWindowActive(&anderes)) {
        return ::testing::AssertionFailure() << "the other program did not get the keyboard";
    }
    QApplication::processEvents();
    return ::testing::AssertionSuccess();
}
