/*
 * Keeps one mark per icon; numbers outside 1..30 are ignored when writing and read as unselected,
 * so callers can pass any number.
 */
#include "planet/Einheitenauswahl.h"

bool Einheitenauswahl::gewaehlt(int symbol) const { return rahmen(symbol) == 1; }

int Einheitenauswahl::rahmen(int symbol) const { return gueltig(symbol) ? rahmen_[symbol] : 0; }

void Einheitenauswahl::setzen(int symbol, bool an)
{
    if (gueltig(symbol)) {
        rahmen_[symbol] = an ? 1 : 0;
    }
}

void Einheitenauswahl::umschalten(int symbol)
{
    if (gueltig(symbol)) {
        rahmen_[symbol] = rahmen_[symbol] == 0 ? 1 : 0;
    }
}

void Einheitenauswahl::aufheben() { rahmen_.fill(0); }

bool Einheitenauswahl::irgendeine() const
{
    // Starts at 1, as place 0 of the array belongs to no icon.
    for (int k = 1; k <= kSymbole; ++k) {
        if (rahmen_[k] == 1) {
            return true;
        }
    }
    return false;
}
