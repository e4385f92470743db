/*
 * Looks an item's exact name up in a fixed table and gives its starting ammunition value, or 0
 * when the name is not there.
 */
#include "core/Startmunition.h"

#include <array>
#include <utility>

namespace {

constexpr std::int16_t EinSchuss = 2;
constexpr std::int16_t DreiSchuss = 4;

// A name without a row counts as an item without ammunition, so a new missile or launcher needs
// one here, and the array size 16 has to grow with it.
constexpr std::array<std::pair<std::string_view, std::int16_t>, 16> StartmunitionTabelle = {{
    {"Arrow-Rakete", EinSchuss},
    {"Java-Rakete", EinSchuss},
    {"Leech-Rakete", EinSchuss},
    {"Stingray-Rakete", EinSchuss},
    {"Arrow-Werfer", DreiSchuss},
    {"Java-Werfer", DreiSchuss},
    {"Leech-Werfer", DreiSchuss},
    {"Stingray-Werfer", DreiSchuss},
    {"Triton-Torpedo", EinSchuss},
    {"Dragon-Torpedo", EinSchuss},
    {"250 kg Bombe", EinSchuss},
    {"500 kg Bombe", EinSchuss},
    {"1500 kg Bombe", EinSchuss},
    {"250 kg Schacht", DreiSchuss},
    {"500 kg Schacht", DreiSchuss},
    {"1500 kg Schacht", DreiSchuss},
}};

} // namespace

std::int16_t Startmunition(std::string_view item)
{
    for (const auto& [name, munition] : StartmunitionTabelle) {
        if (name == item) {
            return munition;
        }
    }
    return 0;
}
