#pragma once

#include <QEvent>
#include <QWidget>

namespace ui {

// True when a hide event means the window has gone (hidden or closed). A minimise also sends a hide
// event, but the window stays open and comes back as it was when it is restored: waits, clocks and
// hand-backs go on through it.
inline bool goneForGood(const QWidget& widget, const QEvent& event)
{
    return event.type() == QEvent::Destroy || (event.type() == QEvent::Hide && !widget.isVisible());
}

} // namespace ui
