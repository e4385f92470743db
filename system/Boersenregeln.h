#pragma once

#include "system/Lieferung.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct Spielstand;

// Rules of the goods exchange that need no widget: the goods lines, trading in batches one unit at a
// time, and the three standard ships with their room test.
namespace boersenregeln {

// A batch is 50 units, or 500 with the Shift key alone.
inline constexpr int kLos = 50;
inline constexpr int kGrossesLos = 500;
// The mouse event's key state as the game counts it: Shift 1, Ctrl 2, Alt 4, added up.
inline constexpr int kShift = 1;
inline constexpr int kStrg = 2;
inline constexpr int kAlt = 4;

// The front of the line of good 1..6.
inline constexpr std::array<std::string_view, 7> kWarenzeile = {
    "", "Stahl - ", "Tritan - ", "Nahrungsmittel - ", "Werkzeug - ", "Medikamente - ", "Androiden - "};

// A standard ship of the exchange: its line, its price and what the buyer gets.
struct Standardschiff {
    std::string_view zeile;
    std::int32_t preis;
    Einheitenwerte klasse;
};

// The three ships, lines 7, 8 and 9 of the exchange.
inline constexpr int kErstesSchiff = 7;
inline constexpr std::array<Standardschiff, 3> kStandardschiffe = {{
    {"Leichter Jäger - 1000 Credit", 1000,
     {"Leichter Jäger", 1, 0, 2, 7, {"", "Laser", "Laser", "Ionenkanone", "Arrow-Rakete"}}},
    {"Standard Kampfschiff - 1400 Credit", 1400,
     {"Standard Kampfschiff", 3, 0, 2, 5, {"", "Ionenkanone", "Photonenkanone", "Urangeschütz", "Arrow-Werfer"}}},
    {"Standard Frachter - 1500 Credit", 1500, {"Standard Frachter", 9, 100, 2, 2, {}}},
}};

// The line of good `ware` on planet `planet` for company `firma`: its front, the price, the stock.
std::string warenzeile(const Spielstand& s, int firma, int planet, int ware);

// The batch of a click by the key state (kShift, kStrg, kAlt added up).
int losgroesse(int tasten);

// Buys up to `menge` units of `ware` one at a time at the planet's price while the money covers it
// (and the store has room to count them); `gebucht` runs after every unit. Returns the units bought.
int warenKaufen(Spielstand& s, int firma, int planet, int ware, int menge, const std::function<void()>& gebucht);
// What a sale booked.
struct Warenverkauf {
    int verkauft = 0;         // the units sold
    bool obergrenze = false;  // refused whole: the money could not take in the price of the batch
};
// Sells up to `menge` units one at a time while the store holds one; `gebucht` runs after every unit.
// A batch whose price (of the units the store holds) the money cannot take in whole is refused and
// changes nothing.
Warenverkauf warenVerkaufen(Spielstand& s, int firma, int planet, int ware, int menge,
                            const std::function<void()>& gebucht);
// The box of a refused sale; empty where nothing is shown.
std::string verkaufAbsage(const Warenverkauf& verkauf);

enum class Schiffskauf {
    Gekauft,
    ZuWenigGeld,  // nothing bought, nothing said
    KeinPlatz,    // no place at the planet or no free unit slot: nothing bought, nothing charged
};

// Buys standard ship 0..2 for company `firma` at its viewed location.
Schiffskauf schiffKaufen(Spielstand& s, int firma, int schiff);

} // namespace boersenregeln
