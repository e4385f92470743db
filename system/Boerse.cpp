#include "system/Boerse.h"

Boerse::Boerse(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Boerse"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
