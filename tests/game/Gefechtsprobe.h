#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Spielstand;

// How a scripted human company plays its combat rounds in a battle stress run.
struct Gefechtsverhalten {
    // From this combat round of the battle on it retreats (or leaves the attack mode) with this chance
    // in percent each round; from the forced round on it always takes its way out.
    int rueckzugAb = 3;
    int rueckzugProzent = 20;
    // The chance in percent that it ends a round without any action.
    int ohneAktionProzent = 25;
    // A guest company orders its retreat in its first round after the host has nothing left in the fight.
    bool rueckzugOhneGastgeber = false;
    // A company whose last unit on the field can ram a foreign unit next to it rams it at the start of
    // its round.
    bool rammtMitLetzterEinheit = false;
};

// One battle played by scripted human companies at the battle screen, its other sides played by the
// game, with the field rules checked after every round and the endings checked when it is over.
struct Gefechtsaufbau {
    // Fills the state of a fresh game: the companies, the site the host (company 1) views, the units,
    // the relations. The human companies are 1..Spieleranzahl.
    std::function<void(Spielstand&)> aufbauen;
    std::array<Gefechtsverhalten, 5> verhalten{};
    std::uint64_t seed = 1;
    // The scenario the battle was set up for, written at the head of its log; empty for none.
    std::string szenario;
};

struct Gefechtsergebnis {
    // Every finding, each naming the seed and the combat round.
    std::vector<std::string> befunde;
    // Combat rounds the human companies ended, and how the battle ended.
    int runden = 0;
    std::string ende;
    // The guests that retreated after the host had lost everything, those of them that left a third
    // company in the fight, the companies that rammed with their last unit, and those of them that left
    // another company in the fight.
    int gastRueckzuege = 0;
    int gastRueckzuegeMitDritter = 0;
    int letzteRammungen = 0;
    int letzteRammungenMitAnderer = 0;
    // What the battle screen wrote and asked, line by line: its log, its messages, its titles, the boxes.
    std::vector<std::string> protokoll;
};

// A battle stress run never lasts longer than this many human combat rounds; the forced way out begins
// well before.
inline constexpr int kGefechtsrundenGrenze = 120;
inline constexpr int kZwangsrunde = 60;

Gefechtsergebnis gefechtSpielen(const Gefechtsaufbau& aufbau);

// A battle of random sides, relations, units and speeds (combat speed 0 included) drawn from the seed.
// About a quarter of those with guest companies and without aliens have a host that soon loses everything
// and guests that retreat then; about half of all have companies that ram with their last unit.
Gefechtsaufbau zufallsgefecht(std::uint64_t seed);
