#include "shipyard/Design.h"

#include "core/Spielstand.h"

Design::Design(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Design"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}

void Design::oeffnen(int firma, int slot)
{
    if (slot < 1 || slot > grenzen::Designs) {
        return;
    }
    firma_ = firma;
    slot_ = slot;
    present();
}
