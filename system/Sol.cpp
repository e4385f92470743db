#include "system/Sol.h"

#include "app/Einstellungen.h"
#include "battle/War.h"
#include "core/Einheitenslot.h"
#include "core/Random.h"
#include "core/Reiseauftrag.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Zahlen.h"
#include "planet/Planeten.h"
#include "start/Zugwechsel.h"
#include "system/Datenblatt.h"
#include "system/Sternkarte.h"
#include "system/Wahl.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/Text.h"
#include "ui/Window.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadialGradient>
#include <QRegion>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAnzahlPlaneten = 6;
constexpr int kAnzahlOrte = 23;
constexpr int kHoechstSpeed = 10;

// The planets start every showing on one horizontal line to the right of the sun (twips).
constexpr std::array<int, 7> kStartLinks{0, 3024, 3348, 3564, 3888, 4212, 4680};
constexpr int kStartOben = 3720;
// Angular speed per planet; a tick adds kTeilerProTick-th of it to the angle.
constexpr std::array<double, 7> kGeschwindigkeit{0.0, 0.9, 0.7, 0.5, 0.3, 0.2, 0.1};
// The angle starts again from 0 once it reaches this many radians.
constexpr double kWinkelGrenze = 90.0;
constexpr int kStartwinkelBereich = 10;
// Sizes of the planet pictures in pixels: Arkturus the largest, Rimon the smallest.
constexpr std::array<int, 7> kPlanetGroesse{0, 22, 30, 24, 36, 26, 18};
// The list row of planet 1 to 6 (rows are route positions minus 1).
int zeileVon(int planet) { return PlanetPosition[planet] - 1; }

// Layout of the window in pixels.
constexpr int kBreite = 800;
constexpr int kHoehe = 600;
constexpr int kZeilenHoehe = 16;
constexpr int kListeLinks = 448;
constexpr int kListeOben = 48;
constexpr int kListeBreite = 130;
constexpr int kMarkerGroesse = Sternkarte::kMarkerGroesse;

const char* const kPrompt = "Auf Bestimmungsort doppelklicken";
const char* const kKeinSchiff = "Sie haben kein Schiff an diesem Ort";
const char* const kNieErreichtListe =
    "Mindestens eins Ihrer Schiffe muß diesen Planeten erreichen, bevor Sie sich dorthin begeben können.";
const char* const kNieErreichtPlanet =
    "Mindestens eins Ihrer Schiffe muß diesen Planeten erreichen, bevor Sie sich dorthin begeben können";

int pixel(double twips) { return static_cast<int>(std::lround(twips / Sol::kTwipsProPixel)); }

// A round shaded disc, drawn where a picture of the catalogue is still missing.
QPixmap scheibe(int groesse, QColor farbe)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient verlauf(groesse * 0.35, groesse * 0.35, groesse * 0.7);
    verlauf.setColorAt(0.0, farbe.lighter(170));
    verlauf.setColorAt(1.0, farbe.darker(220));
    painter.setBrush(verlauf);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(0, 0, groesse, groesse);
    return bild;
}

QPixmap bildOder(ui::Pictures& bilder, const QString& name, QSize groesse, QColor ersatz)
{
    QPixmap bild = bilder.get(name, groesse);
    return bild.isNull() ? scheibe(groesse.width(), ersatz) : bild;
}

QPixmap sternenhimmel()
{
    QPixmap bild(kBreite, kHoehe);
    bild.fill(QColor(6, 8, 24));
    QPainter painter(&bild);
    // A fixed pattern of stars, the same at every start.
    unsigned zustand = 12345;
    for (int i = 0; i < 260; ++i) {
        zustand = zustand * 1103515245u + 12345u;
        const int x = static_cast<int>((zustand >> 8) % kBreite);
        zustand = zustand * 1103515245u + 12345u;
        const int y = static_cast<int>((zustand >> 8) % kHoehe);
        const int hell = 120 + static_cast<int>((zustand >> 4) % 136);
        painter.setPen(QColor(hell, hell, hell));
        painter.drawPoint(x, y);
    }
    return bild;
}

// The green dot beside a reached planet or a list row with a unit, drawn once.
QPixmap markerBild()
{
    QPixmap bild(kMarkerGroesse, kMarkerGroesse);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(16, 48, 16));
    painter.setBrush(QColor(64, 224, 64));
    painter.drawEllipse(QRectF(0.5, 0.5, kMarkerGroesse - 1.0, kMarkerGroesse - 1.0));
    return bild;
}

QLabel* marker(QWidget* parent, const QPixmap& bild)
{
    auto* m = new QLabel(parent);
    m->setFixedSize(kMarkerGroesse, kMarkerGroesse);
    m->setPixmap(bild);
    m->setAttribute(Qt::WA_TransparentForMouseEvents);
    m->hide();
    return m;
}

} // namespace

Sol::Sol(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Sol"));
    setWindowTitle(QStringLiteral("Selvaran 2400 - Systemansicht"));
    baueFenster();
    Form_Load();
}

void Sol::baueFenster()
{
    setFixedSize(kBreite, kHoehe);
    setMouseTracking(true);
    ui::Pictures& bilder = host_.pictures();
    const QPixmap punkt = markerBild();

    // The sun never moves: it goes into the background, which the map then only copies from.
    QPixmap himmel(kBreite, kHoehe);
    himmel.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&himmel);
        const QPixmap hintergrund = bilder.get(QStringLiteral("hintergrund_sol"), QSize(kBreite, kHoehe));
        painter.drawPixmap(0, 0, hintergrund.isNull() ? sternenhimmel() : hintergrund);
        const int sonnePixel = kSonneGroesse / kTwipsProPixel;
        painter.drawPixmap(kSonneLinks / kTwipsProPixel, kSonneOben / kTwipsProPixel,
                           bildOder(bilder, QStringLiteral("sonne"), QSize(sonnePixel, sonnePixel), QColor(255, 190, 40)));
    }

    static const std::array<QColor, 7> ersatzFarbe{QColor(), QColor(200, 90, 40), QColor(190, 160, 90),
                                                   QColor(130, 130, 150), QColor(60, 160, 80),
                                                   QColor(200, 200, 60), QColor(150, 200, 230)};
    std::array<QPixmap, 7> planeten{};
    for (int i = 1; i <= kAnzahlPlaneten; ++i) {
        const int g = kPlanetGroesse[i];
        Planet[i] = QRect(0, 0, g, g);
        planeten[i] = bildOder(bilder, QStringLiteral("sol_planet_%1").arg(i), QSize(g, g), ersatzFarbe[i]);
    }
    Picture1 = new Sternkarte(*this, this);
    Picture1->setGeometry(0, 0, kBreite, kHoehe);
    Picture1->setBilder(himmel, planeten, punkt);

    Label1 = new QLabel(this);
    Label1->setGeometry(kListeLinks - 16, 12, kBreite - kListeLinks + 4, 26);
    Label1->setStyleSheet(QStringLiteral("color: #f0f0ff; font-weight: bold; font-size: 11pt;"));

    List1 = new ui::ClickList(this);
    List1->setGeometry(kListeLinks, kListeOben, kListeBreite, kAnzahlOrte * kZeilenHoehe + 4);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setUniformItemSizes(true);
    List1->setStyleSheet(QStringLiteral("QListWidget { background: rgba(10, 14, 40, 210); color: #e0e8ff; "
                                        "border: 1px solid #506090; } QListWidget::item { height: %1px; }")
                             .arg(kZeilenHoehe));
    // Only the player chooses a row: a click, a drag, a key that moves the selection or a typed
    // letter or digit; Enter is a double-click. A row made current by code chooses nothing.
    connect(List1, &ui::ClickList::entryClicked, this, [this] { List1_Click(); });
    connect(List1, &ui::ClickList::entryDoubleClicked, this, [this] { List1_DblClick(); });
    for (int row = 0; row < kAnzahlOrte; ++row) {
        auto* m = marker(this, punkt);
        m->move(kListeLinks - kMarkerGroesse - 6, kListeOben + 2 + row * kZeilenHoehe + (kZeilenHoehe - kMarkerGroesse) / 2);
        Shape2[row] = m;
    }

    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setGeometry(kListeLinks + kListeBreite + 10, kListeOben, kBreite - kListeLinks - kListeBreite - 20,
                       kAnzahlOrte * kZeilenHoehe + 4);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgba(10, 14, 40, 210); color: #e0e8ff; "
                                        "border: 1px solid #506090; }"));

    Command1 = new QPushButton(QStringLiteral("Turn"), this);
    Command1->setGeometry(kBreite - 120, kHoehe - 56, 100, 36);
    Command1->setStyleSheet(ui::buttonStyle());
    ui::setFontSize(Command1, 11, true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    host_.zugwechsel().knopfSichern(*Command1);

    Label2 = new ui::ClickLabel(this);
    Label2->setGeometry(kListeLinks, kHoehe - 64, 100, 44);
    QPixmap zurueck = bilder.get(QStringLiteral("knopf_zurueck"), QSize(100, 44));
    if (zurueck.isNull()) {
        Label2->setText(QStringLiteral("Zurück"));
        Label2->setAlignment(Qt::AlignCenter);
        Label2->setStyleSheet(QStringLiteral("color: #f0f0ff; background: rgba(40, 50, 90, 220); font-weight: bold;"));
    } else {
        Label2->setPixmap(zurueck);
    }
    Label2->setToolTip(QStringLiteral("Abbrechen"));
    Label2->hide();
    connect(Label2, &ui::ClickLabel::clicked, this, [this] { Label2_Click(); });

    Timer1.setInterval(kTimerIntervall);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}


void Sol::Form_Load()
{
    for (int i = 1; i <= kAnzahlPlaneten; ++i) {
        Umlaufgeschwindigkeit[i] = kGeschwindigkeit[i];
    }
    List1->clear();
    for (int pos = 1; pos <= kAnzahlOrte; ++pos) {
        List1->addItem(ui::qs(routenOrt(pos)));
    }
    // No row is current until one is chosen; set so, the list does not mark its first row as
    // current when it first takes the focus.
    List1->setCurrentIndex(QModelIndex());
    for (int i = 1; i <= kAnzahlPlaneten; ++i) {
        setzePlanet(i, static_cast<float>(kStartLinks[i]), static_cast<float>(kStartOben));
    }
}

void Sol::rebuild()
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    musik();
    Timer1.start();

    Label2->setVisible(s.SchiffeGewaehlt);
    Command1->setVisible(Label2->isHidden());
    Label1->setText(s.SchiffeGewaehlt ? QString::fromUtf8(kPrompt) : ui::qs(s.FirmenName[c]));

    // New orbits: every planet starts again from its place on the line, at a new whole-number angle.
    // The radius is the distance of the centres plus the sun's full width, as the map has always drawn it.
    for (int i = 1; i <= kAnzahlPlaneten; ++i) {
        const float halbePlanet = kPlanetGroesse[i] * kTwipsProPixel / 2.0F;
        Umlaufradius[i] = static_cast<float>(kStartLinks[i]) + halbePlanet - static_cast<float>(kSonneLinks)
                          + kSonneGroesse / 2.0F;
        Umlaufwinkel[i] = static_cast<double>(zahlen::Int(kStartwinkelBereich * host_.random().Rnd()));
        setzePlanet(i, static_cast<float>(kStartLinks[i]), static_cast<float>(kStartOben));
        Shape1[i - 1] = s.Besucht[c][i];
    }
    Picture1->update();

    Zeilenmarker();

    // The row of the planet the player came from is chosen again, which also makes it the view.
    // Otherwise no row shows: never one that another company chose.
    if (s.KampfModus == 0 && istPlanet(s.VorigeAnsicht[c])) {
        waehleZeile(zeileVon(planetNummer(s.VorigeAnsicht[c])));
    } else {
        keineZeileZeigen();
    }
    schliessknopfZeigen();
}

void Sol::keineZeileZeigen()
{
    List1->clearSelection();
    List1->setCurrentRow(-1);
    if (!protokollImText_) {
        Text1->clear();
    }
}

QWidget* Sol::keysControl() { return List1; }

void Sol::presented() { schliessknopfZeigen(); }

void Sol::changeEvent(QEvent* event)
{
    ui::Screen::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        schliessknopfZeigen();
    }
}

void Sol::schliessknopfZeigen() { ui::setCloseButton(*this, rahmenVerlaesst()); }

void Sol::Zeilenmarker()
{
    const Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    for (int row = 0; row < List1->count(); ++row) {
        Shape2[row]->setVisible(hatEinheitAn(s, c, ui::ss(List1->item(row)->text())));
    }
}

void Sol::meldungenAnhaengen(const std::string& zeilen)
{
    Text1->moveCursor(QTextCursor::End);
    Text1->insertPlainText(ui::lines(zeilen));
    Text1->moveCursor(QTextCursor::End);
    protokollImText_ = protokollImText_ || !zeilen.empty();
}

void Sol::meldungenLeeren()
{
    Text1->clear();
    protokollImText_ = false;
}

void Sol::animationAnhalten() { Timer1.stop(); }

QRect Sol::setzePlanet(int planet, float links, float oben)
{
    planetLinks_[planet] = links;
    planetOben_[planet] = oben;
    const QPoint ecke(pixel(links), pixel(oben));
    if (ecke == Planet[planet].topLeft()) {
        return {};
    }
    const QRect vorher = Picture1->flaeche(planet);
    Planet[planet].moveTopLeft(ecke);
    return vorher | Picture1->flaeche(planet);
}

void Sol::Timer1_Timer()
{
    if (isHidden()) {
        Timer1.stop();
        return;
    }
    const float cx = kSonneLinks + kSonneGroesse / 2.0F;
    const float cy = kSonneOben + kSonneGroesse / 2.0F;
    QRegion bewegt;
    for (int i = 1; i <= kAnzahlPlaneten; ++i) {
        Umlaufwinkel[i] += Umlaufgeschwindigkeit[i] / Sol::kTeilerProTick;
        if (Umlaufwinkel[i] >= kWinkelGrenze) {
            // The angle starts again from 0; the planet stays where it is for this step.
            Umlaufwinkel[i] = 0.0;
            continue;
        }
        const auto links = static_cast<float>(cx + Umlaufradius[i] * std::cos(Umlaufwinkel[i]));
        const auto oben = static_cast<float>(cy + Umlaufradius[i] * std::sin(Umlaufwinkel[i]));
        bewegt += setzePlanet(i, links, oben);
    }
    // Only the old and new places of the planets that moved are painted again, each planet's for
    // itself: a few small rectangles cost far less than one around all of them, which is nearly the
    // whole map. The picture is painted at once, within the tick, which spares the event loop a
    // second wake-up for every frame.
    if (!bewegt.isEmpty()) {
        Picture1->repaint(bewegt);
    }
}

void Sol::showEvent(QShowEvent* event)
{
    ui::Screen::showEvent(event);
    Timer1.start();
}

void Sol::hideEvent(QHideEvent* event)
{
    // No animation while nobody sees the map.
    Timer1.stop();
    ui::Screen::hideEvent(event);
}

bool Sol::rahmenVerlaesst() const
{
    // While a turn is being ended, or during the election, the map stays.
    if (!isEnabled() || host_.zugwechsel().laeuft()) {
        return false;
    }
    const Spielstand& s = host_.state();
    if (s.SchiffeGewaehlt) {
        return true;
    }
    const int c = s.AktuellerSpieler;
    if (!menschAmZug() || c < 1 || c > grenzen::Firmen) {
        return false;
    }
    const int planet = planetNummer(s.VorigeAnsicht[c]);
    return planet != 0 && s.Besucht[c][planet];
}

bool Sol::frameCloseRequested()
{
    // The map has no close button of its own: its frame leaves it the way the player would, and the
    // map hides itself when it goes. Where it stays, the frame shows no close button; a window system
    // that keeps the button anyway hears that the map stays.
    if (!rahmenVerlaesst()) {
        host_.platform().beep();
        return false;
    }
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    if (s.SchiffeGewaehlt) {
        Label2_Click();
    } else {
        s.Ansicht[c] = s.VorigeAnsicht[c];
        planetBetreten(c, s.Ansicht[c]);
    }
    return false;
}

bool Sol::menschAmZug() const
{
    const Spielstand& s = host_.state();
    return s.AktuellerSpieler <= s.Spieleranzahl;
}

void Sol::List1_Click()
{
    if (!menschAmZug()) {
        return;
    }
    QListWidgetItem* item = List1->currentItem();
    if (item == nullptr) {
        return;
    }
    Spielstand& s = host_.state();
    const std::string ort = ui::ss(item->text());
    s.Ansicht[s.AktuellerSpieler] = ort;
    if (routenPosition(ort) != 0) {
        Text1->setPlainText(ui::lines(datenblatt::fuer(ort)));
        protokollImText_ = false;
    }
}

void Sol::Planet_Click(int index)
{
    if (!menschAmZug() || index < 1 || index > kAnzahlPlaneten) {
        return;
    }
    Spielstand& s = host_.state();
    s.Ansicht[s.AktuellerSpieler] = planetName(index);
    waehleZeile(zeileVon(index));
}

void Sol::waehleZeile(int row)
{
    {
        const QSignalBlocker still(List1);
        List1->setCurrentRow(row);
    }
    List1_Click();
}

void Sol::List1_DblClick() { doppelklick(true); }

void Sol::Planet_DblClick(int) { doppelklick(false); }

void Sol::doppelklick(bool ausListe)
{
    if (!menschAmZug()) {
        return;
    }
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    const std::string ort = s.Ansicht[c];
    // The click before every double-click has chosen a location; without one there is nothing to do.
    if (routenPosition(ort) == 0) {
        return;
    }
    if (!s.SchiffeGewaehlt) {
        if (planetNummer(ort) == 0) {
            betreten(c, ort);
        } else if (!s.Besucht[c][planetNummer(ort)]) {
            host_.platform().messageBox(ausListe ? kNieErreichtListe : kNieErreichtPlanet);
        } else {
            planetBetreten(c, ort);
        }
    } else if (s.KampfModus == 0) {
        zielPlanetenschirm(c, ort, ausListe);
    } else {
        zielKampffeld(c, ort, ausListe);
    }
}

// A planet the company has reached: it becomes the view to return to, and its planet screen comes.
void Sol::planetBetreten(int c, const std::string& ort)
{
    Spielstand& s = host_.state();
    Timer1.stop();
    s.KampfModus = 0;
    s.VorigeAnsicht[c] = ort;
    hide();
    zurueckZumPlaneten();
}

// A navigation point can only be looked at where the company has a unit on the route.
void Sol::betreten(int c, const std::string& ort)
{
    Spielstand& s = host_.state();
    if (!hatEinheitAn(s, c, ort)) {
        host_.platform().messageBox(kKeinSchiff);
        return;
    }
    Timer1.stop();
    planetAuswahlAufheben();
    s.KampfModus = 1;
    hide();
    zumKampfschirm();
}

// Units chosen on the planet screen: the list keeps "Geschw. nicht anpassen" in mind, a planet
// picture always sends the fleet at its common speed.
void Sol::zielPlanetenschirm(int c, const std::string& ort, bool ausListe)
{
    Spielstand& s = host_.state();
    ReisezielEintragen(s, c, planetAuswahl(), ort, ausListe && geschwNichtAnpassen());
    Timer1.stop();
    hide();
    s.Ansicht[c] = s.VorigeAnsicht[c];
    if (planetNummer(s.VorigeAnsicht[c]) != 0) {
        zurueckZumPlaneten();
    } else {
        zumKampfschirm();
    }
}

// Units chosen on the battle field travel at the speed of the slowest of them, at most 10; only
// when they leave a planet may the list send each at its own speed.
void Sol::zielKampffeld(int c, const std::string& ort, bool ausListe)
{
    Spielstand& s = host_.state();
    const std::vector<int> einheiten = kampfAuswahl();
    int flotte = kHoechstSpeed;
    for (int slot : einheiten) {
        flotte = std::min(flotte, static_cast<int>(s.SchiffReise[c][slot]));
    }
    s.GesamtSpeed = static_cast<std::uint8_t>(flotte);
    ReisezielEintragen(s, c, einheiten, ort, ausListe && geschwNichtAnpassen() && planetNummer(s.VorigeAnsicht[c]) != 0);
    Timer1.stop();
    s.Ansicht[c] = s.VorigeAnsicht[c];
    hide();
    zumKampfschirm();
}

void Sol::Label2_Click()
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    s.Ansicht[c] = s.VorigeAnsicht[c];
    hide();
    if (planetNummer(s.VorigeAnsicht[c]) == 0) {
        zumKampfschirm();
    } else {
        zurueckZumPlaneten();
    }
}

void Sol::Command1_Click()
{
    // While the turn ends the map cannot be left by its frame.
    ui::setCloseButton(*this, false);
    host_.zugwechsel().RundeBeenden(zugende::Knopf::Systemkarte);
    schliessknopfZeigen();
}

void Sol::zurueckZumPlaneten()
{
    Planeten& planeten = host_.planeten();
    planeten.setEnabled(true);
    planeten.present();
}

void Sol::zumKampfschirm() { host_.war().present(); }

void Sol::musik() { HintergrundmusikFortsetzen(host_); }

std::vector<int> Sol::planetAuswahl() { return host_.planeten().gewaehlteSlots(); }

// The units of the current company that the player marked for relocation on the battle field.
std::vector<int> Sol::kampfAuswahl()
{
    const Kampffeld& kampffeld = host_.war().feld();
    const int c = host_.state().AktuellerSpieler;
    std::vector<int> einheiten;
    for (int zelle = 1; zelle <= feld::Zellen; ++zelle) {
        const int slot = kampffeld.SlotSchiff[zelle];
        if (kampffeld.Image1[zelle].BorderStyle == 1 && kampffeld.FeldBesitzer[zelle] == c && slot >= 1
            && slot <= grenzen::BewegteSlots) {
            einheiten.push_back(slot);
        }
    }
    return einheiten;
}

void Sol::planetAuswahlAufheben() { host_.planeten().AuswahlAufheben(); }

bool Sol::geschwNichtAnpassen() { return host_.einstellungen().GeschwNichtAnpassen; }

