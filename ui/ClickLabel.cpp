/*
 * Turns a QLabel into a button by translating mouse events into signals and painting frames over
 * the label's own content. Enter, move, leave and press switch the highlight through
 * setHighlighted(), which schedules a repaint only on a change, so repeated moves cost nothing.
 */
#include "ui/ClickLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

// Without tracking, Qt would deliver moves only while a button is held.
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

void ClickLabel::clearHoverFrames(const QWidget* root)
{
    QList<ClickLabel*> labels;
    if (root != nullptr) {
        labels = root->findChildren<ClickLabel*>();
    } else {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* label = qobject_cast<ClickLabel*>(widget)) {
                labels.append(label);
            }
        }
    }
    for (ClickLabel* label : labels) {
        // Labels with hover highlighting off keep a frame that code set on them.
        if (label->hoverHighlight_) {
            label->setHighlighted(false);
        }
    }
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressedInside_ = true;
    // The frame goes before the signals, since a connected slot may switch screens.
    if (hoverHighlight_) {
        setHighlighted(false);
    }
    emit pressed(event->button(), event->position().toPoint());
    emit pressedWith(event->button(), event->modifiers());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressedInside_ && rect().contains(event->position().toPoint()) && event->button() == Qt::LeftButton) {
        emit clicked();
    }
    pressedInside_ = false;
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so pressedInside_ stays false and the second
    // release emits no further clicked().
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event)
{
    // After a press the frame comes back with the next move of the free mouse over the label.
    if (hoverHighlight_ && event->buttons() == Qt::NoButton) {
        setHighlighted(true);
    }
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

void ClickLabel::leaveEvent(QEvent* event)
{
    if (hoverHighlight_) {
        setHighlighted(false);
    }
    QLabel::leaveEvent(event);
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
        // A one-pixel outline reaches one pixel past the rectangle's size: for a label 100 wide,
        // the width of 99 draws columns 0 to 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (highlighted_) {
        // Drawn after the border, so the highlight lies on top where they overlap.
        painter.setPen(QPen(QColor(255, 210, 80), 2));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace ui
