#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The game's shared numbers and names: parties, goods, building types, pilot ranks, unit type codes,
// opponent levels, battle-screen modes, character options, research fields and weapon classes.
// Names are the game's own texts; code compares them exactly.

// Parties: 0 the aliens, 1..4 the companies (the human ones first), 5 the pirates, 6 the military.
namespace partei {
inline constexpr int Alien = 0;
inline constexpr int ErsteFirma = 1;
inline constexpr int LetzteFirma = 4;
inline constexpr int Piraten = 5;
inline constexpr int Militaer = 6;
inline constexpr std::string_view NameAlien = "Alien";
inline constexpr std::string_view NamePiraten = "Piraten-Clan";
inline constexpr std::string_view NameMilitaer = "Militär";
} // namespace partei

// Goods 1..6; index 0 is unused.
namespace ware {
inline constexpr int Stahl = 1;
inline constexpr int Tritan = 2;
inline constexpr int Nahrungsmittel = 3;
inline constexpr int Werkzeug = 4;
inline constexpr int Medikamente = 5;
inline constexpr int Androiden = 6;
inline constexpr std::array<std::string_view, 7> Namen = {
    "", "Stahl", "Tritan", "Nahrungsmittel", "Werkzeug", "Medikamente", "Androiden"};
} // namespace ware

// Building types 1..6 of a building slot; 0 is an empty slot.
namespace gebaeudetyp {
inline constexpr int Leer = 0;
inline constexpr int Fabrik = 1;
inline constexpr int Akademie = 2;
inline constexpr int Mine = 3;
inline constexpr int Labor = 4;
inline constexpr int Bar = 5;
inline constexpr int Werkstatt = 6;
inline constexpr std::array<std::string_view, 7> Namen = {
    "", "FABRIK", "AKADEMIE", "MINE", "LABOR", "BAR", "WERKSTATT"};
} // namespace gebaeudetyp

// Pilot ranks: 0 a recruit (stored as an empty pilot name), 1..4 the ranks an academy trains.
// A company head flying his own ship is stored by the company's name instead of a rank.
namespace pilotenrang {
inline constexpr int Rekrut = 0;
inline constexpr int Faehnrich = 1;
inline constexpr int Leutnant = 2;
inline constexpr int Commander = 3;
inline constexpr int Captain = 4;

// What a rank is worth: what an academy asks and gives for training one, and its share in battle.
struct Rangwerte {
    std::string_view name;
    int akademiePunkte;      // academy points one pilot of this rank costs
    double akademieRuf;      // reputation the company gains by training one
    double trefferFaktor;    // on the hit chance of the unit it flies
    int ausweichAbzug;       // taken off the evasion of the unit it flies
    double bewegungsFaktor;  // on the combat speed of the unit it flies
};
inline constexpr std::array<Rangwerte, 5> Raenge = {{
    {"Rekrut", 0, 0.0, 1.0, 0, 1.0},
    {"Fähnrich", 3, 0.05, 1.09, 9, 1.0},
    {"Leutnant", 4, 0.075, 1.12, 12, 1.0},
    {"Commander", 6, 0.1, 1.15, 15, 1.15},
    {"Captain", 10, 0.25, 1.2, 20, 1.25},
}};
// The company head aboard his own ship, in battle.
inline constexpr double ChefTrefferFaktor = 1.25;
inline constexpr int ChefAusweichAbzug = 25;
inline constexpr double ChefBewegungsFaktor = 1.3;

// The rank 1..4 a pilot's name gives, or nullptr for a recruit (an empty name) or a company head.
constexpr const Rangwerte* rang(std::string_view pilot)
{
    for (int r = Faehnrich; r <= Captain; ++r) {
        if (pilot == Raenge[static_cast<std::size_t>(r)].name) {
            return &Raenge[static_cast<std::size_t>(r)];
        }
    }
    return nullptr;
}
} // namespace pilotenrang

// Unit type codes, which are also picture numbers (code + 1 is the mirrored picture).
namespace einheitentyp {
inline constexpr int Frei = 0;
// The seven hulls that designs use are the odd codes 1..13.
inline constexpr int ErsterRumpf = 1;
inline constexpr int LetzterRumpf = 13;
inline constexpr std::array<int, 2> Bodeneinheiten = {15, 17};
// The military and pirate classes are the odd codes 19..35.
inline constexpr int ErsteMilitaerklasse = 19;
inline constexpr int LetzteMilitaerklasse = 35;
inline constexpr int Station = 37;
inline constexpr int Schuss = 39;
inline constexpr int Explosion = 40;
inline constexpr int Regierungssitz = 41;
inline constexpr int Frachtcontainer = 43;
inline constexpr int PiratenShuttle = 44;
inline constexpr int AlienSchiff = 46;
} // namespace einheitentyp

// Opponent levels.
namespace gegnerlevel {
inline constexpr int Tutorial = 0;
inline constexpr int Niedrig = 1;
inline constexpr int Mittel = 2;
inline constexpr int Hoch = 3;
} // namespace gegnerlevel

// What the battle screen is open for.
namespace kampfmodus {
inline constexpr int Keiner = 0;
inline constexpr int Ansicht = 1;     // a view of a location, or moving units
inline constexpr int Angriff = 2;     // attack mode
inline constexpr int Begegnung = 3;   // an encounter at the end of a turn
} // namespace kampfmodus

// Character options 1..4 of a company; a company without one keeps its field empty.
namespace spezialgebiet {
inline constexpr int Haendler = 1;
inline constexpr int Soeldner = 2;
inline constexpr int Forscher = 3;
inline constexpr int Bauherr = 4;
inline constexpr std::array<std::string_view, 5> Namen = {"", "Händler", "Söldner", "Forscher", "Bauherr"};
} // namespace spezialgebiet

// Research fields of a laboratory (LaborOption).
namespace forschungsgebiet {
inline constexpr int RuempfeUndAntriebe = 1;
inline constexpr int Geschuetze = 2;
inline constexpr int RaketenTorpedosBomben = 3;
inline constexpr int PanzerungUndModule = 4;
} // namespace forschungsgebiet

// Weapon classes.
namespace waffenklasse {
inline constexpr int Strahl = 1;
inline constexpr int Rakete = 2;
inline constexpr int Torpedo = 3;
inline constexpr int Bombe = 4;
} // namespace waffenklasse

// Technology numbers of the research flags (Erforscht).
namespace technologie {
inline constexpr int ErsterRumpf = 1;          // hulls 1..13, odd numbers = hull codes
inline constexpr int LetzterRumpf = 13;
inline constexpr int ErstesGeschuetz = 21;     // guns 21..31
inline constexpr int LetztesGeschuetz = 31;
inline constexpr int ErsteRakete = 32;         // missiles and launchers 32..39
inline constexpr int LetzteRakete = 39;
inline constexpr int ErsterTorpedo = 40;       // torpedoes 40, 41
inline constexpr int LetzterTorpedo = 41;
inline constexpr int ErsteBombe = 42;          // bombs and bays 42..47
inline constexpr int LetzteBombe = 47;
inline constexpr int ErstesModul = 51;         // modules and armour 51..62
inline constexpr int LetztesModul = 62;
inline constexpr int ErsterAntrieb = 71;       // engines 71..75
inline constexpr int LetzterAntrieb = 75;
} // namespace technologie

// Lines of messages, of the message logs and of the saved game end with CR LF.
namespace meldung {
inline constexpr std::string_view Zeilenende = "\r\n";
} // namespace meldung
