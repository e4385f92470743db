#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;
class QWindow;

namespace ui {

// The one place that decides which of the game's windows has the keyboard. Every screen, message box
// and the help report their showing here, and the window shown last takes the keyboard. It holds it
// until the player acts (a key, a shortcut, a click) or another window of the game shows: when the
// window system hands the keyboard astray within a short time after a showing or a hide (to a window the
// game has hidden, or to none), the holder takes it back, as often as that happens in that time. While
// the player types in another program, a window the game shows comes up without taking the keyboard (a
// box without modality, which this owner makes stand in front of the other windows as a modal box does);
// a window shown while a message box stands in front stays below it and leaves it the keyboard. A
// disabled screen the player clicks hands the keyboard on to the screen in front of it, and a window
// opened over another (the help) gives the keyboard back to it when it closes.
class KeyboardOwner : public QObject {
public:
    // `clock` gives milliseconds on a steady clock: the platform's.
    explicit KeyboardOwner(std::function<std::int64_t()> clock);
    ~KeyboardOwner() override;

    // Shows `window` as the window shown last: in front with the keyboard, or without it (see above).
    void show(QWidget& window);
    // Prepares `window`, which shows itself next (a dialog's exec()), as the window shown last. True
    // when it is to take the keyboard.
    bool aboutToShow(QWidget& window);
    // Prepares the dialog `box`, which the game runs to its answer next, as the window shown last. True
    // when it is to run as a modal box (exec()). False while the player types in another program and no
    // modal box stands: Qt asks the window system to activate every modal window it shows, whatever the
    // window refuses, so the box shows without modality and this owner keeps every other window of the
    // game from input until it hides.
    bool aboutToShowBox(QWidget& box);
    // The message box that stands in front of the other windows of the game: the modal one, else the last
    // one shown without modality that still shows; none when no box stands.
    QWidget* box() const;
    // `window` stands over `opener`: closing it gives `opener` the keyboard back.
    void opensOver(QWidget& window, QWidget* opener);
    // The window shown last that still shows, other than `except`; when none of those shows, the
    // active window.
    QWidget* front(const QWidget* except = nullptr) const;
    // True while the player has the keyboard in another program.
    bool playerAway() const { return away_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the window system's own events for a press on any of the game's windows, also on one a
    // message box blocks (Qt drops those before any event filter).
    class PressWatcher : public QAbstractNativeEventFilter {
    public:
        explicit PressWatcher(KeyboardOwner& owner) : owner_(owner) {}
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    private:
        KeyboardOwner& owner_;
    };

    // The last box shown without modality that still shows.
    QWidget* boxWithoutModality() const;
    // True when that box keeps `window` (a top-level one) from input: every window of the game but the
    // box, the lists and menus it opens and the windows opened over it.
    bool blockedByBox(const QWindow* window) const;
    // True when `event` is input for a window that box blocks; Qt drops those before any widget sees them
    // for a window a modal box blocks.
    bool blockedByBox(QObject* watched, const QEvent& event) const;
    // Looks, once the window system has settled, whether the keyboard has gone astray or to another program.
    void checkSoon();
    void check();
    // The player pressed a key or a button on one of the game's windows, `window` if known.
    void playerBack(QWidget* window);
    // Gives `window` the keyboard: in front and active.
    void activate(QWidget& window);
    // Lets `window` take the keyboard again on a click (true), or keeps it from taking it on its showing.
    void setTakesKeyboard(QWidget& window, bool takes);
    // A disabled window the window system activated hands the keyboard on to the one in front of it.
    void handOnFrom(QWidget& window);
    std::int64_t now() const { return clock_(); }

    std::function<std::int64_t()> clock_;
    PressWatcher pressWatcher_{*this};
    // The windows reported, in the order of their last showing.
    std::vector<QPointer<QWidget>> shown_;
    // The window that holds the keyboard until the player acts; none once the player has acted.
    QPointer<QWidget> holder_;
    // The last showing, or hide of one of the game's windows.
    std::int64_t changedAt_ = 0;
    // The window that last lost the keyboard.
    QPointer<QWidget> lostFrom_;
    bool away_ = false;
    bool checkPending_ = false;
    // Windows shown without the keyboard, until the player comes back to the game.
    std::vector<QPointer<QWidget>> withoutKeyboard_;
    // Boxes shown without modality while the player was away, in the order of their showing.
    std::vector<QPointer<QWidget>> boxesWithoutModality_;
    // Windows opened over another, with the window they give the keyboard back to.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> openers_;
};

} // namespace ui
