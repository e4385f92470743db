#pragma once

struct Spielstand;

// The first free unit slot 1..100 of an owner: no type and no location. 0 when all hundred are taken.
// Only slots 1..100 move and fight, so a new unit never goes above them.
int FreierSlot(const Spielstand& s, int besitzer);

// Takes the first free slot of company `firma` for a new unit and raises its AnzahlSchiffe to that
// slot where it is lower. Returns the slot, or 0 (nothing changed) when none is free. The caller
// writes the unit.
int SlotBelegen(Spielstand& s, int firma);
