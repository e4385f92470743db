#pragma once

#include <QLabel>

namespace ui {

// A label or picture that acts as a button: it reports clicks, double clicks and mouse presses,
// draws a single-line border when its border style is 1, and frames itself while the mouse is over
// it. The hover frame goes when the mouse leaves and on a press, so that a click that opens another
// screen leaves no frame behind.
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

    // Takes the hover frame off every label below `root` (every label of the program when null): a
    // screen starts without one, and the next company at a hot-seat hand-over sees none.
    static void clearHoverFrames(const QWidget* root = nullptr);

signals:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, QPoint position);
    // The same press with the keyboard modifiers held at that moment.
    void pressedWith(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPoint position);
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int borderStyle_ = 0;
    bool highlighted_ = false;
    bool hoverHighlight_ = true;
    bool pressedInside_ = false;
};

} // namespace ui
