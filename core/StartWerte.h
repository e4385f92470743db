#pragma once

#include <array>
#include <string>
#include <string_view>

struct Spielstand;

// The start values of a new game, set in two steps: when the start dialog is loaded (before the user sees
// it) and when the user presses "SPIELSTART" with the options he chose.

// Start capital choices of the start dialog.
enum class Startkapital { K10000 = 0, K15000 = 1, K20000 = 2 };

// Opponent level choices of the start dialog, in the order of its option buttons.
enum class Gegnerwahl { Niedrig = 0, Mittel = 1, Hoch = 2, Tutorial = 3 };

// What the start dialog hands to "SPIELSTART".
struct Spieleinstellungen {
    int spieleranzahl = 1;                      // human companies 1..4
    std::array<std::string, 4> namen{};         // company names of players 1..4 (only the first spieleranzahl count)
    bool autoLandkauf = true;
    bool autoRohstoffkauf = true;
    Startkapital startkapital = Startkapital::K15000;
    Gegnerwahl gegner = Gegnerwahl::Niedrig;
};

// The technologies every company has researched when the program starts.
inline constexpr std::array<int, 19> kStartForschung = {1,  3,  7,  9,  21, 24, 25, 26, 27, 32,
                                                        33, 34, 42, 43, 53, 60, 71, 72, 74};

// The start dialog's load: per-company start values, the four start designs, the relation matrix, the
// price table, and Spieleranzahl 1.
void startwerteLaden(Spielstand& s);

// Marks the start technologies researched for companies 1..4.
void startForschungSetzen(Spielstand& s);

// What can be wrong with a company name from the start dialog.
enum class Namensfehler {
    Keiner,
    // Empty or of blanks only (it would show as nothing), or with a double quote (the saved game writes
    // names between double quotes).
    LeerOderAnfuehrung,
    // A pilot rank: a pilot of that rank would count as the company head.
    Pilotenrang,
    // A character that a saved game cannot give back: a save would change the name.
    Zeichensatz,
};
Namensfehler firmennamePruefen(std::string_view name);

// "SPIELSTART": the company names, the options, the start capital of all four companies, the opponent
// level and the president's reputation. Marks a new game as started so that the planet screen runs its
// new-game steps with these names and this player count. The names must have been checked.
void spielStarten(Spielstand& s, const Spieleinstellungen& e);

// Money and share value of each company for a start capital.
struct KapitalWerte {
    int geld;
    int aktienwert;
};
KapitalWerte kapitalWerte(Startkapital k);

// Gegnerlevel and the president's reputation for an opponent level choice.
struct GegnerWerte {
    int gegnerlevel;
    float rufPraesident;
};
GegnerWerte gegnerWerte(Gegnerwahl g);
