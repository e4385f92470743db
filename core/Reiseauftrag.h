#pragma once

#include <string>
#include <vector>

struct Spielstand;

// A travel order from the planet screen: every unit in `slots` of company `firma` gets `ziel` as its
// destination and its steps per turn: the fleet's speed GesamtSpeed, so that the units keep together
// at the pace of the slowest, or with `eigeneGeschwindigkeit` each unit's own travel speed.
// Choosing the planet the company looks at cancels the units' orders instead.
void ReisezielSetzen(Spielstand& stand, int firma, const std::vector<int>& slots, const std::string& ziel,
                     bool eigeneGeschwindigkeit);
