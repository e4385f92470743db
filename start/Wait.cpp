#include "start/Wait.h"

Wait::Wait(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Wait"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
