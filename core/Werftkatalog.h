#pragma once

#include <array>
#include <optional>
#include <string_view>

// The shipyard catalogue: the fixed data from which companies design their ship types. Seven hulls,
// five engines and 37 items of equipment, each with the research flag (technology number) that offers
// it, the space it takes, whether it needs a weapon slot and its cost in "Stahl" and "Tritan". Engines
// and items are known by their German names, compared exactly and case-sensitively.
namespace werftkatalog {

// The hull values come from one of two tables that differ in armour and, for hulls 5 and 7, in space:
// a hull change takes table A, opening a design slot table B.
enum class Rumpftabelle { Wechsel, Oeffnen };

// What a hull gives the design: armour (a divisor of the combat speed), space, weapon slots and base cost.
struct Rumpfwerte {
    int panzerung = 0;
    int zuladung = 0;
    int waffenslots = 0;
    int stahl = 0;
    int tritan = 0;
    bool operator==(const Rumpfwerte&) const = default;
};

// One hull as the catalogue holds it; its code is also its picture number and its research flag.
struct Rumpf {
    int code;
    int panzerungWechsel;
    int zuladungWechsel;
    int panzerungOeffnen;
    int zuladungOeffnen;
    int waffenslots;
    int stahl;
    int tritan;
};

inline constexpr int kRuempfe = 7;
const std::array<Rumpf, kRuempfe>& ruempfe();

// True for the seven hull codes 1, 3, ... 13.
bool istRumpf(int code);
// The hull's values from one table; every value 0 for a code that is no hull (the empty slot).
Rumpfwerte rumpfwerte(int code, Rumpftabelle tabelle);

// An engine; its number is its place in the table (1..5), its research flag 70 + number.
struct Antrieb {
    std::string_view name;
    int technologie;
    int leistung;   // mp
    int reise;      // cruise speed of the design
    int platz;
    int stahl;
    int tritan;
};

inline constexpr int kAntriebe = 5;
const std::array<Antrieb, kAntriebe>& antriebe();

// The engine of number 1..5; none for any other number.
const Antrieb* antrieb(int nummer);
// The number of the engine of that name, 0 when no engine has it.
int antriebsnummer(std::string_view name);

// An amount that is either fixed or a whole part of the hull's space (capacity-proportional items).
struct Menge {
    int fest = 0;
    int teiler = 0;  // 0: the fixed amount; otherwise Int(Zuladung / teiler)
    int bei(int zuladung) const;
};

// An item of equipment in the order of its research flag.
struct Ausstattungsteil {
    int technologie;
    std::string_view name;
    Menge platz;
    int waffenslot;  // 1 when it needs one of the hull's weapon slots
    Menge stahl;
    Menge tritan;
};

inline constexpr int kTeile = 37;
const std::array<Ausstattungsteil, kTeile>& ausstattungsteile();

// What an item takes and costs on a hull of the given space.
struct Teilwerte {
    int platz = 0;
    int waffenslot = 0;
    int stahl = 0;
    int tritan = 0;
    bool operator==(const Teilwerte&) const = default;
};

// The item of that exact name on a hull of space `zuladung`; none when no item has the name.
std::optional<Teilwerte> teilwerte(std::string_view name, int zuladung);

// Two modules change the stored design: the afterburner raises the combat speed, the external cargo
// hold the cargo space, each by half and only once however many are fitted.
inline constexpr std::string_view kNachbrenner = "Nachbrenner";
inline constexpr std::string_view kExternerFrachtraum = "Externer Frachtraum";

} // namespace werftkatalog
