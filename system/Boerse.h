#pragma once

#include "ui/Screen.h"

// The goods exchange.
class Boerse : public ui::Screen {
    Q_OBJECT
public:
    explicit Boerse(ui::Host& host);
};
