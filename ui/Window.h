#pragma once

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

// True when a hide event means the window has gone (hidden or closed). A minimise also sends a hide
// event, but the window stays open and comes back as it was when it is restored: waits, clocks and
// hand-backs go on through it.
inline bool goneForGood(const QWidget& widget, const QEvent& event)
{
    return event.type() == QEvent::Destroy || (event.type() == QEvent::Hide && !widget.isVisible());
}

// Shows or hides the close button in the frame of the top-level `window`, at once and also while the
// window is shown (a change of its flags the usual way would hide it). The frame's other buttons are
// named one by one, so that the window system shows only those.
inline void setCloseButton(QWidget& window, bool shown)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
    flags.setFlag(Qt::WindowCloseButtonHint, shown);
    if (flags == window.windowFlags()) {
        return;
    }
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlags(flags);
    }
}

} // namespace ui
