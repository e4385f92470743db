#pragma once

#include <string>

class Random;
struct Spielstand;

// The research check of company `firma`, run after the buildings of each planet: when its research
// points reach the threshold of its field, the points are spent and up to three attempts look for one
// new technology of the field. A result is marked researched and raises reputation and share value.
// Appends the result and field-exhausted lines to `log`.
void Forschen(Spielstand& s, Random& random, int firma, std::string& log);
