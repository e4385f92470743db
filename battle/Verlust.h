#pragma once

struct Spielstand;
struct Kampffeld;
class Random;

// The loss of a unit in battle, as the player's fire and the other sides' fire both bring it about: the
// steps they share, each in one place, and the texts in which they differ. The player's destruction
// (Spielerkampf) and the computer sides' (Gegnerrunde) run these steps in their own order, with their
// own sounds, log lines and endings.
namespace verlust {

// Loads lie on the field and are picked up in batches of this many units of one good.
inline constexpr int kLadungsPaket = 50;

// What the company head's death says, after the player's fire and after a computer side's fire.
inline constexpr const char* kChefImAngriff =
    "Hoppla ! Wie es aussieht, wurden Sie gerade in Ihre Einzelteile zerlegt. Ihr Geschäfte werden jetzt einem "
    "Nachfolger übergeben, der allerdings noch völlig unbekannt ist ! Das Image liegt jetzt wieder bei Null !";
inline constexpr const char* kChefImGegnerfeuer =
    "Hoppla ! Wie es aussieht, wurden Sie gerade in Ihre Einzelteile zerlegt. Ihr Geschäfte werden jetzt einem "
    "Nachfolger übergeben, der allerdings noch völlig unbekannt ist. Das Image liegt jetzt wieder bei Null !";

// A destroyed planet installation (slots 101..106 of a company) takes its building with it.
void gebaeudeAbreissen(Spielstand& s, int besitzer, int slot, int planet);

// The wreck of unit (besitzer, slot) in `zelle` at a navigation point: a human company's unit leaves its
// cargo in a container when it carried any; a computer freighter, transport or pirate shuttle leaves one
// good in a batch-sized amount up to its cargo room (a die of six for the good, then a fraction), never
// more than a cell's load holds. At a planet (`planet` > 0) nothing is left. What already lay in the cell
// goes under the computer wreck's good after the player's fire, and stays beside it after a computer
// side's fire.
enum class Liegendes { Bleibt, Geht };
void wrackHinterlassen(Spielstand& s, Kampffeld& k, Random& random, int zelle, int besitzer, int slot, int planet,
                       Liegendes liegendes);

// True when the company's head flew the unit: the company's name stands as its pilot.
bool chefAnBord(const Spielstand& s, int besitzer, int slot);

// Whether the cargo room of a destroyed unit's slot is cleared with it.
enum class Frachtraum { Bleibt, Geht };
// Frees the slot of a destroyed unit: no type, pilot, experience, location, destination, travel order,
// cargo, damage or equipment. The name, the speeds and the magazines stay.
void slotLeeren(Spielstand& s, int besitzer, int slot, Frachtraum frachtraum);

} // namespace verlust
