#pragma once

struct Spielstand;
struct Kampffeld;
class Random;

// Lays out the battle at the location the current company views: empties the field, scatters the
// asteroids, places the host's installations and units on the left and every other side's units and
// the other companies' installations on the right, gives every unit its hit points and fresh
// per-round flags, and readies the markers. The screen's controls, music and messages are the
// battle screen's own business. Does nothing when the current company views no location.
void feldAufstellen(Spielstand& s, Random& random, Kampffeld& k);
