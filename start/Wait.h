#pragma once

#include "ui/Screen.h"

class QLabel;

// The waiting screen: shown while the end of a turn computes, a line of text over the title picture.
class Wait : public ui::Screen {
    Q_OBJECT
public:
    explicit Wait(ui::Host& host);

    // The title picture of the start dialog.
    QLabel* Image1 = nullptr;
    // "Ich rechne. Bitte einen Moment Geduld..."
    QLabel* Label1 = nullptr;
};
