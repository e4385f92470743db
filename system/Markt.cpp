#include "system/Markt.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "system/Auktionskatalog.h"
#include "system/Lieferung.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/Text.h"
#include "ui/Window.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

// ---- Layout (pixels) ----
constexpr int kBreite = 760;
constexpr int kHoehe = 566;
constexpr int kRand = 24;
constexpr int kBildGroesse = 200;
constexpr int kBildInnen = 176;
constexpr int kTextX = kRand + kBildGroesse + 20;
constexpr int kZeilenY = 352;
constexpr int kZeilenAbstand = 40;
constexpr int kZeilenHoehe = 34;
constexpr int kReiheBreite = 340;
constexpr int kHinweisX = 392;
constexpr int kEintragBreite = 220;
constexpr int kEintragY = 516;

const char* const kKeinPlatz =
    "Kapazität bereits überschritten. Hier können keine weiteren Einheiten stationiert werden.";
const char* const kOhneGebot = "Auktion beendet.";
constexpr std::array<const char*, 4> kHinweise = {"Drücken Sie '1' um zu bieten", "Drücken Sie '2' um zu bieten",
                                                  "Drücken Sie '3' um zu bieten", "Drücken Sie '4' um zu bieten"};
constexpr std::array<const char*, 2> kEintraege = {"Auktion starten", "Verlassen"};
constexpr int kStarten = 0;
constexpr int kErsteZiffer = '0';

const QColor kHellgrau(224, 224, 224);
// The rows alternate between two greys; the highest bidder's name is red.
const std::array<QColor, 2> kReihenGrau = {QColor(128, 128, 128), QColor(192, 192, 192)};
const QColor kHoechstbieterRot(255, 0, 0);

QString farbe(const QColor& c) { return c.name(QColor::HexRgb); }

} // namespace

Markt::Markt(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Markt"));
    setWindowTitle(QStringLiteral("Selvaran 2400 - Schiffsauktion"));
    Timer1.setInterval(Auktion::kTaktMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    aufbauen();
}

void Markt::aufbauen()
{
    setFixedSize(kBreite, kHoehe);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::kBackground);
    pal.setColor(QPalette::WindowText, kHellgrau);
    setPalette(pal);
    setAutoFillBackground(true);
    // The heading and the key hints are boxes in the screen's own colours.
    const QString kasten = ui::boxStyle();

    Label7 = new QLabel(QStringLiteral("Objekt"), this);
    Label7->setGeometry(kRand, 18, kBildGroesse, 28);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setStyleSheet(kasten);
    ui::setFontSize(Label7, 12, true);

    Image1 = new QLabel(this);
    Image1->setGeometry(kRand, 56, kBildGroesse, kBildGroesse);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 16); border: 1px solid rgb(70, 80, 110);"));

    Label1 = new QLabel(this);
    Label1->setGeometry(kTextX, 56, kBreite - kTextX - kRand, kBildGroesse);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: %1;").arg(farbe(kHellgrau)));
    ui::setFontSize(Label1, 12);

    Label4 = new QLabel(this);
    Label4->setGeometry(kRand, 272, kBreite - 2 * kRand, 30);
    Label4->setStyleSheet(QStringLiteral("color: %1;").arg(farbe(kHellgrau)));
    ui::setFontSize(Label4, 13, true);

    Label5 = new QLabel(this);
    Label5->setGeometry(kRand, 306, kBreite - 2 * kRand, 30);
    Label5->setStyleSheet(QStringLiteral("color: %1;").arg(farbe(kHellgrau)));
    ui::setFontSize(Label5, 13, true);

    for (int j = 0; j < 4; ++j) {
        const int y = kZeilenY + j * kZeilenAbstand;
        auto* reihe = new QLabel(this);
        reihe->setGeometry(kRand, y, kReiheBreite, kZeilenHoehe);
        reihe->setIndent(10);
        reihe->setAutoFillBackground(true);
        ui::setFontSize(reihe, 12, true);
        Label2[static_cast<std::size_t>(j)] = reihe;

        auto* taste = new ui::ClickLabel(ui::qs(kHinweise[static_cast<std::size_t>(j)]), this);
        taste->setGeometry(kHinweisX, y, kBreite - kHinweisX - kRand, kZeilenHoehe);
        taste->setAlignment(Qt::AlignCenter);
        taste->setStyleSheet(kasten);
        taste->setHoverHighlight(false);
        taste->setAttribute(Qt::WA_NoMousePropagation);
        if (j > 0) {
            // A rival's hint ends the auction when clicked.
            taste->setCursor(Qt::PointingHandCursor);
        }
        ui::setFontSize(taste, 11);
        taste->hide();
        connect(taste, &ui::ClickLabel::clicked, this, [this, j] { Label3_Click(j); });
        Label3[static_cast<std::size_t>(j)] = taste;
    }

    for (int i = 0; i < 2; ++i) {
        auto* eintrag = new ui::ClickLabel(ui::qs(kEintraege[static_cast<std::size_t>(i)]), this);
        const int x = i == kStarten ? kRand : kBreite - kRand - kEintragBreite;
        eintrag->setGeometry(x, kEintragY, kEintragBreite, kZeilenHoehe);
        eintrag->setAlignment(Qt::AlignCenter);
        eintrag->setHoverHighlight(false);
        eintrag->setCursor(Qt::PointingHandCursor);
        eintrag->setAttribute(Qt::WA_NoMousePropagation);
        eintrag->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 18); color: %1;").arg(farbe(kHellgrau)));
        ui::setFontSize(eintrag, 12, true);
        connect(eintrag, &ui::ClickLabel::clicked, this, [this, i] { Label8_Click(i); });
        connect(eintrag, &ui::ClickLabel::moved, this, [this, i] { Label8_MouseMove(i); });
        connect(eintrag, &ui::ClickLabel::hovered, this, [this, i] { Label8_MouseMove(i); });
        Label8[static_cast<std::size_t>(i)] = eintrag;
    }
}

int Markt::menschen() const { return std::clamp<int>(host_.state().Spieleranzahl, 1, partei::LetzteFirma); }

void Markt::rebuild()
{
    Spielstand& s = host_.state();
    Planeten& planeten = host_.planeten();
    Timer1.stop();
    auktion_.anhalten();
    if (!platzAmOrt(s, s.AktuellerSpieler)) {
        // Refused: this window is never shown, so the planet screen takes over again at once, with
        // its selection as it was.
        host_.platform().informationBox(kKeinPlatz);
        planeten.setEnabled(true);
        handOver();
        return;
    }
    planeten.AuswahlAufheben();
    auktion_.einrichten(host_.random());

    const Auktionsangebot& a = Auktionskatalog[static_cast<std::size_t>(auktion_.angebot())];
    Label1->setText(ui::lines(std::string(a.titel) + std::string(meldung::Zeilenende) + std::string(a.beschreibung)));
    Image1->setPixmap(host_.pictures().unit(a.klasse.SchiffTyp, {kBildInnen, kBildInnen}));
    Label4->hide();
    Label5->hide();
    for (QLabel* taste : Label3) {
        taste->hide();
    }
    Form_MouseMove();
    zeilenZeigen();
}

void Markt::presented()
{
    // The number keys bid: the window itself takes them.
    setFocus();
}

void Markt::zeilenZeigen()
{
    const Spielstand& s = host_.state();
    Label4->setText(ui::qs(auktion_.angebotszeile()));
    Label5->setText(ui::qs(auktion_.uhrzeile()));
    Label5->setVisible(auktion_.uhrzeileSichtbar());
    for (int j = 0; j < 4; ++j) {
        const int firma = j + 1;
        QLabel* reihe = Label2[static_cast<std::size_t>(j)];
        reihe->setText(ui::qs(auktion_.zeile(s, firma)));
        QPalette pal = reihe->palette();
        pal.setColor(QPalette::Window, kReihenGrau[static_cast<std::size_t>(j % 2)]);
        pal.setColor(QPalette::WindowText, auktion_.hoechstbieter() == firma ? kHoechstbieterRot : QColor(Qt::black));
        reihe->setPalette(pal);
    }
}

bool Markt::gesperrt(int index) const
{
    // While the clock runs the start is ignored, and with rivals at the screen so is leaving: one of
    // them must not end the auction for the others.
    return auktion_.laeuft() && (index == kStarten || menschen() > 1);
}

void Markt::Label8_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(Label8.size()) || gesperrt(index)) {
        return;
    }
    if (index == kStarten) {
        auktion_.starten();
        Timer1.start();
        Label4->show();
        Label8[kStarten]->setBorderStyle(0);
        for (int j = 0; j < 4; ++j) {
            Label3[static_cast<std::size_t>(j)]->setVisible(j + 1 <= menschen());
        }
        setFocus();
    } else {
        // Leaving ends the auction without a knock-down: nobody pays, nothing is delivered.
        ende();
    }
}

void Markt::Label3_Click(int index)
{
    // With rivals at the screen "Verlassen" is locked while the clock runs; a rival who does not want
    // the offer ends the auction by a click on his hint instead. Nobody pays, nothing is delivered.
    if (index < 1 || index >= static_cast<int>(Label3.size()) || !auktion_.laeuft()) {
        return;
    }
    ende();
}

void Markt::Form_KeyPress(int code)
{
    if (auktion_.menschBietet(host_.state(), code - kErsteZiffer)) {
        zeilenZeigen();
    }
}

void Markt::Timer1_Timer()
{
    Spielstand& s = host_.state();
    const Auktion::Takt takt = auktion_.takt(s, host_.random());
    zeilenZeigen();
    if (takt == Auktion::Takt::Weiter) {
        return;
    }
    // The clock stops before the message, so that no tick comes between the knock-down and the close.
    Timer1.stop();
    ui::Platform& platform = host_.platform();
    // The box leaves the offer and the clock's last call in sight.
    const QRect zeilen(Label4->mapToGlobal(QPoint(0, 0)), Label5->mapToGlobal(QPoint(Label5->width(), Label5->height())));
    if (takt == Auktion::Takt::Zuschlag) {
        platform.informationBoxBeside(auktion_.zuschlagMeldung(s), zeilen);
        if (auktion_.zuschlagErteilen(s) == Auktion::Lieferung::KeinSlot) {
            platform.informationBoxBeside(kKeinPlatz, zeilen);
        }
    } else {
        platform.informationBoxBeside(kOhneGebot, zeilen);
    }
    ende();
}

void Markt::ende()
{
    Timer1.stop();
    auktion_.anhalten();
    // The planet screen watches this window and takes over again when it goes.
    hide();
}

void Markt::Label8_MouseMove(int index)
{
    if (index < 0 || index >= static_cast<int>(Label8.size()) || gesperrt(index)) {
        return;
    }
    for (int i = 0; i < static_cast<int>(Label8.size()); ++i) {
        Label8[static_cast<std::size_t>(i)]->setBorderStyle(i == index ? 1 : 0);
    }
}

void Markt::Form_MouseMove()
{
    for (ui::ClickLabel* eintrag : Label8) {
        eintrag->setBorderStyle(0);
    }
}

void Markt::hideEvent(QHideEvent* event)
{
    // However the window goes (also by its frame), the clock stops and nothing is knocked down. A
    // minimise is no leaving: the clock goes on and the keys bid again once the window is restored.
    if (ui::goneForGood(*this, *event)) {
        Timer1.stop();
        auktion_.anhalten();
    }
    ui::Screen::hideEvent(event);
}

void Markt::keyPressEvent(QKeyEvent* event)
{
    // A held key repeats at the desktop's rate; only the press itself bids.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1) {
        Form_KeyPress(text.at(0).unicode());
        event->accept();
        return;
    }
    ui::Screen::keyPressEvent(event);
}

void Markt::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    ui::Screen::mouseMoveEvent(event);
}
