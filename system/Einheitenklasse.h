#pragma once

#include "core/Einheitenslot.h"
#include "core/Spielstand.h"

#include <string>

// A ready-made class of unit that the exchange sells and the auction delivers: the values a delivered
// unit is made from.
using Einheitenklasse = Einheitenwerte;

// Puts a new unit of `klasse` for company `firma` at `ort` into the company's first free slot (raising
// AnzahlSchiffe to it), written whole as NeueEinheitSchreiben does. Returns the slot, or 0 (nothing
// changed) when none is free.
int einheitLiefern(Spielstand& s, int firma, const std::string& ort, const Einheitenklasse& klasse);

// Whether the planet screen has a place left for another unit of `firma` at its viewed location: it
// shows 30 units at most, and a picture in the thirtieth place means that they are all taken.
// Refreshes the planet screen's icon map as its build-up does.
bool platzAmOrt(Spielstand& s, int firma);
