/*
 * Draws the map and turns mouse positions into planet numbers, working from the rectangles and
 * marker flags that Sol owns; the widget itself keeps only the pictures and the pressed planet.
 * Painting goes up through the planet numbers and hit testing goes down, so the picture seen on
 * top is the one that gets the click. Nothing here watches the model, so whoever moves a planet
 * must also ask for the repaint.
 */
#include "system/Sternkarte.h"

#include "core/Route.h"
#include "system/Sol.h"
#include "ui/Text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kErsterPlanet = 1;
constexpr int kLetzterPlanet = 6;
constexpr int kMarkerAbstand = 2;

} // namespace

Sternkarte::Sternkarte(Sol& sol, QWidget* parent) : QWidget(parent), sol_(sol)
{
    setObjectName(QStringLiteral("Sternkarte"));
    setMouseTracking(true);
    // Every pixel comes from the background picture, so nothing behind the map needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Sternkarte::setBilder(const QPixmap& hintergrund, const std::array<QPixmap, 7>& planeten, const QPixmap& marker)
{
    hintergrund_ = hintergrund;
    planeten_ = planeten;
    marker_ = marker;
    update();
}

QRect Sternkarte::markerNeben(const QRect& planet)
{
    // A planet at x 100, y 50, 30 wide and 20 high puts the marker at x 132, y 56.
    return {planet.x() + planet.width() + kMarkerAbstand, planet.y() + (planet.height() - kMarkerGroesse) / 2,
            kMarkerGroesse, kMarkerGroesse};
}

QRect Sternkarte::flaeche(int planet) const
{
    const QRect& bild = sol_.Planet[planet];
    // Planet counts from 1 and Shape1 from 0. The union is one bounding rectangle, so it includes
    // the gap between picture and marker.
    return sol_.Shape1[planet - 1] ? bild | markerNeben(bild) : bild;
}

int Sternkarte::planetBei(QPoint punkt) const
{
    for (int i = kLetzterPlanet; i >= kErsterPlanet; --i) {
        if (sol_.Planet[i].contains(punkt)) {
            return i;
        }
    }
    return 0;
}

void Sternkarte::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& region = event->region();
    for (const QRect& stueck : region) {
        // Source and target use the same coordinates, which holds only while the background has
        // the widget's size.
        painter.drawPixmap(stueck.topLeft(), hintergrund_, stueck);
    }
    // Each marker lies over its own planet and under the next one, as the pictures have always stacked.
    for (int i = kErsterPlanet; i <= kLetzterPlanet; ++i) {
        const QRect& bild = sol_.Planet[i];
        if (region.intersects(bild)) {
            painter.drawPixmap(bild.topLeft(), planeten_[i]);
        }
        if (sol_.Shape1[i - 1]) {
            const QRect marker = markerNeben(bild);
            if (region.intersects(marker)) {
                painter.drawPixmap(marker.topLeft(), marker_);
            }
        }
    }
}

bool Sternkarte::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(event);
        const int planet = planetBei(hilfe->pos());
        if (planet == 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // The rectangle makes Qt hide the tip once the mouse leaves it; it is the planet's
            // place at this moment and does not follow the orbit.
            QToolTip::showText(hilfe->globalPos(), ui::qs(planetName(planet)), this, sol_.Planet[planet]);
        }
        return true;
    }
    return QWidget::event(event);
}

void Sternkarte::mousePressEvent(QMouseEvent* event) { gedrueckt_ = planetBei(event->position().toPoint()); }

void Sternkarte::mouseReleaseEvent(QMouseEvent* event)
{
    const int planet = gedrueckt_;
    gedrueckt_ = 0;
    // The planet may have moved on while the button was down: it counts where it stands now.
    if (planet != 0 && event->button() == Qt::LeftButton && sol_.Planet[planet].contains(event->position().toPoint())) {
        sol_.Planet_Click(planet);
    }
}

void Sternkarte::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event instead of a second press, so gedrueckt_ stays 0 and the release that
    // follows gives no second click.
    const int planet = planetBei(event->position().toPoint());
    if (planet != 0 && event->button() == Qt::LeftButton) {
        sol_.Planet_DblClick(planet);
    }
}

