#include "system/Sol.h"

Sol::Sol(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Sol"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
