#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class Random;
struct Spielstand;

// One class of computer unit as its loadout table gives it: type code (also the picture number),
// class name (computer units carry it as their name), the items of equipment slots 1 to 6 (slots 7
// to 10 are always empty), the equipment slots whose ammunition is written, the combat speed and,
// where the class has one, the cargo capacity.
struct Einheitenklasse {
    static constexpr std::int16_t KeinFrachtraum = -1;
    static constexpr int Ausstattungsplaetze = 6;

    std::uint8_t typ = 0;
    std::string_view name;
    std::array<std::string_view, Ausstattungsplaetze> ausstattung{};
    // Bit k set: equipment slot k gets the item's start ammunition.
    std::uint16_t munitionsSlots = 0;
    std::uint8_t gefecht = 0;
    std::int16_t frachtraum = KeinFrachtraum;
};

// The bit of equipment slot k in Einheitenklasse::munitionsSlots.
constexpr std::uint16_t munitionsSlot(int k) { return static_cast<std::uint16_t>(1u << k); }

// Writes a class into the unit (besitzer, slot): type, name, the ten equipment slots (empty after
// the loadout), the listed ammunition, the combat speed and, where the class has one, the cargo
// capacity. Nothing else of the slot is touched.
void KlasseEintragen(Spielstand& s, int besitzer, int slot, const Einheitenklasse& klasse);

// A military unit (owner 6) of one of five classes, drawn with a roll of 1 to 9.
void MilitaerAusruesten(Spielstand& s, Random& random, int slot);
// A pirate unit (owner 5) of one of five classes, drawn with a roll of 1 to 9.
void PiratenAusruesten(Spielstand& s, Random& random, int slot);
// A ship of the computer company `firma`, one of seven classes drawn with a roll of 1 to 7.
void FirmenschiffAusruesten(Spielstand& s, Random& random, int firma, int slot);
// The alien (owner 0); it has one class only and draws nothing.
void TyrelianerErzeugen(Spielstand& s, int slot);

// The class tables, for the tests.
namespace einheitenklassen {
const std::array<Einheitenklasse, 5>& militaer();
const std::array<Einheitenklasse, 5>& piraten();
const std::array<Einheitenklasse, 7>& firmenschiffe();
} // namespace einheitenklassen
