#pragma once

#include "ui/WindowSystem.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace ui {

// The one place that decides which of the game's windows has the keyboard. Every screen, message box,
// file dialog and the help report their showing here, and the window shown last takes the keyboard; it
// keeps it until the player takes it elsewhere. The owner asks the window system where the keyboard is and
// never takes it from another program the player turned to (by a key or a button pressed outside the
// game): a window the game shows then comes up without the keyboard, a modal box refusing it until the
// window manager has handled the toolkit's request to activate it. Where the window manager alone handed
// the keyboard to another program, the next window the game shows takes it. Where the keyboard goes astray
// (to none, or to a window the game has hidden), at any time, the window in front takes it back. A window
// of the game that has the keyboard, or that the player pressed last, and closes hands the keyboard to the
// window it was opened over (the help's opener), else to the window in front; a window shown while a
// message box stands in front stays below it. A disabled screen the player clicks hands the keyboard on to
// the screen in front of it.
class KeyboardOwner : public QObject {
public:
    // `windowSystem` gives the window system to ask: the platform's.
    explicit KeyboardOwner(std::function<WindowSystem&()> windowSystem);
    ~KeyboardOwner() override;

    // Shows `window` as the window shown last: in front with the keyboard, or without it (see above).
    void show(QWidget& window);
    // Prepares `window`, which shows itself next (a dialog's exec()), as the window shown last. True
    // when it is to take the keyboard.
    bool aboutToShow(QWidget& window);
    // `window` stands over `opener`: closing it gives `opener` the keyboard back.
    void opensOver(QWidget& window, QWidget* opener);
    // The window shown last that still shows, other than `except`; when none of those shows, the
    // active window.
    QWidget* front(const QWidget* except = nullptr) const;
    // The window system says the keyboard may have gone elsewhere: the owner looks where.
    void keyboardMoved() { checkSoon(); }
    // Where the keyboard is now, as the window system says.
    KeyboardPlace where() const { return windowSystem_().keyboardPlace(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `window` hides; a minimise is `spontaneous`.
    void hidden(QWidget& window, bool spontaneous);
    // Looks, once the events at hand are handled, where the keyboard went.
    void checkSoon();
    void check();
    // `window`, where it stands ready for the player to take the keyboard; none otherwise.
    QWidget* ready(QWidget* window) const;
    // Has the modal window `window` refuse the keyboard, or take it again.
    void refuseKeyboard(QWidget& window, bool refuse);
    // Gives `window` the keyboard: in front and active.
    void activate(QWidget& window);
    // A disabled window the window system activated hands the keyboard on to the one in front of it.
    void handOnFrom(QWidget& window);

    std::function<WindowSystem&()> windowSystem_;
    // The windows reported, in the order of their last showing.
    std::vector<QPointer<QWidget>> shown_;
    bool checkPending_ = false;
    // The window system's time of the player's last press in the game (0: none yet), and its window.
    std::uint64_t lastPressInGame_ = 0;
    QPointer<QWidget> lastPressWindow_;
    // Modal windows shown without the keyboard, which refuse it until the window manager has handled the
    // toolkit's request to activate them; true once the window system shows one and the owner asks the
    // manager.
    std::vector<std::pair<QPointer<QWidget>, bool>> refusing_;
    // Windows opened over another, with the window they give the keyboard back to.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> openers_;
};

} // namespace ui
