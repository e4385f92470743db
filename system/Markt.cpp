#include "system/Markt.h"

Markt::Markt(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Markt"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
