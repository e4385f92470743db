#pragma once

#include <array>
#include <string>
#include <string_view>

// The route of the Tyrel system: 23 locations in a row, six planets with navigation points between them.
// Locations are stored by name; movement and contact work on route positions 1..23.

inline constexpr int kRoutenorte = 23;

// Route positions 1..23 by name; index 0 is unused.
inline constexpr std::array<std::string_view, kRoutenorte + 1> Routenort = {
    "",      "1 - KRELL", "nav a", "nav b", "nav c", "2 - TARD",     "nav d", "3 - CORRENA",
    "nav e", "nav f",     "nav g", "4 - ARKTURUS", "nav h", "nav i", "nav j", "nav k",
    "5 - HEPHESTO", "nav l", "nav m", "nav n", "nav o", "nav p", "nav q", "6 - RIMON"};

// Route positions of planets 1..6; index 0 is unused.
inline constexpr std::array<int, 7> PlanetPosition = {0, 1, 5, 7, 11, 16, 23};

// The route position 1..23 of a location name, 0 when the name is no route location (the empty text too).
int routenPosition(std::string_view name);

// The location name at route position 1..23, the empty text outside the route.
std::string routenOrt(int position);

// The planet 1..6 a location names ("2 - TARD" gives 2, the number its name starts with), 0 for a
// navigation point, the empty text and anything that is no planet's name.
int planetNummer(std::string_view name);

// True for the six planet names.
bool istPlanet(std::string_view name);

// The name of planet 1..6 ("1 - KRELL" .. "6 - RIMON"), the empty text otherwise.
std::string planetName(int planet);
