#pragma once

#include <string>
#include <vector>

struct Spielstand;

// The order itself, wherever it is given: every unit in `slots` of company `firma` gets `ziel` as its
// destination, and as its steps per turn the fleet's speed GesamtSpeed or, with
// `eigeneGeschwindigkeit`, its own travel speed. A destination equal to where the units are is stored.
void ReisezielEintragen(Spielstand& stand, int firma, const std::vector<int>& slots, const std::string& ziel,
                        bool eigeneGeschwindigkeit);

// A travel order from the planet screen: every unit in `slots` of company `firma` gets `ziel` as its
// destination and its steps per turn: the fleet's speed GesamtSpeed, so that the units keep together
// at the pace of the slowest, or with `eigeneGeschwindigkeit` each unit's own travel speed.
// Choosing the planet the company looks at cancels the units' orders instead.
void ReisezielSetzen(Spielstand& stand, int firma, const std::vector<int>& slots, const std::string& ziel,
                     bool eigeneGeschwindigkeit);
