#pragma once

#include "ui/Screen.h"

// The ship auction.
class Markt : public ui::Screen {
    Q_OBJECT
public:
    explicit Markt(ui::Host& host);
};
