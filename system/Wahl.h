#pragma once

#include "ui/Screen.h"

// The information and options screen.
class Wahl : public ui::Screen {
    Q_OBJECT
public:
    explicit Wahl(ui::Host& host);
};
