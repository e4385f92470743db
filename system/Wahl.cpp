#include "system/Wahl.h"

Wahl::Wahl(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Wahl"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
