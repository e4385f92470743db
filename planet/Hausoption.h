#pragma once

#include "ui/Screen.h"

// The building options window.
class Hausoption : public ui::Screen {
    Q_OBJECT
public:
    explicit Hausoption(ui::Host& host);
};
