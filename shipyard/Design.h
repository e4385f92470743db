#pragma once

#include "ui/Screen.h"

// The shipyard designer.
class Design : public ui::Screen {
    Q_OBJECT
public:
    explicit Design(ui::Host& host);

    // Opens design slot `slot` (1..13) of company `firma` and shows the designer; a slot outside
    // 1..13 opens nothing.
    void oeffnen(int firma, int slot);

    int firma() const { return firma_; }
    int slot() const { return slot_; }

private:
    int firma_ = 0;
    int slot_ = 0;
};
