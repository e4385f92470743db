#pragma once

#include "ui/Screen.h"

// The start dialog: a new game's options, or a saved game to load.
class Start : public ui::Screen {
    Q_OBJECT
public:
    explicit Start(ui::Host& host);

protected:
    bool frameCloseRequested() override;
};
