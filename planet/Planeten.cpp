#include "planet/Planeten.h"

Planeten::Planeten(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Planeten"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
