#pragma once

#include <string>
#include <string_view>

struct Spielstand;

// Rules of the information panel that need no widget: the reputation ladder and the four lines the
// panel shows for the current company.
namespace inforegeln {

// The title of a reputation on the ladder of 20 bands, tested in order on the single-precision value;
// a value on a bound shared by two bands belongs to the one listed first.
std::string_view rufTitel(float ruf);

// "Es ist die  5. Runde".
std::string rundenZeile(int runde);
// The current company's name with its title.
std::string rufZeile(const Spielstand& s);
// The rounds until the next election, 1..20 (a round that holds one counts the full 20 to the next).
int rundenBisZurWahl(int runde);
// While a human company is president: its name and " ist Präsident"; otherwise the rounds until the
// next election.
std::string wahlZeile(const Spielstand& s);
// The pirates, the military and every computer company hostile toward the current company, each
// name followed by "; ". Human rivals and the aliens are never listed.
std::string feindZeile(const Spielstand& s);

} // namespace inforegeln
