#include "core/Einheitenslot.h"

#include "core/Spielstand.h"
#include "core/Typen.h"

int FreierSlot(const Spielstand& s, int besitzer)
{
    if (besitzer < 0 || besitzer > grenzen::Parteien) {
        return 0;
    }
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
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
    if (slot > s.AnzahlSchiffe[firma]) {
        s.AnzahlSchiffe[firma] = static_cast<std::uint8_t>(slot);
    }
    return slot;
}
