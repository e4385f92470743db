#pragma once

#include "core/Spielstand.h"

#include <array>
#include <string>
#include <string_view>

// What a new unit is made from: its name, type code (also its picture), cargo room, travel and combat
// speed and the items in equipment slots 1 to 10 (index 0 unused, as in the unit table; empty = none).
struct Einheitenwerte {
    std::string_view SchiffName;
    int SchiffTyp = 0;
    int Frachtraum = 0;
    int SchiffReise = 0;
    int SchiffGefecht = 0;
    std::array<std::string_view, grenzen::Ausstattung + 1> Ausstattung{};
};

// The first free unit slot 1..100 of an owner: no type and no location. 0 when all hundred are taken.
// Only slots 1..100 move and fight, so a new unit never goes above them.
int FreierSlot(const Spielstand& s, int besitzer);

// True when one of the side's route slots 1 to 100 stands at the location, whatever its unit type.
bool hatEinheitAn(const Spielstand& s, int seite, const std::string& ort);

// Takes the first free slot of company `firma` for a new unit and raises its AnzahlSchiffe to that
// slot where it is lower. Returns the slot, or 0 (nothing changed) when none is free. The caller
// writes the unit.
int SlotBelegen(Spielstand& s, int firma);

// Writes a new unit of company `firma` made from `werte` into `slot` at `ort`: every field of the slot,
// so that nothing of a unit that had it before stays: no destination, no travel order, no pilot,
// experience 0, no damage, no cargo, each item with its starting ammunition and no shots fired.
void NeueEinheitSchreiben(Spielstand& s, int firma, int slot, const std::string& ort, const Einheitenwerte& werte);
