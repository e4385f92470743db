/*
 * Shows the build menu: a catalogue of buildings and, in a second panel at the same place, the
 * company's designs with the production queue of the planet in view. The constructor creates the
 * controls once, while rebuild clears both choices and fills designs and queue from the host's
 * current game state. Clicking a picture only stores a choice in GewaehltesGebaeude or
 * GewaehlterEntwurf, both counted from 1 with 0 for none. The order buttons pass that choice to
 * bauregeln, which decides and changes the state, and the handlers then refresh what the change
 * affects.
 */
#include "planet/Bauen.h"

#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Bauregeln.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/Text.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace {

// ---- Layout (pixels) ----
constexpr int kBreite = 1000;
constexpr int kHoehe = 640;
constexpr int kRand = 16;
constexpr int kPanelY = 56;
constexpr int kPanelBreite = kBreite - 2 * kRand;
// The panel ends at 56 + 524 = 580. The close button starts 14 below that and is 34 high, so it
// ends at 628, inside the window height of 640.
constexpr int kPanelHoehe = 524;

// Buildings panel: one row per building type under the column headings.
constexpr int kKopfY = 10;
constexpr int kZeileY = 40;
// Six rows from y 40 end at 460, which leaves room for the start button at 474 to 508 within the
// panel height of 524. A seventh row would not fit without changing these numbers.
constexpr int kZeileHoehe = 70;
constexpr int kGebaeudeFeld = 66;
constexpr int kGebaeudeBild = 60;
struct Spalte {
    int x;
    int breite;
};
constexpr Spalte kBildSpalte = {12, kGebaeudeFeld};
constexpr Spalte kBeschreibungSpalte = {96, 350};
// In the order of the headings: costs, raw materials, land, rounds.
constexpr std::array<Spalte, 4> kWertSpalten = {{{456, 110}, {572, 190}, {770, 104}, {880, 80}}};
constexpr std::array<const char*, 4> kSpaltenkoepfe = {"Baukosten", "Rohstoffe", "Bauland", "Bauzeit"};

// The fixed captions of the catalogue, building type 1..6 at index 0..5. The factory takes 4 rounds;
// the captions are the same for every company.
struct Katalogzeile {
    // A std::string, unlike the other captions, because the bar's text is put together at run time
    // from 25 blanks and its name.
    std::string beschreibung;
    const char* preis;
    const char* rohstoffe;
    const char* land;
    const char* runden;
};
// The table is built on the first call and then lives until the program ends, so callers may keep
// the reference.
const std::array<Katalogzeile, 6>& katalogzeilen()
{
    static const std::array<Katalogzeile, 6> zeilen = {{
        {"Fabrik - Bau von Raumschiffen", "2000 Credit", "600 Stahl 300 Tritan", "12 Tsd. m²", "4 Runden"},
        {"Akademie - Ausbildung von Piloten", "1800 Credit", "400 Stahl  50 Tritan", "40 Tsd. m²", "6 Runden"},
        {"Mine - baut Rohstoffe ab", "4000 Credit", "2000 Stahl 400 Tritan", "100 Tsd. m²", "10 Runden"},
        {"Labor - Erforschung neuer Technologien", "2500 Credit", "250 Stahl 350 Tritan", "8 Tsd. m²", "5 Runden"},
        {std::string(25, ' ') + "Bar", "3000 Credit", "200 Stahl  100 Tritan", "4 Tsd. m²", "3 Runden"},
        {"Werkstatt - Instandsetzen von Einheiten", "2400 Credit", "300 Stahl  150 Tritan", "8 Tsd. m²", "4 Runden"},
    }};
    return zeilen;
}

// Units panel: thirteen design slots in three rows, the queue below.
constexpr int kEntwuerfeProReihe = 5;
// Five columns of 190 from x 12 end at 962, just inside the panel width of 968. A wider column or
// a sixth one would run over the edge.
constexpr int kEntwurfSpalte = 190;
constexpr int kEntwurfX = 12;
constexpr int kEntwurfY = 10;
// A row must hold the picture field of 68, a gap of 2 and the caption of 40, together 110. Three
// rows from y 10 end at 346, above the production heading at 362.
constexpr int kEntwurfReihe = 112;
constexpr int kEntwurfFeldBreite = 84;
constexpr int kEntwurfFeldHoehe = 68;
constexpr int kEntwurfBild = 60;
constexpr int kEntwurfTextHoehe = 40;
constexpr int kProduktionY = 362;
constexpr int kSchlangeY = 394;
constexpr int kSchlangeAbstand = 96;
constexpr int kKnopfBreite = 170;
constexpr int kKnopfHoehe = 34;

constexpr const char* kTitel = "Selvaran 2400 - Baumenü";
constexpr const char* kBestaetigen = "Bau bestätigen";
constexpr const char* kLeererEntwurf = "design_leer";

const QColor kPanelGrund(22, 28, 44);
const QColor kRahmen(255, 210, 80);

// Mouse moves over a control stay with it, so that the panel and the window behind only see moves over
// their bare parts.
void eigeneMaus(QWidget* w) { w->setAttribute(Qt::WA_NoMousePropagation); }

QLabel* text(QWidget* parent, const QString& inhalt, int x, int y, int breite, int hoehe)
{
    auto* label = new QLabel(inhalt, parent);
    // Without this a QLabel guesses the format itself and would read a caption that looks like
    // markup, such as one with a design name in it, as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, breite, hoehe);
    return label;
}

// A picture that acts as a button; its frame marks the chosen one and the one under the mouse.
ui::ClickLabel* bildfeld(QWidget* parent, int x, int y, int breite, int hoehe)
{
    auto* feld = new ui::ClickLabel(parent);
    feld->setGeometry(x, y, breite, hoehe);
    // The label's own highlight is off because gebaeudeRahmen and entwurfRahmen set the frames;
    // otherwise a second picture could look chosen while the mouse passes over it.
    feld->setHoverHighlight(false);
    feld->setAlignment(Qt::AlignCenter);
    feld->setCursor(Qt::PointingHandCursor);
    // The style's text colour is the colour of the frame.
    feld->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 14); color: %1;").arg(kRahmen.name()));
    eigeneMaus(feld);
    return feld;
}

// A text that acts as a button; its frame shows while the mouse is over it.
ui::ClickLabel* knopf(QWidget* parent, const QString& inhalt, int x, int y)
{
    auto* label = new ui::ClickLabel(inhalt, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, kKnopfBreite, kKnopfHoehe);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet(QStringLiteral("background: rgba(70, 100, 160, 90); color: %1;").arg(ui::kText.name()));
    ui::setFontSize(label, 12, true);
    eigeneMaus(label);
    return label;
}

QFrame* panel(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(kRand, kPanelY, kPanelBreite, kPanelHoehe);
    frame->setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its palette's window colour by itself, so without this the
    // panel colour set below would not show.
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, kPanelGrund);
    frame->setPalette(pal);
    eigeneMaus(frame);
    return frame;
}

} // namespace

Bauen::Bauen(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Bauen"));
    setWindowTitle(QString::fromUtf8(kTitel));
    aufbauen();
}

// ---------------------------------------------------------------------------------------------------
// The controls

void Bauen::aufbauen()
{
    setFixedSize(kBreite, kHoehe);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::kBackground);
    pal.setColor(QPalette::WindowText, ui::kText);
    pal.setColor(QPalette::Button, QColor(44, 56, 84));
    pal.setColor(QPalette::ButtonText, ui::kText);
    pal.setColor(QPalette::ToolTipBase, QColor(250, 246, 220));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    Command1 = new QPushButton(QStringLiteral("Gebäude"), this);
    Command1->setGeometry(kRand, 12, 160, 32);
    ui::setFontSize(Command1, 11, true);
    eigeneMaus(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The panels come before their contents, because the two functions below create their controls
    // as children of Picture1 and Picture2.
    Picture1 = panel(this);
    Picture2 = panel(this);
    gebaeudePanelAufbauen();
    einheitenPanelAufbauen();
    // Both panels have the same geometry and the later one lies on top, so the units panel has to
    // be hidden for the buildings to be seen first.
    Picture2->hide();

    Label3 = knopf(this, QStringLiteral("Schließen"), kBreite - kRand - kKnopfBreite, kPanelY + kPanelHoehe + 14);
    connect(Label3, &ui::ClickLabel::clicked, this, [this] { Label3_Click(); });
}

// Creates the catalogue, whose texts and pictures do not depend on the game state; that is why
// rebuild only resets its frames.
void Bauen::gebaeudePanelAufbauen()
{
    for (std::size_t i = 0; i < kSpaltenkoepfe.size(); ++i) {
        QLabel* kopf = text(Picture1, QString::fromUtf8(kSpaltenkoepfe[i]), kWertSpalten[i].x, kKopfY,
                            kWertSpalten[i].breite, 24);
        ui::setFontSize(kopf, 11, true);
        Spaltenkopf[i] = kopf;
    }
    const auto& zeilen = katalogzeilen();
    for (int i = 0; i < static_cast<int>(Image3.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int y = kZeileY + i * kZeileHoehe;
        ui::ClickLabel* bild = bildfeld(Picture1, kBildSpalte.x, y, kBildSpalte.breite, kGebaeudeFeld);
        bild->setToolTip(QStringLiteral("Dieses Gebäude auswählen"));
        bild->setPixmap(host_.pictures().get(QStringLiteral("gebaeude_%1").arg(i + 1), {kGebaeudeBild, kGebaeudeBild}));
        Image3[k] = bild;
        // The index is captured by value, since the clicks arrive long after the loop has ended.
        // It counts from 0 here, and Image3_Click turns it into the building type 1..6.
        connect(bild, &ui::ClickLabel::clicked, this, [this, i] { Image3_Click(i); });
        connect(bild, &ui::ClickLabel::hovered, this, [this, i] { Image3_MouseMove(i); });
        connect(bild, &ui::ClickLabel::moved, this, [this, i] { Image3_MouseMove(i); });

        // The texts of the row choose the building as its picture does.
        const auto zeilentext = [this, i, y](const QString& inhalt, const Spalte& spalte) {
            auto* label = new ui::ClickLabel(inhalt, Picture1);
            label->setTextFormat(Qt::PlainText);
            // Centres the text line of 28 in the picture field of 66, which puts it 19 pixels
            // below the top of the row.
            label->setGeometry(spalte.x, y + (kGebaeudeFeld - 28) / 2, spalte.breite, 28);
            label->setHoverHighlight(false);
            label->setCursor(Qt::PointingHandCursor);
            eigeneMaus(label);
            connect(label, &ui::ClickLabel::clicked, this, [this, i] { Image3_Click(i); });
            connect(label, &ui::ClickLabel::hovered, this, [this, i] { Image3_MouseMove(i); });
            connect(label, &ui::ClickLabel::moved, this, [this, i] { Image3_MouseMove(i); });
            return label;
        };
        const Katalogzeile& zeile = zeilen[k];
        // Every row starts at the column's left edge: the blanks before the bar's name would push it
        // into the middle.
        Beschreibung[k] = zeilentext(ui::qs(zeile.beschreibung).trimmed(), kBeschreibungSpalte);
        ui::setFontSize(Beschreibung[k], 11, true);
        // Holds the addresses of the member pointers, so that the loop can create a label and
        // store it in its member in one step. The order has to match kWertSpalten and the captions
        // in the next line, or values land under the wrong heading.
        const std::array<ui::ClickLabel**, 4> werte = {&Baukosten[k], &Rohstoffe[k], &Bauland[k], &Bauzeit[k]};
        const std::array<const char*, 4> inhalte = {zeile.preis, zeile.rohstoffe, zeile.land, zeile.runden};
        for (std::size_t w = 0; w < werte.size(); ++w) {
            *werte[w] = zeilentext(QString::fromUtf8(inhalte[w]), kWertSpalten[w]);
            ui::setFontSize(*werte[w], 11);
        }
    }

    Label2 = knopf(Picture1, QStringLiteral("Bau starten"), kBildSpalte.x,
                   kZeileY + static_cast<int>(Image3.size()) * kZeileHoehe + 14);
    connect(Label2, &ui::ClickLabel::clicked, this, [this] { Label2_Click(); });
}

// Creates empty fields for the designs and the queue; entwuerfeZeigen and warteschlangeZeigen fill
// them later. Both arrays are indexed from 1 like the tables of the game state.
void Bauen::einheitenPanelAufbauen()
{
    for (int d = 1; d <= grenzen::Designs; ++d) {
        // The slot number is made zero-based before it is split: slot 7 gives row 1 and column 1,
        // so x is 202 and y is 122. The picture is then centred in its column, 53 pixels further
        // right.
        const int reihe = (d - 1) / kEntwuerfeProReihe;
        const int spalte = (d - 1) % kEntwuerfeProReihe;
        const int x = kEntwurfX + spalte * kEntwurfSpalte;
        const int y = kEntwurfY + reihe * kEntwurfReihe;
        ui::ClickLabel* bild =
            bildfeld(Picture2, x + (kEntwurfSpalte - kEntwurfFeldBreite) / 2, y, kEntwurfFeldBreite, kEntwurfFeldHoehe);
        Image2[static_cast<std::size_t>(d)] = bild;
        connect(bild, &ui::ClickLabel::clicked, this, [this, d] { Image2_Click(d); });
        connect(bild, &ui::ClickLabel::doubleClicked, this, [this, d] { Image2_DblClick(d); });
        connect(bild, &ui::ClickLabel::hovered, this, [this, d] { Image2_MouseMove(d); });
        connect(bild, &ui::ClickLabel::moved, this, [this, d] { Image2_MouseMove(d); });
        QLabel* unterschrift = text(Picture2, QString(), x, y + kEntwurfFeldHoehe + 2, kEntwurfSpalte, kEntwurfTextHoehe);
        unterschrift->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ui::setFontSize(unterschrift, 9);
        Label10[static_cast<std::size_t>(d)] = unterschrift;
    }

    Label4 = text(Picture2, QStringLiteral("Produktion"), kEntwurfX, kProduktionY, 300, 26);
    ui::setFontSize(Label4, 12, true);
    for (int e = 1; e <= grenzen::GebaeudeSlots; ++e) {
        ui::ClickLabel* platz = bildfeld(Picture2, kEntwurfX + (e - 1) * kSchlangeAbstand, kSchlangeY, kEntwurfFeldBreite,
                                         kEntwurfFeldHoehe);
        Image4[static_cast<std::size_t>(e)] = platz;
        // A place in the queue reacts to a double click only, which removes its entry. It has no
        // single click and no frame, as there is nothing to choose here.
        connect(platz, &ui::ClickLabel::doubleClicked, this, [this, e] { Image4_DblClick(e); });
    }

    // Follows the number of queue places, so the two buttons stay to the right of the last one.
    const int knopfX = kEntwurfX + grenzen::GebaeudeSlots * kSchlangeAbstand + 40;
    Label5 = knopf(Picture2, QStringLiteral("Zur Produktion "), knopfX, kSchlangeY - 4);
    connect(Label5, &ui::ClickLabel::clicked, this, [this] { Label5_Click(); });
    Label8 = knopf(Picture2, QStringLiteral("Design"), knopfX, kSchlangeY + kKnopfHoehe + 8);
    connect(Label8, &ui::ClickLabel::clicked, this, [this] { Label8_Click(); });
}

// ---------------------------------------------------------------------------------------------------
// Showing the screen

int Bauen::planet() const
{
    const Spielstand& s = host_.state();
    return planetNummer(s.Ansicht[s.AktuellerSpieler]);
}

void Bauen::panelWaehlen(Panel panel)
{
    // Exactly one panel stays in view. The caption has to be set after both calls, because
    // schalterBeschriften reads the hidden flag of Picture1. isHidden reports that flag even while
    // the whole screen is not shown, when isVisible would be false for both panels.
    Picture1->setHidden(panel != Panel::Gebaeude);
    Picture2->setHidden(panel != Panel::Einheiten);
    schalterBeschriften();
}

void Bauen::schalterBeschriften()
{
    // The switch names the panel in view.
    Command1->setText(Picture1->isHidden() ? QStringLiteral("Einheiten") : QStringLiteral("Gebäude"));
}

// Brings the screen up to date with the current company and planet. A choice made earlier is
// dropped together with its frame, since its number could mean another design by now. The panel
// last in view is kept.
void Bauen::rebuild()
{
    host_.planeten().AuswahlAufheben();
    GewaehltesGebaeude = 0;
    gebaeudeRahmen(0);
    GewaehlterEntwurf = 0;
    entwurfRahmen(0);
    entwuerfeZeigen();
    warteschlangeZeigen();
    schalterBeschriften();
}

void Bauen::entwuerfeZeigen()
{
    const Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    ui::Pictures& bilder = host_.pictures();
    const QSize groesse(kEntwurfBild, kEntwurfBild);
    for (int d = 1; d <= grenzen::Designs; ++d) {
        ui::ClickLabel* bild = Image2[static_cast<std::size_t>(d)];
        // The company number is checked before it is used as an index. Outside the range the hull
        // counts as 0, which also keeps the tooltip below from reading DesignName.
        const int rumpf = c >= partei::ErsteFirma && c <= partei::LetzteFirma ? s.DesignRumpf[c][d] : 0;
        QPixmap pixmap = rumpf != 0 ? bilder.unit(rumpf, groesse) : QPixmap();
        // Covers both an empty slot and a hull for which no picture could be had, so a field is
        // not left with the previous company's picture.
        if (pixmap.isNull()) {
            pixmap = bilder.get(QString::fromUtf8(kLeererEntwurf), groesse);
        }
        bild->setPixmap(pixmap);
        bild->setToolTip(rumpf != 0 ? ui::qs(s.DesignName[c][d]) : QString());
        Label10[static_cast<std::size_t>(d)]->setText(ui::lines(bauregeln::entwurfText(s, c, d)));
    }
}

void Bauen::warteschlangeZeigen()
{
    const Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    const int p = planet();
    ui::Pictures& bilder = host_.pictures();
    const QSize groesse(kEntwurfBild, kEntwurfBild);
    for (int e = 1; e <= grenzen::GebaeudeSlots; ++e) {
        ui::ClickLabel* platz = Image4[static_cast<std::size_t>(e)];
        // The order matters: planet and company are tested first, and only then is Produktion read
        // with them as indices.
        const bool belegt = p != 0 && c >= partei::ErsteFirma && c <= partei::LetzteFirma &&
                            s.Produktion[c][p][e].zahl() != 0;
        if (!belegt) {
            // Picture and tooltip are both removed, or the entry of another planet or a removed
            // one would stay visible.
            platz->clear();
            platz->setToolTip(QString());
            continue;
        }
        // A place whose design slot has no design any more still holds a factory's turn until the
        // production frees it: it shows the empty design picture.
        const int design = bauregeln::eintrag(s, c, p, e);
        const int rumpf = design != 0 ? s.DesignRumpf[c][design] : 0;
        QPixmap pixmap = rumpf != 0 ? bilder.unit(rumpf, groesse) : QPixmap();
        if (pixmap.isNull()) {
            pixmap = bilder.get(QString::fromUtf8(kLeererEntwurf), groesse);
        }
        platz->setPixmap(pixmap);
        platz->setToolTip(rumpf != 0 ? ui::qs(s.DesignName[c][design]) : QString());
    }
}

// ---------------------------------------------------------------------------------------------------
// Buildings

void Bauen::gebaeudeRahmen(int gewaehlt)
{
    for (int i = 0; i < static_cast<int>(Image3.size()); ++i) {
        Image3[static_cast<std::size_t>(i)]->setBorderStyle(i + 1 == gewaehlt ? 1 : 0);
    }
}

void Bauen::Command1_Click()
{
    panelWaehlen(Picture1->isHidden() ? Panel::Gebaeude : Panel::Einheiten);
}

void Bauen::Image3_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(Image3.size())) {
        return;
    }
    GewaehltesGebaeude = index + 1;
    gebaeudeRahmen(GewaehltesGebaeude);
}

void Bauen::Image3_MouseMove(int index)
{
    // As long as nothing is chosen the frame follows the mouse; after a click it stays with the
    // choice. The frame alone orders nothing, because GewaehltesGebaeude is still 0.
    if (GewaehltesGebaeude == 0 && index >= 0 && index < static_cast<int>(Image3.size())) {
        gebaeudeRahmen(index + 1);
    }
}

// Orders the chosen building in three steps: bauPruefen examines the wish, the player confirms the
// breakdown of the offer, and bauen carries it out. A press without a choice ends silently, while
// other refusals are explained in a box.
void Bauen::Label2_Click()
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    ui::Platform& platform = host_.platform();
    const bauregeln::Bauangebot angebot = bauregeln::bauPruefen(s, c, GewaehltesGebaeude);
    if (angebot.absage == bauregeln::Absage::NichtsGewaehlt) {
        return;
    }
    if (angebot.absage != bauregeln::Absage::Keine) {
        platform.informationBox(bauregeln::absageText(angebot));
        if (bauregeln::absageVerwirftWahl(angebot.absage)) {
            // The choice and its frame have to go together, or a picture would look chosen
            // although the next press finds nothing.
            GewaehltesGebaeude = 0;
            gebaeudeRahmen(0);
        }
        return;
    }
    if (platform.messageBox(bauregeln::aufschluesselung(angebot), ui::Buttons::YesNo, kBestaetigen) !=
        ui::Answer::Yes) {
        return;
    }
    // A result of 0 is taken as nothing built, so the planet screen is left as it is.
    if (bauregeln::bauen(s, c, GewaehltesGebaeude) == 0) {
        return;
    }
    // The choice stays, so that the same building can be ordered again at once.
    Planeten& planeten = host_.planeten();
    // The order changed the state behind the planet screen, so its buildings, money and land line
    // are renewed from here. The land figure is read after bauen through the same reference and is
    // therefore the new one.
    planeten.gebaeudeZeigen();
    planeten.geldZeigen();
    planeten.landzeileSetzen(bauregeln::landzeileBaumenue(s.Landbesitz[c][planet()]));
}

void Bauen::Label3_Click()
{
    // The planet screen takes over again when this screen goes.
    hide();
}

// ---------------------------------------------------------------------------------------------------
// Designs and the production queue

void Bauen::entwurfRahmen(int gewaehlt)
{
    for (int d = 1; d <= grenzen::Designs; ++d) {
        Image2[static_cast<std::size_t>(d)]->setBorderStyle(d == gewaehlt ? 1 : 0);
    }
}

void Bauen::Image2_Click(int index)
{
    if (index < 1 || index > grenzen::Designs) {
        return;
    }
    GewaehlterEntwurf = index;
    entwurfRahmen(index);
}

void Bauen::Image2_MouseMove(int index)
{
    // Works as for the buildings, except that the index already counts from 1 and needs no shift.
    if (GewaehlterEntwurf == 0 && index >= 1 && index <= grenzen::Designs) {
        entwurfRahmen(index);
    }
}

void Bauen::Image2_DblClick(int index)
{
    // Chooses the design itself instead of relying on a single click having come first, so that
    // Label5_Click queues the one under the mouse.
    Image2_Click(index);
    Label5_Click();
}

void Bauen::Label5_Click()
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    const int p = planet();
    // einreihen both decides and queues. Only Eingereiht changes the queue and needs a redraw; too
    // few factories are explained with the number of finished ones, and Nichts passes without a
    // word.
    switch (bauregeln::einreihen(s, c, p, GewaehlterEntwurf)) {
    case bauregeln::Einreihung::ZuWenigFabriken:
        host_.platform().messageBox(bauregeln::fabrikAbsage(bauregeln::fertigeFabriken(s, c, p)));
        break;
    case bauregeln::Einreihung::Eingereiht:
        warteschlangeZeigen();
        break;
    case bauregeln::Einreihung::Nichts:
        break;
    }
}

void Bauen::Image4_DblClick(int index)
{
    Spielstand& s = host_.state();
    bauregeln::entfernen(s, s.AktuellerSpieler, planet(), index);
    // Redrawn without asking whether an entry was removed; for an empty place the queue simply
    // looks the same again.
    warteschlangeZeigen();
}

void Bauen::Label8_Click()
{
    // Only the slot number is tested, not whether the slot holds a design, so an empty slot can be
    // opened in the designer too.
    if (GewaehlterEntwurf < 1 || GewaehlterEntwurf > grenzen::Designs) {
        return;
    }
    // Copied before the screen gives way, so that a rebuild, which sets GewaehlterEntwurf to 0,
    // cannot change the slot the designer is opened with.
    const int slot = GewaehlterEntwurf;
    // The designer hands back to this screen, which still hands back to the planet screen when it closes.
    hideForHandOn();
    host_.design().oeffnen(host_.state().AktuellerSpieler, slot);
}
