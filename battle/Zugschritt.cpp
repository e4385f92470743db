/*
 * Advances a unit's move by one tick and carries its picture along. Position, target and the flag
 * Zaehler4 stay in Kampffeld between calls, so repeated calls walk the unit until false comes
 * back. AuswahlFeld keeps naming the start cell, which supplies slot and facing throughout.
 */
#include "battle/Zugschritt.h"

#include "battle/Kampffeld.h"
#include "core/Spielstand.h"

#include <cstdint>
#include <limits>

namespace {

// One movement point more; the count stays at its ceiling instead of wrapping round.
void punktZaehlen(std::uint8_t& genutzt)
{
    if (genutzt < std::numeric_limits<std::uint8_t>::max()) {
        ++genutzt;
    }
}

} // namespace

bool zugSchritt(const Spielstand& s, Kampffeld& k)
{
    if (k.PosX == k.ZielX && k.PosY == k.ZielY) {
        return false;
    }
    const int a = s.AktuellerSpieler;
    const int u = k.SlotSchiff[k.AuswahlFeld];
    if (a == 0 || a > s.Spieleranzahl) {
        if (k.SchritteGenutzt[a][u] >= s.SchiffGefecht[a][u]) {
            k.ZielX = k.PosX;
            k.ZielY = k.PosY;
            // A diagonal tick costs two points, so at speed 3 the count can jump from 2 to 4; it
            // is cut back to 3, which darfHandeln still accepts.
            k.SchritteGenutzt[a][u] = s.SchiffGefecht[a][u];
            return false;
        }
    }
    const int jetzt = feld::zelle(k.PosX, k.PosY);
    // After a tick that ended on an occupied cell Zaehler4 is 1, and the picture there is not this
    // unit's to erase.
    if (k.Zaehler4 == 0 && feld::imFeld(jetzt)) {
        k.Image1[jetzt].Bild = bild::Keins;
    }
    if (k.PosX < k.ZielX) {
        ++k.PosX;
        k.Blickrichtung[k.AuswahlFeld] = false;
        punktZaehlen(k.SchritteGenutzt[a][u]);
    } else if (k.PosX > k.ZielX) {
        --k.PosX;
        k.Blickrichtung[k.AuswahlFeld] = true;
        punktZaehlen(k.SchritteGenutzt[a][u]);
    }
    if (k.PosY < k.ZielY) {
        ++k.PosY;
        punktZaehlen(k.SchritteGenutzt[a][u]);
    } else if (k.PosY > k.ZielY) {
        --k.PosY;
        punktZaehlen(k.SchritteGenutzt[a][u]);
    }
    k.Zaehler4 = 1;
    const int c = feld::zelle(k.PosX, k.PosY);
    if (feld::imFeld(c)) {
        k.Blickrichtung[c] = k.Blickrichtung[k.AuswahlFeld];
        if (!k.belegt(c)) {
            // Facing left takes the next picture number: type 6 shows 7.
            const int bildnummer = s.SchiffTyp[a][u] + (k.Blickrichtung[k.AuswahlFeld] ? 1 : 0);
            if (bildnummer > 0) {
                k.Image1[c].Bild = bildnummer;
            }
            k.Zaehler4 = 0;
        }
    }
    return true;
}
