#pragma once

#include "battle/Kampfregeln.h"

#include <string>
#include <vector>

struct Spielstand;
struct Kampffeld;
class Random;
class Spieleranzeige;

// One entry of the weapon list as the player left it: the item, its equipment slot and whether it is
// chosen for the next attack.
struct Waffenwahl {
    std::string name;
    int slot = 0;
    bool gewaehlt = false;
};

// The player's own combat actions on the battle field: the attack on a foreign unit with the chosen
// weapons (or ramming it without any), the fire and its hit chances, the destruction of the target with
// its rewards and the test for victory, and the pick-up of a cargo container. The acting unit is the one
// in AuswahlFeld of the current company. It works on the game state and the field's model and shows and
// asks through the screen's Spieleranzeige; the weapons come in as the list's entries.
class Spielerkampf {
public:
    Spielerkampf(Spielstand& s, Kampffeld& k, Random& random, Spieleranzeige& anzeige);

    // The press on the foreign unit in `ziel`: asks before attacking a party that is not hostile (once per
    // party), rams a neighbour when no weapon is chosen and the unit can travel, else fires every chosen
    // weapon in list order unless the unit has fired in this round. A company that rams with its last unit
    // while another human company fights on ends its round with it.
    void angreifen(int ziel, const std::vector<Waffenwahl>& waffen);
    // The press on a container next to the acting unit: batches of 50 of each good while the cargo room
    // takes them.
    void ladungAufnehmen(int zelle);

private:
    void rammen(int ziel);
    // False (and the screen left) when no human company has a unit at the site any more.
    bool staffelPruefen();
    void feuern(int ziel, const std::vector<Waffenwahl>& waffen);
    // The hit chance in percent of the weapon at list position `platz`; its battle values in `werte`
    // (class 0 when it cannot fire at this target).
    int trefferchance(const std::vector<Waffenwahl>& waffen, std::size_t platz, double distanz, int ziel,
                      kampfregeln::Waffenwerte& werte);
    void zerstoeren(int ziel, bool mitSchuetze);
    void belohnen(int besitzer, int planet);
    void siegPruefen();
    void schadenZufuegen(int besitzer, int slot, int schaden);
    const std::string& ort() const;

    Spielstand& s_;
    Kampffeld& k_;
    Random& random_;
    Spieleranzeige& anzeige_;
};
