#include "battle/War.h"

#include "app/Einstellungen.h"
#include "battle/Aufstellung.h"
#include "battle/Kampfregeln.h"
#include "battle/Schlachtfeld.h"
#include "battle/Zugschritt.h"
#include "core/Einheitenslot.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "planet/Planeten.h"
#include "start/Wait.h"
#include "system/Sol.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Text.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kTaktMs = 50;
constexpr int kBlinkMs = 1000;
constexpr int kLinks = 1;
constexpr int kRechts = 2;

// Layout of the controls beside the field, in pixels.
constexpr int kPanelX = 808;
constexpr int kPanelBreite = 184;
constexpr int kFensterBreite = 1000;
constexpr int kFensterHoehe = 600;

const char* const kKampfrundeBeenden = " Kampfrunde      beenden";

} // namespace

War::War(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("War"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
    setFixedSize(kFensterBreite, kFensterHoehe);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(18, 20, 34));
    pal.setColor(QPalette::WindowText, QColor(225, 228, 240));
    setPalette(pal);

    Feld = new Schlachtfeld(*this, this);
    Feld->move(0, 0);

    for (QWidget* w : std::initializer_list<QWidget*>{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Command1,
                                                      &Command2, &List1, &List2, &List3, &Check1}) {
        w->setParent(this);
    }
    int y = 8;
    for (QLabel* l : {&Label3, &Label4, &Label6}) {
        l->setGeometry(kPanelX, y, kPanelBreite, 20);
        y += 22;
    }
    Label5.setGeometry(kPanelX, y, kPanelBreite, 36);
    Label5.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    y += 40;
    QFont fett = Label3.font();
    fett.setBold(true);
    Label3.setFont(fett);

    // The long captions of the two buttons fit the panel in a slightly smaller type.
    QFont knopf = Command1.font();
    knopf.setPointSizeF(knopf.pointSizeF() - 1);
    Command1.setFont(knopf);
    Command2.setFont(knopf);
    Command1.setGeometry(kPanelX, y, kPanelBreite, 34);
    Command1.setText(ui::qs(kAngriffsmodus));
    y += 38;
    Command2.setGeometry(kPanelX, y, kPanelBreite, 34);
    Command2.setText(ui::qs(kKampfrundeBeenden));
    y += 40;
    Check1.setGeometry(kPanelX, y, kPanelBreite, 22);
    Check1.setText(QStringLiteral("Raketen autom. selektiert"));
    y += 26;
    List1.setGeometry(kPanelX, y, kPanelBreite, 118);
    List1.setSelectionMode(QAbstractItemView::MultiSelection);
    List1.setToolTip(QStringLiteral("Waffen aktivieren/deaktivieren"));
    y += 122;
    List2.setGeometry(kPanelX, y, kPanelBreite, 98);
    y += 102;
    List3.setGeometry(kPanelX, y, kPanelBreite, 98);
    y += 104;
    Label1.setText(QStringLiteral("Zurück"));
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setGeometry(kPanelX, y, 70, 30);
    QFont gross = Label1.font();
    gross.setPointSize(gross.pointSize() + 2);
    gross.setBold(true);
    Label1.setFont(gross);
    Label2.setGeometry(kPanelX + kPanelBreite - 100, y, 100, 30);
    Label2.setPixmap(host_.pictures().get(QStringLiteral("knopf_verlegen_kampf"), QSize(100, 30)));
    if (Label2.pixmap().isNull()) {
        Label2.setText(QStringLiteral("Schiffe verlegen"));
        Label2.setAlignment(Qt::AlignCenter);
    }
    Label2.setToolTip(QStringLiteral("Schiffe verlegen"));
    Label2.setHoverHighlight(false);
    Label2.hide();

    connect(&Label1, &ui::ClickLabel::clicked, this, [this] {
        if (!beschaeftigt()) {
            Label1_Click();
        }
    });
    connect(&Label2, &ui::ClickLabel::clicked, this, [this] {
        if (!beschaeftigt()) {
            Label2_Click();
        }
    });
    connect(&Label1, &ui::ClickLabel::moved, this, [this] { Label1_MouseMove(); });
    connect(&Label2, &ui::ClickLabel::moved, this, [this] { Label2_MouseMove(); });
    connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(&Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // The weapon list and the missile box change what the next attack fires: while a move, a shot or
    // the other sides' rounds run they ignore the player, like the field and the buttons.
    for (QObject* steuerelement : std::initializer_list<QObject*>{&List1, List1.viewport(), &Check1}) {
        steuerelement->installEventFilter(this);
    }

    Timer1.setInterval(kTaktMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2.setInterval(kBlinkMs);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    Image2 = Feldobjekt{};
    infoEinrichten();
}

War::~War() = default;

Spielstand& War::s() { return host_.state(); }

void War::sperreAufheben()
{
    if (beschaeftigt_ == 1 && !host_.platform().ending()) {
        // The waits hold back the player's presses; they arrive now and find the screen still busy.
        QCoreApplication::processEvents();
    }
    --beschaeftigt_;
}

const std::string& War::schlachtOrt() const { return host_.state().Ansicht[KampfSpieler]; }

void War::feldZeichnen() { Feld->update(); }

bool War::einheitIn(int zelle, int& besitzer, int& slot) const
{
    if (!feld::imFeld(zelle)) {
        return false;
    }
    const int b = Image1[zelle].Bild;
    if (b == bild::Keins || b == bild::Asteroid || bild::istGebaeude(b) || b == bild::Container) {
        return false;
    }
    besitzer = FeldBesitzer[zelle];
    slot = SlotSchiff[zelle];
    if (slot < 1 || slot > grenzen::BewegteSlots) {
        return false;
    }
    return host_.state().SchiffTyp[besitzer][slot] > 0;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void War::rebuild()
{
    Spielstand& st = s();
    ui::Platform& platform = host_.platform();
    host_.sol().hide();
    host_.planeten().setEnabled(false);
    host_.wait().hide();
    for (QLabel* l : {&Label3, &Label4, &Label5, &Label6}) {
        l->clear();
    }
    const int a = st.AktuellerSpieler;
    const std::string ort = st.Ansicht[a];
    if (ort.empty()) {
        host_.sol().setEnabled(true);
        hide();
        host_.sol().present();
        handOver();
        return;
    }
    Timer1.stop();
    feldAufstellen(st, host_.random(), *this);

    const int planet = planetNummer(ort);
    if (planet == 0) {
        hintergrund = QStringLiteral("hintergrund_kampf_nav");
    } else if (ort == "4 - ARKTURUS") {
        hintergrund = QStringLiteral("hintergrund_kampf_arkturus");
    } else {
        hintergrund = QStringLiteral("hintergrund_kampf_planet");
    }

    const bool kampf = st.KampfModus > kampfmodus::Ansicht;
    Command2.setVisible(true);
    Command2.setEnabled(kampf);
    Label1.setVisible(!kampf);
    Label1.setHighlighted(false);
    Command1.setText(ui::qs(kampf ? kRueckzug : kAngriffsmodus));
    List1.clear();
    List1Slots.clear();
    List2.clear();
    List3.clear();
    setWindowTitle(ui::qs(schlachtOrt() + " ( " + st.FirmenName[a] + " )"));
    Label2.hide();
    Label2.setBorderStyle(0);

    if (kampf) {
        if (host_.einstellungen().Kampfmusik) {
            platform.music(ui::kMusikHintergrund).command("stop");
            ui::MediaDevice& musik = platform.music(ui::kMusikKampf);
            musik.command("close");
            musik.setFileName(host_.random().wuerfel(2) == 1 ? "battle1.mid" : "battle2.mid");
            musik.command("open");
            musik.command("play");
            st.MusikLaeuft = false;
        }
        switch (host_.random().wuerfel(3)) {
        case 1:
            List3.addItem(QStringLiteral("Banditen auf 12 Uhr !"));
            platform.playSound("bandits.wav", false);
            break;
        case 2:
            List3.addItem(QStringLiteral("Haben Feindkontakt !"));
            break;
        default:
            List3.addItem(QStringLiteral("Feindeinheit gesichtet !"));
            platform.playSound("sight.wav", false);
            break;
        }
        for (int c = 1; c <= feld::Zellen; ++c) {
            int o = 0;
            int slot = 0;
            if (einheitIn(c, o, slot) && o == partei::Alien) {
                platform.playSound("alien.wav", false);
                break;
            }
        }
    }
    feldZeichnen();
}

// ---------------------------------------------------------------------------------------------
// Presses on the field

void War::Image1_MouseDown(int index, int button)
{
    Spielstand& st = s();
    // After a press the next mouse move counts again, also over the same cell.
    Hilfswert3 = 0;
    if (beschaeftigt() || Timer1.isActive() || !feld::imFeld(index)) {
        return;
    }
    const int a = st.AktuellerSpieler;
    if (a < 1 || a > st.Spieleranzahl) {
        return;
    }
    if (button == kRechts) {
        AuswahlFeld = 0;
        alleRahmenLoeschen();
        Shape1.Visible = false;
        Label2.hide();
        feldZeichnen();
        return;
    }
    if (button != kLinks) {
        return;
    }
    List2.clear();
    const int slot = SlotSchiff[index];
    const int n = slot >= 1 && slot <= grenzen::BewegteSlots ? slot : grenzen::BewegteSlots + 1;
    const bool bildDa = belegt(index);
    const bool markiert = Image1[index].BorderStyle == 1;
    if (n == grenzen::BewegteSlots + 1 && st.KampfModus < kampfmodus::Angriff) {
        return;
    }
    if (st.KampfModus >= kampfmodus::Angriff && !bildDa && !markiert) {
        return;
    }
    if (FeldBesitzer[index] == a && bildDa && index == AuswahlFeld) {
        return;
    }
    if (st.KampfModus < kampfmodus::Angriff) {
        verlegungMarkieren(index);
        return;
    }
    if (bildDa && SlotSchiff[index] == n && FeldBesitzer[index] == a && Image1[index].Bild != bild::Asteroid) {
        if (st.SchiffTyp[a][n] == 0) {
            return;
        }
        auswaehlen(index);
        rueckzugPruefen(false);
        feldZeichnen();
        return;
    }
    if (markiert) {
        if (AuswahlFeld > 0) {
            ziehen(index);
        }
        return;
    }
    // A press on a foreign unit or a container needs a selected unit of the player.
    if (AuswahlFeld == 0) {
        return;
    }
    int o = 0;
    int z = 0;
    const int auswahlSlot = SlotSchiff[AuswahlFeld];
    if (einheitIn(index, o, z) && o != a && !HatGefeuert[a][auswahlSlot]) {
        angreifen(index);
        return;
    }
    ladungAufnehmen(index);
}

void War::auswaehlen(int index)
{
    AuswahlFeld = index;
    PosY = feld::zeile(index) + 1;
    PosX = feld::spalte(index);
    Shape1.Left = feld::Zellmass * PosX;
    Shape1.Top = feld::Zellmass * PosY;
    Shape1.Visible = true;
    reichweiteZeigen();
    ZielX = 0;
    ZielY = 0;
    waffenlisteFuellen();
}

void War::reichweiteZeigen()
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    const int u = SlotSchiff[AuswahlFeld];
    kampfregeln::reichweiteMarkieren(*this, AuswahlFeld, kampfregeln::bewegungsbudget(st, *this, a, u));
}

void War::waffenlisteFuellen()
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    const int u = SlotSchiff[AuswahlFeld];
    List1.clear();
    List1Slots.clear();
    if (HatGefeuert[a][u]) {
        return;
    }
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::string& item = st.SchiffAusstattung[a][u][k];
        if (!item.empty() && st.Munition[a][u][k] - st.Abgefeuert[a][u][k] != 1) {
            List1.addItem(ui::qs(item));
            List1Slots.push_back(k);
        }
    }
    for (int i = 0; i < List1.count(); ++i) {
        const std::string name = ui::ss(List1.item(i)->text());
        if (kampfregeln::istStrahlwaffe(name) || (Check1.isChecked() && kampfregeln::istRakete(name))) {
            List1.item(i)->setSelected(true);
        }
    }
}

void War::ziehen(int index)
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    if (belegt(index)) {
        int o = 0;
        int z = 0;
        if (!einheitIn(index, o, z)) {
            return;
        }
    }
    const int start = AuswahlFeld;
    PosX = feld::spalte(start);
    PosY = feld::zeile(start);
    ZielX = feld::spalte(index);
    ZielY = feld::zeile(index);
    if (PosX != ZielX || PosY != ZielY) {
        Shape1.Visible = false;
        Image1[index].Bild = bild::Keins;
        alleRahmenLoeschen();
        Zaehler6 = SlotSchiff[start];
        Hilfswert1 = FeldBesitzer[start];
        Image1[start].Bild = bild::Keins;
        Zaehler4 = 1;
        zugAbwarten();
        const int einheit = static_cast<int>(Zaehler6);
        const int ziel = feld::zelle(PosX, PosY);
        if (a >= 1 && a <= Kampffeld::Firmen) {
            markerSetzen(a, einheit, ziel);
        }
        SlotSchiff[start] = 0;
        FeldBesitzer[start] = 0;
        AuswahlFeld = ziel;
        SlotSchiff[ziel] = static_cast<std::uint8_t>(einheit);
        FeldBesitzer[ziel] = static_cast<std::uint8_t>(Hilfswert1);
        Shape1.Left = feld::Zellmass * PosX;
        Shape1.Top = feld::Zellmass * (PosY + 1);
        Shape1.Visible = true;
    }
    rueckzugPruefen(false);
    feldZeichnen();
}

void War::zugAbwarten()
{
    Sperre sperre(*this);
    ui::Platform& platform = host_.platform();
    Timer1.start();
    while ((PosX != ZielX || PosY != ZielY) && !platform.ending()) {
        const int vorher = timerTicks_;
        platform.pause(kTaktMs);
        // Where the pause ran no timer (tests), the tick runs here.
        if (timerTicks_ == vorher) {
            Timer1_Timer();
        }
    }
    Timer1.stop();
}

void War::Timer1_Timer()
{
    ++timerTicks_;
    if (zugSchritt(s(), *this)) {
        feldZeichnen();
    }
}

// ---------------------------------------------------------------------------------------------
// Modes, rounds and retreat

void War::rueckzugPruefen(bool nachSchuss)
{
    if (ui::ss(Command1.text()) != kAngriffsmodus) {
        return;
    }
    const Spielstand& st = host_.state();
    const int a = st.AktuellerSpieler;
    for (int c = 1; c <= feld::Zellen; ++c) {
        const int o = FeldBesitzer[c];
        if (o == 0) {
            continue;
        }
        const float feindschaft = nachSchuss ? st.Feindschaft[o][a] : st.Feindschaft[a][o];
        if (feindschaft > 0) {
            Command1.setText(ui::qs(kRueckzug));
            return;
        }
    }
}

void War::Command1_Click()
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    if (beschaeftigt() || a < 1 || a > st.Spieleranzahl) {
        return;
    }
    ui::Platform& platform = host_.platform();
    if (ui::ss(Command1.text()) == kRueckzug) {
        for (int c = 1; c <= feld::Zellen; ++c) {
            int o = 0;
            int slot = 0;
            if (einheitIn(c, o, slot) && o == partei::Alien) {
                platform.messageBox("Der Außerirdische sendet ein bioenergetisches Feld aus, das eine Flucht Ihrer "
                                    "Schiffe verhindert !");
                return;
            }
        }
        if (platform.messageBox("Alle Schiffe zurückziehen ?", ui::Buttons::YesNo) != ui::Answer::Yes) {
            return;
        }
        Zurueckgezogen[a] = true;
        if (host_.random().wuerfel(2) == 1) {
            Sperre sperre(*this);
            platform.playSound("withdraw.wav", true);
        }
        Wechsel();
        return;
    }
    alleRahmenLoeschen();
    List1.clear();
    List1Slots.clear();
    if (st.KampfModus != kampfmodus::Angriff) {
        if (!hatEinheitAn(st, a, schlachtOrt())) {
            feldZeichnen();
            return;
        }
        st.KampfModus = kampfmodus::Angriff;
        Zaehler4 = 0;
        Label1.hide();
        Label2.hide();
        Command2.setVisible(true);
        Command2.setEnabled(true);
    } else {
        st.KampfModus = kampfmodus::Keiner;
        // The fight is over: the screen, and with it the turn, belongs to the host again, also when
        // another human side at the site ended it in its own round.
        st.AktuellerSpieler = static_cast<std::uint8_t>(KampfSpieler);
        Command2.setEnabled(false);
        Label1.show();
        Shape1.Visible = false;
    }
    AuswahlFeld = 0;
    Shape1.Visible = false;
    feldZeichnen();
}

void War::Command2_Click()
{
    const Spielstand& st = host_.state();
    if (beschaeftigt() || st.AktuellerSpieler < 1 || st.AktuellerSpieler > st.Spieleranzahl) {
        return;
    }
    Wechsel();
}

void War::verlegungMarkieren(int index)
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    const int slot = SlotSchiff[index];
    if (FeldBesitzer[index] != a || !belegt(index) || slot < 1 || slot > grenzen::BewegteSlots ||
        st.SchiffReise[a][slot] == 0) {
        return;
    }
    Image1[index].BorderStyle = Image1[index].BorderStyle == 1 ? 0 : 1;
    bool einer = false;
    for (int c = 1; c <= feld::Zellen; ++c) {
        einer = einer || Image1[c].BorderStyle == 1;
    }
    Label2.setVisible(einer);
    feldZeichnen();
}

void War::Timer2_Timer()
{
    const Spielstand& st = host_.state();
    bool geaendert = false;
    for (int c = 1; c <= feld::Zellen; ++c) {
        const int o = FeldBesitzer[c];
        const int slot = SlotSchiff[c];
        if (o < 1 || o > st.Spieleranzahl || slot < 1 || slot > grenzen::BewegteSlots || st.SchiffTyp[o][slot] == 0) {
            continue;
        }
        Markerlinie& m = marker(o, slot);
        if (!m.geladen) {
            continue;
        }
        const bool fertig = HatGefeuert[o][slot] || st.KampfModus < kampfmodus::Angriff;
        const bool sichtbar = !fertig && o == st.AktuellerSpieler ? !m.Visible : true;
        geaendert = geaendert || sichtbar != m.Visible;
        m.Visible = sichtbar;
    }
    if (geaendert) {
        feldZeichnen();
    }
}

void War::kampfVorbei()
{
    s().KampfModus = kampfmodus::Keiner;
    Command2.hide();
    Label1.show();
    Shape1.Visible = false;
    Command1.setText(ui::qs(kAngriffsmodus));
    feldZeichnen();
}

// ---------------------------------------------------------------------------------------------
// Leaving the screen

void War::Label1_Click()
{
    s().SchiffeGewaehlt = false;
    zurueckZurAnsicht();
}

void War::zurueckZurAnsicht()
{
    const Spielstand& st = s();
    hide();
    planetenAuswahlAufheben();
    if (planetNummer(st.VorigeAnsicht[st.AktuellerSpieler]) != 0) {
        host_.planeten().setEnabled(true);
        host_.sol().hide();
        host_.planeten().present();
    } else {
        host_.sol().setEnabled(true);
        host_.sol().present();
    }
}

void War::Label2_Click()
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    st.VorigeAnsicht[a] = st.Ansicht[a];
    st.KampfModus = kampfmodus::Ansicht;
    st.SchiffeGewaehlt = true;
    hide();
    host_.sol().setEnabled(true);
    host_.sol().present();
}

void War::Label1_MouseMove() { Label1.setHighlighted(true); }

void War::Label2_MouseMove() { Label2.setBorderStyle(1); }

void War::Form_MouseMove()
{
    Label1.setHighlighted(false);
    Label2.setBorderStyle(0);
}

void War::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    ui::Screen::mouseMoveEvent(event);
}

bool War::frameCloseRequested()
{
    // A view is left as with "Zurück"; a fight is ended by the rounds, not by the window frame.
    if (!beschaeftigt() && Label1.isVisible()) {
        Label1_Click();
    }
    return false;
}

bool War::eventFilter(QObject* watched, QEvent* event)
{
    if (beschaeftigt()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            break;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

void War::showEvent(QShowEvent* event)
{
    Timer2.start();
    ui::Screen::showEvent(event);
}

void War::hideEvent(QHideEvent* event)
{
    Timer2.stop();
    ui::Screen::hideEvent(event);
}

void War::planetenAuswahlAufheben() { host_.planeten().AuswahlAufheben(); }

// ---------------------------------------------------------------------------------------------
// Attack press and ramming

namespace {

// Pauses of the battle actions, in milliseconds.
constexpr int kRammPauseMs = 400;

constexpr int kMaxErfahrung = 12;
constexpr int kBatch = 50;

// The hit chance is a byte; on its way it never leaves this range, far from both.
constexpr double kHoechsteChance = 255.0;
constexpr double kChanceGrenze = 1.0e9;

double abstand(int spalteA, int zeileA, int spalteB, int zeileB)
{
    const double dx = spalteA - spalteB;
    const double dy = zeileA - zeileB;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

void War::angreifen(int index)
{
    Spielstand& st = s();
    ui::Platform& platform = host_.platform();
    const int a = st.AktuellerSpieler;
    const int einheit = SlotSchiff[AuswahlFeld];
    const int o = FeldBesitzer[index];
    PosY = feld::zeile(AuswahlFeld) + 1;
    PosX = feld::spalte(AuswahlFeld);
    ZielY = feld::zeile(index) + 1;
    ZielX = feld::spalte(index);

    if (!(st.Feindschaft[o][a] > 0) && !st.Angriffsbestaetigt[a][o]) {
        if (platform.messageBox("Diese Einheit ist nicht Ihnen nicht feindlich gesinnt. Trotzdem angreifen ?",
                                ui::Buttons::YesNo) != ui::Answer::Yes) {
            return;
        }
        st.Angriffsbestaetigt[a][o] = true;
    }
    const bool keineWaffe = List1.selectedItems().isEmpty();
    if (keineWaffe && st.SchiffReise[a][einheit] > 0 && abstand(PosX, PosY, ZielX, ZielY) < 2) {
        if (platform.messageBox("Sie haben keine Waffen selektiert. Feind rammen ?", ui::Buttons::YesNo) !=
            ui::Answer::Yes) {
            return;
        }
        rammen(index);
        return;
    }
    if (HatGefeuert[a][einheit]) {
        return;
    }
    List2.addItem(ui::qs("Attackiere " + st.FirmenName[o]));
    feuern(index);
}

void War::einheitLoeschen(int besitzer, int slot)
{
    Spielstand& st = s();
    st.SchiffTyp[besitzer][slot] = 0;
    st.SchiffPilot[besitzer][slot].clear();
    st.PilotErfahrung[besitzer][slot] = 0;
    st.Frachtraum[besitzer][slot] = 0;
    st.SchiffOrt[besitzer][slot].clear();
    st.SchiffZiel[besitzer][slot].clear();
    if (besitzer <= grenzen::Firmen) {
        st.ReiseSpeed[besitzer][slot] = 0;
    }
    for (int g = 1; g <= grenzen::Waren; ++g) {
        st.Fracht[besitzer][slot][g] = 0;
    }
    st.Schaden[besitzer][slot] = 0;
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        st.SchiffAusstattung[besitzer][slot][k].clear();
    }
}

void War::schadenZufuegen(int besitzer, int slot, int schaden)
{
    std::int16_t& wert = s().Schaden[besitzer][slot];
    wert = static_cast<std::int16_t>(std::min<int>(wert + schaden, std::numeric_limits<std::int16_t>::max()));
}

void War::rammen(int ziel)
{
    Sperre sperre(*this);
    Spielstand& st = s();
    ui::Platform& platform = host_.platform();
    const int a = st.AktuellerSpieler;
    const int feldA = AuswahlFeld;
    const int einheit = SlotSchiff[feldA];
    schadenZufuegen(FeldBesitzer[ziel], SlotSchiff[ziel], Struktur[a][einheit]);
    alleRahmenLoeschen();
    platform.playSound("biggun.wav", false);
    Image1[feldA].Bild = bild::Explosion;
    feldZeichnen();
    platform.pause(kRammPauseMs);
    if (a >= 1 && a <= Kampffeld::Firmen) {
        marker(a, einheit) = Markerlinie{};
    }
    Image1[feldA].Bild = bild::Keins;
    SlotSchiff[feldA] = 0;
    FeldBesitzer[feldA] = 0;
    einheitLoeschen(a, einheit);
    Shape1.Visible = false;
    AuswahlFeld = 0;
    feldZeichnen();
    if (!staffelPruefen()) {
        return;
    }
    const int o = FeldBesitzer[ziel];
    const int z = SlotSchiff[ziel];
    if (st.Schaden[o][z] >= Struktur[o][z]) {
        zerstoeren(ziel, false);
    }
}

bool War::staffelPruefen()
{
    Spielstand& st = s();
    st.SchiffeGewaehlt = false;
    for (int firma = 1; firma <= st.Spieleranzahl; ++firma) {
        if (hatEinheitAn(st, firma, schlachtOrt())) {
            st.SchiffeGewaehlt = true;
        }
    }
    if (st.SchiffeGewaehlt) {
        return true;
    }
    st.KampfModus = kampfmodus::Keiner;
    host_.platform().messageBox("Ihre Staffel wurde eliminiert");
    st.AktuellerSpieler = static_cast<std::uint8_t>(KampfSpieler);
    zurueckZurAnsicht();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Weapon fire

int War::trefferchanceBerechnen(int listenplatz, double distanz, int ziel, kampfregeln::Waffenwerte& werte)
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    const int einheit = SlotSchiff[AuswahlFeld];
    const int o = FeldBesitzer[ziel];
    const int z = SlotSchiff[ziel];
    const std::string name = ui::ss(List1.item(listenplatz)->text());
    const int slot = List1Slots[static_cast<std::size_t>(listenplatz)];
    werte = kampfregeln::waffenwerte(name);
    const int klasse = werte.klasse;
    if (klasse == waffenklasse::Rakete || klasse == waffenklasse::Bombe) {
        // A launcher without ammunition count never fires for the player.
        if (st.Munition[a][einheit][slot] == 0 || st.Abgefeuert[a][einheit][slot] >= st.Munition[a][einheit][slot]) {
            werte = {};
        }
    }
    if (werte.klasse == waffenklasse::Bombe) {
        const int typ = st.SchiffTyp[o][z];
        if (st.SchiffGefecht[o][z] > 0 && typ != 15 && typ != 17) {
            werte = {};
        }
    }
    double chance = werte.treffer;
    for (int i = 0; i < List1.count(); ++i) {
        const std::string item = ui::ss(List1.item(i)->text());
        if (item == "Teilchenstabilisator" && werte.klasse == waffenklasse::Strahl) {
            werte.reichweite += 1;
        } else if (item == "Zielführsystem" && werte.klasse == waffenklasse::Strahl) {
            chance = static_cast<double>(zahlen::Int(chance * 1.2));
        } else if (item == "Zielcomputer" && werte.klasse == waffenklasse::Rakete) {
            chance = static_cast<double>(zahlen::Int(chance * 1.175));
        }
    }
    chance = kampfregeln::pilotTreffer(chance, st.SchiffPilot[a][einheit], st.FirmenName[a]);
    // A pilot's experience from a saved game may be any number: the chance is held within what a whole
    // number keeps before it is rounded, and within 0 to 255 at the end.
    const double mitErfahrung = chance * (1 + st.PilotErfahrung[a][einheit].zahl() / 50);
    chance = static_cast<double>(zahlen::runden(zahlen::begrenzt(mitErfahrung, -kChanceGrenze, kChanceGrenze)));

    int ausweichen = 100 - 5 * st.SchiffGefecht[o][z] + 3 * st.SchiffGefecht[a][einheit];
    if (werte.klasse == waffenklasse::Strahl) {
        ausweichen -= 5 * static_cast<int>(zahlen::Int(distanz));
    }
    ausweichen -= kampfregeln::pilotAusweichen(st.SchiffPilot[o][z], st.FirmenName[o]);
    if (werte.klasse == waffenklasse::Rakete) {
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            if (st.SchiffAusstattung[o][z][k] == "ELOGM") {
                ausweichen -= 20;
            }
        }
    }
    return static_cast<int>(zahlen::runden(zahlen::begrenzt(chance / 100 * ausweichen, 0.0, kHoechsteChance)));
}

void War::feuern(int ziel)
{
    Sperre sperre(*this);
    Spielstand& st = s();
    ui::Platform& platform = host_.platform();
    Random& random = host_.random();
    const int a = st.AktuellerSpieler;
    const int einheit = SlotSchiff[AuswahlFeld];
    const int o = FeldBesitzer[ziel];
    const int z = SlotSchiff[ziel];
    const double distanz = abstand(PosX, PosY, ZielX, ZielY);
    for (int i = 0; i < List1.count(); ++i) {
        if (!List1.item(i)->isSelected()) {
            continue;
        }
        kampfregeln::Waffenwerte werte;
        Trefferchance = static_cast<std::uint8_t>(trefferchanceBerechnen(i, distanz, ziel, werte));
        if (werte.klasse == 0 || !List1.item(i)->isSelected() || distanz > werte.reichweite) {
            continue;
        }
        const std::string name = ui::ss(List1.item(i)->text());
        const int slot = List1Slots[static_cast<std::size_t>(i)];
        // The shooter turns toward its target.
        const bool links = ZielX < PosX;
        blickSetzen(AuswahlFeld, st.SchiffTyp[a][einheit], links);
        HatGefeuert[a][einheit] = true;

        float& feindschaft = st.Feindschaft[o][a];
        if (feindschaft < 50) {
            feindschaft += 1.0f;
        }
        if (o == partei::Piraten && a < partei::Piraten && st.Feindschaft[partei::Militaer][a] > 0) {
            st.Feindschaft[partei::Militaer][a] -= 0.2f;
        }
        if (o == partei::Militaer && a < partei::Piraten && st.Feindschaft[partei::Piraten][a] > 0) {
            st.Feindschaft[partei::Piraten][a] -= 0.2f;
        }
        rueckzugPruefen(true);

        if (werte.klasse == waffenklasse::Rakete) {
            platform.playSound("rak.wav", true);
            if (zahlen::Int(random.Rnd() * 3) == 1) {
                List3.addItem(QStringLiteral("Rakete abgefeuert !"));
            }
        }
        const int wurf = random.wuerfel(100);
        const int chance = Trefferchance;
        if (chance > 0 && chance >= wurf) {
            Image2.Left = feld::links(ziel) - 50;
            Image2.Top = feld::oben(ziel) - 50;
            platform.playSound("neutron.wav", false);
            feldZeichnen();
            platform.pause(kTrefferPauseMs);
            Image2.Top = -1000;
            List2.addItem(ui::qs(name + " " + zahlen::Str(static_cast<long long>(chance)) + "% HIT"));
            schadenZufuegen(o, z, werte.schaden);
            const int rest = Struktur[o][z] - st.Schaden[o][z];
            std::string panzerung = "Panzerung";
            panzerung.append(meldung::Zeilenende).append(zahlen::Str(static_cast<long long>(rest)));
            panzerung.append(" / ").append(zahlen::Str(static_cast<long long>(Struktur[o][z])));
            Label5.setText(rest >= 1 ? ui::lines(panzerung) : QString());
        } else {
            List2.addItem(ui::qs(name + " " + zahlen::Str(static_cast<long long>(chance)) + "% MISS"));
        }
        List2.setCurrentRow(List2.count() - 1);
        if ((werte.klasse == waffenklasse::Rakete || werte.klasse == waffenklasse::Bombe) &&
            st.Munition[a][einheit][slot] > 0) {
            ++st.Abgefeuert[a][einheit][slot];
        }
        if (st.Schaden[o][z] >= Struktur[o][z]) {
            zerstoeren(ziel, true);
            return;
        }
    }
    if (HatGefeuert[a][einheit]) {
        List1.clear();
        List1Slots.clear();
    }
    reichweiteZeigen();
    feldZeichnen();
}

// ---------------------------------------------------------------------------------------------
// Destruction, rewards and victory

void War::zerstoeren(int ziel, bool mitSchuetze)
{
    Sperre sperre(*this);
    Spielstand& st = s();
    ui::Platform& platform = host_.platform();
    Random& random = host_.random();
    const int a = st.AktuellerSpieler;
    const int o = FeldBesitzer[ziel];
    const int z = SlotSchiff[ziel];
    const int schuetze = mitSchuetze && AuswahlFeld > 0 ? SlotSchiff[AuswahlFeld] : 0;
    const int planet = planetNummer(schlachtOrt());

    platform.playSound("biggun.wav", false);
    Image1[ziel].Bild = bild::Explosion;
    feldZeichnen();
    platform.pause(kExplosionPauseMs);
    if (z > Kampffeld::InstallationBasis && planet > 0 && o >= 1 && o <= grenzen::Firmen) {
        st.Gebaeude[o][planet][z - Kampffeld::InstallationBasis] = 0;
        st.Bauzeit[o][planet][z - Kampffeld::InstallationBasis] = 0;
    }
    List2.addItem(QStringLiteral("ZIEL ZERSTÖRT"));
    List2.setCurrentRow(List2.count() - 1);
    List1.clear();
    List1Slots.clear();
    if (schuetze > 0 && st.PilotErfahrung[a][schuetze].zahl() < kMaxErfahrung) {
        st.PilotErfahrung[a][schuetze] += 1;
    }
    if (o >= 1 && o <= Kampffeld::Firmen && z <= Kampffeld::Slots) {
        marker(o, z) = Markerlinie{};
    }
    Image1[ziel].Bild = bild::Keins;
    if (o != partei::Alien && schuetze > 0 && st.Schaden[a][schuetze] < Struktur[a][schuetze]) {
        switch (random.wuerfel(6)) {
        case 1:
            List3.addItem(QStringLiteral("Ich hab ihn erwischt !"));
            platform.playSound("igothim.wav", true);
            platform.playSound("biggun.wav", false);
            break;
        case 2:
            List3.addItem(QStringLiteral("Ziel ausgeschaltet !"));
            platform.playSound("target.wav", true);
            platform.playSound("biggun.wav", false);
            break;
        case 3:
            List3.addItem(QStringLiteral("YEAH !!"));
            break;
        default:
            break;
        }
    }
    const int typ = st.SchiffTyp[o][z];
    if (planet == 0) {
        if (o <= st.Spieleranzahl) {
            bool ladung = false;
            for (int g = 1; g <= grenzen::Waren; ++g) {
                ladung = ladung || st.Fracht[o][z][g] > 0;
            }
            if (ladung) {
                Image1[ziel].Bild = bild::Container;
                Image1[ziel].MousePointer = zeiger::Standard;
                for (int g = 1; g <= grenzen::Waren; ++g) {
                    Feldladung[ziel][g] = st.Fracht[o][z][g];
                }
            }
        } else if (typ == 9 || typ == 11 || typ == 13 || typ == einheitentyp::PiratenShuttle) {
            Image1[ziel].Bild = bild::Container;
            Image1[ziel].MousePointer = zeiger::Standard;
            // A computer wreck holds one batch of one good and nothing else.
            Feldladung[ziel] = {};
            const int g = random.wuerfel(grenzen::Waren);
            const double raum = st.Frachtraum[o][z];
            Feldladung[ziel][g] = static_cast<std::int16_t>(zahlen::Int((random.Rnd() * raum + kBatch) / kBatch) * kBatch);
        }
    }
    if (o >= 1 && o <= grenzen::Firmen && !st.FirmenName[o].empty() && st.SchiffPilot[o][z] == st.FirmenName[o]) {
        platform.informationBox("Hoppla ! Wie es aussieht, wurden Sie gerade in Ihre Einzelteile zerlegt. Ihr "
                                "Geschäfte werden jetzt einem Nachfolger übergeben, der allerdings noch völlig "
                                "unbekannt ist ! Das Image liegt jetzt wieder bei Null !",
                                "Rest in Peace " + st.FirmenName[o]);
        st.Ruf[o] = 0;
    }
    einheitLoeschen(o, z);
    if (o == partei::Militaer && typ == einheitentyp::Regierungssitz) {
        platform.informationBox(
            "Trotz der massiven Verteidigungsversuche des Militärs ist es Ihnen gelungen, den Regierungssitz zu "
            "vernichten. Mit Ihrer starken Streitmacht nehmen Sie die oberste Führungsspitze von Tyrel ein, die "
            "übrigen Militäreinheiten beschließen, sich Ihnen anzuschließen. Sie haben das Spiel gewonnen und haben "
            "die absolute Macht, aber um welchen Preis ? Passen Sie auf, daß nicht eines Tages ein Attentäter Ihre "
            "Terrorherrschaft beendet ! Denn daran denken mit Sicherheit eine Menge Ihrer Untergegebenen. Herzlichen "
            "Glückwunsch und viel Glück !",
            "An " + st.FirmenName[a]);
        platform.music(ui::kMusikHintergrund).command("stop");
        platform.music(ui::kMusikKampf).command("stop");
        platform.quit();
        return;
    }
    belohnen(o, planet);
    SlotSchiff[ziel] = 0;
    FeldBesitzer[ziel] = 0;
    siegPruefen();
    feldZeichnen();
}

void War::belohnen(int o, int planet)
{
    Spielstand& st = s();
    Random& random = host_.random();
    const int a = st.AktuellerSpieler;
    if (a < 1 || a > grenzen::Firmen) {
        return;
    }
    if (o == partei::Piraten) {
        const int praemie = st.Spezialgebiet[a].zahl() == spezialgebiet::Soeldner ? 400 : 200;
        zahlen::addieren(st.Geldmittel[a], praemie);
        // Appended piece by piece: a short literal put in front of a temporary string trips GCC 12's
        // overlap warning at -O3, a false alarm that would stop a build with warnings as errors.
        std::string zeile = "+";
        zeile += zahlen::Str(static_cast<long long>(praemie));
        zeile += " Credit";
        List2.addItem(ui::qs(zeile));
        st.Ruf[a] += static_cast<float>(random.Rnd() * 1.5 + 0.25);
        if (planet != 0) {
            st.Ruf[a] += 0.5f;
        }
    } else if (o == partei::Alien) {
        st.Ruf[a] += static_cast<float>(random.Rnd() * 3 + 1);
    } else if (o == partei::Militaer || (o > st.Spieleranzahl && o <= grenzen::Firmen)) {
        if (st.Ruf[a] > -50) {
            st.Ruf[a] -= static_cast<float>(2 * random.Rnd() + 1);
        }
        if (o != partei::Militaer && st.Verluste[o] < 50) {
            st.Verluste[o] = static_cast<std::uint8_t>(st.Verluste[o] + 2);
        }
    }
}

void War::siegPruefen()
{
    Spielstand& st = s();
    for (int p = 0; p <= grenzen::Parteien; ++p) {
        if (p != KampfSpieler && st.Feindschaft[p][KampfSpieler] > 0 && hatEinheitAn(st, p, schlachtOrt())) {
            return;
        }
    }
    ui::Platform& platform = host_.platform();
    if (host_.random().wuerfel(3) == 1) {
        platform.playSound("wedidit.wav", true);
        platform.playSound("biggun.wav", false);
    }
    st.KampfModus = kampfmodus::Keiner;
    // A second human company that wins in its own round hands the screen back to the host.
    st.AktuellerSpieler = static_cast<std::uint8_t>(KampfSpieler);
    Command1.setText(ui::qs(kAngriffsmodus));
    Command2.setEnabled(false);
    Label1.show();
    Shape1.Visible = false;
    AuswahlFeld = 0;
    alleRahmenLoeschen();
}

// ---------------------------------------------------------------------------------------------
// Cargo pick-up

void War::ladungAufnehmen(int index)
{
    Spielstand& st = s();
    ui::Platform& platform = host_.platform();
    if (!belegt(index) || FeldBesitzer[index] != 0 || SlotSchiff[index] != 0 || AuswahlFeld == 0) {
        return;
    }
    if (abstand(feld::spalte(index), feld::zeile(index), feld::spalte(AuswahlFeld), feld::zeile(AuswahlFeld)) >= 2) {
        return;
    }
    const int a = st.AktuellerSpieler;
    const int u = SlotSchiff[AuswahlFeld];
    auto summe = [](const auto& werte) {
        int s = 0;
        for (int g = 1; g <= grenzen::Waren; ++g) {
            s += werte[g];
        }
        return s;
    };
    int frei = st.Frachtraum[a][u] - summe(st.Fracht[a][u]);
    if (frei < kBatch) {
        platform.informationBox("Kein freier Frachtraum vorhanden");
        return;
    }
    for (;;) {
        const int liegend = summe(Feldladung[index]);
        bool bewegt = false;
        for (int g = 1; g <= grenzen::Waren; ++g) {
            if (Feldladung[index][g] >= kBatch && frei >= kBatch) {
                zahlen::addieren(Feldladung[index][g], -kBatch);
                zahlen::addieren(st.Fracht[a][u][g], kBatch);
                frei -= kBatch;
                bewegt = true;
            }
        }
        // Remnants below one batch each cannot be taken, even when together they make one.
        if (liegend < kBatch || frei < kBatch || !bewegt) {
            break;
        }
    }
    if (summe(Feldladung[index]) < kBatch) {
        Image1[index].Bild = bild::Keins;
        Feldladung[index] = {};
        feldZeichnen();
        platform.informationBox("Ladung aufgenommen");
    } else {
        platform.informationBox("Teil der Ladung aufgenommen, Frachtraum ist erschöpft");
    }
}
