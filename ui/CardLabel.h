#pragma once

#include <QLabel>

namespace ui {

// A label on a card of its own: the card (the palette's window colour) shows only while the label
// holds a text, so that an empty label leaves the screen behind it bare.
class CardLabel : public QLabel {
    Q_OBJECT
public:
    explicit CardLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
