#include "ui/Screen.h"

#include "ui/ClickLabel.h"
#include "ui/Platform.h"
#include "app/Host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ui {

Screen::Screen(Host& host, QWidget* parent) : QWidget(parent), host_(host) {}

void Screen::present()
{
    handedOver_ = false;
    // Every showing starts without a hover frame left from the last one.
    ClickLabel::clearHoverFrames(this);
    // Every showing starts with the keyboard on the screen itself, on none of its controls: a key then
    // never presses a button or moves a bar that an earlier showing, or another company's turn, left
    // with the focus. A screen whose keys belong to a list gives them to it once it is built.
    setFocus(Qt::OtherFocusReason);
    rebuild();
    if (handedOver_) {
        handedOver_ = false;
        return;
    }
    if (QWidget* tasten = keysControl(); tasten != nullptr && tasten->isVisibleTo(this) && tasten->isEnabled()) {
        tasten->setFocus(Qt::OtherFocusReason);
    }
    standInFrontOf(host_.screenBelow(*this));
    if (!placed_) {
        // A screen first appears in the middle of the desktop; afterwards it stays where the player put it.
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = screen->availableGeometry();
            QSize size = sizeHint().expandedTo(this->size());
            move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    host_.platform().keyboard().show(*this);
    presented();
}

void Screen::standInFrontOf(QWidget* below)
{
    // The window system keeps a window in front of its transient parent: a click on the disabled
    // screen below then never raises that one over this.
    QWindow* parent = nullptr;
    if (below != nullptr && below != this && !isVisible() && windowType() != Qt::Dialog) {
        // Window systems keep only dialog windows in front of their transient parent. The kind is
        // changed while the window is hidden, since a change of kind hides it.
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint);
    }
    if (below != nullptr && below != this) {
        below->winId();
        parent = below->windowHandle();
    }
    winId();
    if (QWindow* window = windowHandle(); window != nullptr && window->transientParent() != parent) {
        window->setTransientParent(parent);
    }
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
