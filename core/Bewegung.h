#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Spielstand;

// Where the sides that meet a moving company stand during one movement pass. Only the moving
// company's own ships move within a pass, so the index is read once at its start.
//   - Computer companies, pirates and the military count when their hostility toward the company is
//     above 0; a ground unit never meets them.
//   - Aliens meet everyone, ground units too, whatever the relations say.
//   - Other human companies never meet the company in battle.
class Gegnerorte {
public:
    Gegnerorte(const Spielstand& stand, int firma);

    // True when a ship standing at `ort` (empty = none) meets a hostile unit there.
    bool begegnung(const std::string& ort, bool bodeneinheit) const;

private:
    struct Orte {
        std::array<bool, 24> position{};     // route positions 1..23
        std::vector<std::string> sonstige;   // names off the route (a hand-edited saved game)
        void eintragen(const std::string& ort);
        bool enthaelt(const std::string& ort) const;
    };
    Orte feinde_;   // hostile computer sides
    Orte aliens_;
};

// True for the unit types that fight on the ground only (they never meet pirates or the military).
bool istBodeneinheit(int schiffTyp);

// Puts `ort` on the battle list of the pass unless it is there already.
void KampfortEintragen(Spielstand& stand, const std::string& ort);

// Places ship `slot` of company `firma` on route position `position` (1..23; 0 = it stays where it is)
// and puts its location on the battle list when a hostile unit stands there.
void SchiffBewegen(Spielstand& stand, int firma, int slot, int position, const Gegnerorte& gegner);
