// The planet screen's destination list: opening it, choosing a planet or the system map, and closing it
// without an order.

#include "planet/Planeten.h"

#include "app/Einstellungen.h"
#include "app/Host.h"
#include "core/Reiseauftrag.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "system/Sol.h"
#include "ui/ClickList.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace {

// The destination list's rows: the six planets, then the system map.
constexpr int kZeileSystemansicht = 6;

} // namespace

void Planeten::Label9_Click()
{
    Spielstand& s = host_.state();
    {
        const QSignalBlocker sperre(List2);
        List2->setCurrentRow(planetNummer(s.Ansicht[s.AktuellerSpieler]) - 1);
    }
    List2->setVisible(!List2->isVisible());
    if (List2->isVisible()) {
        List2->raise();
        // The open list takes the keys: the arrows, a typed digit and Enter choose in it.
        fokusVorZielliste_ = focusWidget();
        List2->setFocus(Qt::PopupFocusReason);
    }
}

void Planeten::List2_Click()
{
    Spielstand& s = host_.state();
    const int zeile = List2->currentRow();
    List2->hide();
    if (zeile == kZeileSystemansicht) {
        // The map gives the marked units their destination and hands back.
        s.SchiffeGewaehlt = true;
        s.KampfModus = kampfmodus::Keiner;
        setEnabled(false);
        host_.sol().present();
    } else if (zeile >= 0 && zeile < kZeileSystemansicht) {
        ReisezielSetzen(s, s.AktuellerSpieler, gewaehlteSlots(), planetName(zeile + 1),
                        host_.einstellungen().GeschwNichtAnpassen);
    }
}

void Planeten::ziellisteGeschlossen()
{
    // The closing list gives the keys back where they were before it opened, never on to the next
    // control of the screen, which could be a button that acts.
    QWidget* vorher = fokusVorZielliste_;
    fokusVorZielliste_ = nullptr;
    if (List2->hasFocus() || focusWidget() == List2) {
        if (vorher != nullptr && vorher != List2 && vorher->isVisible() && vorher->isEnabled()) {
            vorher->setFocus(Qt::OtherFocusReason);
        } else {
            List2->clearFocus();
        }
    }
}

void Planeten::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the open destination list as a press beside it would: no order is given. The list
    // itself leaves the key to the screen.
    if (event->key() == Qt::Key_Escape && List2->isVisible()) {
        List2->hide();
        event->accept();
        return;
    }
    ui::Screen::keyPressEvent(event);
}
