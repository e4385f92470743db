/*
 * Delivers a new unit into a company's free slot and tests the viewed location for room; the slot
 * must be found before anything is written.
 */
#include "system/Lieferung.h"

#include "core/Einheitenslot.h"
#include "planet/Einheitenauswahl.h"
#include "planet/Planetenregeln.h"

int einheitLiefern(Spielstand& s, int firma, const std::string& ort, const Einheitenwerte& werte)
{
    const int slot = SlotBelegen(s, firma);
    if (slot == 0) {
        return 0;
    }
    NeueEinheitSchreiben(s, firma, slot, ort, werte);
    return slot;
}

bool platzAmOrt(Spielstand& s, int firma)
{
    return planetenregeln::symboleBelegen(s, firma) < Einheitenauswahl::kSymbole;
}
