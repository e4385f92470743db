#include "core/Preise.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <array>

namespace {

// The band of a good: a price rises when the first draw of Int(N * Rnd) is 1 and it is below the top,
// and falls when the second draw is 2 and it is above the bottom.
struct Preisband {
    int ware;
    int wuerfel;   // N
    int oben;      // the top of the band, reachable
    int unten;     // the bottom of the band, reachable
};

// "Stahl" has no band: its price stays as it started.
constexpr std::array<Preisband, 5> kBaender = {{
    {ware::Tritan, 7, 22, 10},
    {ware::Nahrungsmittel, 6, 16, 5},
    {ware::Werkzeug, 5, 30, 13},
    {ware::Medikamente, 5, 35, 15},
    {ware::Androiden, 4, 40, 20},
}};

constexpr int kSteigt = 1;
constexpr int kFaellt = 2;


} // namespace

void PreiseAendern(Spielstand& stand, Random& zufall)
{
    for (int planet = 1; planet <= grenzen::Planeten; ++planet) {
        for (const Preisband& band : kBaender) {
            std::uint8_t& preis = stand.Preis[planet][band.ware];
            // Both draws are made whatever the bounds allow, so a call always takes the same numbers.
            if (zufall.zahl(band.wuerfel) == kSteigt && preis < band.oben) {
                ++preis;
            }
            if (zufall.zahl(band.wuerfel) == kFaellt && preis > band.unten) {
                --preis;
            }
        }
    }
}
