// The battle screen's information for the player: the unit under the mouse, the targeting preview
// of the pointer, the shots left of a weapon and the cargo of an own unit. None of it changes the game.

#include "battle/War.h"

#include "battle/Feldinfo.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Fracht.h"
#include "app/Host.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/Text.h"

#include <QFontMetrics>

namespace {

// The information lines stand on a light card so that the owner's colours (black among them) read; an
// empty line shows no card.
// The panel beside the field in the game's colours: dark lists and buttons with light text.
const QString kListenStil = QStringLiteral(
    "QListWidget { background: rgba(10, 14, 40, 210); color: #e0e8ff; border: 1px solid #506090; } "
    "QListWidget::item:selected { background: rgba(70, 92, 160, 240); color: #ffffff; }");
const QString kKnopfStil = QStringLiteral(
    "QPushButton { color: #f0f2ff; background: rgba(44, 60, 110, 235); border: 1px solid rgba(150, 175, 240, 150); "
    "padding: 2px 6px; } QPushButton:hover { background: rgba(70, 92, 160, 240); } "
    "QPushButton:pressed { background: rgba(30, 40, 80, 240); } "
    "QPushButton:disabled { color: rgba(200, 205, 225, 120); background: rgba(30, 38, 70, 200); }");
const QString kMarkenStil = QStringLiteral("QCheckBox { color: #e0e8ff; spacing: 6px; } ") + ui::markStyle();
const QString kZurueckStil = QStringLiteral("color: #f0f2ff; background: rgba(40, 56, 104, 230);");
const QColor kKarte(214, 218, 228);
const QColor kKartenschrift(20, 24, 36);

// The smallest type a long unit name is shrunk to so that it fits its line.
constexpr qreal kKleinsteSchrift = 6;
// The distance of an information line's text from the edges of its card, in pixels.
constexpr int kEinzug = 4;

// Writes a one-line text, in a smaller type where the label's own is too wide for it.
void einpassen(QLabel& label, const QString& text, qreal grundgroesse)
{
    QFont schrift = label.font();
    schrift.setPointSizeF(grundgroesse);
    const int breite = label.contentsRect().width() - 2 * label.indent();
    while (schrift.pointSizeF() > kKleinsteSchrift && QFontMetrics(schrift).horizontalAdvance(text) > breite) {
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
    }
    label.setFont(schrift);
    label.setText(text);
}

void faerben(QLabel& label, const feldinfo::Farbe& farbe)
{
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, QColor(farbe.rot, farbe.gruen, farbe.blau));
    label.setPalette(pal);
}

} // namespace

void War::infoEinrichten()
{
    for (QListWidget* liste : {static_cast<QListWidget*>(&List1), &List2, &List3}) {
        liste->setStyleSheet(kListenStil);
    }
    Command1.setStyleSheet(kKnopfStil);
    Command2.setStyleSheet(kKnopfStil);
    Check1.setStyleSheet(kMarkenStil);
    Label1.setStyleSheet(kZurueckStil);
    for (QLabel* l : {&Label3, &Label4, &Label5, &Label6}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, kKarte);
        pal.setColor(QPalette::WindowText, kKartenschrift);
        l->setPalette(pal);
        l->setIndent(kEinzug);
    }
    faerben(Label4, feldinfo::kNeutral);
    connect(&List1, &ui::ClickList::entryDoubleClicked, this, [this] {
        if (!beschaeftigt()) {
            List1_DblClick();
        }
    });
}

void War::Image1_MouseMove(int index)
{
    Label1.setHighlighted(false);
    Label2.setBorderStyle(0);
    Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    // Nothing is shown while a move is animated or another side plays, nor twice for one cell.
    if (Timer1.isActive() || a < partei::ErsteFirma || a > st.Spieleranzahl || !feld::imFeld(index) ||
        index == feld_.Hilfswert3) {
        return;
    }
    feld_.Hilfswert3 = index;
    const bool bildDa = feld_.belegt(index);
    if (!bildDa) {
        Label5.clear();
        Label6.clear();
    }
    if (feld_.AuswahlFeld == 0 && (!bildDa || index == feld_.InfoFeld)) {
        List1.clear();
        List1Slots.clear();
    }
    if (bildDa) {
        einheitZeigen(feldinfo::tafel(st, feld_, index, a));
        if (feld_.AuswahlFeld == 0) {
            // Any unit's equipment can be looked at this way, a hostile one's too.
            List1.clear();
            List1Slots.clear();
            for (const feldinfo::Eintrag& e : feldinfo::ausstattung(st, feld_, index)) {
                List1.addItem(ui::qs(e.name));
                List1Slots.push_back(e.slot);
            }
        }
        const bool ziel = feld_.FeldBesitzer[index] != a && feld_.AuswahlFeld > 0 &&
                          st.KampfModus > kampfmodus::Ansicht && feldinfo::typIn(st, feld_, index) != 0;
        if (ziel) {
            feld_.ZielX = feld::spalte(index);
            feld_.ZielY = feld::zeile(index) + 1;
            std::vector<feldinfo::Listeneintrag> liste;
            for (int i = 0; i < List1.count(); ++i) {
                liste.push_back({ui::ss(List1.item(i)->text()), List1.item(i)->isSelected()});
            }
            const bool gefeuert = feld_.HatGefeuert[a][feld_.SlotSchiff[feld_.AuswahlFeld]];
            feld_.Image1[index].MousePointer =
                feldinfo::zielzeiger(liste, feldinfo::abstand(feld_.AuswahlFeld, index), gefeuert);
        }
    } else {
        Label3.clear();
        Label4.clear();
    }
    feld_.InfoFeld = index;
}

void War::einheitZeigen(const feldinfo::Einheitentafel& tafel)
{
    faerben(Label4, tafel.farbe);
    einpassen(Label3, ui::qs(tafel.name), Label4.font().pointSizeF());
    Label4.setText(ui::qs(tafel.besitzer));
    Label5.setText(ui::lines(tafel.panzerung));
    Label6.setText(ui::qs(tafel.pilot));
}

void War::List1_DblClick()
{
    const int zeile = List1.currentRow();
    if (zeile < 0 || zeile >= List1.count()) {
        return;
    }
    const Spielstand& st = s();
    int munition = 0;
    int abgefeuert = 0;
    // The shots left are those of the selected unit; a hovered unit's list shows the names alone.
    if (feld_.AuswahlFeld > 0 && zeile < static_cast<int>(List1Slots.size())) {
        const int a = st.AktuellerSpieler;
        const int u = feld_.SlotSchiff[feld_.AuswahlFeld];
        const int slot = List1Slots[static_cast<std::size_t>(zeile)];
        if (a >= 0 && a <= grenzen::Parteien && u <= grenzen::Slots) {
            munition = st.Munition[a][u][slot];
            abgefeuert = st.Abgefeuert[a][u][slot];
        }
    }
    host_.platform().informationBox(feldinfo::schussText(ui::ss(List1.item(zeile)->text()), munition, abgefeuert));
}

void War::Image1_DblClick(int index)
{
    const Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    if (!feld::imFeld(index) || a < partei::ErsteFirma || a > st.Spieleranzahl || feld_.FeldBesitzer[index] != a) {
        return;
    }
    const int u = feld_.SlotSchiff[index];
    if (u > grenzen::Slots) {
        return;
    }
    host_.platform().informationBox(fracht::frachtbericht(st, a, u));
}
