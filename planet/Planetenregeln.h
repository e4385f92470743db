#pragma once

#include <array>
#include <string>
#include <string_view>

class Einheitenauswahl;
class Random;
struct Spielstand;

// Rules of the planet screen that need no widget: a new game's first steps, which units the icons
// show, the auction's visit limit, the unit info line and the "Alle Schiffe" toggle.
namespace planetenregeln {

// The names the computer companies draw from, rows 1..20.
inline constexpr std::array<std::string_view, 21> kFirmennamen = {
    "",
    "Q.w.", "Vantor Corp.", "ZeK", "Brisal int.", "KLT enterprises",
    "Quill bros.", "T.M.V.E.", "Morlund corp.", "Tessaro int.", "VK Association",
    "Dravik GmbH", "Calder Industries", "Pellin assoc.", "Orsoni co.", "Ashgrove AG",
    "Nerel int.", "Vessmar GmbH", "Halvorn AG", "Renwick ind.", "K. Brask AG"};

// The pool place on planet 2 where each human company's head waits as a pilot.
inline constexpr int kChefPlanet = 2;
inline constexpr int kChefPoolPlatz = 30;

// The new game's steps before play begins (without the computer fleets): the first company's turn,
// names for the computer companies (each different from every other company's), the human companies'
// heads in their pilot pools, the names of aliens, pirates and military, no ships selected.
void neuesSpielEinrichten(Spielstand& s, Random& random);

// Fills the icon map of company `firma` at its viewed location: icon 1..30 gets the 30 lowest unit
// slots there in slot order, the remaining icons map to no unit (0). A unit shown that has arrived
// loses its destination. Returns the number of icons that show a unit.
int symboleBelegen(Spielstand& s, int firma);

// The visits to the auction allowed per turn at an opponent level.
int auktionsBesucheErlaubt(int gegnerlevel);
// Counts an attempt to visit the auction; true when it is within the limit of the turn.
bool auktionsbesuch(Spielstand& s);
// The refusal of a visit beyond the limit.
std::string auktionsAbsage(int gegnerlevel);

// The info line of a unit: its name, pilot and experience, and its destination when it has one.
// A pilot whose experience was never set gets 0.
std::string einheitenInfo(Spielstand& s, int firma, int slot);

// The colour of the info line by the unit's damage points.
struct Farbe {
    int rot;
    int gruen;
    int blau;
    bool operator==(const Farbe&) const = default;
};
Farbe schadensfarbe(int schaden);

// "Alle Schiffe": selects every unit that can travel, or, when all of them are selected already, none.
void alleSchiffe(const Spielstand& s, Einheitenauswahl& auswahl, int firma);

} // namespace planetenregeln
