/*
 * Delivers a ready-made unit into a company's slot and tells whether its viewed location has room
 * for another. Callers ask for room themselves, since the delivery tests only for a free slot.
 */
#include "system/Einheitenklasse.h"

#include "core/Einheitenslot.h"
#include "core/Startmunition.h"
#include "planet/Einheitenauswahl.h"
#include "planet/Planetenregeln.h"

#include <cstdint>

int einheitLiefern(Spielstand& s, int firma, const std::string& ort, const Einheitenklasse& klasse)
{
    const int slot = SlotBelegen(s, firma);
    if (slot == 0) {
        return 0;
    }
    // From here every field shown is overwritten or cleared, so no pilot, damage or cargo can
    // remain from an earlier use of the slot.
    s.SchiffOrt[firma][slot] = ort;
    s.SchiffZiel[firma][slot].clear();
    s.SchiffName[firma][slot] = std::string(klasse.SchiffName);
    s.SchiffTyp[firma][slot] = static_cast<std::uint8_t>(klasse.SchiffTyp);
    s.Frachtraum[firma][slot] = static_cast<std::int16_t>(klasse.Frachtraum);
    s.SchiffReise[firma][slot] = static_cast<std::uint8_t>(klasse.SchiffReise);
    s.ReiseSpeed[firma][slot] = 0;
    s.SchiffGefecht[firma][slot] = static_cast<std::uint8_t>(klasse.SchiffGefecht);
    s.SchiffPilot[firma][slot].clear();
    s.PilotErfahrung[firma][slot] = 0.0;
    s.Schaden[firma][slot] = 0;
    for (int ware = 0; ware <= grenzen::Waren; ++ware) {
        s.Fracht[firma][slot][ware] = 0;
    }
    // Equipment places count from 1; ammunition is derived from the item in the same place, so
    // both must be set together.
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::string_view item = klasse.Ausstattung[static_cast<std::size_t>(k)];
        s.SchiffAusstattung[firma][slot][k] = std::string(item);
        s.Munition[firma][slot][k] = Startmunition(item);
        s.Abgefeuert[firma][slot][k] = 0;
    }
    return slot;
}

bool platzAmOrt(Spielstand& s, int firma)
{
    return planetenregeln::symboleBelegen(s, firma) < Einheitenauswahl::kSymbole;
}
