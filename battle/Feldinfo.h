#pragma once

#include <string>
#include <vector>

struct Kampffeld;
struct Spielstand;

// What the battle field tells the player under the mouse, without changing the game: the unit
// information of a cell, the equipment of a hovered unit, the targeting preview of the pointer and
// the shots left of a weapon.
namespace feldinfo {

struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    bool operator==(const Farbe&) const = default;
};
inline constexpr Farbe kEigen{0, 0, 255};
inline constexpr Farbe kNeutral{0, 0, 0};
inline constexpr Farbe kFeindlich{255, 0, 0};

// The four information lines of a cell that shows a picture.
struct Einheitentafel {
    std::string name;       // the unit's name; none for an installation, asteroid or container
    std::string besitzer;   // the owner's name; none for an asteroid or container
    Farbe farbe;            // the owner's colour: own units blue, others black, hostile parties red
    std::string panzerung;  // "Panzerung", CR LF, armour left / hit points; none without hit points
    std::string pilot;      // pilot and experience, for units of human companies that fight
};

// The unit type standing in a cell: 0 for an empty cell, an asteroid, a container or an installation.
int typIn(const Spielstand& s, const Kampffeld& k, int zelle);

// The information of cell `zelle` as company `aktuell` sees it.
Einheitentafel tafel(const Spielstand& s, const Kampffeld& k, int zelle, int aktuell);

// The information of the unit in cell `zelle` just after a shot hit it: the whole panel as the mouse
// over that cell would show it to the company at the screen (the current company in its own round, the
// host while another side plays), so that the armour it reports never stands under another unit's name.
// The armour line is empty once nothing is left.
Einheitentafel trefferTafel(const Spielstand& s, const Kampffeld& k, int zelle);

// One item of a weapon list and the equipment slot it stands for.
struct Eintrag {
    int slot = 0;
    std::string name;
};
// The items of the unit in a cell that the weapon list shows while none of the player's units is
// selected: every named item whose shots left are not negative and not used up, none without a unit.
std::vector<Eintrag> ausstattung(const Spielstand& s, const Kampffeld& k, int zelle);

// An entry of the weapon list as the preview reads it.
struct Listeneintrag {
    std::string name;
    bool gewaehlt = false;
};
// The pointer over a target at `distanz` cells: the default after firing; else the four-way arrow
// when every selected weapon reaches, the crosshair when some do, no-drop when none does or none is
// selected. Beams reach one cell further for every "Teilchenstabilisator" in the list.
int zielzeiger(const std::vector<Listeneintrag>& liste, double distanz, bool gefeuert);

// The distance between two cells of the field, in cells.
double abstand(int zelleA, int zelleB);

// The text of the shots box: the item's name, and the shots left when it has a count (munition and
// abgefeuert of its slot; munition 0 = no count).
std::string schussText(const std::string& name, int munition, int abgefeuert);

} // namespace feldinfo
