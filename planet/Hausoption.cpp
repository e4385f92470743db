/*
 * Builds a fixed window with two groups of four choices and writes a clicked choice straight into
 * the game state of the company whose turn it is. The constructor lays the controls out from top
 * to bottom; rebuild frames what the state holds. A click goes through waehlen, which checks it,
 * moves the frame and returns the company, and the handler then stores the number. The choice
 * number 1..4 is the same in the text tables, the label arrays and the state.
 */
#include "planet/Hausoption.h"

#include "core/Spielstand.h"
#include "core/Typen.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Style.h"

#include <QLabel>

namespace {

// ---- Layout (pixels) ----
constexpr int kBreite = 600;
constexpr int kRand = 20;
constexpr int kInnen = kBreite - 2 * kRand;
constexpr int kKopfHoehe = 28;
constexpr int kErklaerungHoehe = 40;
constexpr int kOptionHoehe = 28;
constexpr int kOptionAbstand = 32;
constexpr int kGruppenAbstand = 18;
constexpr int kKnopfBreite = 150;
constexpr int kKnopfHoehe = 34;

constexpr int kOptionen = 4;

constexpr const char* kTitel = "Selvaran 2400 - Gebäudeoptionen";

// Place 0 is a blank so that the index is the choice number itself; the label arrays in the class
// have the same five places, with place 0 left null.
constexpr std::array<const char*, kOptionen + 1> kAkademie = {
    "", "Ausbildung zum Fähnrich (3 Punkte)", "Ausbildung zum Leutnant (4 Punkte)",
    "Ausbildung zum Commander (6 Punkte)", "Ausbildung zum Captain (10 Punkte)"};
constexpr std::array<const char*, kOptionen + 1> kLabor = {
    "", "Forschen nach Rumpftypen und Antriebtypen (10 Punkte)", "Forschen nach Geschützen  (7 Punkte)",
    "Forschen nach Raketen, Torpedos, Bomben (8 Punkte)", "Forschung nach Panzerung und Spezialmodulen (7 Punkte)"};
constexpr const char* kAkademieErklaerung =
    "Jede Akademie erzeugt 1 Ausbildungspunkt pro Runde. Einstellungen gelten für sämtliche Akademien und alle "
    "Planeten.";
constexpr const char* kLaborErklaerung =
    "Jedes Labor erzeugt 1 Forschungspunkt pro Runde. Einstellungen gelten für sämtliche Labors und alle Planeten.";

const QColor kErklaerung(170, 180, 200);

QLabel* text(QWidget* parent, const char* inhalt, int y, int hoehe)
{
    auto* label = new QLabel(QString::fromUtf8(inhalt), parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(kRand, y, kInnen, hoehe);
    return label;
}

ui::ClickLabel* option(QWidget* parent, const char* inhalt, int y)
{
    auto* label = new ui::ClickLabel(QString::fromUtf8(inhalt), parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(kRand, y, kInnen, kOptionHoehe);
    // A frame stands for the stored choice here, so the hover effect is off.
    label->setHoverHighlight(false);
    label->setCursor(Qt::PointingHandCursor);
    label->setContentsMargins(8, 0, 8, 0);
    label->setAttribute(Qt::WA_NoMousePropagation);
    ui::setFontSize(label, 11);
    return label;
}

} // namespace

Hausoption::Hausoption(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Hausoption"));
    setWindowTitle(QString::fromUtf8(kTitel));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::kBackground);
    pal.setColor(QPalette::WindowText, ui::kText);
    pal.setColor(QPalette::ToolTipBase, QColor(250, 246, 220));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // The running top edge. One group takes 28 + 4 + 40 + 6 + 4 x 32 + 18 = 224 pixels, so the
    // button starts at 20 + 2 x 224 = 468 and the window is 468 + 34 + 20 = 522 high.
    int y = kRand;
    // The label pointers come in by reference because the group creates the controls and fills the
    // members; klick is the handler to run with the choice number.
    const auto gruppe = [&](QLabel*& kopf, const char* titel, QLabel*& erklaerung, const char* erklaerungText,
                            std::array<ui::ClickLabel*, 5>& optionen, const std::array<const char*, 5>& texte,
                            auto klick) {
        kopf = text(this, titel, y, kKopfHoehe);
        ui::setFontSize(kopf, 14, true);
        y += kKopfHoehe + 4;
        erklaerung = text(this, erklaerungText, y, kErklaerungHoehe);
        erklaerung->setWordWrap(true);
        QPalette grau = erklaerung->palette();
        grau.setColor(QPalette::WindowText, kErklaerung);
        erklaerung->setPalette(grau);
        ui::setFontSize(erklaerung, 10);
        y += kErklaerungHoehe + 6;
        for (int i = 1; i <= kOptionen; ++i) {
            ui::ClickLabel* label = option(this, texte[static_cast<std::size_t>(i)], y);
            optionen[static_cast<std::size_t>(i)] = label;
            // The handler and the number are captured by value: the click comes long after this
            // local function and its loop are gone.
            connect(label, &ui::ClickLabel::clicked, this, [this, klick, i] { (this->*klick)(i); });
            y += kOptionAbstand;
        }
        y += kGruppenAbstand;
    };
    gruppe(AkademieKopf, "Akademie", AkademieText, kAkademieErklaerung, Label1, kAkademie, &Hausoption::Label1_Click);
    gruppe(LaborKopf, "Labor", LaborText, kLaborErklaerung, Label4, kLabor, &Hausoption::Label4_Click);

    Label3 = new ui::ClickLabel(QStringLiteral("Schließen"), this);
    Label3->setGeometry(kBreite - kRand - kKnopfBreite, y, kKnopfBreite, kKnopfHoehe);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setStyleSheet(QStringLiteral("background: rgba(70, 100, 160, 90); color: %1;").arg(ui::kText.name()));
    Label3->setAttribute(Qt::WA_NoMousePropagation);
    ui::setFontSize(Label3, 12, true);
    connect(Label3, &ui::ClickLabel::clicked, this, [this] { Label3_Click(); });
    setFixedSize(kBreite, y + kKnopfHoehe + kRand);
}

// A value outside 1..4, such as the 0 for no choice, takes the frame off all four labels.
void Hausoption::rahmen(std::array<ui::ClickLabel*, 5>& gruppe, int gewaehlt)
{
    for (int i = 1; i <= kOptionen; ++i) {
        gruppe[static_cast<std::size_t>(i)]->setBorderStyle(i == gewaehlt ? 1 : 0);
    }
}

void Hausoption::rebuild()
{
    const Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    const bool firma = c >= partei::ErsteFirma && c <= partei::LetzteFirma;
    // The company number is tested before it indexes the state; for another side both groups show
    // no frame.
    rahmen(Label1, firma ? s.AkademieOption[c] : 0);
    rahmen(Label4, firma ? s.LaborOption[c] : 0);
}

int Hausoption::waehlen(std::array<ui::ClickLabel*, 5>& gruppe, int index)
{
    const int c = host_.state().AktuellerSpieler;
    if (index < 1 || index > kOptionen || c < partei::ErsteFirma || c > partei::LetzteFirma) {
        return 0;
    }
    rahmen(gruppe, index);
    return c;
}

void Hausoption::Label1_Click(int index)
{
    // A refused click returns 0 and skips the store; otherwise the index is 1..4 and fits the
    // byte.
    if (const int c = waehlen(Label1, index)) {
        host_.state().AkademieOption[c] = static_cast<std::uint8_t>(index);
    }
}

void Hausoption::Label4_Click(int index)
{
    if (const int c = waehlen(Label4, index)) {
        host_.state().LaborOption[c] = static_cast<std::uint8_t>(index);
    }
}

// Hiding is what the planet screen waits for: its event filter sees the Hide event, enables that
// screen and presents it again.
void Hausoption::Label3_Click()
{
    // The planet screen takes over again when this window goes; the window stays for the next time.
    hide();
}
