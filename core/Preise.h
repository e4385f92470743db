#pragma once

struct Spielstand;
class Random;

// The price drift of a round end: every goods price of the six planets but "Stahl" may rise by one
// and may fall by one, each within the band of its good. Land prices never move. Draws exactly ten
// random numbers per planet (two per good, in the order Tritan .. Androiden), sixty in all.
void PreiseAendern(Spielstand& stand, Random& zufall);
