#include "core/Reiseauftrag.h"

#include "core/Spielstand.h"

void ReisezielSetzen(Spielstand& stand, int firma, const std::vector<int>& slots, const std::string& ziel,
                     bool eigeneGeschwindigkeit)
{
    const bool aufheben = ziel == stand.Ansicht[firma];
    for (const int slot : slots) {
        if (slot < 1 || slot > grenzen::Slots) {
            continue;
        }
        if (aufheben) {
            stand.SchiffZiel[firma][slot].clear();
            stand.ReiseSpeed[firma][slot] = 0;
        } else {
            stand.SchiffZiel[firma][slot] = ziel;
            stand.ReiseSpeed[firma][slot] = eigeneGeschwindigkeit ? stand.SchiffReise[firma][slot] : stand.GesamtSpeed;
        }
    }
}
