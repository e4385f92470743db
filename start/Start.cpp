/*
 * Builds the start dialog and turns its choices into a new game or a loaded one. Clicks on the
 * number and preset labels, and changes of the options, end in handlers that keep the label
 * frames, the widgets and spieleranzahl_ in step; VorgabeAktiv tells them whether a preset or the
 * player made the change. The names and options stay in the widgets until Command1_Click reads
 * them, checks the names, hands everything to spielStarten as one Spieleinstellungen and brings up
 * the next screen. The handlers use widgets that bauen creates, so bauen has to come first.
 */
#include "start/Start.h"

#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Zeichensatz.h"
#include "planet/Planeten.h"
#include "start/SpielDatei.h"
#include "system/Wahl.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Text.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

namespace {

constexpr int kTitelBreite = 640;
// Both numbers are indexes into Label2. Presets 0 to 3 are also rows of kVorgaben; 4 has a label
// but no row, so code that reads the table must stop below it.
constexpr int kVorgabeEinfach = 1;
constexpr int kVorgabeCustom = 4;

const char* const kQuitFrage = "Wollen Sie das Programm wirklich beenden ?";
const char* const kNamenFehlen = "Bitte geben Sie jedem Spieler einen Namen (ohne Anführungszeichen).";
// A company name takes no more letters than the planet screen shows whole.
constexpr int kNamenLaenge = 20;

// The box that says why a company name cannot be taken.
std::string namensmeldung(Namensfehler fehler, const std::string& name)
{
    switch (fehler) {
    case Namensfehler::Pilotenrang:
        return "\"" + name + "\" ist ein Pilotenrang und kann kein Firmenname sein. Bitte wählen Sie einen anderen "
               "Namen.";
    case Namensfehler::Zeichensatz:
        return zeichensatz::namensmeldung(name);
    default:
        return kNamenFehlen;
    }
}
const char* const kTutorialHilfe = "tutorial.hlp";

// The options a preset sets: the four check boxes, the start capital (0..2 = Option1..Option3) and the
// opponent level (0..3 = Option4..Option7).
struct Vorgabe {
    bool check1;
    bool check2;
    bool check3;
    bool check4;
    int kapital;
    int gegner;
};

// The rows follow the order of the preset labels in bauen, because Label2_Click uses the label's
// index as the row. Row 1 reads: Check1, Check2 and Check4 on, Check3 off, kapital 1 for Option2
// (15.000), gegner 0 for Option4 (niedrig).
constexpr Vorgabe kVorgaben[4] = {
    {true, true, true, false, 2, 3},     // Einsteiger- Tutorial
    {true, true, false, true, 1, 0},     // Einfach
    {false, true, false, true, 1, 1},    // Veteran
    {false, false, false, false, 0, 2},  // Ass
};

// The # rules find a widget by its object name, so they hold only while bauen gives Command1,
// Label1 and Label6 those names.
const char* const kStil = R"(
Start { background-color: #0b1526; }
QLabel, QCheckBox, QRadioButton { color: #d6e4ff; font-size: 13px; }
QGroupBox { border: 1px solid #35507a; border-radius: 4px; margin-top: 4px; padding: 6px; }
QLineEdit { background: #14233b; color: #ffffff; border: 1px solid #35507a; padding: 3px; font-size: 13px; }
QLineEdit:focus { border: 1px solid #8fc8ff; }
QPushButton { background: #1d3558; color: #ffffff; border: 1px solid #5c85bf; border-radius: 3px;
              padding: 6px 18px; font-size: 13px; }
QPushButton:hover { background: #28497a; }
QPushButton#Command1 { font-weight: bold; font-size: 15px; padding: 8px 28px; }
QLabel#Label1 { color: #7d8fae; font-size: 11px; }
QLabel#Label6 { color: #8fc8ff; font-weight: bold; }
)";

} // namespace

// Builds the widgets, then fills the game state. Command1_Click takes the number of players from
// spieleranzahl_, so it does not depend on what these loads leave in the state.
Start::Start(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
    bauen();

    // The load of the dialog fills the start values of a new game and the start research.
    startwerteLaden(host_.state());
    startForschungSetzen(host_.state());
}

// Creates the widgets, connects them, and only then sets the first state through the same handlers
// a click would reach. Widgets and layouts end up with a Qt parent that deletes them, so the
// pointers kept in the class own nothing.
void Start::bauen()
{
    setStyleSheet(QString::fromUtf8(kStil));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(12, 12, 12, 10);
    haupt->setSpacing(10);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    QPixmap titel = host_.pictures().get(QStringLiteral("titel"));
    // The height follows the picture's own proportions: 1280 x 400 gives 640 * 400 / 1280 = 200.
    // Multiplying first keeps the whole-number division from losing the ratio, and a missing
    // picture skips the division by its width of 0.
    if (!titel.isNull() && titel.width() > 0) {
        titel = host_.pictures().get(QStringLiteral("titel"),
                                     QSize(kTitelBreite, kTitelBreite * titel.height() / titel.width()));
    }
    Image2->setPixmap(titel);
    Image2->setAlignment(Qt::AlignCenter);
    haupt->addWidget(Image2, 0, Qt::AlignHCenter);

    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(12);
    haupt->addLayout(mitte);

    // Players and their names.
    auto* spielerRahmen = new QGroupBox(this);
    auto* spieler = new QGridLayout(spielerRahmen);
    Label6 = new QLabel(QStringLiteral("Spieleranzahl        Spielernamen"), spielerRahmen);
    Label6->setObjectName(QStringLiteral("Label6"));
    spieler->addWidget(Label6, 0, 0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        Label3[i] = new ui::ClickLabel(QString::number(i + 1), spielerRahmen);
        Label3[i]->setAlignment(Qt::AlignCenter);
        Label3[i]->setFixedSize(30, 26);
        Label3[i]->setCursor(Qt::PointingHandCursor);
        connect(Label3[i], &ui::ClickLabel::clicked, this, [this, i] { Label3_Click(i); });
        spieler->addWidget(Label3[i], i + 1, 0);

        Text1[i] = new QLineEdit(QStringLiteral("Spieler%1").arg(i + 1), spielerRahmen);
        Text1[i]->setFixedWidth(170);
        Text1[i]->setMaxLength(kNamenLaenge);
        QSizePolicy policy = Text1[i]->sizePolicy();
        // A hidden name box keeps its place, so the rows do not move and the dialog keeps its size
        // when the number of players changes.
        policy.setRetainSizeWhenHidden(true);
        Text1[i]->setSizePolicy(policy);
        spieler->addWidget(Text1[i], i + 1, 1);
    }
    spieler->setRowStretch(5, 1);
    mitte->addWidget(spielerRahmen);

    // Presets.
    auto* vorgabeRahmen = new QGroupBox(this);
    auto* vorgaben = new QVBoxLayout(vorgabeRahmen);
    const char* const namen[5] = {"Einsteiger- Tutorial", "Einfach", "Veteran", "Ass", "Custom"};
    for (int i = 0; i < 5; ++i) {
        Label2[i] = new ui::ClickLabel(QString::fromUtf8(namen[i]), vorgabeRahmen);
        Label2[i]->setAlignment(Qt::AlignCenter);
        Label2[i]->setFixedSize(160, 26);
        Label2[i]->setCursor(Qt::PointingHandCursor);
        connect(Label2[i], &ui::ClickLabel::clicked, this, [this, i] { Label2_Click(i); });
        vorgaben->addWidget(Label2[i]);
    }
    vorgaben->addStretch(1);
    mitte->addWidget(vorgabeRahmen);

    // Options: four check boxes and the two groups of option buttons.
    auto* optionenRahmen = new QGroupBox(this);
    auto* optionen = new QGridLayout(optionenRahmen);
    Check1 = new QCheckBox(QStringLiteral("Auto-Landkauf"), optionenRahmen);
    Check2 = new QCheckBox(QStringLiteral("Auto-Rohstoffkauf"), optionenRahmen);
    Check3 = new QCheckBox(QStringLiteral("Tutorial starten"), optionenRahmen);
    Check4 = new QCheckBox(QStringLiteral("Charakter-Optionen"), optionenRahmen);
    optionen->addWidget(Check1, 0, 0);
    optionen->addWidget(Check2, 1, 0);
    optionen->addWidget(Check3, 0, 1);
    optionen->addWidget(Check4, 1, 1);

    // Radio buttons with the same parent switch each other off. A group box for each question
    // keeps the choice of capital from clearing that of the opponent.
    auto* kapitalRahmen = new QGroupBox(optionenRahmen);
    auto* kapital = new QVBoxLayout(kapitalRahmen);
    Option1 = new QRadioButton(QStringLiteral("10.000 ,- Startkapital"), kapitalRahmen);
    Option2 = new QRadioButton(QStringLiteral("15.000 ,- Startkapital"), kapitalRahmen);
    Option3 = new QRadioButton(QStringLiteral("20.000 ,- Startkapital"), kapitalRahmen);
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        kapital->addWidget(o);
    }
    kapital->addStretch(1);
    auto* gegnerRahmen = new QGroupBox(optionenRahmen);
    auto* gegner = new QVBoxLayout(gegnerRahmen);
    Option4 = new QRadioButton(QStringLiteral("Gegnerlevel niedrig"), gegnerRahmen);
    Option5 = new QRadioButton(QStringLiteral("Gegnerlevel mittel"), gegnerRahmen);
    Option6 = new QRadioButton(QStringLiteral("Gegnerlevel hoch"), gegnerRahmen);
    Option7 = new QRadioButton(QStringLiteral("Spezial (Tutorial)"), gegnerRahmen);
    for (QRadioButton* o : {Option4, Option5, Option6, Option7}) {
        gegner->addWidget(o);
    }
    optionen->addWidget(kapitalRahmen, 2, 0);
    optionen->addWidget(gegnerRahmen, 2, 1);
    mitte->addWidget(optionenRahmen, 1);

    // A box or button that changes, by hand or by code, raises its click handler.
    const std::pair<QCheckBox*, void (Start::*)()> checks[] = {
        {Check1, &Start::Check1_Click}, {Check2, &Start::Check2_Click},
        {Check3, &Start::Check3_Click}, {Check4, &Start::Check4_Click}};
    for (auto [box, handler] : checks) {
        connect(box, &QCheckBox::toggled, this, [this, handler = handler] { (this->*handler)(); });
    }
    const std::pair<QRadioButton*, void (Start::*)()> buttons[] = {
        {Option1, &Start::Option1_Click}, {Option2, &Start::Option2_Click}, {Option3, &Start::Option3_Click},
        {Option4, &Start::Option4_Click}, {Option5, &Start::Option5_Click}, {Option6, &Start::Option6_Click},
        {Option7, &Start::Option7_Click}};
    for (auto [button, handler] : buttons) {
        // One choice toggles two buttons, the old one off and the new one on. Only the one going
        // on counts, so a choice runs one handler, not two.
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool on) {
            if (on) {
                (this->*handler)();
            }
        });
    }

    // The boxes' own field dark, so that the light tick and dot show on it.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Check1, Check2, Check3, Check4, Option1, Option2,
                                                                      Option3, Option4, Option5, Option6, Option7}) {
        QPalette farben = b->palette();
        farben.setColor(QPalette::Base, QColor(0x1d, 0x35, 0x58));
        b->setPalette(farben);
    }

    auto* unten = new QHBoxLayout;
    haupt->addLayout(unten);
    Label1 = new QLabel(QStringLiteral("version 1.631"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    unten->addWidget(Label1, 0, Qt::AlignBottom);
    unten->addStretch(1);
    Command5 = new QPushButton(QStringLiteral("Spielstand laden"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command1 = new QPushButton(QStringLiteral("SPIELSTART"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    unten->addWidget(Command5);
    unten->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The start dialog is no dialog window, so its default button does not take Enter by itself: Enter
    // in a name box starts the game as "SPIELSTART" does.
    for (QLineEdit* name : Text1) {
        connect(name, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    }
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    // The first state: the "Einfach" preset with one player.
    Label2_Click(kVorgabeEinfach);
    // Index 0 leaves only the first name box showing and writes the count 1 to the game state.
    // Both calls use widgets made above, so they must stay behind them.
    Label3_Click(0);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Start::Label3_Click(int index)
{
    if (index < 0 || index > 3) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        Label3[i]->setBorderStyle(i == index ? 1 : 0);
        Text1[i]->setVisible(i <= index);
    }
    spieleranzahl_ = index + 1;
    host_.state().Spieleranzahl = static_cast<std::uint8_t>(spieleranzahl_);
}

// Marks one preset and sets its options through the widgets, whose toggled signals run the click
// handlers before setChecked returns. The flag must therefore stay up from the first setChecked to
// the last: otherwise optionVonHand would move the mark to "Custom" during the preset's own
// changes.
void Start::Label2_Click(int index)
{
    if (index < 0 || index > kVorgabeCustom) {
        return;
    }
    for (int i = 0; i <= kVorgabeCustom; ++i) {
        Label2[i]->setBorderStyle(i == index ? 1 : 0);
    }
    VorgabeAktiv = true;
    // "Custom" only moves the frame: the options stay as they stand, and index 4 would lie beyond
    // the table's last row.
    if (index < kVorgabeCustom) {
        const Vorgabe& v = kVorgaben[index];
        Check1->setChecked(v.check1);
        Check2->setChecked(v.check2);
        Check3->setChecked(v.check3);
        Check4->setChecked(v.check4);
        const std::array<QRadioButton*, 3> kapital = {Option1, Option2, Option3};
        const std::array<QRadioButton*, 4> gegner = {Option4, Option5, Option6, Option7};
        kapital[static_cast<std::size_t>(v.kapital)]->setChecked(true);
        gegner[static_cast<std::size_t>(v.gegner)]->setChecked(true);
    }
    VorgabeAktiv = false;
}

// Moves only the frame, since the option that changed already has its new value when toggled
// arrives. No option acts before the start, so the handlers below need nothing more than this.
void Start::optionVonHand()
{
    if (VorgabeAktiv) {
        return;
    }
    for (int i = 0; i <= kVorgabeCustom; ++i) {
        Label2[i]->setBorderStyle(i == kVorgabeCustom ? 1 : 0);
    }
}

void Start::Check1_Click() { optionVonHand(); }
void Start::Check2_Click() { optionVonHand(); }
void Start::Check3_Click() { optionVonHand(); }
void Start::Check4_Click() { optionVonHand(); }
void Start::Option1_Click() { optionVonHand(); }
void Start::Option2_Click() { optionVonHand(); }
void Start::Option3_Click() { optionVonHand(); }
void Start::Option4_Click() { optionVonHand(); }
void Start::Option5_Click() { optionVonHand(); }
void Start::Option6_Click() { optionVonHand(); }
void Start::Option7_Click() { optionVonHand(); }

// Collects the choices into e before it touches the game: a refused name returns ahead of
// spielStarten and leaves the dialog open and enabled for another try. After spielStarten, Check4
// decides whether the character choice or the planet screen comes next.
void Start::Command1_Click()
{
    Spielstand& s = host_.state();
    Spieleinstellungen e;
    e.spieleranzahl = spieleranzahl_;
    // Only the visible boxes are checked: with two players the texts of boxes 3 and 4 do not
    // matter. The first name refused ends the loop, so the player sees one message at a time.
    for (int i = 0; i < e.spieleranzahl; ++i) {
        e.namen[i] = ui::ss(Text1[i]->text());
        // A name the game could not keep is refused, with the reason.
        if (const Namensfehler fehler = firmennamePruefen(e.namen[i]); fehler != Namensfehler::Keiner) {
            host_.platform().messageBox(namensmeldung(fehler, e.namen[i]));
            return;
        }
    }
    e.autoLandkauf = Check1->isChecked();
    e.autoRohstoffkauf = Check2->isChecked();
    // Option2 is not asked for: it is what remains when neither Option1 nor Option3 is on. The
    // opponent below treats Option4 the same way.
    e.startkapital = Option1->isChecked()   ? Startkapital::K10000
                     : Option3->isChecked() ? Startkapital::K20000
                                            : Startkapital::K15000;
    e.gegner = Option5->isChecked()   ? Gegnerwahl::Mittel
               : Option6->isChecked() ? Gegnerwahl::Hoch
               : Option7->isChecked() ? Gegnerwahl::Tutorial
                                      : Gegnerwahl::Niedrig;
    spielStarten(s, e);

    // The branch with the character choice does not hide the dialog, so being disabled is what
    // keeps it from taking a second start. frameCloseRequested relies on this state too.
    setEnabled(false);
    if (Check4->isChecked()) {
        Wahl& wahl = host_.wahl();
        wahl.panelWaehlen(Wahl::Panel::Charakter);
        // The tutorial comes after the last choice, in front of the planet screen it explains.
        if (Check3->isChecked()) {
            wahl.hilfeNachDerWahl(kTutorialHilfe);
        }
        wahl.present();
    } else {
        hide();
        host_.planeten().present();
        // The tutorial comes last, so that it stands in front of the screen it explains.
        if (Check3->isChecked()) {
            host_.platform().showHelp(kTutorialHilfe);
        }
    }
}

// The result can be dropped: a load that worked has hidden this dialog itself, and a cancelled or
// refused one leaves it as it was.
void Start::Command5_Click() { SpielLaden(host_); }

void Start::presented()
{
    // Nobody has played yet at the start dialog, so no key can act for a company here; the player
    // types the first name over the proposed one at once, and Enter starts the game with every check
    // of "SPIELSTART".
    Text1[0]->setFocus(Qt::OtherFocusReason);
    Text1[0]->selectAll();
}

// Returns true only once quit has been called; an answer other than Yes keeps the dialog open.
bool Start::frameCloseRequested()
{
    // A disabled dialog (a new game is being set up) takes no input.
    if (!isEnabled()) {
        return false;
    }
    if (host_.platform().messageBox(kQuitFrage, ui::Buttons::YesNo) != ui::Answer::Yes) {
        return false;
    }
    host_.platform().quit();
    return true;
}
