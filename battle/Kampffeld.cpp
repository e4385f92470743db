/*
 * Keeps values that belong together in step: entering a unit sets its slot, owner, facing and
 * picture in one call.
 */
#include "battle/Kampffeld.h"

void Kampffeld::blickSetzen(int zelle, int typ, bool links)
{
    Blickrichtung[zelle] = links;
    Image1[zelle].Bild = typ + (links ? 1 : 0);
}

void Kampffeld::einheitEintragen(int zelle, int besitzer, int slot, int typ, bool links)
{
    SlotSchiff[zelle] = static_cast<std::uint8_t>(slot);
    FeldBesitzer[zelle] = static_cast<std::uint8_t>(besitzer);
    blickSetzen(zelle, typ, links);
}

void Kampffeld::markerSetzen(int firma, int slot, int zelle)
{
    Markerlinie& m = marker(firma, slot);
    m.geladen = true;
    // Cell 21 is column 1, row 1: the line runs from X 495 to 575 at Y 990 + 15 = 1005.
    m.X1 = feld::links(zelle);
    m.X2 = m.X1 + feld::MarkerLaenge;
    m.Y1 = feld::oben(zelle) + feld::MarkerAbstand;
    m.Y2 = m.Y1;
    m.Visible = true;
}

void Kampffeld::alleRahmenLoeschen()
{
    for (int c = 1; c <= feld::Zellen; ++c) {
        Image1[c].BorderStyle = 0;
        Image1[c].MousePointer = zeiger::Standard;
    }
}
