#include "ui/Screen.h"

#include <QCloseEvent>

namespace ui {

Screen::Screen(Host& host, QWidget* parent) : QWidget(parent), host_(host) {}

void Screen::present()
{
    rebuild();
    show();
    raise();
    activateWindow();
}

void Screen::closeByFrame()
{
    if (frameCloseRequested()) {
        hide();
    }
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
