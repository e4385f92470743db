/*
 * Builds the window of the goods exchange and turns mouse presses into trades. The constructor
 * calls aufbauen() once to create all labels; rebuild() later only writes the goods texts into
 * them. A press on a line or its picture reaches Label1_MouseDown(), which sends goods to
 * warenKlick() and ships to schiffKlick(). These two take company and location from the shared
 * game state, leave the booking to boersenregeln and then refresh the planet screen's displays
 * through host_.planeten().
 */
#include "system/Boerse.h"

#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "system/Boersenregeln.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/Text.h"

#include <QLabel>

namespace {

// ---- Layout (pixels) ----
constexpr int kBreite = 930;
constexpr int kHoehe = 500;
constexpr int kRand = 20;
constexpr int kKopfHoehe = 28;
constexpr int kWarenBild = 40;
constexpr int kWarenZeile = 48;
// A goods line starts at 20 + 40 + 8 = 68 and ends at 478, which leaves 22 pixels before the right
// half at 500. A wider line would run into the ships.
constexpr int kZeilenBreite = 410;
constexpr int kRechtsX = 500;
constexpr int kSchiffBildBreite = 128;
constexpr int kSchiffBildHoehe = 80;
constexpr int kSchiffZeile = 92;
constexpr int kSchliessenBreite = 160;
constexpr int kSchliessenHoehe = 34;

// Goods 1 and 2 are raw materials, 3 to 6 products.
constexpr int kRohstoffe = 2;

const char* const kKeinPlatz = "Kapazität überschritten - hier können keine weiteren Einheiten stationiert werden";


// The key state of a mouse press as the game counts it.
int tastenwert(Qt::KeyboardModifiers shift)
{
    // Each key adds its own power of two, so the sum tells combinations apart: Shift with Ctrl
    // gives 3, which losgroesse() does not take for Shift alone. Other modifiers, such as Meta,
    // add nothing and leave the batch as it is.
    int wert = 0;
    if (shift & Qt::ShiftModifier) {
        wert += boersenregeln::kShift;
    }
    if (shift & Qt::ControlModifier) {
        wert += boersenregeln::kStrg;
    }
    if (shift & Qt::AltModifier) {
        wert += boersenregeln::kAlt;
    }
    return wert;
}

// The label belongs to `parent`, which deletes it in the Qt manner, so the caller keeps a plain
// pointer and must not delete it while the parent lives.
QLabel* ueberschrift(QWidget* parent, const char* text, int x, int y, int breite)
{
    auto* label = new QLabel(ui::qs(text), parent);
    label->setGeometry(x, y, breite, kKopfHoehe);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 210, 80); border-bottom: 1px solid rgb(90, 100, 130);"));
    ui::setFontSize(label, 13, true);
    return label;
}

QLabel* hinweis(QWidget* parent, const char* text, int x, int y, int breite, int hoehe)
{
    auto* label = new QLabel(ui::qs(text), parent);
    label->setGeometry(x, y, breite, hoehe);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(160, 170, 190);"));
    ui::setFontSize(label, 9);
    return label;
}

} // namespace

Boerse::Boerse(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Boerse"));
    setWindowTitle(QStringLiteral("Selvaran 2400 - Warenbörse"));
    aufbauen();
}

void Boerse::aufbauen()
{
    setFixedSize(kBreite, kHoehe);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::kBackground);
    pal.setColor(QPalette::WindowText, ui::kText);
    setPalette(pal);
    // Qt paints the palette's window colour behind a child widget only with this set; the palette
    // alone would not show there.
    setAutoFillBackground(true);
    ui::Pictures& bilder = host_.pictures();

    // A line and its picture take the same presses: both trade or buy what the line offers.
    auto knopf = [this](int index, const QRect& ort) {
        auto* label = new ui::ClickLabel(this);
        label->setGeometry(ort);
        label->setCursor(Qt::PointingHandCursor);
        // Keeps a press that the label does not accept from travelling on to the widget beneath
        // it.
        label->setAttribute(Qt::WA_NoMousePropagation);
        // The index is copied into the handler because the handler outlives this call. Picture and
        // line of one offer pass the same number, so both labels of good 3 send 3.
        connect(label, &ui::ClickLabel::pressedWith, this,
                [this, index](Qt::MouseButton button, Qt::KeyboardModifiers shift) {
                    Label1_MouseDown(index, button, shift);
                });
        return label;
    };
    // Capturing `knopf` by reference holds only because `zeile` is used inside this method and is
    // not stored.
    auto zeile = [this, &knopf](int index, const QRect& ort) {
        ui::ClickLabel* label = knopf(index, ort);
        label->setIndent(8);
        ui::setFontSize(label, 10, index >= boersenregeln::kErstesSchiff);
        // Goods and ships fill the entries from 1 on; entry 0 stays null, so a loop over Label1
        // must start at 1.
        Label1[static_cast<std::size_t>(index)] = label;
    };

    // Raw materials above, products below, each line beside the good's picture.
    Label2[0] = ueberschrift(this, "Rohstoffe", kRand, 14, kWarenBild + 8 + kZeilenBreite);
    Label2[2] = ueberschrift(this, "Produkte", kRand, 160, kWarenBild + 8 + kZeilenBreite);
    for (int g = 1; g <= grenzen::Waren; ++g) {
        // Good 2 sits at 52 + 48 = 100, good 3 opens the lower block at 198, and good 6 comes to
        // 198 + 3 * 48 = 342. Its picture ends at 382, just above the hint at 398.
        const int y = g <= kRohstoffe ? 52 + (g - 1) * kWarenZeile : 198 + (g - 1 - kRohstoffe) * kWarenZeile;
        ui::ClickLabel* bild = knopf(g, QRect(kRand, y, kWarenBild, kWarenBild));
        bild->setPixmap(bilder.get(QStringLiteral("ware_%1").arg(g), {kWarenBild, kWarenBild}));
        bild->setToolTip(ui::qs(std::string(ware::Namen[static_cast<std::size_t>(g)])));
        // The picture array counts from 0 and the goods from 1, hence the shift by one; Label1
        // uses the good's number unshifted.
        Image1[static_cast<std::size_t>(g - 1)] = bild;
        zeile(g, QRect(kRand + kWarenBild + 8, y + 4, kZeilenBreite, kWarenBild - 8));
    }
    Label4[0] = hinweis(this, "Linke Maustaste: 50 Einheiten kaufen Rechte Maustaste: Verkaufen", kRand, 398,
                        kWarenBild + 8 + kZeilenBreite, 20);
    Label4[2] = hinweis(this, "Mit Shift-Taste: 500 kaufen/verkaufen", kRand, 420, kWarenBild + 8 + kZeilenBreite, 20);

    // The three standard ships on the right.
    const int rechtsBreite = kBreite - kRechtsX - kRand;
    Label2[1] = ueberschrift(this, "Standard - Raumschiffe", kRechtsX, 14, rechtsBreite);
    for (int k = 0; k < static_cast<int>(boersenregeln::kStandardschiffe.size()); ++k) {
        // The ships start at 52, 144 and 236; the third picture ends at 316, and the hint below
        // follows at 328.
        const int y = 52 + k * kSchiffZeile;
        const int index = boersenregeln::kErstesSchiff + k;
        ui::ClickLabel* bild = knopf(index, QRect(kRechtsX, y, kSchiffBildBreite, kSchiffBildHoehe));
        // Picture names count from 1, so the ship with k = 2 has line index 9 and the picture
        // "boerse_schiff_3".
        bild->setPixmap(
            bilder.get(QStringLiteral("boerse_schiff_%1").arg(k + 1), {kSchiffBildBreite, kSchiffBildHoehe}));
        Image2[static_cast<std::size_t>(k)] = bild;
        // Half the picture height less half the line height centres the line: 40 - 16 puts it 24
        // pixels below the picture's top edge. The width left for it is 410 - 128 - 8 = 274.
        zeile(index, QRect(kRechtsX + kSchiffBildBreite + 8, y + kSchiffBildHoehe / 2 - 16,
                           rechtsBreite - kSchiffBildBreite - 8, 32));
        // Ship lines are written once, since text and price are constants; warenZeigen() leaves
        // them alone.
        Label1[static_cast<std::size_t>(index)]->setText(
            ui::qs(std::string(boersenregeln::kStandardschiffe[static_cast<std::size_t>(k)].zeile)));
        Label1[static_cast<std::size_t>(index)]->setWordWrap(true);
    }
    Label4[1] = hinweis(this, "Linke Maustaste: 1 Schiff kaufen", kRechtsX, 52 + 3 * kSchiffZeile, rechtsBreite, 20);

    Label3 = new ui::ClickLabel(QStringLiteral("Schließen"), this);
    Label3->setGeometry(kBreite - kRand - kSchliessenBreite, kHoehe - kRand - kSchliessenHoehe, kSchliessenBreite,
                        kSchliessenHoehe);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setAttribute(Qt::WA_NoMousePropagation);
    Label3->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 18); color: rgb(228, 232, 240);"));
    ui::setFontSize(Label3, 12, true);
    connect(Label3, &ui::ClickLabel::clicked, this, [this] { Label3_Click(); });
}

void Boerse::rebuild()
{
    host_.planeten().AuswahlAufheben();
    warenZeigen();
}

void Boerse::warenZeigen()
{
    const Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    const int p = planetNummer(s.Ansicht[c]);
    // Without a valid company and planet there is no price or stock to show, so the lines keep the
    // text they had.
    if (c < partei::ErsteFirma || c > partei::LetzteFirma || p < 1 || p > grenzen::Planeten) {
        return;
    }
    for (int g = 1; g <= grenzen::Waren; ++g) {
        Label1[static_cast<std::size_t>(g)]->setText(ui::qs(boersenregeln::warenzeile(s, c, p, g)));
    }
}

void Boerse::Label1_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    // Goods pass every button on, because warenKlick() tells buying from selling itself; ships
    // react to the left button only. Index 0 and anything beyond Label1 falls through without
    // effect.
    if (index >= 1 && index <= grenzen::Waren) {
        warenKlick(index, button, tastenwert(shift));
    } else if (index >= boersenregeln::kErstesSchiff && index < static_cast<int>(Label1.size()) &&
               button == Qt::LeftButton) {
        schiffKlick(index - boersenregeln::kErstesSchiff);
    }
}

void Boerse::warenKlick(int ware, Qt::MouseButton button, int tasten)
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    const int p = planetNummer(s.Ansicht[c]);
    // Stored before the checks, so the field holds the batch of the latest goods click even if
    // nothing is traded.
    Losgroesse = static_cast<std::int16_t>(boersenregeln::losgroesse(tasten));
    if (c >= partei::ErsteFirma && c <= partei::LetzteFirma && p >= 1 && p <= grenzen::Planeten) {
        Planeten& planeten = host_.planeten();
        // The rules call this after each unit booked, so the money line counts along, up to 500
        // times for one click.
        const auto gebucht = [&planeten] { planeten.geldZeigen(); };
        if (button == Qt::LeftButton) {
            boersenregeln::warenKaufen(s, c, p, ware, Losgroesse, gebucht);
        } else if (button == Qt::RightButton) {
            const std::string absage = boersenregeln::verkaufAbsage(
                boersenregeln::warenVerkaufen(s, c, p, ware, Losgroesse, gebucht));
            // An empty text covers both a sale that went through and one with nothing in store;
            // only a batch refused for the money limit opens a box.
            if (!absage.empty()) {
                host_.platform().informationBox(absage);
            }
        }
    }
    // The goods lines are rewritten once per click, after the whole batch, and also for buttons
    // that trade nothing.
    warenZeigen();
}

void Boerse::schiffKlick(int schiff)
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    if (c < partei::ErsteFirma || c > partei::LetzteFirma) {
        return;
    }
    Planeten& planeten = host_.planeten();
    switch (boersenregeln::schiffKaufen(s, c, schiff)) {
    case boersenregeln::Schiffskauf::KeinPlatz:
        host_.platform().messageBox(kKeinPlatz);
        return;
    case boersenregeln::Schiffskauf::Gekauft:
        planeten.geldZeigen();
        break;
    // Too little money still goes on to einheitenZeigen(), because the attempt has already run
    // platzAmOrt(), which refreshes the icon map. Only the case without room returns early.
    case boersenregeln::Schiffskauf::ZuWenigGeld:
        break;
    }
    planeten.einheitenZeigen();
}

void Boerse::Label3_Click()
{
    // The planet screen watches this window and takes over again when it goes.
    hide();
}
