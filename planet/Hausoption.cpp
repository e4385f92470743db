#include "planet/Hausoption.h"

Hausoption::Hausoption(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Hausoption"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
}
