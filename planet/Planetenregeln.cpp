/*
 * Works directly on the game state for the planet screen and touches no widget. The icon map is
 * the shared link: symboleBelegen writes the unit slots of the viewed location into SlotSchiff,
 * and alleSchiffe later reads the icons through fracht::symbolSlot. The map therefore has to be
 * filled again after units move, arrive or disappear, before a selection is made from it. Setting
 * up a new game expects the human companies' names to be in the state already, because it copies
 * them into the pilot pools and keeps the drawn names apart from them.
 */
#include "planet/Planetenregeln.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "planet/Einheitenauswahl.h"
#include "planet/Fracht.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace planetenregeln {

namespace {

// The visits allowed at level 0; each level takes one away, so level 2 leaves 6 - 2 = 4.
constexpr int kBesucheGrundwert = 6;

// Damage thresholds of the info line's colour, in absolute damage points.
constexpr int kLeichterSchaden = 5;
// The upper bounds belong to their colour: 5 is still green, 6 to 12 are yellow and 13 is red.
constexpr int kMittlererSchaden = 12;

// Company `firma` itself is left out of the comparison, so its own old name does not block a draw.
bool nameVergeben(const Spielstand& s, int firma, std::string_view name)
{
    for (int j = partei::ErsteFirma; j <= partei::LetzteFirma; ++j) {
        if (j != firma && s.FirmenName[j] == name) {
            return true;
        }
    }
    return false;
}

// A number as the game writes it: whole numbers plainly, fractions in their short form.
std::string zahlText(double wert)
{
    // 12.0 is written as the whole number 12, while 2.5 takes the float path. The bound of 1e15
    // keeps the cast within the range of long long, where a larger value could overflow.
    if (std::floor(wert) == wert && std::abs(wert) < 1e15) {
        return zahlen::Str(static_cast<long long>(wert));
    }
    return zahlen::Str(static_cast<float>(wert));
}

} // namespace

void neuesSpielEinrichten(Spielstand& s, Random& random)
{
    s.AktuellerSpieler = 1;
    // A player count of 0 is treated as one human, and one above the limit as the limit, so the
    // loops below stay inside the company arrays.
    const int menschen = std::clamp<int>(s.Spieleranzahl, 1, grenzen::Firmen);
    for (int i = menschen + 1; i <= grenzen::Firmen; ++i) {
        std::string_view name;
        do {
            // Row 0 of the names is empty, so the die gets 20 for the 21 rows. The draw repeats
            // until no other company has the name.
            name = kFirmennamen[random.wuerfel(static_cast<int>(kFirmennamen.size()) - 1)];
        } while (nameVergeben(s, i, name));
        s.FirmenName[i] = std::string(name);
    }
    for (int i = 1; i <= menschen; ++i) {
        s.PilotPool[i][kChefPlanet][kChefPoolPlatz] = s.FirmenName[i];
    }
    s.FirmenName[partei::Piraten] = std::string(partei::NamePiraten);
    s.FirmenName[partei::Militaer] = std::string(partei::NameMilitaer);
    s.FirmenName[partei::Alien] = std::string(partei::NameAlien);
    s.SchiffeGewaehlt = false;
}

int symboleBelegen(Spielstand& s, int firma)
{
    const std::string& ort = s.Ansicht[firma];
    // The stored count is capped at the slot limit, so the scan cannot run past the unit arrays.
    const int letzter = std::min<int>(s.AnzahlSchiffe[firma], grenzen::Slots);
    int n = 0;
    for (int slot = 1; slot <= letzter && n < Einheitenauswahl::kSymbole; ++slot) {
        // With units of the viewed place in slots 2, 5 and 9, icons 1 to 3 get 2, 5 and 9. A slot
        // with type 0 holds no unit and uses up no icon.
        if (s.SchiffOrt[firma][slot] == ort && s.SchiffTyp[firma][slot] > 0) {
            ++n;
            s.SlotSchiff[n] = static_cast<std::uint8_t>(slot);
        }
    }
    // Clears what an earlier, fuller view left behind; otherwise these icons would still point at
    // units of another place.
    for (int k = n + 1; k <= Einheitenauswahl::kSymbole; ++k) {
        s.SlotSchiff[k] = 0;
    }
    // A unit that has reached its destination has no order any more.
    for (int k = 1; k <= n; ++k) {
        const int u = s.SlotSchiff[k];
        if (s.SchiffOrt[firma][u] == s.SchiffZiel[firma][u]) {
            s.SchiffZiel[firma][u].clear();
        }
    }
    return n;
}

int auktionsBesucheErlaubt(int gegnerlevel) { return kBesucheGrundwert - gegnerlevel; }

bool auktionsbesuch(Spielstand& s)
{
    // Every attempt counts, a refused one too; the count stops at its top so that it never wraps
    // round to a fresh allowance within the turn.
    if (s.AuktionBesuche < std::numeric_limits<std::uint8_t>::max()) {
        ++s.AuktionBesuche;
    }
    // At level 2 the fourth attempt passes and the fifth is refused. From level 6 on the allowance
    // is 0 or less, so even the first attempt fails.
    return s.AuktionBesuche <= auktionsBesucheErlaubt(s.Gegnerlevel);
}

std::string auktionsAbsage(int gegnerlevel)
{
    return "Sie können das Auktionshaus nur" + zahlen::Str(static_cast<long long>(auktionsBesucheErlaubt(gegnerlevel))) +
           " mal pro Runde besuchen";
}

std::string einheitenInfo(Spielstand& s, int firma, int slot)
{
    Variante& erfahrung = s.PilotErfahrung[firma][slot];
    // This write is the reason the state is not const here: showing the line also fills in a
    // missing experience value.
    if (erfahrung.leer()) {
        erfahrung = 0;
    }
    const std::string& pilot = s.SchiffPilot[firma][slot];
    // A unit without a named pilot shows the name of the recruit rank in his place.
    const std::string name = pilot.empty() ? std::string(pilotenrang::Raenge[pilotenrang::Rekrut].name) : pilot;
    std::string text = s.SchiffName[firma][slot] + " [" + name + " Erf." + zahlText(erfahrung.zahl()) + "]";
    const std::string& ziel = s.SchiffZiel[firma][slot];
    if (!ziel.empty()) {
        text += " (Ziel: " + ziel + ")";
    }
    return text;
}

Farbe schadensfarbe(int schaden)
{
    if (schaden <= 0) {
        return {224, 224, 224};
    }
    if (schaden <= kLeichterSchaden) {
        return {0, 255, 0};
    }
    if (schaden <= kMittlererSchaden) {
        return {255, 255, 0};
    }
    return {255, 0, 0};
}

void alleSchiffe(const Spielstand& s, Einheitenauswahl& auswahl, int firma)
{
    // One unselected unit that can travel is enough to select them all; if none is found, the
    // second pass clears every icon. Two passes are needed because the answer depends on all
    // icons. Units with no travel left end up unselected either way.
    bool alleWaehlen = false;
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        const int u = fracht::symbolSlot(s, k);
        if (u != 0 && s.SchiffReise[firma][u] > 0 && !auswahl.gewaehlt(k)) {
            alleWaehlen = true;
        }
    }
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        const int u = fracht::symbolSlot(s, k);
        auswahl.setzen(k, alleWaehlen && u != 0 && s.SchiffReise[firma][u] > 0);
    }
}

} // namespace planetenregeln
