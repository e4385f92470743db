#pragma once

#include "core/Spielstand.h"

#include <array>
#include <string>
#include <string_view>

// A ready-made class of unit that the exchange sells and the auction delivers: its name, type code
// (also its picture), cargo room, speeds and the items in equipment slots 1 to 10 (empty = none).
struct Einheitenklasse {
    std::string_view SchiffName;
    int SchiffTyp = 0;
    int Frachtraum = 0;
    int SchiffReise = 0;
    int SchiffGefecht = 0;
    // Index 0 is unused, as in the unit table.
    std::array<std::string_view, grenzen::Ausstattung + 1> Ausstattung{};
};

// Puts a new unit of `klasse` for company `firma` at `ort` into the company's first free slot (raising
// AnzahlSchiffe to it) and writes every field of the slot, so that nothing of a unit that had it before
// stays: no pilot, experience 0, no damage, no cargo, no destination, no travel order, each item with
// its starting ammunition and no shots fired. Returns the slot, or 0 (nothing changed) when none is free.
int einheitLiefern(Spielstand& s, int firma, const std::string& ort, const Einheitenklasse& klasse);

// Whether the planet screen has a place left for another unit of `firma` at its viewed location: it
// shows 30 units at most, and a picture in the thirtieth place means that they are all taken.
// Refreshes the planet screen's icon map as its build-up does.
bool platzAmOrt(Spielstand& s, int firma);
