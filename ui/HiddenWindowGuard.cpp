#include "ui/HiddenWindowGuard.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <utility>

namespace ui {

namespace {

// The top-level window of the game with the native id `id`, if it has one; never creates a native window.
QWindow* gameWindowWithId(WId id)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() != nullptr && window->winId() == id) {
            return window;
        }
    }
    return nullptr;
}

// Withdraws the window the way the toolkit hides one: unmaps it and, for a manager that has not seen it
// mapped yet, tells the root window that it is withdrawn (the inter-client conventions' synthetic notice).
void x11Withdraw(WId id)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(id);
    xcb_unmap_window(connection, window);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen != nullptr) {
        // The X protocol sends every event as 32 bytes.
        char buffer[32] = {};
        auto* notice = reinterpret_cast<xcb_unmap_notify_event_t*>(buffer);
        notice->response_type = XCB_UNMAP_NOTIFY;
        notice->event = screen->root;
        notice->window = window;
        notice->from_configure = 0;
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, buffer);
    }
    xcb_flush(connection);
}

} // namespace

HiddenWindowGuard::HiddenWindowGuard() : HiddenWindowGuard(&x11Withdraw) {}

HiddenWindowGuard::HiddenWindowGuard(Unmap unmap) : unmap_(std::move(unmap)) {}

bool HiddenWindowGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    static_cast<void>(result);
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The highest bit marks an event another client sent.
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
        return false;
    }
    const auto* mapped = static_cast<const xcb_map_notify_event_t*>(message);
    QWindow* window = gameWindowWithId(static_cast<WId>(mapped->window));
    if (window != nullptr && !window->isVisible()) {
        unmap_(static_cast<WId>(mapped->window));
    }
    // The toolkit still sees the notice: it keeps its own record of what is mapped.
    return false;
}

} // namespace ui
