/*
 * Draws the battle field from the War object's cell model and turns mouse positions into cell
 * numbers for its handlers. It keeps no battle state of its own, only the last cell the mouse was
 * in, so a change to the model shows once the widget is painted again. Painting goes in layers,
 * from the background over grid, cells and company markers to the selection frame and the shot,
 * and later layers cover earlier ones. Positions in the model are in twips and are converted to
 * pixels just before drawing.
 */
#include "battle/Schlachtfeld.h"

#include "battle/War.h"
#include "app/Host.h"
#include "ui/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// Marker colours of companies 1..4: blue, red, green, yellow.
const std::array<QColor, 5> kMarkerFarben = {QColor(), QColor(0, 0, 192), QColor(192, 0, 0), QColor(0, 128, 0),
                                             QColor(192, 192, 0)};
constexpr int kMarkerBreite = 4;

// Whole-number division: a part of a pixel is dropped.
int px(int twips) { return twips / feld::TwipsProPixel; }

QRect zellRechteck(int zelle)
{
    return QRect(px(feld::links(zelle)), px(feld::oben(zelle)), Schlachtfeld::kZellePx, Schlachtfeld::kZellePx);
}

Qt::CursorShape zeigerForm(int zeiger)
{
    switch (zeiger) {
    case zeiger::Fadenkreuz:
        return Qt::CrossCursor;
    case zeiger::Vierfachpfeil:
        return Qt::SizeAllCursor;
    case zeiger::Verboten:
        return Qt::ForbiddenCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

Schlachtfeld::Schlachtfeld(War& war, QWidget* parent) : QWidget(parent), war_(war)
{
    // Mouse tracking delivers moves with no button held, which the cursor shapes and tool tips
    // depend on. WA_OpaquePaintEvent tells Qt not to clear the widget first, so paintEvent has to
    // cover the whole area itself.
    setObjectName(QStringLiteral("Feld"));
    setFixedSize(kBreite, kHoehe);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int Schlachtfeld::zelleBei(QPoint punkt)
{
    // The field starts one cell in from the left and the top. Columns count from 1 and rows from
    // 0, so only the row needs the - 1: point (40, 70) gives column 40 / 33 = 1 and row 70 / 33 -
    // 1 = 1. Column 20 ends at x = 692, and 693 is already outside.
    const int spalte = punkt.x() / kZellePx;
    const int zeile = punkt.y() / kZellePx - 1;
    if (punkt.x() < 0 || punkt.y() < 0 || spalte < 1 || spalte > feld::Spalten || zeile < 0 || zeile >= feld::Zeilen) {
        return 0;
    }
    return feld::zelle(spalte, zeile);
}

void Schlachtfeld::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    ui::Pictures& bilder = war_.host().pictures();
    const QPixmap hintergrund = bilder.get(war_.hintergrund, size());
    // Without a background picture a plain dark fill takes its place, as every pixel must be
    // painted here.
    if (hintergrund.isNull()) {
        painter.fillRect(rect(), QColor(8, 10, 28));
    } else {
        painter.drawPixmap(0, 0, hintergrund);
    }
    // A faint grid shows where the cells lie.
    painter.setPen(QColor(255, 255, 255, 28));
    // One line more than there are columns, to close the right edge: 21 lines from x = 33 to x =
    // 693.
    for (int c = 0; c <= feld::Spalten; ++c) {
        const int x = (c + 1) * kZellePx;
        painter.drawLine(x, kZellePx, x, (feld::Zeilen + 1) * kZellePx);
    }
    for (int r = 0; r <= feld::Zeilen; ++r) {
        const int y = (r + 1) * kZellePx;
        painter.drawLine(kZellePx, y, (feld::Spalten + 1) * kZellePx, y);
    }
    for (int c = 1; c <= feld::Zellen; ++c) {
        // Only cells near the area to be repainted are drawn; the margin of 2 pixels takes in
        // those that just touch it.
        if (event->rect().intersects(zellRechteck(c).adjusted(-2, -2, 2, 2))) {
            zelleMalen(painter, c);
        }
    }
    // Unit markers of the four companies.
    for (int firma = 1; firma <= Kampffeld::Firmen; ++firma) {
        // The company number indexes the colours directly; entry 0 is a filler.
        painter.setPen(QPen(kMarkerFarben[firma], kMarkerBreite, Qt::SolidLine, Qt::FlatCap));
        for (const Markerlinie& m : war_.feld().Line[firma]) {
            if (m.geladen && m.Visible) {
                painter.drawLine(px(m.X1), px(m.Y1), px(m.X2) + kMarkerBreite, px(m.Y2));
            }
        }
    }
    if (war_.feld().Shape1.Visible) {
        painter.setPen(QPen(QColor(255, 230, 90), 2));
        painter.setBrush(Qt::NoBrush);
        const Feldobjekt& rahmen = war_.feld().Shape1;
        painter.drawRect(QRect(px(rahmen.Left), px(rahmen.Top), kZellePx, kZellePx).adjusted(1, 1, -1, -1));
    }
    // The shot has no visible flag: a Top of 0 or less means hidden. Spielerkampf::feuern sets it
    // to -1000 after a hit.
    if (war_.feld().Image2.Top > 0) {
        const QPixmap schuss = bilder.unit(bild::Schuss, QSize(kZellePx, kZellePx));
        const QRect r(px(war_.feld().Image2.Left), px(war_.feld().Image2.Top), kZellePx, kZellePx);
        if (schuss.isNull()) {
            painter.setBrush(QColor(255, 240, 120));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(r.adjusted(10, 10, -10, -10));
        } else {
            painter.drawPixmap(r, schuss);
        }
    }
}

void Schlachtfeld::zelleMalen(QPainter& painter, int zelle)
{
    const Zelle& z = war_.feld().Image1[zelle];
    const QRect r = zellRechteck(zelle);
    const int b = z.Bild;
    if (b != bild::Keins) {
        ui::Pictures& bilder = war_.host().pictures();
        QPixmap pixmap;
        // The picture number decides where the image comes from: asteroids and buildings are
        // fetched by name, the building's number being counted from GebaeudeBasis, and everything
        // else is a unit picture.
        if (b == bild::Asteroid) {
            pixmap = bilder.get(QStringLiteral("asteroid"), r.size());
        } else if (bild::istGebaeude(b)) {
            pixmap = bilder.get(QStringLiteral("gebaeude_%1").arg(b - bild::GebaeudeBasis), r.size());
        } else {
            pixmap = bilder.unit(b, r.size());
        }
        if (pixmap.isNull()) {
            ersatzMalen(painter, r, b, war_.feld().FeldBesitzer[zelle]);
        } else {
            painter.drawPixmap(r, pixmap);
        }
    }
    // The movement mark set by reichweiteMarkieren is painted after the picture, as a translucent
    // tint.
    if (z.BorderStyle == 1) {
        painter.setPen(QPen(QColor(120, 230, 140), 1));
        painter.setBrush(QColor(120, 230, 140, 40));
        painter.drawRect(r.adjusted(1, 1, -2, -2));
        // The painter is shared with the following cells and layers, so the fill must not stay
        // set.
        painter.setBrush(Qt::NoBrush);
    }
}

void Schlachtfeld::ersatzMalen(QPainter& painter, const QRect& rect, int bildnummer, int besitzer)
{
    // Without the picture the cell still shows that something stands there.
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    // Companies 1..4 get their marker colour; any other owner, and none, is grey.
    painter.setBrush(besitzer >= 1 && besitzer <= 4 ? kMarkerFarben[besitzer] : QColor(110, 110, 110));
    painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), 4, 4);
    painter.drawText(rect, Qt::AlignCenter, QString::number(bildnummer));
    painter.setBrush(Qt::NoBrush);
}

void Schlachtfeld::mousePressEvent(QMouseEvent* event)
{
    const int zelle = zelleBei(event->position().toPoint());
    if (zelle == 0) {
        return;
    }
    // The handler expects button numbers: 1 left, 2 right, 4 for any other.
    const int knopf = event->button() == Qt::LeftButton ? 1 : (event->button() == Qt::RightButton ? 2 : 4);
    war_.Image1_MouseDown(zelle, knopf);
    // The press may have changed what the cell under the mouse shows: the next move tells again.
    letzteZelle_ = 0;
}

void Schlachtfeld::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no press of its own.
    const int zelle = zelleBei(event->position().toPoint());
    // QWidget's own handler would pass a double click on to mousePressEvent; this override does
    // not, so the handlers get one press and then the double click. While the battle screen is
    // busy the double click is dropped.
    if (zelle == 0 || event->button() != Qt::LeftButton || war_.beschaeftigt()) {
        return;
    }
    war_.Image1_DblClick(zelle);
}

void Schlachtfeld::mouseMoveEvent(QMouseEvent* event)
{
    const int zelle = zelleBei(event->position().toPoint());
    if (zelle == 0) {
        // Forgetting the cell makes a return to the same cell count as entering it anew.
        letzteZelle_ = 0;
        unsetCursor();
        setToolTip({});
        war_.Form_MouseMove();
        return;
    }
    if (zelle != letzteZelle_) {
        letzteZelle_ = zelle;
        war_.Image1_MouseMove(zelle);
    }
    // Read after the handler has run, so that a pointer or tip it changes for this cell shows with
    // the same move.
    const Zelle& z = war_.feld().Image1[zelle];
    setCursor(zeigerForm(z.MousePointer));
    setToolTip(QString::fromStdString(z.ToolTipText));
}
