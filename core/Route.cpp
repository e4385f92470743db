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
    // Read as a number, a location gives the digits it starts with (after leading blanks).
    std::size_t i = 0;
    while (i < name.size() && name[i] == ' ') {
        ++i;
    }
    int nummer = 0;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        nummer = nummer * 10 + (name[i] - '0');
        if (nummer > 1000000) {
            break;
        }
    }
    return nummer;
}

bool istPlanet(std::string_view name)
{
    for (int planet = 1; planet < static_cast<int>(PlanetPosition.size()); ++planet) {
        if (Routenort[PlanetPosition[planet]] == name) {
            return true;
        }
    }
    return false;
}

std::string planetName(int planet)
{
    if (planet < 1 || planet >= static_cast<int>(PlanetPosition.size())) {
        return {};
    }
    return std::string(Routenort[PlanetPosition[planet]]);
}
