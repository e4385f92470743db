/*
 * Turns queued design numbers into units, and withdraws a design together with the entries that
 * name it. Produzieren tests each entry in stages, first the design, then stock or money, then a
 * free slot, and moves money and stock only once all have passed. It then calls EinheitAusDesign,
 * which gathers the design's values in one record for NeueEinheitSchreiben. The entries of a
 * planet draw on the same store and money, so an earlier one can leave a later one waiting.
 */
#include "core/Produktion.h"

#include "core/Einheitenslot.h"
#include "core/Geldgrenze.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <cstddef>
#include <cstdint>

namespace {

// A free design equipment slot may hold the empty text or, after a load, the text "0".
bool leererAusstattungsplatz(const std::string& item) { return item.empty() || item == "0"; }

// The raw material a design needs from the store, bought first where the store lacks it.
void rohstoffNachkaufen(Spielstand& s, int firma, int planet, int ware, std::int16_t bedarf)
{
    std::int32_t& lager = s.Lager[firma][planet][ware];
    if (lager < bedarf) {
        // Only the gap is paid for: a need of 30 with 12 in store at a price of 10 costs 18 * 10 =
        // 180.
        geldgrenze::addieren(s.Geldmittel[firma], -(static_cast<long long>(bedarf) - lager) * s.Preis[planet][ware]);
        lager = bedarf;
    }
}

} // namespace

void EinheitAusDesign(Spielstand& s, int firma, int design, int slot, const std::string& ort)
{
    Einheitenwerte werte;
    werte.SchiffName = s.DesignName[firma][design];
    werte.SchiffTyp = s.DesignRumpf[firma][design];
    werte.Frachtraum = s.DesignFracht[firma][design];
    werte.SchiffReise = s.DesignReise[firma][design];
    werte.SchiffGefecht = s.DesignGefecht[firma][design];
    // Items keep their slot number, so a gap in the design stays a gap in the unit.
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::string& item = s.DesignAusstattung[firma][design][k];
        if (!leererAusstattungsplatz(item)) {
            werte.Ausstattung[static_cast<std::size_t>(k)] = item;
        }
    }
    NeueEinheitSchreiben(s, firma, slot, ort, werte);
}

void Produzieren(Spielstand& s, int firma, int planet)
{
    for (int e = 1; e <= grenzen::GebaeudeSlots; ++e) {
        Variante& eintrag = s.Produktion[firma][planet][e];
        const double wert = eintrag.zahl();
        if (wert == 0) {
            continue;
        }
        // Truncation exposes fractions: 2.5 becomes 2, differs from wert and is dropped. The range
        // tests come before the DesignRumpf lookup, which they keep inside the table.
        const int design = static_cast<int>(wert);
        // A design slot emptied in the designer after it was queued (or a number that names no slot)
        // builds nothing; the place is freed.
        if (design != wert || design < 1 || design > grenzen::Designs || s.DesignRumpf[firma][design] == 0) {
            eintrag = 0.0;
            continue;
        }
        const std::int16_t stahl = s.DesignStahl[firma][design];
        const std::int16_t tritan = s.DesignTritan[firma][design];
        std::int32_t& lagerStahl = s.Lager[firma][planet][ware::Stahl];
        std::int32_t& lagerTritan = s.Lager[firma][planet][ware::Tritan];
        const bool vorrat = lagerTritan >= tritan && lagerStahl >= stahl;
        // Automatic buying needs the price of the full amounts, not only of what is missing.
        const long long vollerPreis = static_cast<long long>(s.Preis[planet][ware::Tritan]) * tritan +
                                      static_cast<long long>(s.Preis[planet][ware::Stahl]) * stahl;
        const bool kaufbar = s.AutoRohstoffkauf && s.Geldmittel[firma] >= vollerPreis;
        if (!vorrat && !kaufbar) {
            continue;
        }
        // Asked before any money or stock moves, so a company without a free slot pays nothing for
        // the waiting entry.
        const int slot = SlotBelegen(s, firma);
        if (slot == 0) {
            continue;
        }
        // With enough stock both calls buy nothing, so an entry passed by vorrat costs no money
        // even when buying is on.
        if (s.AutoRohstoffkauf) {
            rohstoffNachkaufen(s, firma, planet, ware::Stahl, stahl);
            rohstoffNachkaufen(s, firma, planet, ware::Tritan, tritan);
        }
        // The references name the same store cells that the purchase filled up, so the full need
        // is there to be taken.
        zahlen::addieren(lagerStahl, -stahl, 0);
        zahlen::addieren(lagerTritan, -tritan, 0);
        EinheitAusDesign(s, firma, design, slot, planetName(planet));
        eintrag = 0.0;
    }
}

void EntwurfVerwerfen(Spielstand& s, int firma, int slot)
{
    if (firma < 1 || firma > grenzen::Firmen || slot < 1 || slot > grenzen::Designs) {
        return;
    }
    s.DesignName[firma][slot].clear();
    s.DesignRumpf[firma][slot] = 0;
    s.DesignStahl[firma][slot] = 0;
    s.DesignTritan[firma][slot] = 0;
    s.DesignReise[firma][slot] = 0;
    s.DesignGefecht[firma][slot] = 0;
    s.DesignFracht[firma][slot] = 0;
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        s.DesignAusstattung[firma][slot][k].clear();
    }
    for (int planet = 1; planet <= grenzen::Planeten; ++planet) {
        for (int e = 1; e <= grenzen::GebaeudeSlots; ++e) {
            Variante& eintrag = s.Produktion[firma][planet][e];
            // Discarding slot 3 turns the entries 3, 5, 3 into 0, 5, 0; an empty entry stays
            // empty.
            if (!eintrag.leer() && eintrag.zahl() == slot) {
                eintrag = 0.0;
            }
        }
    }
}
