/*
 * Builds the four panels once in the constructor and afterwards refills the same widgets from the
 * game state at each rebuild(). The hidden flags of the panels are the record of which one is
 * chosen: panelWaehlen() sets them, and the caption, the close rule and the Enter key read them.
 * The panel therefore has to be chosen before rebuild() runs. Clicks reach the handlers through
 * lambdas connected while building, with the company number bound in where a row belongs to a
 * company. The election count starts over with every rebuild(), the round of character choices
 * only when its panel is the chosen one.
 */
#include "system/Wahl.h"

#include "app/Einstellungen.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "system/Bankregeln.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/Text.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// ---- Look of the screen ----
constexpr int kBreite = 960;
constexpr int kHoehe = 580;
// The margin on all four sides leaves each panel 904 by 524 pixels of the 960 by 580 window.
constexpr int kRand = 28;
constexpr int kAbstand = 14;
constexpr int kKnopfBreite = 200;
constexpr int kKnopfHoehe = 34;
constexpr int kSchliessenBreite = 120;
constexpr int kBalkenHoehe = 26;
constexpr int kZeilenHoehe = 48;
constexpr const char* kHintergrund = "hintergrund_sol";

const QString kTextStil = QStringLiteral("color: #e8ecf6; background: rgba(8, 12, 30, 190); "
                                         "border: 1px solid rgba(120, 150, 220, 90); padding: 6px 10px;");
const QString kKnopfLabelStil = QStringLiteral("color: #f0f2ff; background: rgba(40, 56, 104, 230); "
                                               "padding: 4px 10px;");
// Check boxes and option buttons in the colours of the screen: a marked one shows a yellow core.
const QString kMarkenStil = ui::markStyle();
// The group title is placed in the 14 pixel top margin, above the frame line; a smaller margin
// would leave it too little room.
const QString kRahmenStil = QStringLiteral(
    "QGroupBox { color: #ffd97a; font-weight: bold; background: rgba(8, 12, 30, 190); "
    "border: 1px solid rgba(120, 150, 220, 120); margin-top: 14px; padding: 16px 12px 10px 12px; } "
    "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; } "
    "QRadioButton, QCheckBox { color: #e8ecf6; spacing: 8px; }");
// A box behind a group of controls.
const QString kKastenStil = QStringLiteral(
    "QFrame#kasten { background: rgba(8, 12, 30, 190); border: 1px solid rgba(120, 150, 220, 120); } "
    "QCheckBox { color: #e8ecf6; spacing: 8px; }");
const QString kKnopfStil = QStringLiteral(
    "QPushButton { color: #f0f2ff; background: rgba(44, 60, 110, 235); border: 1px solid rgba(150, 175, 240, 150); "
    "padding: 4px 12px; } QPushButton:hover { background: rgba(70, 92, 160, 240); } "
    "QPushButton:pressed { background: rgba(30, 40, 80, 240); }");
const QString kBalkenStil = QStringLiteral(
    "QProgressBar { background: rgba(8, 12, 30, 200); border: 1px solid rgba(120, 150, 220, 120); } "
    "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3a6fd8, stop:1 #2ad8c0); }");

// The order is that of Option1, which takes its captions from here by index, so both need the same
// number of entries. The umlauts are UTF-8 bytes and have to go through QString::fromUtf8.
const char* const kCharakterTexte[4] = {
    "Händler - startet mit einigen Waren im Lager",
    "Söldner- erhält doppelte Kopfprämie für eliminierte Piratenschiffe",
    "Forscher - jedes Labor produziert die doppelte Anzahl Forschungspunkte",
    "Bauherr - Gebäude werden doppelt so schnell errichtet",
};

constexpr const char* kBisherigerPraesident = "Bisheriger Präsident";
constexpr const char* kNullProzent = "0 %";

// Window captions by panel.
constexpr const char* kTitelWahl = "Heute ist W A H L T A G !";
constexpr const char* kTitelBank = "Selvaran 2400 - Bank";
constexpr const char* kTitelInfo = "Info und Optionen";

// A label that acts as a button: its mouse moves stay with it, so that the panel behind only sees
// moves over its bare parts (which switch the highlights off).
ui::ClickLabel* knopfLabel(const char* text, QWidget* eltern)
{
    auto* label = new ui::ClickLabel(QString::fromUtf8(text), eltern);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet(kKnopfLabelStil);
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setMinimumHeight(kKnopfHoehe);
    ui::setFontSize(label, 11, true);
    return label;
}

QLabel* textLabel(QWidget* eltern)
{
    // Wrapping is on by default here; the election rows, which have one line each, switch it off
    // again.
    auto* label = new QLabel(eltern);
    label->setStyleSheet(kTextStil);
    label->setWordWrap(true);
    ui::setFontSize(label, 11);
    return label;
}

QPushButton* knopf(const char* text, QWidget* eltern)
{
    auto* button = new QPushButton(QString::fromUtf8(text), eltern);
    button->setStyleSheet(kKnopfStil);
    // This is a minimum, not a fixed size, so a layout may still widen the button for a longer
    // caption.
    button->setMinimumSize(kKnopfBreite, kKnopfHoehe);
    button->setCursor(Qt::PointingHandCursor);
    ui::setFontSize(button, 11);
    return button;
}

// A row that puts a "Schließen" or "Ok" label at the right or in the middle of a panel's foot.
QHBoxLayout* fusszeile(ui::ClickLabel* label, bool mittig)
{
    // The leading stretch alone pushes the label to the right edge; a second one behind it takes
    // an equal share and centres it. The row has no parent yet and belongs to the panel's layout
    // once the caller adds it there.
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    label->setFixedWidth(kSchliessenBreite);
    zeile->addWidget(label);
    if (mittig) {
        zeile->addStretch();
    }
    return zeile;
}

} // namespace

Wahl::Wahl(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Wahl"));
    setWindowTitle(QString::fromUtf8(ui::kAppTitle));
    setFixedSize(kBreite, kHoehe);
    QPalette pal = palette();
    // Child widgets inherit this palette, so controls whose style sheet names no colour still get
    // light text on a dark ground.
    pal.setColor(QPalette::Window, ui::kBackground);
    pal.setColor(QPalette::WindowText, QColor(232, 236, 246));
    pal.setColor(QPalette::Text, QColor(232, 236, 246));
    pal.setColor(QPalette::Base, QColor(24, 30, 46));
    pal.setColor(QPalette::Button, QColor(44, 56, 84));
    pal.setColor(QPalette::ButtonText, QColor(232, 236, 246));
    pal.setColor(QPalette::Highlight, QColor(70, 120, 200));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(pal);

    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(kRand, kRand, kRand, kRand);
    Picture1 = new QWidget(this);
    Picture2 = new QWidget(this);
    Picture3 = new QWidget(this);
    Picture5 = new QWidget(this);
    for (QWidget* panel : {Picture1, Picture2, Picture3, Picture5}) {
        // All four panels share one box layout. A hidden widget takes no room in it, so the single
        // visible panel gets the whole area inside the margins.
        stapel->addWidget(panel);
        // Hiding each panel explicitly keeps it from appearing together with the window; until
        // panelWaehlen() is called none is chosen.
        panel->hide();
    }

    // The panels must exist before these calls, as they are the parents of the controls. All four
    // have to run here, because rebuild() writes to controls of every panel without checking the
    // pointers.
    wahlAufbauen();
    bankAufbauen();
    infoAufbauen();
    charakterAufbauen();
}

// ---------------------------------------------------------------------------------------------------
// The panels

void Wahl::wahlAufbauen()
{
    auto* gitter = new QGridLayout(Picture1);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setVerticalSpacing(kAbstand * 2);
    gitter->setHorizontalSpacing(kAbstand);
    // The five rows stand in the middle of the panel.
    constexpr int kErsteZeile = 1;
    gitter->setRowStretch(0, 1);
    // Rows 0 and 6 stay empty and share the spare height, while candidates 0 to 4 take rows 1 to
    // 5. Five rows of 48 pixels with four gaps of 28 need 352 of the panel's 524.
    gitter->setRowStretch(kErsteZeile + kKandidaten, 1);
    for (int k = 0; k < kKandidaten; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Label1[i] = textLabel(Picture1);
        Label1[i]->setWordWrap(false);
        Label1[i]->setMinimumWidth(250);
        Label1[i]->setFixedHeight(kZeilenHoehe);
        ui::setFontSize(Label1[i], 12, true);
        ProgressBar1[i] = new QProgressBar(Picture1);
        // The bar's value is a number of ballots, not a percentage; with 100 ballots the two
        // happen to be equal.
        ProgressBar1[i]->setRange(0, wahlregeln::kStimmzettel);
        ProgressBar1[i]->setValue(0);
        ProgressBar1[i]->setTextVisible(false);
        ProgressBar1[i]->setFixedHeight(kBalkenHoehe);
        ProgressBar1[i]->setStyleSheet(kBalkenStil);
        Label2[i] = textLabel(Picture1);
        Label2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label2[i]->setWordWrap(false);
        // The fixed width keeps the bar beside it at the same length while the percentage grows
        // from one digit to more.
        Label2[i]->setFixedSize(90, kZeilenHoehe);
        Label2[i]->setText(QString::fromUtf8(kNullProzent));
        ui::setFontSize(Label2[i], 12, true);
        gitter->addWidget(Label1[i], kErsteZeile + k, 0);
        gitter->addWidget(ProgressBar1[i], kErsteZeile + k, 1);
        gitter->addWidget(Label2[i], kErsteZeile + k, 2);
    }
    // Candidate 0 is not a company and has a fixed caption. It is written only here, since
    // kandidatenEinrichten() leaves this label alone.
    Label1[0]->setText(QString::fromUtf8(kBisherigerPraesident));
    // Only the bar column stretches, so all spare width goes to the bars.
    gitter->setColumnStretch(1, 1);
}

void Wahl::bankAufbauen()
{
    auto* panel = new QVBoxLayout(Picture2);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(kAbstand);

    auto* zeilen = new QGridLayout;
    zeilen->setHorizontalSpacing(kAbstand);
    zeilen->setVerticalSpacing(kAbstand);
    // Company numbers run from 1 and serve as array index and grid row alike. Slot 0 of the three
    // arrays stays null, so loops over them must also start at 1.
    for (int i = 1; i <= kFirmen; ++i) {
        const auto n = static_cast<std::size_t>(i);
        Label3[n] = textLabel(Picture2);
        // A long company name wraps the line onto a second row.
        Label3[n]->setFixedHeight(kZeilenHoehe);
        Label4[n] = knopfLabel("Anteile kaufen", Picture2);
        Label5[n] = knopfLabel("Anteile verkaufen", Picture2);
        Label4[n]->setFixedSize(150, kZeilenHoehe);
        Label5[n]->setFixedSize(170, kZeilenHoehe);
        zeilen->addWidget(Label3[n], i, 0);
        zeilen->addWidget(Label4[n], i, 1);
        zeilen->addWidget(Label5[n], i, 2);
        // The number is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(Label4[n], &ui::ClickLabel::clicked, this, [this, i] { Label4_Click(i); });
        connect(Label5[n], &ui::ClickLabel::clicked, this, [this, i] { Label5_Click(i); });
    }
    zeilen->setColumnStretch(0, 1);
    panel->addLayout(zeilen);
    // The stretch takes the spare height, so the donation box and the closing label stay at the
    // foot even when rows of the bank are hidden.
    panel->addStretch();

    auto* spenden = new QFrame(Picture2);
    // The style rule QFrame#kasten finds the box by this name. A rule for plain QFrame would also
    // give the label inside a border, as QLabel is a QFrame.
    spenden->setObjectName(QStringLiteral("kasten"));
    spenden->setStyleSheet(kKastenStil);
    auto* spendenZeilen = new QVBoxLayout(spenden);
    // The label stays empty until rebuild() draws a charity for it.
    Label7 = new QLabel(spenden);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setStyleSheet(QStringLiteral("color: #ffd97a; background: transparent;"));
    ui::setFontSize(Label7, 13, true);
    spendenZeilen->addWidget(Label7);
    auto* spendenKnoepfe = new QHBoxLayout;
    Command2 = knopf("500 Credit spenden", spenden);
    Command3 = knopf("3000 Credit spenden", spenden);
    spendenKnoepfe->addStretch();
    spendenKnoepfe->addWidget(Command2);
    spendenKnoepfe->addSpacing(kAbstand * 2);
    spendenKnoepfe->addWidget(Command3);
    spendenKnoepfe->addStretch();
    spendenZeilen->addLayout(spendenKnoepfe);
    panel->addWidget(spenden);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    panel->addSpacing(kAbstand);
    Label6 = knopfLabel("Schließen", Picture2);
    panel->addLayout(fusszeile(Label6, false));
    connect(Label6, &ui::ClickLabel::clicked, this, [this] { Label6_Click(); });
}

void Wahl::infoAufbauen()
{
    auto* panel = new QVBoxLayout(Picture3);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(kAbstand);
    // The labels are created without text; rebuild() has them written at each showing, and the
    // wrapping lets a long line grow downwards.
    for (std::size_t i = 0; i < Label9.size(); ++i) {
        Label9[i] = textLabel(Picture3);
        panel->addWidget(Label9[i]);
    }
    panel->addStretch();

    auto* unten = new QHBoxLayout;
    unten->setSpacing(kAbstand * 2);
    auto* optionen = new QFrame(Picture3);
    optionen->setObjectName(QStringLiteral("kasten"));
    // Both sheets go in as one string, because a second setStyleSheet() would replace the first.
    optionen->setStyleSheet(kKastenStil + kMarkenStil);
    auto* boxen = new QVBoxLayout(optionen);
    boxen->setSpacing(kAbstand);
    Check1 = new QCheckBox(QStringLiteral("Hintergrundmusik"), optionen);
    Check2 = new QCheckBox(QStringLiteral("Kampfmusik"), optionen);
    Check3 = new QCheckBox(QStringLiteral("Auto-save (sv24auto.svs)"), optionen);
    for (QCheckBox* box : {Check1, Check2, Check3}) {
        box->setCursor(Qt::PointingHandCursor);
        ui::setFontSize(box, 11);
        boxen->addWidget(box);
    }
    boxen->addStretch();
    unten->addWidget(optionen, 1);
    // The boxes must exist before this call, which sets them from the running options.
    optionenZeigen();
    // The signal clicked is not sent by setChecked(), so setting a box from code does not run its
    // handler as if the player had ticked it. With toggled it would.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });

    auto* knoepfe = new QVBoxLayout;
    knoepfe->setSpacing(kAbstand / 2);
    Command1 = knopf("Hilfe aufrufen", Picture3);
    Command4 = knopf("Spiel speichern", Picture3);
    Command5 = knopf("Spiel laden", Picture3);
    Command6 = knopf("Spiel beenden", Picture3);
    for (QPushButton* button : {Command1, Command4, Command5, Command6}) {
        knoepfe->addWidget(button);
    }
    unten->addLayout(knoepfe);
    panel->addLayout(unten);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    panel->addSpacing(kAbstand);
    Label8 = knopfLabel("Schließen", Picture3);
    panel->addLayout(fusszeile(Label8, false));
    connect(Label8, &ui::ClickLabel::clicked, this, [this] { Label8_Click(); });
}

void Wahl::charakterAufbauen()
{
    auto* panel = new QVBoxLayout(Picture5);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(kAbstand * 2);
    panel->addStretch();
    // Radio buttons with the same parent exclude each other, so this frame is what makes the four
    // options a single choice.
    auto* frame = new QGroupBox(QStringLiteral("Spezialgebiet"), Picture5);
    frame->setStyleSheet(kRahmenStil + kMarkenStil);
    ui::setFontSize(frame, 12);
    auto* options = new QVBoxLayout(frame);
    options->setSpacing(kAbstand * 2);
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(kCharakterTexte[i]), frame);
        Option1[i]->setCursor(Qt::PointingHandCursor);
        ui::setFontSize(Option1[i], 12);
        options->addWidget(Option1[i]);
    }
    // A click cannot uncheck the marked option of such a group, so with one marked at the start
    // there is a choice whenever "Ok" is pressed.
    Option1[0]->setChecked(true);
    panel->addWidget(frame);
    panel->addStretch();
    Label10 = knopfLabel("Ok", Picture5);
    panel->addLayout(fusszeile(Label10, true));
    connect(Label10, &ui::ClickLabel::clicked, this, [this] { Label10_Click(); });
}

// ---------------------------------------------------------------------------------------------------
// Showing the screen

void Wahl::rebuild()
{
    Spielstand& s = host_.state();
    kandidatenEinrichten();
    anteilZeilenSchreiben();
    for (int i = 1; i <= kFirmen; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // The human companies are numbered first: with two players rows 1 and 2 show and rows 3
        // and 4 are hidden, together with their buy and sell labels.
        const bool mensch = i <= s.Spieleranzahl;
        Label3[n]->setVisible(mensch);
        Label4[n]->setVisible(mensch);
        Label5[n]->setVisible(mensch);
    }

    // isHidden() asks for the panel's own flag, set by panelWaehlen(). isVisible() would be false
    // for every panel as long as the window itself is not shown, and no caption would be set.
    if (!Picture1->isHidden()) {
        setWindowTitle(QString::fromUtf8(kTitelWahl));
    } else if (!Picture2->isHidden()) {
        setWindowTitle(QString::fromUtf8(kTitelBank));
    } else if (!Picture3->isHidden()) {
        setWindowTitle(QString::fromUtf8(kTitelInfo));
    } else if (!Picture5->isHidden()) {
        // The counter has to be set before charakterTitel(), which reads the choosing company from
        // it. Presenting this panel again in the middle of the round therefore begins again with
        // company 1.
        s.Zaehler[kWaehlerZaehler] = 1;
        charakterTitel();
        charakterFokus();
    }

    // A new charity at every showing, whichever panel it is.
    Label7->setText(ui::qs(std::string(bankregeln::wohltaetigkeitZiehen(host_.random()))));
    // These lines and the option boxes are refreshed whichever panel is visible, so values changed
    // elsewhere do not linger from the last showing.
    infoZeilenSchreiben();
    optionenZeigen();
}

void Wahl::panelWaehlen(Panel panel)
{
    // This changes the flags only. The contents and the caption follow with the next rebuild().
    Picture1->setVisible(panel == Panel::Wahlgang);
    Picture2->setVisible(panel == Panel::Bank);
    Picture3->setVisible(panel == Panel::Info);
    Picture5->setVisible(panel == Panel::Charakter);
}

void Wahl::kandidatenEinrichten()
{
    const Spielstand& s = host_.state();
    // The weights are taken from the game state once per showing, so a later change to the state
    // does not affect a count already under way unless they are computed again.
    Stimmen = wahlregeln::gewichte(s);
    for (int k = 0; k < kKandidaten; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The index doubles as company number: candidates 1 to 4 are companies 1 to 4, and index 0
        // is skipped because its caption is fixed.
        if (k > 0) {
            Label1[i]->setText(ui::qs(s.FirmenName[i]));
        }
        ProgressBar1[i]->setValue(0);
        Label2[i]->setText(QString::fromUtf8(kNullProzent));
    }
    // The ballot counter and the stored bars go back to zero together with what the labels and
    // bars show. The screen object is reused, so a second election would otherwise start from the
    // totals of the first.
    gezaehlt_ = 0;
    balken_.fill(0);
}

void Wahl::charakterTitel()
{
    Spielstand& s = host_.state();
    const int z = static_cast<int>(s.Zaehler[kWaehlerZaehler]);
    // The check keeps the index within companies 1 to 4. With 2 in the counter the second
    // company's name goes into the caption; with 0 or 5 the caption stays as it was.
    if (z >= 1 && z <= kFirmen) {
        setWindowTitle(ui::qs(s.FirmenName[static_cast<std::size_t>(z)] + ", wählen Sie Ihre Charakteroptionen !"));
    }
}

void Wahl::charakterFokus()
{
    // At most one option is checked, so at most one gets the focus; with none checked the focus
    // stays where it is.
    for (QRadioButton* option : Option1) {
        if (option->isChecked()) {
            option->setFocus(Qt::OtherFocusReason);
        }
    }
}

// With the bank chosen both tests hold and the answer is true; with the election chosen Picture1
// is not hidden and the answer is false.
bool Wahl::frameCloseRequested()
{
    // Neither the count nor the round of choices has a way out; on the other panels the frame closes
    // the screen as "Schließen" does.
    return Picture1->isHidden() && Picture5->isHidden();
}

void Wahl::keyPressEvent(QKeyEvent* event)
{
    // On the character options Enter is "Ok", as a dialog's default button. A held key chooses for
    // one company only: its repeats do not choose for the next ones.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The panel's flag stays set after the whole screen has been hidden, so isVisible() is needed
    // as well to keep a late Enter from choosing for a company.
    if (enter && !Picture5->isHidden() && isVisible()) {
        if (!event->isAutoRepeat()) {
            Label10_Click();
        }
        // Repeats are accepted too, although they choose nothing; otherwise the event could travel
        // on to another handler.
        event->accept();
        return;
    }
    // Every other key, and Enter on the other panels, keeps the handling of the base class.
    ui::Screen::keyPressEvent(event);
}

void Wahl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The picture is requested at the window's size and fills all of it. The panels are plain
    // widgets that paint no ground of their own, so it shows through between their controls.
    painter.drawPixmap(rect(), host_.pictures().get(QString::fromUtf8(kHintergrund), size()));
    ui::Screen::paintEvent(event);
}
