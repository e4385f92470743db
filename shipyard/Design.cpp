/*
 * Lets the player put together a ship design for one slot of a company: hull, engine, equipment
 * and name. The draft in entwurf_ is the working copy; the handlers pass it to the design rules
 * and then write the labels and lists from it. oeffnen must name company and slot before the
 * screen can show anything, since rebuild loads the draft from them. The name is the exception: it
 * lives in the text field until the design is stored. Storing or discarding both lead back to the
 * build screen.
 */
#include "shipyard/Design.h"

#include "core/Produktion.h"
#include "core/Spielstand.h"
#include "planet/Bauen.h"
#include "system/Sol.h"
#include "app/Host.h"
#include "ui/ClickList.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Text.h"
#include "ui/Window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// ---- Layout (pixels) ----
constexpr int kRumpfbild = 128;
constexpr int kRand = 12;
constexpr int kAbstand = 10;
constexpr int kZeilenAbstand = 6;
constexpr int kListenBreite = 230;
constexpr int kNamensBreite = 220;
constexpr int kAntriebsBreite = 360;
constexpr int kKnopfBreite = 44;
// This constant and the two after it count rows or lines, not pixels; the helpers below turn them
// into heights with the font in use.
constexpr int kAntriebsZeilen = 5;
constexpr int kInfoZeilen = 4;
constexpr int kForschungsZeilen = 14;


// Asked only when RumpfwechselFragt says so; Cancel keeps the draft unchanged.
const char* const kRumpfFrage = "Bei Wechseln des Rumpfes werden die Schiffsdaten zurückgesetzt";
const char* const kZuVieleTeile = "Maximale Extraanzahl überschritten";

// The object name is what the style sheet's QFrame#Rahmen rule matches. Without it a panel would
// lose its background and border.
QFrame* rahmen(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setObjectName(QStringLiteral("Rahmen"));
    return frame;
}

// The label's own font is copied and only made bold, so that family and size stay those of the
// screen.
QLabel* ueberschrift(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// A list as high as `zeilen` rows, so that the ten items of a design stand in it whole.
void zeilenHoehe(ui::ClickList* liste, int zeilen)
{
    // A list has no row height to report while it is empty, so one row is put in for measuring and
    // removed again. Call this only before the list is filled, because clear() would take its
    // entries too.
    liste->addItem(QStringLiteral("X"));
    // Applies the style sheet before measuring; otherwise the item padding could be missing from
    // the row height.
    liste->ensurePolished();
    const int zeile = liste->sizeHintForRow(0);
    liste->clear();
    // The frame is added at the top and the bottom: 10 rows of 20 pixels with a frame of 1 give
    // 202.
    liste->setFixedHeight(zeilen * zeile + 2 * liste->frameWidth());
}

// A label as high as `zeilen` lines of its font.
void textHoehe(QLabel* label, int zeilen)
{
    // This is a minimum, so a longer text can still make the label grow, while a shorter or empty
    // one does not let the layout shrink.
    label->setMinimumHeight(zeilen * label->fontMetrics().lineSpacing() + 4);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

Design::Design(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Design"));
    setWindowTitle(QStringLiteral("Selvaran 2400 - Designer"));
    // The controls have to exist before anything is shown, since the other methods use their
    // pointers without testing them.
    aufbauen();
    // The shortcut belongs to the screen and works whichever of its controls has the focus, so
    // help needs no key handling in the lists or the name field.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { F1_KeyDown(); });
}

void Design::F1_KeyDown() { host_.platform().showHelp("selvaran.hlp#designer"); }

// ---------------------------------------------------------------------------------------------------
// The controls

void Design::aufbauen()
{
    // Set before the controls are built, because zeilenHoehe measures rows with the padding given
    // here. The rules reach the children through this parent.
    setStyleSheet(QStringLiteral(
        "Design { background: rgb(14, 18, 30); }"
        " QLabel { color: rgb(228, 232, 240); }"
        " QFrame#Rahmen { background: rgb(20, 26, 42); border: 1px solid rgb(90, 110, 150); border-radius: 4px; }"
        " QListWidget, QLineEdit { background: rgb(24, 30, 46); color: rgb(228, 232, 240);"
        " border: 1px solid rgb(120, 160, 220); selection-background-color: rgb(70, 120, 200); }"
        " QListWidget { outline: 0; }"
        " QListWidget::item { padding: 1px 4px; border: none; }"
        " QListWidget::item:selected { background: rgb(70, 120, 200); color: white; }"
        " QScrollBar:vertical { background: rgb(20, 26, 42); width: 12px; margin: 0; }"
        " QScrollBar::handle:vertical { background: rgb(70, 90, 130); min-height: 24px; border-radius: 4px; }"
        " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        " QPushButton { background: rgb(44, 56, 84); color: rgb(228, 232, 240); border: 1px solid rgb(120, 160, 220);"
        " border-radius: 3px; padding: 4px 10px; }"
        " QPushButton:hover { background: rgb(60, 76, 110); }"
        " QPushButton:pressed { background: rgb(70, 120, 200); }"));
    // A QWidget subclass does not paint the background of a style sheet by itself; this attribute
    // makes it do so.
    setAttribute(Qt::WA_StyledBackground);

    // The outer grid has three rows: hull and engine side by side, the equipment across both
    // columns, and the two closing buttons across both at the bottom.
    auto* fenster = new QGridLayout(this);
    fenster->setContentsMargins(kRand, kRand, kRand, kRand);
    fenster->setSpacing(kAbstand);

    // Hull, name and the summary lines.
    Picture1 = rahmen(this);
    auto* rumpf = new QHBoxLayout(Picture1);
    rumpf->setSpacing(kAbstand * 2);
    auto* bildSpalte = new QVBoxLayout;
    bildSpalte->setSpacing(kZeilenAbstand);
    Label1 = ueberschrift(QStringLiteral("Rumpftyp"), Picture1);
    bildSpalte->addWidget(Label1);
    Shape1 = new QFrame(Picture1);
    Shape1->setFrameShape(QFrame::Box);
    // This rule also reaches the picture label inside, because a QLabel is a QFrame. The label
    // therefore switches its own border off below.
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(120, 160, 220); background: rgb(6, 8, 16); }"));
    auto* bildRahmen = new QVBoxLayout(Shape1);
    bildRahmen->setContentsMargins(4, 4, 4, 4);
    Image1 = new QLabel(Shape1);
    // The fixed size keeps the frame from collapsing while the draft has no hull and the label is
    // empty.
    Image1->setFixedSize(kRumpfbild, kRumpfbild);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setStyleSheet(QStringLiteral("border: none;"));
    bildRahmen->addWidget(Image1);
    bildSpalte->addWidget(Shape1);
    Command1 = new QPushButton(QStringLiteral(" Rumpf wechseln"), Picture1);
    bildSpalte->addWidget(Command1);
    // Takes up the spare height, so that heading, picture and button stay together at the top.
    bildSpalte->addStretch();
    rumpf->addLayout(bildSpalte);

    auto* werte = new QVBoxLayout;
    werte->setSpacing(kZeilenAbstand);
    Label3 = ueberschrift(QStringLiteral("Bezeichnung"), Picture1);
    werte->addWidget(Label3);
    Text1 = new QLineEdit(Picture1);
    Text1->setMinimumWidth(kNamensBreite);
    werte->addWidget(Text1);
    werte->addSpacing(kAbstand);
    Label4 = new QLabel(Picture1);
    Label5 = new QLabel(Picture1);
    Label6 = new QLabel(Picture1);
    Label9 = new QLabel(Picture1);
    // The costs take two lines; their room is reserved from the start so that the rows keep their
    // places when the text changes.
    textHoehe(Label9, 2);
    for (QLabel* zeile : {Label4, Label5, Label6, Label9}) {
        // A fixed height policy keeps the lines close together and leaves the spare height to the
        // stretch below them.
        zeile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        werte->addWidget(zeile);
    }
    werte->addStretch();
    // The value column takes all the extra width, while the picture column keeps its own.
    rumpf->addLayout(werte, 1);
    fenster->addWidget(Picture1, 0, 0);

    // Engine.
    Picture2 = rahmen(this);
    auto* antrieb = new QVBoxLayout(Picture2);
    Label7 = ueberschrift(QStringLiteral("Antrieb"), Picture2);
    antrieb->addWidget(Label7);
    List3 = new ui::ClickList(Picture2);
    zeilenHoehe(List3, kAntriebsZeilen);
    antrieb->addWidget(List3);
    Label8 = new QLabel(Picture2);
    // Empty until an engine is chosen. Reserving its lines now keeps the panel from jumping at the
    // first choice.
    textHoehe(Label8, kInfoZeilen);
    Label8->setMinimumWidth(kAntriebsBreite);
    antrieb->addWidget(Label8);
    antrieb->addStretch();
    fenster->addWidget(Picture2, 0, 1);

    // Equipment: researched items, the two buttons, fitted items.
    Picture3 = rahmen(this);
    auto* ausstattung = new QGridLayout(Picture3);
    ausstattung->setHorizontalSpacing(kAbstand);
    Label2 = ueberschrift(QStringLiteral("Ausstattung - Taste F1 für Infos"), Picture3);
    // The equipment grid has the researched items in column 0, the buttons in column 1 and the
    // fitted items in column 2. Heading and item line span all three.
    ausstattung->addWidget(Label2, 0, 0, 1, 3);
    Kopf2 = new QLabel(QStringLiteral("Erforschte Technologien"), Picture3);
    Kopf1 = new QLabel(QStringLiteral("Schiffsausstattung"), Picture3);
    ausstattung->addWidget(Kopf2, 1, 0);
    ausstattung->addWidget(Kopf1, 1, 2);
    List2 = new ui::ClickList(Picture3);
    List1 = new ui::ClickList(Picture3);
    zeilenHoehe(List2, kForschungsZeilen);
    // The height follows the limit of the rules, so a fully fitted design needs no scrolling.
    zeilenHoehe(List1, static_cast<int>(kHoechstTeile));
    for (ui::ClickList* liste : {List2, List1}) {
        liste->setMinimumWidth(kListenBreite);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ausstattung->addWidget(List2, 2, 0);
    // Aligned to the top because this list is lower than the one beside it and would otherwise not
    // start at the same height.
    ausstattung->addWidget(List1, 2, 2, Qt::AlignTop);
    auto* knoepfe = new QVBoxLayout;
    Command3 = new QPushButton(QStringLiteral(">"), Picture3);
    Command4 = new QPushButton(QStringLiteral("<"), Picture3);
    // Equal stretches above and below the two buttons keep them in the middle of the lists'
    // height.
    knoepfe->addStretch();
    for (QPushButton* knopf : {Command3, Command4}) {
        knopf->setFixedWidth(kKnopfBreite);
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch();
    ausstattung->addLayout(knoepfe, 2, 1);
    Label10 = new QLabel(Picture3);
    ausstattung->addWidget(Label10, 3, 0, 1, 3);
    // The two list columns share the extra width equally; the button column between them gets
    // none.
    ausstattung->setColumnStretch(0, 1);
    ausstattung->setColumnStretch(2, 1);
    fenster->addWidget(Picture3, 1, 0, 1, 2);

    // The two ways out.
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    Command2 = new QPushButton(QStringLiteral("Design Ok"), this);
    Command5 = new QPushButton(QStringLiteral("Design wegwerfen"), this);
    for (QPushButton* knopf : {Command2, Command5}) {
        knopf->setMinimumWidth(160);
        knopf->setMinimumHeight(32);
        unten->addWidget(knopf);
    }
    fenster->addLayout(unten, 2, 0, 1, 2);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // An engine or an item is chosen by the player (a click, a drag, a key); a selection that code
    // changes chooses nothing. The engine list has no double-click of its own: Enter chooses the
    // highlighted engine once more. The fitted items are taken off by "<" or a double-click.
    connect(List3, &ui::ClickList::entryClicked, this, [this] { List3_Click(); });
    connect(List3, &ui::ClickList::entryDoubleClicked, this, [this] { List3_Click(); });
    // A single click only shows information about an item. Fitting it takes a double-click or the
    // ">" button.
    connect(List2, &ui::ClickList::entryClicked, this, [this] { List2_Click(); });
    connect(List2, &ui::ClickList::entryDoubleClicked, this, [this] { List2_DblClick(); });
    connect(List1, &ui::ClickList::entryDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

// Emptied first, so a list that is filled again at the next opening does not show its entries
// twice.
void Design::listeFuellen(ui::ClickList* liste, const std::vector<std::string>& eintraege)
{
    liste->clear();
    for (const std::string& eintrag : eintraege) {
        liste->addItem(ui::qs(eintrag));
    }
}

void Design::rumpfbildZeigen()
{
    // Hull 0 means that none has been chosen. The old picture is removed and no picture is asked
    // for.
    if (entwurf_.rumpf == 0) {
        Image1->clear();
        return;
    }
    Image1->setPixmap(host_.pictures().unit(entwurf_.rumpf, {kRumpfbild, kRumpfbild}));
}

// Writes the lines that change with hull, engine or equipment. The armour line in Label4 is not
// among them, so code that changes the hull has to write it as well.
void Design::zeilenSchreiben()
{
    Label5->setText(ui::qs(Frachtraumzeile(entwurf_)));
    Label6->setText(ui::qs(Waffenslotzeile(entwurf_)));
    Label9->setText(ui::lines(Kostenzeilen(entwurf_)));
}

// ---------------------------------------------------------------------------------------------------
// Opening a slot

void Design::oeffnen(int firma, int slot)
{
    // Companies and slots both count from 1. A value outside the range leaves the draft and the
    // current screen untouched.
    if (firma < 1 || firma > grenzen::Firmen || slot < 1 || slot > grenzen::Designs) {
        return;
    }
    // Only company and slot are set here; rebuild reads them and replaces the rest of the draft,
    // so old values in it do no harm.
    entwurf_.firma = firma;
    entwurf_.slot = slot;
    present();
}

// Closing the window is refused with a beep, so the screen is left through one of its two buttons
// and the draft is either stored or discarded on purpose.
bool Design::frameCloseRequested()
{
    host_.platform().beep();
    return false;
}

// Switches off the window's close button to match the refusal in frameCloseRequested.
void Design::presented() { ui::setCloseButton(*this, false); }

void Design::rebuild()
{
    // Slots count from 1, so 0 can only mean that oeffnen has not set one yet.
    if (entwurf_.slot == 0) {
        // Never opened on a slot: there is nothing to show.
        handOver();
        return;
    }
    const Spielstand& s = host_.state();
    host_.sol().hide();
    // The whole draft is replaced by one read from the state. Changes from an earlier visit that
    // were not stored are lost here.
    entwurf_ = EntwurfOeffnen(s, entwurf_.firma, entwurf_.slot);
    rumpfbildZeigen();
    listeFuellen(List1, entwurf_.ausstattung);
    // The research is read again at each rebuild, so items and engines found since the last one
    // appear in the lists.
    listeFuellen(List2, ErforschteTeile(s, entwurf_.firma));
    listeFuellen(List3, ErforschteAntriebe(s, entwurf_.firma));
    // Nothing is chosen yet: no line of an engine or item from the last opening stays.
    Label8->clear();
    Label10->clear();
    Label4->setText(ui::qs(Panzerungszeile(entwurf_)));
    zeilenSchreiben();
    // The name comes from the stored design and not from the draft. From here on the text field
    // holds it until Command2_Click reads it.
    Text1->setText(ui::qs(s.DesignName[entwurf_.firma][entwurf_.slot]));
}

// ---------------------------------------------------------------------------------------------------
// Hull, engine and item information

void Design::Command1_Click()
{
    // The right-hand side runs only if the left is true, so a draft that needs no warning changes
    // its hull without a question.
    if (RumpfwechselFragt(entwurf_) &&
        host_.platform().messageBox(kRumpfFrage, ui::Buttons::OkCancel) == ui::Answer::Cancel) {
        return;
    }
    // The draft changes first, and everything below is brought into line with it. Skipping one of
    // these steps would leave data of the old hull on the screen.
    RumpfWechseln(host_.state(), entwurf_);
    rumpfbildZeigen();
    Label4->setText(ui::qs(Panzerungszeile(entwurf_)));
    // Emptied to match the reset draft. Command4_Click uses the row as an index into the fitted
    // items, so rows left over here would point at nothing.
    List1->clear();
    // Selection and current row are separate in a Qt list, so both are reset. Otherwise the old
    // item could still count as chosen for ">".
    List2->clearSelection();
    List2->setCurrentRow(-1);
    List3->clearSelection();
    List3->setCurrentRow(-1);
    Label8->clear();
    Label10->clear();
    zeilenSchreiben();
}

void Design::List3_Click()
{
    QListWidgetItem* eintrag = List3->currentItem();
    // A current row that is not selected does not count as a choice. The same test guards the item
    // handlers below.
    if (eintrag == nullptr || !eintrag->isSelected()) {
        return;
    }
    // Three cases follow: without a hull nothing is written, a chosen engine gets its information
    // and new summary lines, and any other result renews only the summary.
    const Antriebswahl wahl = AntriebWaehlen(entwurf_, ui::ss(eintrag->text()));
    if (wahl == Antriebswahl::OhneRumpf) {
        return;
    }
    if (wahl == Antriebswahl::Gewaehlt) {
        Label8->setText(ui::lines(Antriebsinfo(entwurf_)));
    }
    zeilenSchreiben();
}

void Design::List2_Click()
{
    QListWidgetItem* eintrag = List2->currentItem();
    if (eintrag == nullptr || !eintrag->isSelected()) {
        return;
    }
    // The draft's payload goes in as well, so the text for one item can differ between designs.
    Label10->setText(ui::qs(Teilinfo(ui::ss(eintrag->text()), entwurf_.zuladung)));
}

// ---------------------------------------------------------------------------------------------------
// Fitting and removing

void Design::Command3_Click()
{
    QListWidgetItem* eintrag = List2->currentItem();
    if (eintrag == nullptr || !eintrag->isSelected()) {
        return;
    }
    const std::string name = ui::ss(eintrag->text());
    const Einbau ergebnis = TeilEinbauen(entwurf_, name);
    // At the limit the draft gained nothing, so the method ends with the message and writes no
    // lines.
    if (ergebnis == Einbau::Voll) {
        host_.platform().messageBox(kZuVieleTeile, ui::Buttons::Ok);
        return;
    }
    // A row is added only when the draft took the item. List and draft thus keep the same order,
    // which Command4_Click needs in order to remove by row.
    if (ergebnis == Einbau::Eingebaut) {
        List1->addItem(ui::qs(name));
    }
    zeilenSchreiben();
}

void Design::List2_DblClick() { Command3_Click(); }

void Design::Command4_Click()
{
    QListWidgetItem* eintrag = List1->currentItem();
    if (eintrag == nullptr || !eintrag->isSelected()) {
        return;
    }
    // The row serves as the index into the draft: row 2 removes the third fitted item, even if the
    // same name stands in the list twice.
    const int zeile = List1->row(eintrag);
    // The row goes only if the draft gave the item up. takeItem hands the entry over to the
    // caller, so it must be deleted here or it would leak.
    if (TeilAusbauen(entwurf_, static_cast<std::size_t>(zeile))) {
        delete List1->takeItem(zeile);
    }
    // Nothing stays selected, so that a second "<" cannot take off an item the player did not choose.
    List1->clearSelection();
    List1->setCurrentRow(-1);
    zeilenSchreiben();
}

// A double-click has already made its row current and selected, so the handler of "<" can be used
// unchanged.
void Design::List1_DblClick() { Command4_Click(); }

// ---------------------------------------------------------------------------------------------------
// Storing and discarding

void Design::Command2_Click()
{
    Spielstand& s = host_.state();
    // The name is passed separately because the draft does not follow the text field while the
    // player types.
    const std::string name = ui::ss(Text1->text());
    const Speicherung ergebnis = EntwurfSpeichern(s, entwurf_, name);
    // Gespeichert and Geleert both count as done and lead back to the build screen. Every other
    // result shows its message and keeps the screen open with the draft intact.
    if (ergebnis != Speicherung::Gespeichert && ergebnis != Speicherung::Geleert) {
        host_.platform().messageBox(Speichermeldung(ergebnis, name), ui::Buttons::Ok);
        // These three results concern the name, so the focus goes to its field for the player to
        // correct it. After other refusals the focus is left alone.
        if (ergebnis == Speicherung::KeinName || ergebnis == Speicherung::Anfuehrungszeichen ||
            ergebnis == Speicherung::Zeichensatz) {
            Text1->setFocus();
        }
        return;
    }
    zuBauen();
}

// Discards without asking. The slot goes by the draft's company and number, so the contents of the
// draft do not matter.
void Design::Command5_Click()
{
    EntwurfVerwerfen(host_.state(), entwurf_.firma, entwurf_.slot);
    zuBauen();
}

// The common way out for storing and discarding. This screen hides before the build screen is
// presented, so the two are not shown together.
void Design::zuBauen()
{
    hide();
    host_.bauen().present();
}
