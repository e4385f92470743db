#include "ui/Screen.h"

#include "ui/ClickLabel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace ui {

Screen::Screen(Host& host, QWidget* parent) : QWidget(parent), host_(host) {}

void Screen::present()
{
    handedOver_ = false;
    // Every showing starts without a hover frame left from the last one.
    ClickLabel::clearHoverFrames(this);
    rebuild();
    if (handedOver_) {
        handedOver_ = false;
        return;
    }
    if (!placed_) {
        // A screen first appears in the middle of the desktop; afterwards it stays where the player put it.
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = screen->availableGeometry();
            QSize size = sizeHint().expandedTo(this->size());
            move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    show();
    raise();
    activateWindow();
    presented();
}

void Screen::closeByFrame()
{
    if (frameCloseRequested()) {
        hide();
    }
}

void Screen::hideForHandOn()
{
    handingOn_ = true;
    hide();
    handingOn_ = false;
}

void Screen::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous() && !frameCloseRequested()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace ui
