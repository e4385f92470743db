#include "ui/ClickLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setMouseTracking(true); }

void ClickLabel::setBorderStyle(int style)
{
    if (style != borderStyle_) {
        borderStyle_ = style;
        update();
    }
}

void ClickLabel::setHighlighted(bool on)
{
    if (on != highlighted_) {
        highlighted_ = on;
        update();
    }
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressedInside_ = true;
    emit pressed(event->button(), event->position().toPoint());
    emit pressedWith(event->button(), event->modifiers());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->button(), event->position().toPoint());
    if (pressedInside_ && rect().contains(event->position().toPoint()) && event->button() == Qt::LeftButton) {
        emit clicked();
    }
    pressedInside_ = false;
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent* event)
{
    if (hoverHighlight_) {
        setHighlighted(true);
    }
    emit hovered();
    QLabel::enterEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (borderStyle_ == 0 && !highlighted_) {
        return;
    }
    QPainter painter(this);
    if (borderStyle_ == 1) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (highlighted_) {
        painter.setPen(QPen(QColor(255, 210, 80), 2));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace ui
