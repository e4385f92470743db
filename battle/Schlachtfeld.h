#pragma once

#include <QWidget>

class War;

// The painted battle field: the background, the 20 x 15 cells with their pictures, frames and
// markers, the selection frame and the shot, all drawn from the battle screen's cell model. Mouse
// presses, moves and double clicks on a cell go to the battle screen's handlers; a move goes once per
// cell entered, and again after a press.
class Schlachtfeld : public QWidget {
    Q_OBJECT
public:
    explicit Schlachtfeld(War& war, QWidget* parent);

    // The cell under a point of the widget, 0 outside the field.
    static int zelleBei(QPoint punkt);
    // Size of a cell on the screen in pixels.
    static constexpr int kZellePx = 33;
    static constexpr int kBreite = 800;
    static constexpr int kHoehe = 600;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void zelleMalen(QPainter& painter, int zelle);
    void ersatzMalen(QPainter& painter, const QRect& rect, int bildnummer, int besitzer);

    War& war_;
    int letzteZelle_ = 0;
};
