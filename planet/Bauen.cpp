#include "planet/Bauen.h"

Bauen::Bauen(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Bauen"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
