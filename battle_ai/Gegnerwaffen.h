#pragma once

#include <array>
#include <string>
#include <string_view>

struct Spielstand;

// The battle values with which the computer sides judge and fire their weapons. Two tables, looked up
// by the item's exact name: the survey table, from which a unit's damage sum and ranges are worked
// out before it picks a target, and the fire table, which loads each weapon before its shot. They
// list the same names and differ in a few values; torpedoes are a class of their own in both.
namespace gegnerwaffen {

// Class (waffenklasse::), damage per hit, range in cells and hit chance in percent of one weapon.
struct Werte {
    int klasse = 0;
    int schaden = 0;
    int reichweite = 0;
    int treffer = 0;
};

// The survey table's row of an item, or nullptr for a name it does not know (modules, armour, the
// empty text, a differently spelled weapon).
const Werte* suchwerte(std::string_view name);
// The fire table's values of an item; all 0 (never fires) for a name it does not know.
Werte feuerwerte(std::string_view name);

// A unit's weapons as its survey sees them before it picks a target.
struct Sichtung {
    // The weapon list: every item whose ammunition value is neither negative nor 1, in slot order,
    // modules and armour included.
    std::array<const std::string*, 10> liste{};
    int anzahl = 0;
    // The damage sum; 0 means the unit counts as unarmed.
    int schaden = 0;
    int minReichweite = 0;
    int maxReichweite = 0;

    const std::string& eintrag(int position) const { return *liste[static_cast<std::size_t>(position)]; }
};

// Surveys the equipment of a unit. Position k of the list (not equipment slot k) is looked up for
// each slot k; a position without a table row keeps the damage of the weapon before it and counts
// as range 100, so almost every unit's greatest range is 100. The list points into the game state
// and stays valid while the unit's equipment is not changed.
Sichtung sichten(const Spielstand& s, int besitzer, int slot);

} // namespace gegnerwaffen
