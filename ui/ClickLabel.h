#pragma once

#include <QLabel>

namespace ui {

// A label or picture that acts as a button: it reports clicks, double clicks and mouse presses,
// draws a single-line border when its border style is 1, and highlights itself while the mouse
// is over it (the screen behind switches the highlight off again on its own mouse moves).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    ClickLabel(const QString& text, QWidget* parent = nullptr);

    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool highlighted() const { return highlighted_; }
    void setHighlighted(bool on);
    // Whether the mouse over the label highlights it.
    void setHoverHighlight(bool on) { hoverHighlight_ = on; }

signals:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, QPoint position);
    // The same press with the keyboard modifiers held at that moment.
    void pressedWith(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void released(Qt::MouseButton button, QPoint position);
    void moved(QPoint position);
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int borderStyle_ = 0;
    bool highlighted_ = false;
    bool hoverHighlight_ = true;
    bool pressedInside_ = false;
};

} // namespace ui
