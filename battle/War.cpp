#include "battle/War.h"

War::War(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("War"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
