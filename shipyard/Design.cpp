#include "shipyard/Design.h"

Design::Design(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Design"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
