#pragma once

#include <QWidget>

namespace ui {

class Host;

// A screen of the game: a top-level window that lives from its first use to the end of the program.
// The code that shows a screen calls present(), which rebuilds it from the game state and shows it;
// nothing is rebuilt on window activation.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(Host& host, QWidget* parent = nullptr);

    // Rebuilds the display from the game state.
    virtual void rebuild() {}
    // Rebuilds and shows the screen in front, with the keyboard on the control that takes the screen's
    // keys (keysControl()), else on the screen itself unless the rebuild gives it to one of its controls.
    // The window takes the keyboard as the platform's keyboard owner decides (ui/KeyboardOwner.h).
    void present();
    // What happens when the user closes the window by its frame (tests call this directly).
    void closeByFrame();
    // Hides the screen for another one that hands back to it later: a screen that waits for this one
    // to close keeps waiting.
    void hideForHandOn();
    // True while hideForHandOn() hides the screen.
    bool handingOn() const { return handingOn_; }

protected:
    // Runs at the end of present(), once the screen is in front: a screen that hands over to another
    // one at once does it here, so that the other one ends up on top.
    virtual void presented() {}
    // Called by a rebuild that has handed over to another screen: present() then leaves this one hidden.
    void handOver() { handedOver_ = true; }
    // Asked when the user closes the window by its frame: true lets the window close.
    virtual bool frameCloseRequested() { return true; }
    // The control that takes the keys whenever the screen shows: a screen whose keys belong to a list
    // names that list. None (the default) leaves them with the screen itself. Never a control that acts
    // on a key the player may still be pressing from the last screen (a button).
    virtual QWidget* keysControl() { return nullptr; }
    void closeEvent(QCloseEvent* event) override;

    Host& host_;

private:
    // Makes this screen's window stay in front of `below` (none: of no other window).
    void standInFrontOf(QWidget* below);

    bool placed_ = false;
    bool handedOver_ = false;
    bool handingOn_ = false;
};

} // namespace ui
