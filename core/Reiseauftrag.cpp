/*
 * Writes destination and pace into the tables of the listed unit slots. ReisezielSetzen first
 * compares the destination with the company's view, then either passes the order on to
 * ReisezielEintragen or clears both values.
 */
#include "core/Reiseauftrag.h"

#include "core/Spielstand.h"

void ReisezielEintragen(Spielstand& stand, int firma, const std::vector<int>& slots, const std::string& ziel,
                        bool eigeneGeschwindigkeit)
{
    for (const int slot : slots) {
        // A number outside 1..150 is skipped by itself, so the rest of the list still gets the
        // order.
        if (slot < 1 || slot > grenzen::Slots) {
            continue;
        }
        stand.SchiffZiel[firma][slot] = ziel;
        stand.ReiseSpeed[firma][slot] = eigeneGeschwindigkeit ? stand.SchiffReise[firma][slot] : stand.GesamtSpeed;
    }
}

void ReisezielSetzen(Spielstand& stand, int firma, const std::vector<int>& slots, const std::string& ziel,
                     bool eigeneGeschwindigkeit)
{
    if (ziel != stand.Ansicht[firma]) {
        ReisezielEintragen(stand, firma, slots, ziel, eigeneGeschwindigkeit);
        return;
    }
    for (const int slot : slots) {
        if (slot >= 1 && slot <= grenzen::Slots) {
            stand.SchiffZiel[firma][slot].clear();
            stand.ReiseSpeed[firma][slot] = 0;
        }
    }
}
