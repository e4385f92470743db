#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

// Where the window system has the keyboard right now.
struct KeyboardPlace {
    enum class At {
        // On a window of the game that shows: `window`.
        Game,
        // On a window of another program.
        OtherProgram,
        // On no program's window: on none, on the desktop, on the window manager's own window, or on a
        // window of the game that is hidden.
        Astray,
    };
    At at = At::Astray;
    QWidget* window = nullptr;
};

// What the keyboard owner asks of the window system. This one answers by what the toolkit knows, for a
// desktop without a window system to ask (the tests' offscreen one).
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Where the keyboard is: on the toolkit's focus window, a window of the game when it is a widget's that
    // shows, of another program when it is no widget's (a test's stand-in for one), astray when there is none.
    virtual KeyboardPlace keyboardPlace() const;
    // True when the player has pressed a key or a mouse button outside the game since the last press the
    // game received, at the time `lastPressInGame` of the window system's clock (0: none yet): the keyboard
    // is in another program because the player turned to it, not because the window manager handed it
    // there. Here, where no presses elsewhere are told, always: the keyboard is where the player put it.
    virtual bool pressedElsewhereSince(std::uint64_t lastPressInGame) const;
    // Has `window`, which refuses the keyboard, ask the window manager not to hand it the keyboard either
    // (`refuse`), or no longer: nothing to do here.
    virtual void refuseActivation(QWidget& window, bool refuse);
    // Runs `then` once the window manager has handled every request made so far about the native window of
    // `window`, such as the toolkit's request to activate it: at once here.
    virtual void afterWindowManager(QWidget& window, std::function<void()> then);
    // Calls `moved` whenever the keyboard may have gone to another window of any program: never here, where
    // only the game's own windows report it.
    virtual void watchKeyboard(std::function<void()> moved);
};

// The X server's answers: where its input focus is, and a request about the window that the window manager
// answers in turn after the ones before it. Where the game does not run on X11, the toolkit's answers.
class X11WindowSystem : public WindowSystem, private QAbstractNativeEventFilter {
public:
    X11WindowSystem();
    ~X11WindowSystem() override;

    KeyboardPlace keyboardPlace() const override;
    // The server reports every press of a key or a mouse button to the game, wherever it goes (the input
    // extension's raw events); without that extension, every keyboard in another program is the player's.
    bool pressedElsewhereSince(std::uint64_t lastPressInGame) const override;
    // A window that offers to take the keyboard when the manager asks it (the conventions' "take focus"
    // protocol) counts as the active one for some managers, which then hand it the keyboard as soon as it
    // accepts input: while it refuses the keyboard, the window offers no such thing.
    void refuseActivation(QWidget& window, bool refuse) override;
    void afterWindowManager(QWidget& window, std::function<void()> then) override;
    // The window manager names the active window on the desktop, and the desktop hears when the keyboard
    // goes to none.
    void watchKeyboard(std::function<void()> moved) override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // A question to the window manager about one window: answered by the first notice of the window's
    // geometry that the server delivers after it has handled the request numbered `request`.
    struct Question {
        QPointer<QWidget> window;
        std::uint32_t nativeWindow = 0;
        std::uint16_t request = 0;
        std::function<void()> then;
    };
    std::vector<Question> questions_;
    // The input extension's number in the events, when the server reports presses; the time of the last one.
    std::optional<std::uint8_t> inputExtension_;
    std::uint32_t lastPress_ = 0;
    bool pressed_ = false;
    std::function<void()> moved_;
    std::uint32_t activeWindowAtom_ = 0;
};

} // namespace ui
