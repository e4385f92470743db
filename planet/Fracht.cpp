/*
 * Adds up the cargo of the marked unit icons, moves goods between a planet's store and those
 * units, and writes a unit's cargo report. An icon number becomes a unit slot through symbolSlot;
 * the loops skip icons that are unmarked or yield 0. A caller takes auswahlSummen, gives its
 * totals to ladeleiste, and has to take them anew after einladen or ausladen, since nothing is
 * kept here between calls.
 */
#include "planet/Fracht.h"

#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "planet/Einheitenauswahl.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace fracht {

namespace {

// The labels of the cargo report, by good.
constexpr std::array<std::string_view, grenzen::Waren + 1> kBerichtNamen = {
    "", "Stahl: ", "Tritan: ", "Nahrungsmittel: ", "Werkzeug: ", "Medikamente: ", "Androiden: "};

std::int32_t ladung(const Spielstand& s, int firma, int slot)
{
    std::int32_t summe = 0;
    for (int g = 1; g <= grenzen::Waren; ++g) {
        summe += s.Fracht[firma][slot][g];
    }
    return summe;
}

// Batches rounded the way the game converts to whole numbers (halves to even).
int ladeeinheiten(double menge) { return static_cast<int>(zahlen::runden(menge / kLadeeinheit)); }

} // namespace

// The range test comes before the table is read, so an icon number outside 1..30 gives 0, the same
// answer as an icon without a unit.
int symbolSlot(const Spielstand& s, int symbol)
{
    if (symbol < 1 || symbol > Einheitenauswahl::kSymbole) {
        return 0;
    }
    return s.SlotSchiff[symbol];
}

Auswahlsummen auswahlSummen(const Spielstand& s, const Einheitenauswahl& auswahl, int firma, int ware)
{
    Auswahlsummen summen;
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        const int u = symbolSlot(s, k);
        if (!auswahl.gewaehlt(k) || u == 0) {
            continue;
        }
        summen.SchiffeGewaehlt = true;
        summen.GesamtFrachtraum += s.Frachtraum[firma][u];
        if (ware >= 1 && ware <= grenzen::Waren) {
            summen.WareAnBord += s.Fracht[firma][u][ware];
        }
        summen.LadungGesamt += ladung(s, firma, u);
        // The slowest unit decides: speeds 8 and 5 give 5, and one unit with speed 0 makes the
        // whole selection 0, on which the planet screen hides its travel button.
        summen.GesamtSpeed = std::min<int>(summen.GesamtSpeed, s.SchiffReise[firma][u]);
    }
    return summen;
}

// Works in batches, each term rounded on its own: 120 aboard give position 2 (2.4), 130 free with
// 1000 in store add 3 (2.6), so the bar ends at 5. Rounding up can offer a step for which no unit
// has room; einladen then refuses it.
Ladeleiste ladeleiste(const Auswahlsummen& summen, std::int32_t lager)
{
    Ladeleiste leiste;
    leiste.wert = ladeeinheiten(summen.WareAnBord);
    // A selection carrying more than its capacity has no free room: the bar never ends left of the
    // cargo aboard.
    const std::int32_t frei = std::max<std::int32_t>(0, summen.freierRaum());
    const std::int32_t vorrat = std::max<std::int32_t>(0, lager);
    leiste.maximum = leiste.wert + ladeeinheiten(frei > vorrat ? vorrat : frei);
    return leiste;
}

bool einladen(Spielstand& s, const Einheitenauswahl& auswahl, int firma, int planet, int ware)
{
    std::int32_t& lager = s.Lager[firma][planet][ware];
    if (lager < kLadeeinheit) {
        return false;
    }
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        const int u = symbolSlot(s, k);
        if (!auswahl.gewaehlt(k) || u == 0) {
            continue;
        }
        const std::int32_t raum = s.Frachtraum[firma][u];
        // Room is judged unit by unit, not over the selection: two units with 30 free each have 60
        // together, yet neither takes a batch.
        if (raum >= kLadeeinheit && raum - ladung(s, firma, u) >= kLadeeinheit) {
            zahlen::addieren(s.Fracht[firma][u][ware], kLadeeinheit);
            zahlen::addieren(lager, -kLadeeinheit, 0);
            return true;
        }
    }
    return false;
}

// The store is tested as soon as a unit with a batch is found; as the same store would serve the
// next units too, a full one ends the search with nothing changed.
bool ausladen(Spielstand& s, const Einheitenauswahl& auswahl, int firma, int planet, int ware)
{
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        const int u = symbolSlot(s, k);
        if (!auswahl.gewaehlt(k) || u == 0) {
            continue;
        }
        if (s.Fracht[firma][u][ware] >= kLadeeinheit) {
            std::int32_t& lager = s.Lager[firma][planet][ware];
            // A store as full as a Long can count takes no more.
            if (lager > std::numeric_limits<std::int32_t>::max() - kLadeeinheit) {
                return false;
            }
            zahlen::addieren(s.Fracht[firma][u][ware], -kLadeeinheit, 0);
            zahlen::addieren(lager, kLadeeinheit);
            return true;
        }
    }
    return false;
}

std::string frachtbericht(const Spielstand& s, int firma, int slot)
{
    const std::int32_t raum = s.Frachtraum[firma][slot];
    const std::int32_t frei = raum - ladung(s, firma, slot);
    std::string text;
    // Free room equal to the capacity means that the goods add up to 0.
    if (frei == raum) {
        text = "Keine Zuladung";
        text += meldung::Zeilenende;
        text += meldung::Zeilenende;
    } else {
        text = "ZULADUNG";
        text += meldung::Zeilenende;
        for (int g = 1; g <= grenzen::Waren; ++g) {
            const std::int16_t menge = s.Fracht[firma][slot][g];
            if (menge > 0) {
                text += kBerichtNamen[g];
                text += zahlen::Str(static_cast<long long>(menge));
                text += meldung::Zeilenende;
                // The last good closes the list with an empty line.
                if (g == ware::Androiden) {
                    text += meldung::Zeilenende;
                }
            }
        }
    }
    text += "Freier Frachtraum: " + zahlen::Str(static_cast<long long>(frei));
    text += meldung::Zeilenende;
    text += meldung::Zeilenende;
    text += "Reisegeschwindigkeit: " + zahlen::Str(static_cast<long long>(s.SchiffReise[firma][slot]));
    return text;
}

} // namespace fracht
