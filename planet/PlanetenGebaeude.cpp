// The planet screen's building slots and land: status boxes, demolition, buying and selling parcels.

#include "planet/Planeten.h"

#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "planet/Bauen.h"
#include "planet/Bauregeln.h"
#include "planet/Hausoption.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"
#include "ui/Text.h"

#include <QLabel>

namespace {

// The building pictures in the slots (pixels).
constexpr int kGebaeudeBild = 64;
// Both questions about a building, the build menu and the options, carry this title; the plain
// note is shown without it.
constexpr const char* kInfoTitel = "Gebäude-Info";
constexpr const char* kAbreissen = "Gebäude abreißen ?";

} // namespace

void Planeten::gebaeudeZeigen()
{
    const Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    ui::Pictures& bilder = host_.pictures();
    // Every slot is redrawn from the state, so this can be called after any change without saying
    // which slot changed.
    for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
        ui::ClickLabel* slot = Image1[static_cast<std::size_t>(k)];
        // The stored type is read only for an occupied slot. An empty one is drawn as Leer,
        // whatever the array holds there.
        const bool belegt = bauregeln::belegt(s, c, planet_, k);
        const int typ = belegt ? s.Gebaeude[c][planet_][k] : gebaeudetyp::Leer;
        // An empty slot shows the bare ground, so that the row of six stays readable.
        slot->setPixmap(bilder.get(QStringLiteral("gebaeude_%1").arg(typ), {kGebaeudeBild, kGebaeudeBild}));
        QString tipp;
        if (belegt) {
            tipp = QString::fromUtf8(gebaeudetyp::Namen[static_cast<std::size_t>(typ)].data()) + QStringLiteral(" - ") +
                   ui::qs(bauregeln::status(s, c, planet_, k));
        }
        // Set for empty slots too: the empty text removes the name and status of a building that
        // has just been demolished.
        slot->setToolTip(tipp);
        slot->setCursor(belegt ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void Planeten::landZeigen()
{
    const Spielstand& s = host_.state();
    // Planet 0 means that no planet is shown. The line then keeps its text and the land table is
    // not read.
    if (planet_ == 0) {
        return;
    }
    Label1->setText(ui::qs("Sie besitzen" + zahlen::Str(static_cast<long long>(s.Landbesitz[s.AktuellerSpieler][planet_])) +
                           "Tsd. m² unbebaute Oberfläche"));
}

void Planeten::Image1_MouseDown(int index, Qt::MouseButton button)
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    // The slot is judged by the state: an empty slot's picture is only its ground.
    if (!bauregeln::belegt(s, c, planet_, index)) {
        return;
    }
    ui::Platform& platform = host_.platform();
    // Every button except the left one asks about demolition, the middle one included. The left
    // button goes on to the information below.
    if (button != Qt::LeftButton) {
        if (platform.messageBox(kAbreissen, ui::Buttons::YesNo) != ui::Answer::Yes) {
            return;
        }
        // The demolition comes before the three redraws, because they read the state and would
        // otherwise show the old building, store and land.
        bauregeln::abreissen(s, c, planet_, index);
        gebaeudeZeigen();
        lagerZeigen();
        // The refund gave land back.
        landZeigen();
        return;
    }

    const std::string text = bauregeln::infoText(s, c, planet_, index);
    // The kind decides what the text is used for: a question that can lead to another screen, a
    // plain note, or nothing at all.
    switch (bauregeln::infoArt(s, c, planet_, index)) {
    case bauregeln::Info::Baumenue:
        if (platform.messageBox(text, ui::Buttons::YesNo, kInfoTitel) == ui::Answer::Yes) {
            Bauen& bauen = host_.bauen();
            // The panel is chosen before the build screen is laid over this one, so that it
            // appears with the units in front.
            bauen.panelWaehlen(Bauen::Panel::Einheiten);
            ueberlagern(bauen);
        }
        break;
    case bauregeln::Info::Optionen:
        if (platform.messageBox(text, ui::Buttons::YesNo, kInfoTitel) == ui::Answer::Yes) {
            ueberlagern(host_.hausoption());
        }
        break;
    case bauregeln::Info::NurHinweis:
        platform.informationBox(text);
        break;
    case bauregeln::Info::Keine:
        break;
    }
}

void Planeten::Label6_MouseDown(Qt::MouseButton button)
{
    Spielstand& s = host_.state();
    const int c = s.AktuellerSpieler;
    // Left buys and right sells. Any other button returns before the lines are redrawn.
    if (button == Qt::LeftButton) {
        const bauregeln::Landkauf ergebnis = bauregeln::landKaufen(s, c, planet_);
        const std::string absage = bauregeln::landkaufAbsage(ergebnis);
        // The message and the outcome are tested apart: the text decides whether a box appears,
        // the outcome whether the method goes on. A refusal without a text thus ends quietly.
        if (!absage.empty()) {
            host_.platform().informationBox(absage);
        }
        if (ergebnis != bauregeln::Landkauf::Gekauft) {
            return;
        }
    } else if (button == Qt::RightButton) {
        const bauregeln::Landverkauf ergebnis = bauregeln::landVerkaufen(s, c, planet_);
        const std::string absage = bauregeln::landverkaufAbsage(ergebnis);
        if (!absage.empty()) {
            host_.platform().informationBox(absage);
        }
        if (ergebnis != bauregeln::Landverkauf::Verkauft) {
            return;
        }
    } else {
        return;
    }
    // Reached only after a completed purchase or sale. Both change land and money together, so
    // both lines are written again.
    landZeigen();
    geldZeigen();
}
