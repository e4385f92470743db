#pragma once

#include <string>
#include <vector>

struct Kampffeld;
struct Spielstand;

// The rules every state of a running game keeps, whatever its players do. The scripted whole games
// check them after every turn, every battle action and every battle; each check returns one line per
// broken rule, so an empty list means all is well.
namespace invarianten {

// The game state, and, while the battle screen shows a location (`feld` not null), its cell model:
// - no unit in a slot above 100 travels, fights or has a destination;
// - every unit with a type stands at a route location or nowhere, and a free slot stands nowhere;
// - the counters stay in their types' ranges (money within what the saved game holds, no negative store,
//   land, cargo, damage or ammunition), no company's shares are more than it issued, and every coded
//   field holds a value the saved game accepts;
// - on the battle field every unit at the site stands in exactly one cell, and no cell marks a unit or
//   an installation that is gone.
std::vector<std::string> pruefen(const Spielstand& s, const Kampffeld* feld = nullptr);

// Every field the saved game holds, compared between the state that was saved and the state the load
// of that file gave. What the file does not hold, and what a load resets by its rules (the money of the
// previous turn, losses, confirmed attacks, the president, the selection), is not compared.
std::vector<std::string> gespeicherteFelderVergleichen(const Spielstand& gespeichert, const Spielstand& geladen);

} // namespace invarianten
