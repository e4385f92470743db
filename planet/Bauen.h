#pragma once

#include "ui/Screen.h"

// The construction screen for buildings and units.
class Bauen : public ui::Screen {
    Q_OBJECT
public:
    explicit Bauen(ui::Host& host);
};
