/*
 * Builds the planet screen and ties its controls to the game state of the company whose turn it
 * is. rebuild fills the screen from the state, or hands over to the system map when the company's
 * view is no planet. Clicks on unit icons change the marks in Auswahl; AuswahlAuswerten turns
 * these into totals, from which the cargo bar, the texts and the order buttons follow. Cargo moves
 * through the bar's change handler, one batch per event, with ScrollSperre telling the code's own
 * changes from the player's. Windows opened through ueberlagern leave this screen disabled until
 * they hide.
 */
#include "planet/Planeten.h"

#include "app/Einstellungen.h"
#include "battle/War.h"
#include "core/Flotten.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "planet/Bauen.h"
#include "planet/Fracht.h"
#include "planet/Planetenregeln.h"
#include "start/Zugwechsel.h"
#include "system/Boerse.h"
#include "system/Markt.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// ---- Layout of the screen (pixels); the window fits a 1024 x 768 desktop with its frame ----
constexpr int kBreite = 1000;
constexpr int kHoehe = 730;
constexpr int kRand = 16;
constexpr int kLinksBreite = 620;
constexpr int kRechtsX = 652;
constexpr int kRechtsBreite = 332;
constexpr int kBandY = 56;
constexpr int kBandHoehe = 230;
constexpr int kGebaeudeY = 296;
constexpr int kGebaeudeGroesse = 80;
constexpr int kGebaeudeAbstand = 104;
constexpr int kEinheitenKopfY = 384;
constexpr int kSymbolY = 414;
constexpr int kSymbolGroesse = 54;
constexpr int kSymbolAbstand = 4;
// Ten icons with their gaps take 10 x 54 + 9 x 4 = 576 pixels, inside the left column of 620; the
// 30 icons make three rows, a number the place of Label8 counts on.
constexpr int kSymboleProReihe = 10;
constexpr int kSymbolBild = 48;
constexpr int kMenueX = 804;
constexpr int kMenueBreite = 172;
constexpr int kMenueHoehe = 36;
constexpr int kMenueAbstand = 42;
constexpr int kKnopfBreite = 160;
constexpr int kKnopfHoehe = 52;
constexpr int kPanelY = 386;
constexpr int kNamenBreite = 360;
constexpr int kNamenSchrift = 16;
constexpr int kKleinsteNamenSchrift = 11;
constexpr int kPanelHoehe = 180;

// The goods of the cargo panel, list position 0..5 = good 1..6.
constexpr int kWarenZeilen = grenzen::Waren;

// The place of a caption is the index Label4_Click gets, so the four constants below have to keep
// the same order.
constexpr std::array<const char*, 4> kMenue = {"Börse", "Auktion", "Bank", "Info & Option"};
constexpr int kBoerse = 0;
constexpr int kAuktion = 1;
constexpr int kBank = 2;
constexpr int kInfo = 3;

// The background music, a file beside the program.
constexpr const char* kHintergrundmusik = "Marimba.mid";


QString geld(std::int32_t betrag) { return ui::qs("Geldmittel" + zahlen::Str(static_cast<long long>(betrag))); }

QString zeile(const char* text, long long zahl) { return ui::qs(text + zahlen::Str(zahl)); }

// The company's name in the header: in the header's own type when it fits, else in a smaller one, so
// that every name the start dialog takes shows whole; a longer one from a saved game is shortened.
void namenEinpassen(QLabel* label, const QString& name)
{
    QFont f = label->font();
    // The size is set afresh from 16 downwards, so a small type left by a longer name before does
    // not carry over. At 11 the search ends whether the name fits or not, and the elision below
    // shortens what is still too wide.
    for (int punkte = kNamenSchrift; punkte >= kKleinsteNamenSchrift; --punkte) {
        f.setPointSize(punkte);
        if (QFontMetrics(f).horizontalAdvance(name) <= label->width() || punkte == kKleinsteNamenSchrift) {
            break;
        }
    }
    label->setFont(f);
    label->setText(QFontMetrics(f).elidedText(name, Qt::ElideRight, label->width()));
}

// The unit info line: a long unit name is shortened so that the pilot and the destination behind it
// stay readable.
QString infoZeile(const QLabel* label, const std::string& name, const std::string& info)
{
    const QFontMetrics fm(label->font());
    // Cutting the name off the front works only when the line really begins with it; otherwise the
    // whole line is shortened at its end.
    if (info.compare(0, name.size(), name) != 0) {
        return fm.elidedText(ui::qs(info), Qt::ElideRight, label->width());
    }
    const QString rest = ui::qs(info.substr(name.size()));
    // The name gets what the rest leaves: on a label of 620 pixels a rest of 200 leaves 420. A
    // rest wider than the label would give a negative width, hence the floor of 0.
    const int platz = std::max(0, label->width() - fm.horizontalAdvance(rest));
    return fm.elidedText(ui::qs(name), Qt::ElideRight, platz) + rest;
}

// Mouse moves over a control stay with it, so that the screen behind only sees moves over its bare
// parts (its own handler switches the highlights off).
void eigeneMaus(QWidget* w) { w->setAttribute(Qt::WA_NoMousePropagation); }

} // namespace

// The controls have to exist before erstesLaden, which sets the row of Combo1. Nothing of a game
// is shown yet; that waits for rebuild.
Planeten::Planeten(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Planeten"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
    aufbauen();
    einheitenpflegeVerbinden();
    erstesLaden();
}

// ---------------------------------------------------------------------------------------------------
// The controls

void Planeten::bildlabel(ui::ClickLabel* label, const QString& bild, const QString& text)
{
    // The picture is fitted to the label's present size less 4 pixels in width and height, so a
    // caller sets the geometry first. Without a picture the text stands in; with one it still
    // serves as the tooltip.
    QPixmap pixmap = host_.pictures().get(bild, label->size() - QSize(4, 4));
    if (pixmap.isNull()) {
        label->setText(text);
    } else {
        label->setPixmap(pixmap);
    }
    label->setToolTip(text);
    label->setAlignment(Qt::AlignCenter);
}

// Creates the controls at fixed places. The order matters: among siblings Qt paints a later one
// above an earlier one, so the labels on the planet band follow Image2, and List2, which opens
// over the panels, comes last.
void Planeten::aufbauen()
{
    setFixedSize(kBreite, kHoehe);
    // Without tracking, Qt reports moves only while a button is held, and Form_MouseMove would not
    // run when the mouse just crosses the screen.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::kBackground);
    pal.setColor(QPalette::WindowText, ui::kText);
    pal.setColor(QPalette::Text, ui::kText);
    pal.setColor(QPalette::Base, QColor(24, 30, 46));
    pal.setColor(QPalette::AlternateBase, QColor(30, 38, 58));
    pal.setColor(QPalette::Button, QColor(44, 56, 84));
    pal.setColor(QPalette::ButtonText, ui::kText);
    pal.setColor(QPalette::Highlight, QColor(70, 120, 200));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(250, 246, 220));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // Header: company, planet, money.
    Label12 = new QLabel(this);
    Label12->setGeometry(kRand, 8, kNamenBreite, 40);
    ui::setFontSize(Label12, kNamenSchrift, true);
    Label2 = new QLabel(this);
    Label2->setGeometry(350, 8, 300, 40);
    Label2->setAlignment(Qt::AlignCenter);
    ui::setFontSize(Label2, 18, true);
    Label13 = new QLabel(this);
    Label13->setGeometry(660, 8, kBreite - 660 - kRand, 40);
    Label13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setFontSize(Label13, 14, true);

    // The planet band: the planet's picture with the land line and the ways to the markets on it.
    Image2 = new ui::ClickLabel(this);
    // The label holds no planet picture itself: paintEvent paints it on the screen beneath and
    // takes the rectangle from this geometry.
    Image2->setGeometry(kRand, kBandY, kBreite - 2 * kRand, kBandHoehe);
    Image2->setHoverHighlight(false);
    Image2->setAlignment(Qt::AlignCenter);
    eigeneMaus(Image2);

    Label1 = new ui::ClickLabel(this);
    Label1->setGeometry(kRand + 10, kBandY + kBandHoehe - 36, 520, 28);
    Label1->setHoverHighlight(false);
    Label1->setStyleSheet(QStringLiteral("background: rgba(8, 12, 22, 190); color: rgb(228, 232, 240); padding-left: 6px;"));
    ui::setFontSize(Label1, 11);
    eigeneMaus(Label1);

    Label6 = new ui::ClickLabel(QStringLiteral("4000 m² kaufen"), this);
    Label6->setGeometry(kRand + 540, kBandY + kBandHoehe - 36, 150, 28);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setToolTip(QStringLiteral("linke Taste = kaufen , rechts = verkaufen"));
    Label6->setStyleSheet(QStringLiteral("background: rgba(8, 12, 22, 190); color: rgb(228, 232, 240);"));
    ui::setFontSize(Label6, 11, true);
    eigeneMaus(Label6);
    connect(Label6, &ui::ClickLabel::pressed, this, [this](Qt::MouseButton button) { Label6_MouseDown(button); });

    for (int i = 0; i < static_cast<int>(Label4.size()); ++i) {
        auto* label = new ui::ClickLabel(QString::fromUtf8(kMenue[static_cast<std::size_t>(i)]), this);
        label->setGeometry(kMenueX, kBandY + 8 + i * kMenueAbstand, kMenueBreite, kMenueHoehe);
        Label4[static_cast<std::size_t>(i)] = label;
        connect(label, &ui::ClickLabel::clicked, this, [this, i] { Label4_Click(i); });
    }
    Label5 = new ui::ClickLabel(QStringLiteral("Baumenü"), this);
    Label5->setGeometry(kMenueX, kBandY + 8 + 4 * kMenueAbstand, kMenueBreite, kMenueHoehe);
    connect(Label5, &ui::ClickLabel::clicked, this, [this] { Label5_Click(); });
    for (ui::ClickLabel* label : {Label4[0], Label4[1], Label4[2], Label4[3], Label5}) {
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        label->setStyleSheet(QStringLiteral("background: rgba(8, 12, 22, 200); color: rgb(228, 232, 240);"));
        ui::setFontSize(label, 12, true);
        eigeneMaus(label);
    }

    // Building slots 1..6.
    for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
        auto* slot = new ui::ClickLabel(this);
        slot->setGeometry(kRand + (k - 1) * kGebaeudeAbstand, kGebaeudeY, kGebaeudeGroesse + 16, kGebaeudeGroesse);
        slot->setHoverHighlight(false);
        slot->setAlignment(Qt::AlignCenter);
        slot->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 14); border-radius: 4px;"));
        eigeneMaus(slot);
        Image1[static_cast<std::size_t>(k)] = slot;
        connect(slot, &ui::ClickLabel::pressed, this, [this, k](Qt::MouseButton button) { Image1_MouseDown(k, button); });
    }

    // The units here.
    Label7 = new QLabel(QStringLiteral("Auf diesem Planeten stationierte Einheiten"), this);
    Label7->setGeometry(kRand, kEinheitenKopfY, 420, 26);
    ui::setFontSize(Label7, 11, true);
    Command2 = new QPushButton(QStringLiteral("Alle Schiffe"), this);
    Command2->setGeometry(kRand + kLinksBreite - 120, kEinheitenKopfY - 2, 120, 28);
    eigeneMaus(Command2);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        auto* symbol = new ui::ClickLabel(this);
        // Icon 14, for example, has row 13 / 10 = 1 and column 13 % 10 = 3, which gives x = 16 + 3
        // x 58 = 190 and y = 414 + 58 = 472.
        const int reihe = (k - 1) / kSymboleProReihe;
        const int spalte = (k - 1) % kSymboleProReihe;
        symbol->setGeometry(kRand + spalte * (kSymbolGroesse + kSymbolAbstand),
                            kSymbolY + reihe * (kSymbolGroesse + kSymbolAbstand), kSymbolGroesse, kSymbolGroesse);
        symbol->setHoverHighlight(false);
        symbol->setAlignment(Qt::AlignCenter);
        eigeneMaus(symbol);
        Image3[static_cast<std::size_t>(k)] = symbol;
        connect(symbol, &ui::ClickLabel::clicked, this, [this, k] { Image3_Click(k); });
        connect(symbol, &ui::ClickLabel::doubleClicked, this, [this, k] { Image3_DblClick(k); });
        connect(symbol, &ui::ClickLabel::hovered, this, [this, k] { Image3_MouseMove(k); });
        // Moves are taken as well as the entry, so the info line comes back at the next move after
        // a rebuild has emptied it under the mouse.
        connect(symbol, &ui::ClickLabel::moved, this, [this, k] { Image3_MouseMove(k); });
    }
    Label8 = new QLabel(this);
    Label8->setGeometry(kRand, kSymbolY + 3 * (kSymbolGroesse + kSymbolAbstand) + 2, kLinksBreite, 24);
    ui::setFontSize(Label8, 11, true);

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(kRand, 618, kLinksBreite, kHoehe - 618 - 8);
    Text1->setReadOnly(true);
    ui::setFontSize(Text1, 10);
    eigeneMaus(Text1);

    // Right column: into space and the battle view.
    Label14 = new ui::ClickLabel(this);
    Label14->setGeometry(kRechtsX, kGebaeudeY, kKnopfBreite, kKnopfHoehe);
    Label14->setCursor(Qt::PointingHandCursor);
    eigeneMaus(Label14);
    bildlabel(Label14, QStringLiteral("knopf_weltraum"), QStringLiteral("In den Weltraum"));
    connect(Label14, &ui::ClickLabel::clicked, this, [this] { Label14_Click(); });

    Label10 = new ui::ClickLabel(QStringLiteral("Taktische Karte"), this);
    Label10->setGeometry(kRechtsX + kRechtsBreite - kKnopfBreite, kGebaeudeY, kKnopfBreite, kKnopfHoehe);
    Label10->setAlignment(Qt::AlignCenter);
    Label10->setCursor(Qt::PointingHandCursor);
    Label10->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 16); color: rgb(228, 232, 240);"));
    ui::setFontSize(Label10, 12, true);
    eigeneMaus(Label10);
    connect(Label10, &ui::ClickLabel::clicked, this, [this] { Label10_Click(); });

    // The panel switch and the two panels in one place.
    Command6 = new QPushButton(QStringLiteral("Fracht"), this);
    Command6->setGeometry(kRechtsX, kPanelY - 30, 110, 26);
    Command6->setToolTip(QStringLiteral("Fenster umschalten"));
    eigeneMaus(Command6);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    Picture1 = new QFrame(this);
    Picture1->setGeometry(kRechtsX, kPanelY, kRechtsBreite, kPanelHoehe);
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAutoFillBackground(true);
    eigeneMaus(Picture1);
    Combo1 = new QComboBox(Picture1);
    Combo1->setGeometry(8, 8, 200, 26);
    Combo1->setToolTip(QStringLiteral("Produktart"));
    for (int g = 1; g <= kWarenZeilen; ++g) {
        Combo1->addItem(QString::fromUtf8(ware::Namen[static_cast<std::size_t>(g)].data(),
                                          static_cast<qsizetype>(ware::Namen[static_cast<std::size_t>(g)].size())));
    }
    // Connected after the rows are in: the first row added makes Qt select it and report a change,
    // and Combo1_Click would then reach for labels and a scroll bar not yet created.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    Image4 = new ui::ClickLabel(Picture1);
    Image4->setGeometry(kRechtsBreite - 8 - 56, 6, 56, 56);
    Image4->setHoverHighlight(false);
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setCursor(Qt::PointingHandCursor);
    connect(Image4, &ui::ClickLabel::clicked, this, [this] { Image4_Click(); });
    Label15 = new QLabel(Picture1);
    Label15->setGeometry(8, 40, 250, 20);
    Label16 = new QLabel(Picture1);
    Label16->setGeometry(8, 62, 250, 20);
    Label17 = new QLabel(Picture1);
    Label17->setGeometry(8, 84, 250, 20);
    HScroll1 = new QScrollBar(Qt::Horizontal, Picture1);
    HScroll1->setGeometry(8, 112, kRechtsBreite - 16, 22);
    HScroll1->setRange(0, 0);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    const std::array<const char*, 2> ladetexte = {"Aus- laden", "Ein- laden"};
    // Place 0 unloads and place 1 loads; Command3_Click reads the direction from this index.
    for (int i = 0; i < 2; ++i) {
        const int x = i == 0 ? 8 : kRechtsBreite / 2 + 8;
        auto* text = new QLabel(QString::fromUtf8(ladetexte[static_cast<std::size_t>(i)]), Picture1);
        text->setGeometry(x, 140, 64, 34);
        text->setWordWrap(true);
        Label18[static_cast<std::size_t>(i)] = text;
        auto* knopf = new QPushButton(QStringLiteral("all"), Picture1);
        knopf->setGeometry(x + 70, 144, 60, 26);
        Command3[static_cast<std::size_t>(i)] = knopf;
        connect(knopf, &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }

    Picture2 = new QFrame(this);
    Picture2->setGeometry(kRechtsX, kPanelY, kRechtsBreite, kPanelHoehe);
    Picture2->setFrameShape(QFrame::StyledPanel);
    Picture2->setAutoFillBackground(true);
    eigeneMaus(Picture2);
    List1 = new ui::ClickList(Picture2);
    List1->setGeometry(8, 8, kRechtsBreite - 16, kPanelHoehe - 50);
    Command4 = new QPushButton(QStringLiteral("Zuweisen"), Picture2);
    Command4->setGeometry(8, kPanelHoehe - 36, 110, 28);
    Picture2->hide();

    // The selection's speed, travel orders and scrapping.
    Label19 = new QLabel(this);
    Label19->setGeometry(kRechtsX, kPanelY + kPanelHoehe + 6, kRechtsBreite, 22);
    const int knopfY = kPanelY + kPanelHoehe + 32;
    Label9 = new ui::ClickLabel(this);
    Label9->setGeometry(kRechtsX, knopfY, kKnopfBreite, 48);
    Label9->setCursor(Qt::PointingHandCursor);
    eigeneMaus(Label9);
    bildlabel(Label9, QStringLiteral("knopf_verlegen_planet"), QStringLiteral("Schiffe verlegen"));
    connect(Label9, &ui::ClickLabel::clicked, this, [this] { Label9_Click(); });
    Image5 = new ui::ClickLabel(this);
    Image5->setGeometry(kRechtsX + kRechtsBreite - kKnopfBreite, knopfY, kKnopfBreite, 48);
    Image5->setCursor(Qt::PointingHandCursor);
    eigeneMaus(Image5);
    bildlabel(Image5, QStringLiteral("knopf_verschrotten"), QStringLiteral("Einheiten verschrotten"));
    Check1 = new QCheckBox(QStringLiteral("Geschw. nicht anpassen"), this);
    Check1->setGeometry(kRechtsX, knopfY + 54, kRechtsBreite, 22);
    Check1->setToolTip(QStringLiteral("Jedes Schiff fliegt mit max. Geschw."));
    Check1->setChecked(host_.einstellungen().GeschwNichtAnpassen);
    eigeneMaus(Check1);
    // clicked, unlike toggled, is not sent for setChecked, so rebuild can refresh the box without
    // writing the setting back.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });

    Command1 = new QPushButton(QStringLiteral("TURN"), this);
    Command1->setGeometry(kRechtsX, kHoehe - 8 - 48, kRechtsBreite, 48);
    Command1->setToolTip(QStringLiteral("Runde beenden"));
    ui::setFontSize(Command1, 16, true);
    eigeneMaus(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    host_.zugwechsel().knopfSichern(*Command1);

    // The destination list opens straight above the travel button, over the panel.
    List2 = new ui::ClickList(this);
    // Row p - 1 is planet p; the system view goes behind the planets, where it does not shift
    // their rows.
    for (int p = 1; p <= grenzen::Planeten; ++p) {
        List2->addItem(ui::qs(planetName(p)));
    }
    List2->addItem(QStringLiteral("Systemansicht...!"));
    List2->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid rgb(120, 160, 220); background: rgb(24, 30, 46);"
                                        " color: rgb(228, 232, 240); } QListWidget::item { padding: 3px 6px; }"
                                        " QListWidget::item:selected { background: rgb(70, 120, 200); }"));
    ui::setFontSize(List2, 11);
    // The style sheet's padding counts into the row height, so the style has to be applied before
    // the first row is measured. The list is made tall enough for all its rows, which is why it
    // can do without a scroll bar.
    List2->ensurePolished();
    const int listenHoehe = List2->count() * List2->sizeHintForRow(0) + 2 * List2->frameWidth();
    List2->setGeometry(kRechtsX, knopfY - listenHoehe, kKnopfBreite + 40, listenHoehe);
    List2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    eigeneMaus(List2);
    List2->hide();
    // The filter notices the closing of the list however it comes about, by a dropped selection or
    // by the mouse on the bare screen.
    List2->installEventFilter(this);
    // A row is chosen by the player's click, drag or key; the list has no double-click of its own, so
    // Enter chooses the highlighted row. The row the list opens with is set by code and chooses nothing.
    connect(List2, &ui::ClickList::entryClicked, this, [this] { List2_Click(); });
    connect(List2, &ui::ClickList::entryDoubleClicked, this, [this] { List2_Click(); });

    for (QWidget* w : {static_cast<QWidget*>(Label15), static_cast<QWidget*>(Label16), static_cast<QWidget*>(Label17),
                       static_cast<QWidget*>(Label19), static_cast<QWidget*>(Combo1)}) {
        ui::setFontSize(w, 10);
    }
    Label9->hide();
    Image5->hide();
    Label16->hide();
    Label17->hide();
    Label19->hide();
    Label7->hide();
    Command2->hide();
}

// ---------------------------------------------------------------------------------------------------
// First load and build-up

void Planeten::erstesLaden()
{
    // The one seeding of the random source in the program.
    host_.random().seedFromClock();
    // Under this lock HScroll1_Change returns at once, so setting the controls up is not taken for
    // a player moving cargo.
    ScrollSperre = true;
    Combo1->setCurrentIndex(0);
    ScrollSperre = false;
    // The background music starts with the first load whatever the music option says.
    ui::MediaDevice& musik = host_.platform().music(ui::kMusikHintergrund);
    musik.command("close");
    musik.setFileName(kHintergrundmusik);
    musik.command("open");
    musik.command("play");
}

// Does its work once per new game: a flag in the state asks for it and is cleared at the end, so
// later rebuilds leave the game alone. The general set-up runs before the fleets are made, and
// both are handed the same random source, so their order belongs to the result.
void Planeten::neuesSpielStarten()
{
    Spielstand& s = host_.state();
    if (!s.NeuesSpielAusstehend) {
        return;
    }
    planetenregeln::neuesSpielEinrichten(s, host_.random());
    FlottenErzeugen(s, host_.random());
    s.NeuesSpielAusstehend = false;
}

void Planeten::musikFortsetzen() { HintergrundmusikFortsetzen(host_); }

// Fills the whole screen from the state. A pending new game is set up first, because the company
// and its view are read from the state right after. The steps then build on each other: the planet
// number, the icons with their slots, the totals of the marked units, and last the good with its
// cargo bar.
void Planeten::rebuild()
{
    neuesSpielStarten();
    musikFortsetzen();
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    if (c < partei::ErsteFirma || c > partei::LetzteFirma) {
        return;
    }
    // The info line belongs to a unit under the mouse, which a rebuild has not seen yet.
    Label8->clear();
    const int p = planetNummer(s.Ansicht[c]);
    // 0 means that the view names no planet. The handover is just noted here; presented carries it
    // out, and planet_ keeps its last value.
    kartenUebergabe_ = p == 0;
    if (kartenUebergabe_) {
        // The system map takes over; this screen keeps its old content.
        return;
    }
    planet_ = p;
    // paintEvent picks the picture by planet_, so a new number needs a repaint.
    update();

    Picture1->show();
    Picture2->hide();
    Command6->setText(QStringLiteral("Fracht"));
    Check1->setChecked(host_.einstellungen().GeschwNichtAnpassen);

    namenEinpassen(Label12, ui::qs(s.FirmenName[c]));
    Label2->setText(ui::qs(s.Ansicht[c]));
    landZeigen();
    geldZeigen();

    GesamtFrachtraum = 0;
    lagerZeigen();

    gebaeudeZeigen();

    // Has to run before the marks are asked below: it refills the icon slots and takes the marks
    // off icons that show no unit.
    einheitenZeigen();

    List1->clear();
    List1->addItem(QString::fromUtf8(pilotenrang::Raenge[pilotenrang::Rekrut].name.data()));
    // A free place goes in as an empty row, so the row number stays the pool place and row 0 the
    // recruit, as pilotZuweisen counts them.
    for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
        List1->addItem(ui::qs(s.PilotPool[c][p][k]));
    }

    s.SchiffeGewaehlt = Auswahl.irgendeine();
    summenUebernehmen();
    auswahlAnzeigen(s.SchiffeGewaehlt, s.GesamtSpeed);
    if (!s.SchiffeGewaehlt) {
        s.VorigeAnsicht[c] = s.Ansicht[c];
    }

    int zeile = s.GewaehlteWare[c];
    // A stored row outside 0..5 falls back to the first good.
    if (zeile < 0 || zeile >= kWarenZeilen) {
        zeile = 0;
    }
    ScrollSperre = true;
    {
        // With the signal blocked, Combo1_Click runs once, through the direct call. Leaving it to
        // the signal would not do, since Qt sends none when the row stays the same.
        const QSignalBlocker sperre(Combo1);
        Combo1->setCurrentIndex(zeile);
    }
    Combo1_Click();
    ScrollSperre = false;
    symboleZeichnen();
}

// symboleBelegen assigns slots to the icons and returns how many are in use, counted from icon 1
// without gaps; the rest are emptied. A unit type without a picture shows its number.
void Planeten::einheitenZeigen()
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    ui::Pictures& bilder = host_.pictures();
    const int anzahl = planetenregeln::symboleBelegen(s, c);
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        ui::ClickLabel* symbol = Image3[static_cast<std::size_t>(k)];
        if (k <= anzahl) {
            const int typ = s.SchiffTyp[c][s.SlotSchiff[k]];
            const QPixmap bild = bilder.unit(typ, {kSymbolBild, kSymbolBild});
            if (bild.isNull()) {
                symbol->setText(QString::number(typ));
            } else {
                symbol->setPixmap(bild);
            }
        } else {
            symbol->clear();
            // A mark never stays on an icon that shows no unit.
            Auswahl.setzen(k, false);
        }
    }

    Label7->setVisible(anzahl > 0);
    Command2->setVisible(anzahl > 0);
}

// Second half of the handover noted by rebuild. The flag is cleared first, so the next call does
// not hand over again.
void Planeten::presented()
{
    if (kartenUebergabe_) {
        kartenUebergabe_ = false;
        // What this screen shows belongs to another view: it waits disabled until the map hands back.
        setEnabled(false);
        host_.sol().present();
    }
}

// Closing this window quits the whole program through the platform, whereas closing a window
// opened over it leads back here.
bool Planeten::frameCloseRequested()
{
    host_.platform().quit();
    return true;
}

void Planeten::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Before the first planet has been built up there is no picture to paint.
    if (planet_ == 0) {
        return;
    }
    QPainter painter(this);
    const QRect band = Image2->geometry();
    const QPixmap bild = host_.pictures().get(QStringLiteral("planet_%1").arg(planet_));
    if (bild.isNull()) {
        painter.fillRect(band, QColor(30, 40, 70));
        return;
    }
    // The planet's picture covers the band, cut to its middle.
    const QPixmap skaliert = bild.scaled(band.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Scaling fits one side and lets the other stick out. A picture of 1000 x 500 for the band of
    // 968 x 230 becomes 968 x 484, and the cut starts at x = 0, y = (484 - 230) / 2 = 127.
    const QRect quelle((skaliert.width() - band.width()) / 2, (skaliert.height() - band.height()) / 2, band.width(),
                       band.height());
    painter.drawPixmap(band, skaliert, quelle);
}

// ---------------------------------------------------------------------------------------------------
// Selection

void Planeten::symboleZeichnen()
{
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        ui::ClickLabel* symbol = Image3[static_cast<std::size_t>(k)];
        const bool gewaehlt = Auswahl.gewaehlt(k);
        symbol->setBorderStyle(Auswahl.rahmen(k));
        symbol->setStyleSheet(gewaehlt ? QStringLiteral("background: rgba(90, 160, 255, 90); color: white;")
                                       : QStringLiteral("background: rgba(255, 255, 255, 14);"));
    }
}

// Clears the marks and hides the controls that act on them. SchiffeGewaehlt in the state and the
// totals held here stay as they are; AuswahlVerwerfen resets those as well.
void Planeten::AuswahlAufheben()
{
    Auswahl.aufheben();
    symboleZeichnen();
    Label9->hide();
    Image5->hide();
    List2->hide();
}

void Planeten::AuswahlVerwerfen()
{
    AuswahlAufheben();
    host_.state().SchiffeGewaehlt = false;
    WareAnBord = 0;
    LadungGesamt = 0;
    GesamtFrachtraum = 0;
    Label16->hide();
    Label17->hide();
    Label19->hide();
}

void Planeten::spielGeladen()
{
    // The window opened over this screen belonged to the game before: its going hands nothing back.
    if (ueberlagert_ != nullptr) {
        ueberlagert_->removeEventFilter(this);
        ueberlagert_ = nullptr;
    }
    AuswahlVerwerfen();
    meldungenLeeren();
    einheitenInfoLeeren();
    const Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    if (c >= partei::ErsteFirma && c <= partei::LetzteFirma) {
        namenEinpassen(Label12, ui::qs(s.FirmenName[c]));
        geldZeigen();
    }
    // The planet's name stays empty until a rebuild writes the view of the loaded game.
    Label2->clear();
}

// List position 0..5 becomes good 1..6. Position -1, Qt's value for no row, is raised to 0 and
// gives good 1, so the result can index the goods without a further test.
int Planeten::gewaehlteWare() const { return std::clamp(Combo1->currentIndex(), 0, kWarenZeilen - 1) + 1; }

// Refreshes the three totals held here from the marks and leaves the state untouched, unlike
// AuswahlAuswerten, which also stores the selection flag and the speed.
void Planeten::summenUebernehmen()
{
    const Spielstand& s = host_.state();
    const fracht::Auswahlsummen summen =
        fracht::auswahlSummen(s, Auswahl, s.AktuellerSpieler, gewaehlteWare());
    GesamtFrachtraum = summen.GesamtFrachtraum;
    WareAnBord = summen.WareAnBord;
    LadungGesamt = summen.LadungGesamt;
}

// Reads the room and the good aboard from the members, so the totals have to be refreshed before
// the call.
void Planeten::auswahlAnzeigen(bool gewaehlt, int gesamtSpeed)
{
    // Units with speed 0 can still be loaded and scrapped, so those controls depend on the
    // selection alone, while the travel button needs the speed as well.
    const bool reisefaehig = gewaehlt && gesamtSpeed != 0;
    Image5->setVisible(gewaehlt);
    Label16->setVisible(gewaehlt);
    Label17->setVisible(gewaehlt);
    Label9->setVisible(reisefaehig);
    Label19->setVisible(reisefaehig);
    if (!reisefaehig) {
        List2->hide();
    }
    if (gewaehlt) {
        Label17->setText(ui::qs("Freier Frachtraum: " + zahlen::Str(static_cast<long long>(GesamtFrachtraum - LadungGesamt)) +
                                "/" + zahlen::Str(static_cast<long long>(GesamtFrachtraum))));
        Label19->setText(zeile("Gesamt-Speed dieser Schiffe: ", gesamtSpeed));
    }
    Label16->setText(zeile("Auf gewählten Schiffen: ", WareAnBord));
}

// Brings state, members and controls in line with the marks. The members have to be set before the
// bar and the texts, which read them and not the local totals.
void Planeten::AuswahlAuswerten()
{
    Spielstand& s = host_.state();
    const fracht::Auswahlsummen summen = fracht::auswahlSummen(s, Auswahl, s.AktuellerSpieler, gewaehlteWare());
    s.SchiffeGewaehlt = summen.SchiffeGewaehlt;
    s.GesamtSpeed = static_cast<std::uint8_t>(summen.GesamtSpeed);
    GesamtFrachtraum = summen.GesamtFrachtraum;
    WareAnBord = summen.WareAnBord;
    LadungGesamt = summen.LadungGesamt;
    LadeleisteEinrichten();
    auswahlAnzeigen(summen.SchiffeGewaehlt, summen.GesamtSpeed);
    symboleZeichnen();
}

void Planeten::Image3_Click(int index)
{
    if (fracht::symbolSlot(host_.state(), index) == 0) {
        return;
    }
    Auswahl.umschalten(index);
    AuswahlAuswerten();
}

void Planeten::Command2_Click()
{
    const Spielstand& s = host_.state();
    planetenregeln::alleSchiffe(s, Auswahl, s.AktuellerSpieler);
    AuswahlAuswerten();
}

void Planeten::Image3_DblClick(int index)
{
    const Spielstand& s = host_.state();
    const int slot = fracht::symbolSlot(s, index);
    if (slot == 0) {
        return;
    }
    host_.platform().informationBox(fracht::frachtbericht(s, s.AktuellerSpieler, slot));
}

void Planeten::Image3_MouseMove(int index)
{
    Spielstand& s = host_.state();
    const int slot = fracht::symbolSlot(s, index);
    if (slot == 0) {
        Label8->clear();
        return;
    }
    const int c = s.AktuellerSpieler;
    const planetenregeln::Farbe farbe = planetenregeln::schadensfarbe(s.Schaden[c][slot]);
    QPalette pal = Label8->palette();
    pal.setColor(QPalette::WindowText, QColor(farbe.rot, farbe.gruen, farbe.blau));
    Label8->setPalette(pal);
    Label8->setText(infoZeile(Label8, s.SchiffName[c][slot], planetenregeln::einheitenInfo(s, c, slot)));
}

// ---------------------------------------------------------------------------------------------------
// Cargo

void Planeten::lagerZeigen()
{
    const Spielstand& s = host_.state();
    if (planet_ == 0) {
        return;
    }
    Label15->setText(zeile("Auf diesem Planeten: ", s.Lager[s.AktuellerSpieler][planet_][gewaehlteWare()]));
}

void Planeten::geldZeigen()
{
    const Spielstand& s = host_.state();
    Label13->setText(geld(s.Geldmittel[s.AktuellerSpieler]));
}

void Planeten::LadeleisteEinrichten()
{
    const Spielstand& s = host_.state();
    fracht::Auswahlsummen summen;
    summen.GesamtFrachtraum = GesamtFrachtraum;
    summen.WareAnBord = WareAnBord;
    summen.LadungGesamt = LadungGesamt;
    const std::int32_t lager = planet_ == 0 ? 0 : s.Lager[s.AktuellerSpieler][planet_][gewaehlteWare()];
    const fracht::Ladeleiste leiste = fracht::ladeleiste(summen, lager);
    // The former value of the lock is put back, not false: rebuild gets here with the lock already
    // set and lifts it itself.
    const bool vorher = ScrollSperre;
    ScrollSperre = true;
    // The range is set before the position, because Qt cuts a value to the range in force: with an
    // old end of 2, a new position of 4 would stop at 2.
    HScroll1->setMaximum(std::max(leiste.maximum, leiste.wert));
    HScroll1->setValue(leiste.wert);
    HScroll1->setMaximum(leiste.maximum);
    // HScroll1_Change compares the next position with this one to tell loading from unloading.
    leisteVorher_ = HScroll1->value();
    ScrollSperre = vorher;
}

// Runs for a new row and is also called directly where the row is set with the signal blocked. The
// totals are taken anew because WareAnBord counts the chosen good, and the bar follows them.
void Planeten::Combo1_Click()
{
    Spielstand& s = host_.state();
    const int g = gewaehlteWare();
    Image4->setPixmap(host_.pictures().get(QStringLiteral("ware_%1").arg(g), {48, 48}));
    Image4->setToolTip(QString::fromUtf8(ware::Namen[static_cast<std::size_t>(g)].data()));
    // The state keeps the list position 0..5, not the good's number 1..6.
    s.GewaehlteWare[s.AktuellerSpieler] = static_cast<std::uint8_t>(g - 1);
    lagerZeigen();
    summenUebernehmen();
    Label16->setText(zeile("Auf gewählten Schiffen: ", WareAnBord));
    LadeleisteEinrichten();
}

void Planeten::Image4_Click()
{
    // After the last row, (5 + 1) % 6 = 0 starts again with the first good.
    const int zeile = (Combo1->currentIndex() + 1) % kWarenZeilen;
    {
        const QSignalBlocker sperre(Combo1);
        Combo1->setCurrentIndex(zeile);
    }
    Combo1_Click();
}

// A move of the bar is a request: the cargo rules move one batch or none, and the bar is then set
// back to what is aboard. Dragged from 2 to 6, it loads one batch and comes to rest at 3.
void Planeten::HScroll1_Change()
{
    if (ScrollSperre) {
        return;
    }
    const int wert = HScroll1->value();
    const int vorher = leisteVorher_;
    leisteVorher_ = wert;
    // Cleared before the transfer is tried, so Command3_Click does not read a success left over
    // from an earlier step.
    batchBewegt_ = false;
    if (planet_ == 0) {
        return;
    }
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    // One event moves one batch, however far the bar jumped; its direction is judged against the
    // bar's value before this move.
    if (wert > vorher) {
        batchBewegt_ = fracht::einladen(s, Auswahl, c, planet_, gewaehlteWare());
    } else if (wert < vorher) {
        batchBewegt_ = fracht::ausladen(s, Auswahl, c, planet_, gewaehlteWare());
    }
    // The bar goes back to the cargo aboard, also when nothing could move.
    summenUebernehmen();
    LadeleisteEinrichten();
    // The state keeps this value in one byte, so a higher position is stored as 255.
    s.LetzterScrollWert[c] = static_cast<std::uint8_t>(std::clamp(HScroll1->value(), 0, 255));
    lagerZeigen();
    Label16->setText(zeile("Auf gewählten Schiffen: ", WareAnBord));
    Label17->setText(ui::qs("Freier Frachtraum: " + zahlen::Str(static_cast<long long>(GesamtFrachtraum - LadungGesamt)) +
                            "/" + zahlen::Str(static_cast<long long>(GesamtFrachtraum))));
}

void Planeten::Command3_Click(int index)
{
    ui::Platform& platform = host_.platform();
    const bool laden = index == 1;
    // Each step moves one batch; the loop ends at the bar's end or as soon as a step moves nothing.
    while (laden ? HScroll1->value() < HScroll1->maximum() : HScroll1->value() > HScroll1->minimum()) {
        // setValue runs HScroll1_Change before it returns, so after this line the batch has been
        // moved and the bar set anew; the loop condition then reads the fresh position and range.
        HScroll1->setValue(HScroll1->value() + (laden ? 1 : -1));
        // The bar's end is rounded and looks at the selection as a whole, so it can lie beyond
        // what the single units take; without this test the loop would not end there.
        if (!batchBewegt_) {
            break;
        }
        platform.pumpPaints();
        // The program may be told to end while the paints are pumped; the controls are then left
        // alone.
        if (platform.ending()) {
            return;
        }
    }
}

void Planeten::Command6_Click()
{
    // The button shows the name of the panel now in view, not of the one a click would bring.
    if (Picture1->isVisible()) {
        Command6->setText(QStringLiteral("Piloten"));
        Picture1->hide();
        Picture2->show();
    } else {
        Command6->setText(QStringLiteral("Fracht"));
        Picture1->show();
        Picture2->hide();
    }
}

// ---------------------------------------------------------------------------------------------------
// Ways to the other screens

void Planeten::ueberlagern(ui::Screen& fenster)
{
    setEnabled(false);
    if (ueberlagert_ != nullptr) {
        // One window at a time is watched: ueberlagert_ names it, and a window no longer named
        // there is not left with a filter.
        ueberlagert_->removeEventFilter(this);
    }
    ueberlagert_ = &fenster;
    fenster.installEventFilter(this);
    fenster.present();
}

namespace {

// True while a window hides to hand on to another one; a window being destroyed is no screen any more.
bool weitergereicht(const QObject* fenster)
{
    const auto* screen = qobject_cast<const ui::Screen*>(fenster);
    return screen != nullptr && screen->handingOn();
}

} // namespace

bool Planeten::eventFilter(QObject* watched, QEvent* event)
{
    // Hiding the whole screen also sends an open list a Hide event; isHidden tells the cases
    // apart, as it is true only for a list that was hidden itself.
    if (watched == List2 && event->type() == QEvent::Hide && List2->isHidden()) {
        ziellisteGeschlossen();
    }
    // A window opened over this screen hands back to it when it goes, however it was closed.
    // A window that hides to hand on to another one (the construction screen for the designer) is not
    // closed: the hand-back waits for it to come back and close.
    if (watched == ueberlagert_ && event->type() == QEvent::Hide && !event->spontaneous() &&
        !weitergereicht(watched)) {
        watched->removeEventFilter(this);
        ueberlagert_ = nullptr;
        if (!isEnabled()) {
            setEnabled(true);
            present();
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

void Planeten::Label10_Click() { host_.war().present(); }

void Planeten::Label14_Click()
{
    Spielstand& s = host_.state();
    Auswahl.aufheben();
    symboleZeichnen();
    // The map opens for travel, not for a destination order.
    s.SchiffeGewaehlt = false;
    s.VorigeAnsicht[s.AktuellerSpieler].clear();
    setEnabled(false);
    host_.sol().present();
}

void Planeten::Label4_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(Label4.size())) {
        return;
    }
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    switch (index) {
    case kBoerse:
        s.VorigeAnsicht[c] = s.Ansicht[c];
        AuswahlAufheben();
        ueberlagern(host_.boerse());
        break;
    case kAuktion:
        s.VorigeAnsicht[c] = s.Ansicht[c];
        // Where the visit is refused, a message takes the place of the window: the screen stays
        // enabled and the selection is kept.
        if (!planetenregeln::auktionsbesuch(s)) {
            host_.platform().informationBox(planetenregeln::auktionsAbsage(s.Gegnerlevel));
            return;
        }
        // The auction drops the selection itself once it has found room for a unit here.
        ueberlagern(host_.markt());
        break;
    case kBank:
    case kInfo: {
        Wahl& wahl = host_.wahl();
        // The panel is chosen before ueberlagern, which presents the window straight away.
        wahl.panelWaehlen(index == kBank ? Wahl::Panel::Bank : Wahl::Panel::Info);
        ueberlagern(wahl);
        break;
    }
    default:
        break;
    }
}

void Planeten::Label5_Click()
{
    AuswahlAufheben();
    Bauen& bauen = host_.bauen();
    bauen.panelWaehlen(Bauen::Panel::Gebaeude);
    ueberlagern(bauen);
}

void Planeten::Command1_Click() { host_.zugwechsel().RundeBeenden(zugende::Knopf::Planet); }

void Planeten::Check1_Click() { host_.einstellungen().GeschwNichtAnpassen = Check1->isChecked(); }

// Gives unit slots, not icon numbers, in icon order; a marked icon without a unit is left out, so
// the list holds no 0.
std::vector<int> Planeten::gewaehlteSlots() const
{
    std::vector<int> einheiten;
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        const int slot = fracht::symbolSlot(host_.state(), k);
        if (Auswahl.gewaehlt(k) && slot != 0) {
            einheiten.push_back(slot);
        }
    }
    return einheiten;
}

void Planeten::meldungenAnhaengen(const std::string& zeilen)
{
    if (zeilen.empty()) {
        return;
    }
    // insertPlainText writes at the cursor, which a click by the player may have moved into the
    // text, so it is put at the end first. The second move afterwards brings the newest line into
    // view.
    Text1->moveCursor(QTextCursor::End);
    Text1->insertPlainText(ui::lines(zeilen));
    Text1->moveCursor(QTextCursor::End);
    // meldungenLeeren leaves the box disabled while it is empty; the next text enables it again.
    Text1->setEnabled(true);
}

void Planeten::meldungenLeeren()
{
    Text1->clear();
    Text1->setEnabled(false);
}

void Planeten::einheitenInfoLeeren() { Label8->clear(); }

void Planeten::landzeileSetzen(const std::string& zeile) { Label1->setText(ui::qs(zeile)); }

// ---------------------------------------------------------------------------------------------------
// The bare screen under the mouse

void Planeten::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    ui::Screen::mouseMoveEvent(event);
}

void Planeten::Form_MouseMove()
{
    // The buttons take their hover frames off themselves; the bare screen empties the unit line and
    // closes the destination list.
    Label8->clear();
    // Hiding an open list sends the Hide event on which eventFilter calls ziellisteGeschlossen; a
    // list already hidden gets none, so the call can be repeated at each mouse move.
    List2->hide();
}
