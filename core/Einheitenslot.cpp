/*
 * Finds room for a new unit among an owner's slots, fills it and tells whether a side stands at a
 * location. SlotBelegen only picks the slot; it stays free until NeueEinheitSchreiben gives it a
 * type and location, so two picks without a write between them return the same slot.
 */
#include "core/Einheitenslot.h"

#include "core/Startmunition.h"
#include "core/Typen.h"

#include <cstddef>
#include <cstdint>

int FreierSlot(const Spielstand& s, int besitzer)
{
    if (besitzer < 0 || besitzer > grenzen::Parteien) {
        return 0;
    }
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        // Both must hold: a slot with a type but no location still counts as taken.
        if (s.SchiffTyp[besitzer][slot] == einheitentyp::Frei && s.SchiffOrt[besitzer][slot].empty()) {
            return slot;
        }
    }
    return 0;
}

int SlotBelegen(Spielstand& s, int firma)
{
    if (firma < partei::ErsteFirma || firma > partei::LetzteFirma) {
        return 0;
    }
    const int slot = FreierSlot(s, firma);
    // AnzahlSchiffe is the highest slot taken, not a count: with 7, filling a gap at 3 leaves 7,
    // while slot 8 raises it to 8. A result of 0 never passes this test.
    if (slot > s.AnzahlSchiffe[firma]) {
        s.AnzahlSchiffe[firma] = static_cast<std::uint8_t>(slot);
    }
    return slot;
}

// The slot is not checked here, so a caller must first rule out the 0 of SlotBelegen.
void NeueEinheitSchreiben(Spielstand& s, int firma, int slot, const std::string& ort, const Einheitenwerte& werte)
{
    s.SchiffOrt[firma][slot] = ort;
    s.SchiffZiel[firma][slot].clear();
    s.SchiffName[firma][slot] = std::string(werte.SchiffName);
    s.SchiffTyp[firma][slot] = static_cast<std::uint8_t>(werte.SchiffTyp);
    s.Frachtraum[firma][slot] = static_cast<std::int16_t>(werte.Frachtraum);
    s.SchiffReise[firma][slot] = static_cast<std::uint8_t>(werte.SchiffReise);
    s.ReiseSpeed[firma][slot] = 0;
    s.SchiffGefecht[firma][slot] = static_cast<std::uint8_t>(werte.SchiffGefecht);
    s.SchiffPilot[firma][slot].clear();
    s.PilotErfahrung[firma][slot] = 0.0;
    s.Schaden[firma][slot] = 0;
    for (int ware = 0; ware <= grenzen::Waren; ++ware) {
        s.Fracht[firma][slot][ware] = 0;
    }
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::string_view item = werte.Ausstattung[static_cast<std::size_t>(k)];
        s.SchiffAusstattung[firma][slot][k] = std::string(item);
        s.Munition[firma][slot][k] = Startmunition(item);
        s.Abgefeuert[firma][slot][k] = 0;
    }
}

bool hatEinheitAn(const Spielstand& s, int seite, const std::string& ort)
{
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        if (s.SchiffOrt[seite][slot] == ort) {
            return true;
        }
    }
    return false;
}
