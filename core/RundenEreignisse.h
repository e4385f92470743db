#pragma once

#include "core/Waffenstillstand.h"

#include <string>

class Random;
struct Spielstand;

// The per-turn events of the company whose turn begins (AktuellerSpieler, a human company): on each
// planet 1..6 the building countdown and the yield of academies, laboratories, mines and bars, then
// the academy training, the research check and the production queue; at the end at most one
// cease-fire offer, asked through `frage`. Returns the new message log of the planet screen: its
// "-> " lines, each ending in CR LF, or the empty text when nothing happened (the log box is then
// disabled).
std::string RundenEreignisse(Spielstand& s, Random& random, const JaNeinFrage& frage);
