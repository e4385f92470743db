#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace ui {

// Keeps the keyboard with a screen from its showing until the player's first key or click. The window
// system may give the keyboard, after the game has shown the screen, to a window the same hand-over
// hid (the battle screen, the waiting screen), or to none; the screen then takes it back, once, so that
// the player never finds the screen in front inactive. It does so only shortly after the showing or a
// hide of one of the game's windows, the moments that race with the window system: a player who turns
// to another program later keeps it.
class KeyboardHold : public QObject {
public:
    explicit KeyboardHold(QWidget& screen);

    // From a showing of the screen on.
    void start();
    // The player has acted, the screen has gone, or another screen has come in front.
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keyboard is with no window the game shows: the screen takes it, if it still holds it and
    // stands ready for the player.
    void takeBack();

    QWidget& screen_;
    bool holding_ = false;
    // Since the showing or the last hide of one of the game's windows.
    QElapsedTimer sinceChange_;
};

} // namespace ui
