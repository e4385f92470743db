#pragma once

#include "ui/Screen.h"

// The shipyard designer.
class Design : public ui::Screen {
    Q_OBJECT
public:
    explicit Design(ui::Host& host);
};
