#include "ui/KeyboardHold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

// How long after a showing or a hide the window system may still hand the keyboard astray. A player
// who turns to another program only after it keeps the keyboard there.
constexpr qint64 kNachlaufMs = 2000;

// True for a window of the game that a hand-over may hide (not a tooltip or an open list).
bool istFenster(const QObject* objekt)
{
    const auto* fenster = qobject_cast<const QWidget*>(objekt);
    return fenster != nullptr && fenster->isWindow() && fenster->windowType() != Qt::ToolTip &&
           fenster->windowType() != Qt::Popup;
}

// True when no window the game shows has the keyboard: none has it, or one that is hidden.
bool keyboardAstray()
{
    const QWidget* aktiv = QApplication::activeWindow();
    return aktiv == nullptr || !aktiv->isVisible();
}

} // namespace

KeyboardHold::KeyboardHold(QWidget& screen) : screen_(screen) {}

void KeyboardHold::start()
{
    sinceChange_.start();
    if (!holding_) {
        holding_ = true;
        qApp->installEventFilter(this);
    }
}

void KeyboardHold::stop()
{
    if (holding_) {
        holding_ = false;
        qApp->removeEventFilter(this);
    }
}

bool KeyboardHold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The player's own key or click: from here on the keyboard goes where the player takes it.
        if (event->spontaneous()) {
            stop();
        }
        break;
    case QEvent::WindowDeactivate:
        if (keyboardAstray()) {
            QMetaObject::invokeMethod(this, [this] { takeBack(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::Hide:
        if (istFenster(watched)) {
            sinceChange_.start();
        }
        // The window with the keyboard goes, and the window system may give it to none.
        if (watched != &screen_ && watched->isWidgetType() && watched == QApplication::activeWindow()) {
            QMetaObject::invokeMethod(this, [this] { takeBack(); }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardHold::takeBack()
{
    if (!holding_ || !keyboardAstray() || sinceChange_.elapsed() > kNachlaufMs) {
        return;
    }
    stop();
    // A message box or an open list keeps the keyboard; a minimised or disabled screen does not want it.
    if (!screen_.isVisible() || !screen_.isEnabled() || screen_.isMinimized() ||
        QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
        return;
    }
    screen_.raise();
    screen_.activateWindow();
}

} // namespace ui
