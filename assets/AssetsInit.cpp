/*
 * Registers the built-in Qt resources once, through a function outside any namespace, as
 * Q_INIT_RESOURCE requires.
 */
#include "assets/AssetsInit.h"

#include <QtCore/qglobal.h>

static void registerAssets() { Q_INIT_RESOURCE(assets); }

namespace assets {
void initResources()
{
    static const bool done = (registerAssets(), true);
    (void)done;
}
} // namespace assets
