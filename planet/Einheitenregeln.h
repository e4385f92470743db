#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Einheitenauswahl;
class Random;
class Variante;
struct Spielstand;

// Rules of the planet screen's unit care that need no widget: putting a pilot from a planet's pool
// into a unit, renaming a unit (with the three code words of the rename box) and scrapping the
// selected units for money.
namespace einheitenregeln {

// Row 0 of the pilot list: a fresh recruit, taken from nowhere. Rows 1..30 are the pool's places.
inline constexpr int kRekrutZeile = 0;

// Money for scrapping one unit: type x 50 + 100 + a draw of 0..19; ground units bring no type share.
inline constexpr int kSchrottJeTyp = 50;
inline constexpr int kSchrottGrundbetrag = 100;
inline constexpr int kSchrottZufall = 20;

// What the code word "geldschein" adds.
inline constexpr std::int32_t kGeldscheinBetrag = 10000;

// The first free place 1..30 of a company's pool on a planet (no name there), 0 when all are taken.
int freierPoolPlatz(const Spielstand& s, int firma, int planet);
// How many places of that pool are free.
int freiePoolPlaetze(const Spielstand& s, int firma, int planet);

// A unit's experience as the pool keeps it: a whole number 0..255 (halves to even, clamped).
std::uint8_t poolErfahrung(const Variante& erfahrung);

enum class Zuweisung {
    Keine,         // no row or an empty row: nothing happens
    KeineEinheit,  // no unit selected
    PoolVoll,      // a recruit for a named pilot while the pool is full: refused, nothing changed
    Zugewiesen,
};

// Puts the pilot of pool row `zeile` (kRekrutZeile, 1..30, or -1 for no row) into unit `slot` of the
// company (0 = no unit selected). The unit's old pilot takes the first free place of the pool with his
// experience; a recruit going back leaves the place free but writes his experience there.
Zuweisung pilotZuweisen(Spielstand& s, int firma, int planet, int zeile, int slot);

enum class Umbenennung {
    Unveraendert,  // an empty answer (also a cancelled box)
    Codewort,      // one of the three code words: its effect applied, the name kept
    Umbenannt,
    Abgelehnt,     // the name holds a double quote, which the saved game cannot keep
    Zeichensatz,   // a character a saved game cannot give back (outside Windows-1252, a line break)
};

// The answer of the rename box for unit `slot` of the company. The code words are compared exactly:
// "wanderlustig" opens every planet, "geldschein" adds 10000 Credit, "wissenswert" completes all
// research.
Umbenennung umbenennen(Spielstand& s, int firma, int slot, const std::string& antwort);

// The money one unit of this type brings, for the draw r (0..19).
std::int32_t schrottwert(int typ, int r);

// The box of scrapping refused because the money could not take in what the units bring.
std::string verschrottungAbsage();

struct Verschrottung {
    bool erfolgt = false;          // false: nothing changed, for want of room in the pool or in the money
    bool obergrenze = false;       // refused because the money could not take in what the units bring
    std::vector<int> symbole;      // the icons whose units were scrapped, in icon order
};

// Scraps the units behind the selected icons of company `firma`, in icon order: pays each, frees its
// slot (no type, no location, no cargo, no pilot) and its icon, and sends its named pilot to the first
// free place of the pool on `planet`. When those pilots outnumber the free places, or the money cannot
// take in the whole payment, nothing is scrapped and no draw is made.
Verschrottung verschrotten(Spielstand& s, const Einheitenauswahl& auswahl, int firma, int planet, Random& random);

} // namespace einheitenregeln
