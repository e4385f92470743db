#pragma once

#include <string>
#include <string_view>

struct Spielstand;
struct Kampffeld;

// The battle screen's rules that need no screen: hit points, movement range, the battle values
// of the player's weapons and the hit chance of a shot.
namespace kampfregeln {

// True when the company head flies his own ship: the pilot bears the company's name.
bool chefAnBord(const std::string& pilot, const std::string& firmenname);

// Hit points of a unit type in battle; 0 for a code the table does not know. The aliens' ship
// grows with the opponent level.
int grundStruktur(int typ, int gegnerlevel);
// Hit points of an installation by building type.
int gebaeudeStruktur(int gebaeudetyp);
// A unit's hit points in this battle: the type's value, then every armour item in slot order; never
// more than 32767.
int struktur(const Spielstand& s, int besitzer, int slot);

// True while side `seite` takes part in the battle at `ort`: a unit of it (slot 1..100) stands there,
// and the side has not left the battle by a completed retreat. Every test of the battle that asks
// who is still in the fight (the hand-over, its end, victory) asks this.
bool imKampf(const Spielstand& s, const Kampffeld& k, int seite, const std::string& ort);
// True while some human company (1..Spieleranzahl) takes part in the battle at `ort`. A battle with none
// left in it is over for the players' squadron, whoever hosts it.
bool menschenImKampf(const Spielstand& s, const Kampffeld& k, const std::string& ort);

// Movement factor of a pilot: ranks move further, the company head furthest.
double bewegungsfaktor(const std::string& pilot, const std::string& firmenname);
// The shooter's pilot on a hit chance: its rank multiplies the chance by 1.09 (Fähnrich), 1.12
// (Leutnant), 1.15 (Commander) or 1.2 (Captain), the company head aboard his own ship by 1.25; each
// product is rounded down.
double pilotTreffer(double chance, const std::string& pilot, const std::string& firmenname);
// What the target's pilot takes off its evasion: 9, 12, 15 or 20 by rank, 25 for the company head
// aboard his own ship.
int pilotAusweichen(const std::string& pilot, const std::string& firmenname);
// Movement points left in this combat round: Int(factor x combat speed) - points used.
int bewegungsbudget(const Spielstand& s, const Kampffeld& k, int besitzer, int slot);
// Works out which free cells the unit in `start` reaches with `budget` points (paths of orthogonal
// steps around occupied cells) and marks them (border style 1); column 20 is never marked. Every
// other cell of the field loses its mark.
void reichweiteMarkieren(Kampffeld& k, int start, int budget);

// True for the twelve beam weapons, preselected in the weapon list.
bool istStrahlwaffe(std::string_view name);
// True for the missiles, launchers and torpedoes, preselected when the player asks for it.
bool istRakete(std::string_view name);

// Battle values of an item in the player's fire.
struct Waffenwerte {
    int klasse = 0;       // waffenklasse:: 1 beam, 2 missile or torpedo, 4 bomb; 0 never fires
    int schaden = 0;
    double reichweite = 0;
    int treffer = 0;      // hit chance in percent before modifiers
};
Waffenwerte waffenwerte(std::string_view name);

} // namespace kampfregeln
