#pragma once

#include "ui/Screen.h"

// The system map.
class Sol : public ui::Screen {
    Q_OBJECT
public:
    explicit Sol(ui::Host& host);
};
