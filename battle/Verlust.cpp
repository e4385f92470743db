/*
 * Applies what a unit's loss changes in the game state and on the battle field: an installation's
 * building goes, a container may stay in the cell, the slot is freed. The functions share nothing
 * but the state handed to them and leave their order to the caller. One order matters:
 * wrackHinterlassen reads the slot's type, cargo and cargo room, so it has to run before
 * slotLeeren wipes them.
 */
#include "battle/Verlust.h"

#include "battle/Kampffeld.h"
#include "battle/Kampfregeln.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Freighters, the transport and the pirates' shuttle leave one batch-sized load of one good.
constexpr std::array<int, 4> kFrachter = {9, 11, 13, einheitentyp::PiratenShuttle};

} // namespace

namespace verlust {

void gebaeudeAbreissen(Spielstand& s, int besitzer, int slot, int planet)
{
    const bool firma = besitzer >= partei::ErsteFirma && besitzer <= partei::LetzteFirma;
    // The building number is the slot less the base: slot 103 clears building 3 and its
    // construction time. Other owners and navigation points have no such entry, and the test keeps
    // the indices in range.
    if (slot > Kampffeld::InstallationBasis && slot <= Kampffeld::InstallationBasis + grenzen::GebaeudeSlots && firma &&
        planet > 0) {
        s.Gebaeude[besitzer][planet][slot - Kampffeld::InstallationBasis] = 0;
        s.Bauzeit[besitzer][planet][slot - Kampffeld::InstallationBasis] = 0;
    }
}

void wrackHinterlassen(Spielstand& s, Kampffeld& k, Random& random, int zelle, int besitzer, int slot, int planet,
                       Liegendes liegendes)
{
    if (planet != 0) {
        return;
    }
    if (besitzer <= s.Spieleranzahl) {
        const auto& fracht = s.Fracht[besitzer][slot];
        // Goods count from 1, so entry 0 is skipped. With an empty hold the cell keeps its picture
        // and load.
        if (std::any_of(fracht.begin() + 1, fracht.end(), [](std::int16_t menge) { return menge > 0; })) {
            k.Image1[zelle].Bild = bild::Container;
            k.Image1[zelle].MousePointer = zeiger::Standard;
            for (int g = 1; g <= grenzen::Waren; ++g) {
                k.Feldladung[zelle][g] = fracht[g];
            }
        }
    } else if (std::find(kFrachter.begin(), kFrachter.end(), s.SchiffTyp[besitzer][slot]) != kFrachter.end()) {
        k.Image1[zelle].Bild = bild::Container;
        k.Image1[zelle].MousePointer = zeiger::Standard;
        if (liegendes == Liegendes::Geht) {
            k.Feldladung[zelle] = {};
        }
        const int ware = random.wuerfel(grenzen::Waren);
        const double anteil = random.Rnd();
        // Rounds down to whole batches, at least one: cargo room 200 and fraction 0.6 give (120 +
        // 50) / 50 = 3.4, so 3 batches or 150 units; fraction 0 still gives 50.
        const long long menge = verlust::kLadungsPaket * zahlen::Int((s.Frachtraum[besitzer][slot] * anteil + verlust::kLadungsPaket) / verlust::kLadungsPaket);
        k.Feldladung[zelle][ware] =
            static_cast<std::int16_t>(zahlen::begrenzt<long long>(menge, 0, std::numeric_limits<std::int16_t>::max()));
    }
}

bool chefAnBord(const Spielstand& s, int besitzer, int slot)
{
    return kampfregeln::chefAnBord(s.SchiffPilot[besitzer][slot], s.FirmenName[besitzer]);
}

void slotLeeren(Spielstand& s, int besitzer, int slot, Frachtraum frachtraum)
{
    s.SchiffTyp[besitzer][slot] = 0;
    s.SchiffPilot[besitzer][slot].clear();
    s.PilotErfahrung[besitzer][slot] = 0;
    if (frachtraum == Frachtraum::Geht) {
        s.Frachtraum[besitzer][slot] = 0;
    }
    s.SchiffOrt[besitzer][slot].clear();
    s.SchiffZiel[besitzer][slot].clear();
    if (besitzer <= partei::LetzteFirma) {
        s.ReiseSpeed[besitzer][slot] = 0;
    }
    s.Fracht[besitzer][slot] = {};
    s.Schaden[besitzer][slot] = 0;
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        s.SchiffAusstattung[besitzer][slot][k].clear();
    }
}

} // namespace verlust
