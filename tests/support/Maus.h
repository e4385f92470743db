#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

// The mouse as the window system reports it to one widget: entering, moving over, pressing and
// releasing, and leaving. The widget need not be on the screen.
namespace maus {

inline void rein(QWidget* widget)
{
    const QPointF ort(2, 2);
    QEnterEvent event(ort, ort, widget->mapToGlobal(ort));
    QApplication::sendEvent(widget, &event);
}

inline void raus(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

inline void knopf(QWidget* widget, QEvent::Type typ, Qt::MouseButton button, Qt::KeyboardModifiers tasten = {})
{
    const QPointF ort(2, 2);
    const Qt::MouseButtons gehalten = typ == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(typ, ort, ort, widget->mapToGlobal(ort), typ == QEvent::MouseMove ? Qt::NoButton : button,
                      gehalten, tasten);
    QApplication::sendEvent(widget, &event);
}

inline void bewegen(QWidget* widget) { knopf(widget, QEvent::MouseMove, Qt::NoButton); }

// A press and its release inside the widget: a click for the left button.
inline void klick(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers tasten = {})
{
    knopf(widget, QEvent::MouseButtonPress, button, tasten);
    knopf(widget, QEvent::MouseButtonRelease, button, tasten);
}

} // namespace maus
