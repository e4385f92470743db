#pragma once

#include "ui/Screen.h"

// The battle screen: the tactical field of one encounter.
class War : public ui::Screen {
    Q_OBJECT
public:
    explicit War(ui::Host& host);

    // Plays the combat rounds of the other sides present until a human side is to act again or the
    // battle is over (implemented by the battle opponents).
    void Wechsel();
};
