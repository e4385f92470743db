/*
 * Translates between location names, route positions and planet numbers through two constant
 * tables; input that matches nothing gives 0 or the empty text.
 */
#include "core/Route.h"

int routenPosition(std::string_view name)
{
    for (int position = 1; position <= kRoutenorte; ++position) {
        if (Routenort[position] == name) {
            return position;
        }
    }
    return 0;
}

std::string routenOrt(int position)
{
    if (position < 1 || position > kRoutenorte) {
        return {};
    }
    return std::string(Routenort[position]);
}

int planetNummer(std::string_view name)
{
    for (int planet = 1; planet < static_cast<int>(PlanetPosition.size()); ++planet) {
        // The name is reached through the route position: planet 3 lies at position 7, where
        // Routenort holds "3 - CORRENA".
        if (Routenort[PlanetPosition[planet]] == name) {
            return planet;
        }
    }
    return 0;
}

bool istPlanet(std::string_view name) { return planetNummer(name) != 0; }

std::string planetName(int planet)
{
    if (planet < 1 || planet >= static_cast<int>(PlanetPosition.size())) {
        return {};
    }
    return std::string(Routenort[PlanetPosition[planet]]);
}
