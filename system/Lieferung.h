#pragma once

#include "core/Einheitenslot.h"
#include "core/Spielstand.h"

#include <string>

// Puts a new unit made from `werte` (a ready-made ship of the exchange or an offer of the auction) for
// company `firma` at `ort` into the company's first free slot (raising AnzahlSchiffe to it), written
// whole as NeueEinheitSchreiben does. Returns the slot, or 0 (nothing changed) when none is free.
int einheitLiefern(Spielstand& s, int firma, const std::string& ort, const Einheitenwerte& werte);

// Whether the planet screen has a place left for another unit of `firma` at its viewed location: it
// shows 30 units at most, and a picture in the thirtieth place means that they are all taken.
// Refreshes the planet screen's icon map as its build-up does.
bool platzAmOrt(Spielstand& s, int firma);
