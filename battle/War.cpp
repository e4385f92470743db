/*
 * Runs the battle screen: it lays out the field for the current place, turns presses into
 * selections, moves, attacks, pick-ups and relocation marks, and leads back to the map or the
 * planet screen. rebuild fills feld_, the model that the drawing, both timers and the player's
 * combat actions share, and KampfModus decides whether a press relocates or fights. In a fight an
 * own unit has to be selected first; this frames the cells in its reach and fills the weapon list,
 * from which the next attack is built. Moves and attacks block their caller while events still
 * arrive, so a busy counter makes the handlers turn presses away until the action has ended.
 */
#include "battle/War.h"

#include "app/Einstellungen.h"
#include "battle/Aufstellung.h"
#include "battle/Kampfregeln.h"
#include "battle/Schlachtfeld.h"
#include "battle/Spielerkampf.h"
#include "battle/Zugschritt.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "planet/Planeten.h"
#include "start/Wait.h"
#include "start/Zugwechsel.h"
#include "system/Sol.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Style.h"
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

// One step of a move. zugAbwarten pauses for the same span, so that a running timer gets its turn
// during the pause.
constexpr int kTaktMs = 50;
// Half a blink: a marker line is shown for this long, then hidden for as long.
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
    // Without tracking, mouse moves arrive only while a button is held, and Form_MouseMove could
    // not take back the highlight of the two labels once the pointer leaves them.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::kBackground);
    pal.setColor(QPalette::WindowText, ui::kText);
    setPalette(pal);

    Feld = new Schlachtfeld(*this, this);
    Feld->move(0, 0);

    // The controls are members and get this widget as parent all the same: members are destroyed
    // before the QWidget base and leave the parent's child list then, so Qt does not delete them a
    // second time.
    for (QWidget* w : std::initializer_list<QWidget*>{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Command1,
                                                      &Command2, &List1, &List2, &List3, &Check1}) {
        w->setParent(this);
    }
    // y is the top edge of the next control: 8, 30 and 52 for the three labels, then 74 for Label5
    // and 114 for Command1. A changed height or gap shifts everything below it.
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

    // Label1_Click and Label2_Click do not look at the busy counter themselves, so the test stands
    // at the connection; the handlers of the two buttons test it inside.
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
        // The list takes keys itself, but mouse and wheel events go to its viewport; filtering
        // only one of the two would leave the other way open during a move.
        steuerelement->installEventFilter(this);
    }

    Timer1.setInterval(kTaktMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2.setInterval(kBlinkMs);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    feld_.Image2 = Feldobjekt{};
    infoEinrichten();
}

War::~War() = default;

Spielstand& War::s() { return host_.state(); }

// Gives back one level of the busy counter, which nested holds can raise above 1. Only the
// outermost release lets waiting events through, and it does so before the counter drops; the
// other way round, a press made during a move would be carried out as a new one.
void War::sperreAufheben()
{
    if (beschaeftigt_ == 1 && !host_.platform().ending()) {
        // The waits hold back the player's presses; they arrive now and find the screen still busy.
        QCoreApplication::processEvents();
    }
    --beschaeftigt_;
}

// The site is that of the battle's host, KampfSpieler, and not of the current player, who can be
// another human side in its own round.
const std::string& War::schlachtOrt() const { return host_.state().Ansicht[feld_.KampfSpieler]; }

void War::feldZeichnen() { Feld->update(); }

// Tells whether a cell holds a movable unit that still exists, and which. The slot range is tested
// before SchiffTyp is read, since an installation or empty cell has no valid index there. Owner
// and slot may already be written when the answer is false, so a caller may use them only after
// true.
bool War::einheitIn(int zelle, int& besitzer, int& slot) const
{
    if (!feld::imFeld(zelle)) {
        return false;
    }
    const int b = feld_.Image1[zelle].Bild;
    if (b == bild::Keins || b == bild::Asteroid || bild::istGebaeude(b) || b == bild::Container) {
        return false;
    }
    besitzer = feld_.FeldBesitzer[zelle];
    slot = feld_.SlotSchiff[zelle];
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
    // A tick still running from an earlier move would otherwise step through the newly laid out
    // field.
    Timer1.stop();
    feldAufstellen(st, host_.random(), feld_);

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
    // The caption is state as well as text: Command1_Click and rueckzugPruefen compare it to learn
    // which job the button has, so another wording set here would break both.
    Command1.setText(ui::qs(kampf ? kRueckzug : kAngriffsmodus));
    List1.clear();
    List1Slots.clear();
    List2.clear();
    List3.clear();
    titelSetzen();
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
        // The search stops at the first alien unit, so the sound is played once however many there
        // are.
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
    feld_.Hilfswert3 = 0;
    if (beschaeftigt() || Timer1.isActive() || !feld::imFeld(index)) {
        return;
    }
    const int a = st.AktuellerSpieler;
    if (a < 1 || a > st.Spieleranzahl) {
        return;
    }
    if (button == kRechts) {
        feld_.AuswahlFeld = 0;
        feld_.alleRahmenLoeschen();
        feld_.Shape1.Visible = false;
        Label2.hide();
        feldZeichnen();
        return;
    }
    if (button != kLinks) {
        return;
    }
    List2.clear();
    const int slot = feld_.SlotSchiff[index];
    // Slots outside 1..BewegteSlots, such as 0 for an empty cell or 101 for an installation, fall
    // together into the first number past the range. Outside a fight that ends the press, as
    // nothing there can be relocated.
    const int n = slot >= 1 && slot <= grenzen::BewegteSlots ? slot : grenzen::BewegteSlots + 1;
    const bool bildDa = feld_.belegt(index);
    const bool markiert = feld_.Image1[index].BorderStyle == 1;
    if (n == grenzen::BewegteSlots + 1 && st.KampfModus < kampfmodus::Angriff) {
        return;
    }
    if (st.KampfModus >= kampfmodus::Angriff && !bildDa && !markiert) {
        return;
    }
    // Selecting the same unit again would refill the weapon list and undo the player's choice in
    // it, so the press ends here.
    if (feld_.FeldBesitzer[index] == a && bildDa && index == feld_.AuswahlFeld) {
        return;
    }
    if (st.KampfModus < kampfmodus::Angriff) {
        verlegungMarkieren(index);
        return;
    }
    if (bildDa && feld_.SlotSchiff[index] == n && feld_.FeldBesitzer[index] == a &&
        feld_.Image1[index].Bild != bild::Asteroid) {
        if (st.SchiffTyp[a][n] == 0) {
            return;
        }
        auswaehlen(index);
        rueckzugPruefen(false);
        feldZeichnen();
        return;
    }
    if (markiert) {
        if (feld_.AuswahlFeld > 0) {
            ziehen(index);
        }
        return;
    }
    // A press on a foreign unit or a container needs a selected unit of the player.
    if (feld_.AuswahlFeld == 0) {
        return;
    }
    int o = 0;
    int z = 0;
    const int auswahlSlot = feld_.SlotSchiff[feld_.AuswahlFeld];
    Spielerkampf kampf(st, feld_, host_.random(), *this);
    // A unit that has already fired in this round does not reach the attack; its press falls
    // through to the pick-up like one on a container. The hold lasts until angreifen has returned,
    // so no second press can start an attack in between.
    if (einheitIn(index, o, z) && o != a && !feld_.HatGefeuert[a][auswahlSlot]) {
        Sperre sperre(*this);
        kampf.angreifen(index, gewaehlteWaffen());
        return;
    }
    kampf.ladungAufnehmen(index);
}

// Row i of List1 belongs to entry i of List1Slots, so the two must be cleared and filled together.
// The slot has to go along because the same item can sit in several slots. Weapons that are not
// chosen are passed too, with their flag off, which keeps list positions equal to those on the
// screen.
std::vector<Waffenwahl> War::gewaehlteWaffen() const
{
    std::vector<Waffenwahl> waffen;
    for (int i = 0; i < List1.count(); ++i) {
        waffen.push_back({ui::ss(List1.item(i)->text()), List1Slots[static_cast<std::size_t>(i)], List1.item(i)->isSelected()});
    }
    return waffen;
}

void War::auswaehlen(int index)
{
    feld_.AuswahlFeld = index;
    // One more than the cell's row, for placing the frame: a cell in row 3 gives PosY 4 and a top
    // edge of 4 cells. ziehen sets PosY to the plain row 3 again and adds the 1 at the frame
    // instead, with the same result.
    feld_.PosY = feld::zeile(index) + 1;
    feld_.PosX = feld::spalte(index);
    feld_.Shape1.Left = feld::Zellmass * feld_.PosX;
    feld_.Shape1.Top = feld::Zellmass * feld_.PosY;
    feld_.Shape1.Visible = true;
    reichweiteZeigen();
    feld_.ZielX = 0;
    feld_.ZielY = 0;
    waffenlisteFuellen();
}

// Frames the cells that the unit's movement budget covers. The frames are more than display:
// Image1_MouseDown takes a framed cell as a permitted destination, so they must be cleared when
// the selection or its position changes.
void War::reichweiteZeigen()
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    const int u = feld_.SlotSchiff[feld_.AuswahlFeld];
    kampfregeln::reichweiteMarkieren(feld_, feld_.AuswahlFeld, kampfregeln::bewegungsbudget(st, feld_, a, u));
}

// Offers the equipment for the next attack and preselects beam weapons, and missiles too when the
// box is ticked. A unit that has fired in this round gets an empty list.
void War::waffenlisteFuellen()
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    const int u = feld_.SlotSchiff[feld_.AuswahlFeld];
    List1.clear();
    List1Slots.clear();
    if (feld_.HatGefeuert[a][u]) {
        return;
    }
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::string& item = st.SchiffAusstattung[a][u][k];
        // A difference of exactly 1 counts as used up: Munition 4 with Abgefeuert 3 drops the
        // item. An item with both at 0 gives 0 and stays in the list, so a test for "greater than
        // 1" would lose it.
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

// Moves the selected unit to the cell and returns only when the move has ended. An asteroid,
// building or container in the cell stops it before anything is changed.
void War::ziehen(int index)
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    if (feld_.belegt(index)) {
        int o = 0;
        int z = 0;
        if (!einheitIn(index, o, z)) {
            return;
        }
    }
    const int start = feld_.AuswahlFeld;
    feld_.PosX = feld::spalte(start);
    feld_.PosY = feld::zeile(start);
    feld_.ZielX = feld::spalte(index);
    feld_.ZielY = feld::zeile(index);
    if (feld_.PosX != feld_.ZielX || feld_.PosY != feld_.ZielY) {
        feld_.Shape1.Visible = false;
        feld_.Image1[index].Bild = bild::Keins;
        feld_.alleRahmenLoeschen();
        // Slot and owner travel in Zaehler6 and Hilfswert1, because the picture leaves the start
        // cell now while the destination gets its entries only after the move.
        feld_.Zaehler6 = feld_.SlotSchiff[start];
        feld_.Hilfswert1 = feld_.FeldBesitzer[start];
        feld_.Image1[start].Bild = bild::Keins;
        feld_.Zaehler4 = 1;
        zugAbwarten();
        const int einheit = static_cast<int>(feld_.Zaehler6);
        // The cell comes from the position reached, not from index: zugAbwarten also returns when
        // the program is ending, and the unit is then entered where it stopped.
        const int ziel = feld::zelle(feld_.PosX, feld_.PosY);
        if (a >= 1 && a <= Kampffeld::Firmen) {
            feld_.markerSetzen(a, einheit, ziel);
        }
        // The start cell is emptied before the reached cell is filled. If the unit stopped where
        // it began, the reverse order would erase it.
        feld_.SlotSchiff[start] = 0;
        feld_.FeldBesitzer[start] = 0;
        feld_.AuswahlFeld = ziel;
        feld_.SlotSchiff[ziel] = static_cast<std::uint8_t>(einheit);
        feld_.FeldBesitzer[ziel] = static_cast<std::uint8_t>(feld_.Hilfswert1);
        feld_.Shape1.Left = feld::Zellmass * feld_.PosX;
        feld_.Shape1.Top = feld::Zellmass * (feld_.PosY + 1);
        feld_.Shape1.Visible = true;
    }
    rueckzugPruefen(false);
    feldZeichnen();
}

// Waits until both coordinates have reached the destination or the program ends. The steps come
// from Timer1 during the pauses; timerTicks_ unchanged after a pause shows that no tick came, and
// one is then run by hand, since the loop would otherwise not end. The hold turns the player's
// presses away meanwhile.
void War::zugAbwarten()
{
    Sperre sperre(*this);
    ui::Platform& platform = host_.platform();
    Timer1.start();
    while ((feld_.PosX != feld_.ZielX || feld_.PosY != feld_.ZielY) && !platform.ending()) {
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
    if (zugSchritt(s(), feld_)) {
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
        const int o = feld_.FeldBesitzer[c];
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

// One button with two jobs, told apart by its caption: retreat with the whole side, or switching
// the attack mode on and off. Both end a selection's use, and the attack mode starts only if
// imKampf agrees for this place.
void War::Command1_Click()
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    if (beschaeftigt() || a < 1 || a > st.Spieleranzahl) {
        return;
    }
    ui::Platform& platform = host_.platform();
    if (ui::ss(Command1.text()) == kRueckzug) {
        // One alien unit on the field rules out a retreat, before the player is even asked.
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
        // The retreat is recorded before Wechsel goes on with the round. The die decides only
        // about the sound, and the hold around the waiting sound ends with its block, so Wechsel
        // starts without it.
        feld_.Zurueckgezogen[a] = true;
        if (host_.random().wuerfel(2) == 1) {
            Sperre sperre(*this);
            platform.playSound("withdraw.wav", true);
        }
        Wechsel();
        return;
    }
    feld_.alleRahmenLoeschen();
    List1.clear();
    List1Slots.clear();
    if (st.KampfModus != kampfmodus::Angriff) {
        if (!kampfregeln::imKampf(st, feld_, a, schlachtOrt())) {
            feldZeichnen();
            return;
        }
        st.KampfModus = kampfmodus::Angriff;
        feld_.Zaehler4 = 0;
        Label1.hide();
        Label2.hide();
        Command2.setVisible(true);
        Command2.setEnabled(true);
    } else {
        st.KampfModus = kampfmodus::Keiner;
        // The fight is over: the screen, and with it the turn, belongs to the host again, also when
        // another human side at the site ended it in its own round.
        st.AktuellerSpieler = static_cast<std::uint8_t>(feld_.KampfSpieler);
        // Set after the turn went back to the host, as the caption names the current company.
        titelSetzen();
        Command2.setEnabled(false);
        Label1.show();
        feld_.Shape1.Visible = false;
    }
    feld_.AuswahlFeld = 0;
    feld_.Shape1.Visible = false;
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

// Switches the relocation mark of an own ship on or off. Outside a fight a frame means "chosen for
// relocation", not "in reach", and the ship needs a SchiffReise other than 0.
void War::verlegungMarkieren(int index)
{
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    const int slot = feld_.SlotSchiff[index];
    if (feld_.FeldBesitzer[index] != a || !feld_.belegt(index) || slot < 1 || slot > grenzen::BewegteSlots ||
        st.SchiffReise[a][slot] == 0) {
        return;
    }
    // At the end of a turn the ships move on the orders given before it: a new order belongs to the
    // company's own turn, on its own screens, so no unit is marked for relocation here.
    if (zugendeWartet()) {
        return;
    }
    feld_.Image1[index].BorderStyle = feld_.Image1[index].BorderStyle == 1 ? 0 : 1;
    // The relocation label depends on all the marks, not on this press: with two ships marked,
    // taking one mark off leaves it visible.
    bool einer = false;
    for (int c = 1; c <= feld::Zellen; ++c) {
        einer = einer || feld_.Image1[c].BorderStyle == 1;
    }
    Label2.setVisible(einer);
    feldZeichnen();
}

// Blinks the marker lines of the current player's units that have yet to fire: each tick flips
// them. The lines of other human units, of units that have fired and of all human units outside a
// fight are set to visible and stay so. The field is redrawn only if a line changed.
void War::Timer2_Timer()
{
    const Spielstand& st = host_.state();
    bool geaendert = false;
    for (int c = 1; c <= feld::Zellen; ++c) {
        const int o = feld_.FeldBesitzer[c];
        const int slot = feld_.SlotSchiff[c];
        if (o < 1 || o > st.Spieleranzahl || slot < 1 || slot > grenzen::BewegteSlots || st.SchiffTyp[o][slot] == 0) {
            continue;
        }
        Markerlinie& m = feld_.marker(o, slot);
        if (!m.geladen) {
            continue;
        }
        const bool fertig = feld_.HatGefeuert[o][slot] || st.KampfModus < kampfmodus::Angriff;
        const bool sichtbar = !fertig && o == st.AktuellerSpieler ? !m.Visible : true;
        geaendert = geaendert || sichtbar != m.Visible;
        m.Visible = sichtbar;
    }
    if (geaendert) {
        feldZeichnen();
    }
}

// Brings the controls back to the plain view after a fight. With Label1 shown again, the window
// frame's close request works too, because frameCloseRequested goes by that label.
void War::kampfVorbei()
{
    // Every caller has handed the turn back to the host first; the caption names it.
    titelSetzen();
    s().KampfModus = kampfmodus::Keiner;
    Command2.hide();
    Label1.show();
    feld_.Shape1.Visible = false;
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

bool War::zugendeWartet() { return host_.zugwechsel().laeuft(); }

// Leads back by VorigeAnsicht: a planet there opens the planet screen, anything else the map.
// While a turn change runs, this screen is only hidden and no other one is opened.
void War::zurueckZurAnsicht()
{
    const Spielstand& st = s();
    hide();
    planetenAuswahlAufheben();
    if (zugendeWartet()) {
        return;
    }
    if (planetNummer(st.VorigeAnsicht[st.AktuellerSpieler]) != 0) {
        // rebuild switched the planet screen off, so it has to be enabled before it is shown.
        host_.planeten().setEnabled(true);
        host_.sol().hide();
        host_.planeten().present();
    } else {
        host_.sol().setEnabled(true);
        host_.sol().present();
    }
}

// Takes the marked ships to the map: the frames stay in feld_, SchiffeGewaehlt is set where
// Label1_Click clears it, and the present place is kept as the previous view.
void War::Label2_Click()
{
    // The relocation waits for the company's own turn (see verlegungMarkieren).
    if (zugendeWartet()) {
        return;
    }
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

// Returns false in each case, so the request itself closes nothing; at most it leads back as the
// label does.
bool War::frameCloseRequested()
{
    // A view is left as with "Zurück"; a fight is ended by the rounds, not by the window frame.
    if (!beschaeftigt() && Label1.isVisible()) {
        Label1_Click();
    }
    return false;
}

// Swallows mouse, key and wheel events of the watched controls while the screen is busy. Others,
// such as painting, pass, so the list still redraws during a move.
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

// The blink timer runs only while the screen is shown; hideEvent stops it.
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
