#pragma once

#include "ui/Screen.h"

class QFrame;

// The construction screen for buildings and units: a buildings panel and a production panel, one of
// them visible at a time.
class Bauen : public ui::Screen {
    Q_OBJECT
public:
    explicit Bauen(ui::Host& host);

    QFrame* Picture1 = nullptr;  // buildings
    QFrame* Picture2 = nullptr;  // production
};
