/*
 * Fills the contents rectangle with the window colour before QLabel draws, so the text lands on
 * the card.
 */
#include "ui/CardLabel.h"

#include <QPainter>

namespace ui {

CardLabel::CardLabel(QWidget* parent) : QLabel(parent) { setAutoFillBackground(false); }

void CardLabel::paintEvent(QPaintEvent* event)
{
    if (!text().isEmpty()) {
        QPainter painter(this);
        painter.fillRect(contentsRect(), palette().color(QPalette::Window));
    }
    QLabel::paintEvent(event);
}

} // namespace ui
