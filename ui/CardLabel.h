#pragma once

#include <QLabel>

namespace ui {

// A label on a card of its own: the card (the palette's window colour) lies behind the label's contents
// while it holds a text, and is gone once the label is empty, so that an empty label leaves the screen
// behind it bare, whatever emptied it. A label redraws only its contents rectangle when its text
// changes, so the card covers exactly that rectangle and never reaches into the margins, where an old
// card would stay: the text keeps its distance from the card's edge by the indent.
class CardLabel : public QLabel {
    Q_OBJECT
public:
    explicit CardLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
