#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>

class Sol;

// The painted picture of the system map: the background with the sun, composed once at the map's
// size, and over it the six planet pictures, each with the green marker beside it when the company
// has reached it, drawn from the map's planet model (Sol::Planet and Sol::Shape1). A repaint copies
// only the asked-for pieces of the background and draws only the planets that touch them, so the
// orbit animation costs no more than the few small rectangles that moved. Clicks and double clicks on
// a planet go to the map's planet handlers, mouse moves to its window handler, and the mouse resting
// on a planet shows the planet's name.
class Sternkarte : public QWidget {
    Q_OBJECT
public:
    explicit Sternkarte(Sol& sol, QWidget* parent);

    static constexpr int kMarkerGroesse = 8;

    // The pictures, each already at the size it is drawn in: the background with the sun at the
    // widget's size, planet 1 to 6 at the sizes of their rectangles, and the marker.
    void setBilder(const QPixmap& hintergrund, const std::array<QPixmap, 7>& planeten, const QPixmap& marker);

    // What planet 1 to 6 covers on the map: its picture and, while it shows, its marker.
    QRect flaeche(int planet) const;
    // The planet whose picture lies under a point, the higher number on top; 0 for none.
    int planetBei(QPoint punkt) const;
    // The marker's place beside a planet picture: two pixels to its right, centred in height.
    static QRect markerNeben(const QRect& planet);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Sol& sol_;
    QPixmap hintergrund_;
    std::array<QPixmap, 7> planeten_{};
    QPixmap marker_;
    // The planet a mouse button went down on; its release over the same planet is a click.
    int gedrueckt_ = 0;
};
