#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <functional>

namespace ui {

// Keeps every window of the game that the game has hidden off the screen. A window shown and hidden
// again before the window manager has taken it on leaves the manager a request to map it and a note
// that it was withdrawn; a manager that handles the request and misses the note (it happens under jwm)
// maps the window after the game has hidden it, and may then leave it on the desktop unmanaged. The
// game never paints a hidden window: it would stand there as an empty box that swallows clicks. The
// guard watches the window system's "mapped" notices and withdraws such a window again at once.
class HiddenWindowGuard : public QAbstractNativeEventFilter {
public:
    // Withdraws the native window with the given id from the screen.
    using Unmap = std::function<void(WId)>;

    // Withdraws through the X server of the running application; does nothing on other window systems.
    HiddenWindowGuard();
    // Withdraws through `unmap` (tests give one that records).
    explicit HiddenWindowGuard(Unmap unmap);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    Unmap unmap_;
};

} // namespace ui
