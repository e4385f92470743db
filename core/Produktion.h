#pragma once

#include <string>

struct Spielstand;

// Turns the production queue of company `firma` on planet 1..6 into new units, entry 1 to 6 in order.
// An entry is built when the store holds the design's "Stahl" and "Tritan", or when automatic
// raw-material buying is on and the money covers the full price of both; then the shortfall is bought
// at the planet's prices, the costs leave the store, and the unit, a copy of the design, stands on the
// planet in the company's first free slot. An entry without stock, money or a free slot waits; an
// entry whose design slot is empty is dropped. Built entries become 0; the queue is not closed up.
void Produzieren(Spielstand& s, int firma, int planet);

// Writes a new unit built from design `design` of company `firma` into `slot` at `ort`: every field of
// the unit, so nothing of an earlier unit in that slot stays.
void EinheitAusDesign(Spielstand& s, int firma, int design, int slot, const std::string& ort);

// Discards design `slot` (1..13) of company `firma`: hull, speeds, cargo and costs 0, name and items
// empty, and every entry of the company's production queues on the six planets that names the slot
// becomes 0, as a built entry does, so that no queue builds from an emptied slot or from a design
// stored there later. Slots outside 1..13 change nothing.
void EntwurfVerwerfen(Spielstand& s, int firma, int slot);
