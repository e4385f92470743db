#pragma once

#include "ui/Screen.h"

// The planet screen: the current company's main screen at a planet.
class Planeten : public ui::Screen {
    Q_OBJECT
public:
    explicit Planeten(ui::Host& host);
};
