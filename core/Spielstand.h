#pragma once

// Placeholder until the game state lands: the whole game in one aggregate of fixed tables.
struct Spielstand {
    int Spieleranzahl = 1;
    int AktuellerSpieler = 1;
};
