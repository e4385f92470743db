/*
 * Sizes a fixed window to the title picture, lays the picture over all of it with a line of text
 * near the lower edge, and moves it to the middle of the primary screen. All of this happens once,
 * in the constructor; showing and hiding are left to the callers.
 */
#include "start/Wait.h"

#include "app/Host.h"
#include "ui/Pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {
// Used when the title picture is missing, so that the text still has room.
constexpr int kMinBreite = 400;
constexpr int kMinHoehe = 150;
constexpr int kTextHoehe = 40;
} // namespace

Wait::Wait(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Wait"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
    // Asks for a title bar without buttons: CustomizeWindowHint drops the default ones, the close
    // button among them.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    const QPixmap bild = host.pictures().get(QStringLiteral("titel"));
    const int breite = std::max(kMinBreite, bild.width());
    const int hoehe = std::max(kMinHoehe, bild.height());
    setFixedSize(breite, hoehe);
    setStyleSheet(QStringLiteral("Wait { background: #07101f; }"));
    // Lets this QWidget subclass paint the background its style sheet sets.
    setAttribute(Qt::WA_StyledBackground, true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(bild);
    Image1->setGeometry(0, 0, breite, hoehe);

    Label1 = new QLabel(QStringLiteral("Ich rechne. Bitte einen Moment Geduld..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 13pt; "
                                         "background: rgba(0, 0, 0, 140);"));
    // At the smallest height, 150, the text starts at 150 - 40 - 8 = 102 and ends 8 pixels above
    // the edge.
    Label1->setGeometry(0, hoehe - kTextHoehe - 8, breite, kTextHoehe);

    // Centred on the desktop, in front of the planet screen and the system map.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        move(flaeche.center() - QPoint(breite / 2, hoehe / 2));
    }
}
