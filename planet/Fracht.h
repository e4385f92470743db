#pragma once

#include <cstdint>
#include <string>

class Einheitenauswahl;
struct Spielstand;

// Cargo of the units selected on the planet screen: the selection's totals, the cargo bar's range and
// the transfer of one batch between a company's store on a planet and its selected units.
namespace fracht {

// Goods always move in whole batches of this many units, into or out of one unit.
inline constexpr int kLadeeinheit = 50;

// The totals of the selected units (icons that are marked and show a unit).
struct Auswahlsummen {
    bool SchiffeGewaehlt = false;
    std::int32_t GesamtFrachtraum = 0;  // capacity of the selection
    std::int32_t WareAnBord = 0;        // the chosen good aboard the selection
    std::int32_t LadungGesamt = 0;      // all goods aboard the selection
    int GesamtSpeed = 10;               // the slowest travel speed, never above 10

    std::int32_t freierRaum() const { return GesamtFrachtraum - LadungGesamt; }
};

// The cargo bar: its position counts the batches of the good aboard, the distance to its right end the
// batches that store and free room still allow, the smaller of the two.
struct Ladeleiste {
    int wert = 0;
    int maximum = 0;
};

// The unit slot behind icon 1..30, 0 when the icon shows no unit.
int symbolSlot(const Spielstand& s, int symbol);

// Totals over the selected icons of company `firma`, for good 1..6.
Auswahlsummen auswahlSummen(const Spielstand& s, const Einheitenauswahl& auswahl, int firma, int ware);

// The bar for these totals and the store of the good on the planet.
Ladeleiste ladeleiste(const Auswahlsummen& summen, std::int32_t lager);

// Loads one batch of the good from the store into the first selected unit that has room for it.
// Returns false (and changes nothing) when the store holds less than a batch or no unit has room.
bool einladen(Spielstand& s, const Einheitenauswahl& auswahl, int firma, int planet, int ware);
// Unloads one batch of the good from the first selected unit that carries one. False when none does.
bool ausladen(Spielstand& s, const Einheitenauswahl& auswahl, int firma, int planet, int ware);

// The cargo report of one unit, lines joined with CR LF.
std::string frachtbericht(const Spielstand& s, int firma, int slot);

} // namespace fracht
