#pragma once

#include "ui/Screen.h"

// The waiting screen shown while the end of a turn computes.
class Wait : public ui::Screen {
    Q_OBJECT
public:
    explicit Wait(ui::Host& host);
};
