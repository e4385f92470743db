#include "ui/HiddenWindowGuard.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <utility>

namespace ui {

namespace {

// The top-level window of the game with the native id `id`, if it has one; never creates a native window.
QWindow* fensterMitId(WId id)
{
    for (QWindow* fenster : QGuiApplication::topLevelWindows()) {
        if (fenster->handle() != nullptr && fenster->winId() == id) {
            return fenster;
        }
    }
    return nullptr;
}

// Withdraws the window the way the toolkit hides one: unmaps it and, for a manager that has not seen it
// mapped yet, tells the root window that it is withdrawn (the inter-client conventions' synthetic notice).
void x11Zurueckziehen(WId id)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* verbindung = x11 != nullptr ? x11->connection() : nullptr;
    if (verbindung == nullptr) {
        return;
    }
    const auto fenster = static_cast<xcb_window_t>(id);
    xcb_unmap_window(verbindung, fenster);
    const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data;
    if (bildschirm != nullptr) {
        // The X protocol sends every event as 32 bytes.
        char puffer[32] = {};
        auto* notiz = reinterpret_cast<xcb_unmap_notify_event_t*>(puffer);
        notiz->response_type = XCB_UNMAP_NOTIFY;
        notiz->event = bildschirm->root;
        notiz->window = fenster;
        notiz->from_configure = 0;
        xcb_send_event(verbindung, 0, bildschirm->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, puffer);
    }
    xcb_flush(verbindung);
}

} // namespace

HiddenWindowGuard::HiddenWindowGuard() : HiddenWindowGuard(&x11Zurueckziehen) {}

HiddenWindowGuard::HiddenWindowGuard(Unmap unmap) : unmap_(std::move(unmap)) {}

bool HiddenWindowGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    static_cast<void>(result);
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* ereignis = static_cast<const xcb_generic_event_t*>(message);
    // The highest bit marks an event another client sent.
    if ((ereignis->response_type & 0x7f) != XCB_MAP_NOTIFY) {
        return false;
    }
    const auto* gemappt = static_cast<const xcb_map_notify_event_t*>(message);
    QWindow* fenster = fensterMitId(static_cast<WId>(gemappt->window));
    if (fenster != nullptr && !fenster->isVisible()) {
        unmap_(static_cast<WId>(gemappt->window));
    }
    // The toolkit still sees the notice: it keeps its own record of what is mapped.
    return false;
}

} // namespace ui
