#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Spielstand;

// A design being edited in the shipyard designer: a working copy of one design record of one company,
// with the values the designer keeps while it is open (the hull's armour, space and weapon slots, the
// space and weapon slots in use, the chosen engine) and the fitted items in list order. The record
// itself is written only when the design is stored or discarded, so a half-edited design never reaches
// production or a saved game.
struct Werftentwurf {
    int firma = 0;
    int slot = 0;
    int rumpf = 0;        // hull code; 0 = none
    int stahl = 0;        // running cost: hull, engine and items
    int tritan = 0;
    int panzerung = 0;
    int zuladung = 0;
    int waffenslots = 0;
    int platzBelegt = 0;  // engine and items
    int slotsBelegt = 0;  // fitted weapons
    int antrieb = 0;      // engine number 1..5; 0 = none
    std::vector<std::string> ausstattung;

    int freierPlatz() const { return zuladung - platzBelegt; }
    int freieSlots() const { return waffenslots - slotsBelegt; }
};

// The most items a design carries.
inline constexpr std::size_t kHoechstTeile = 10;

// Opens design `slot` of company `firma`: the hull's values from the opening table, the record's items
// in slot order (empty places leave no gap) with their space, weapon slots and costs counted anew, no
// engine. A hull code the catalogue does not know counts as an empty slot.
Werftentwurf EntwurfOeffnen(const Spielstand& s, int firma, int slot);

// The names of the items and of the engines the company has researched, in catalogue order.
std::vector<std::string> ErforschteTeile(const Spielstand& s, int firma);
std::vector<std::string> ErforschteAntriebe(const Spielstand& s, int firma);

// The summary lines of the designer, every number with its leading blank when not negative.
std::string Panzerungszeile(const Werftentwurf& e);
std::string Frachtraumzeile(const Werftentwurf& e);
std::string Waffenslotzeile(const Werftentwurf& e);
// "Stahl: ..." and "Tritan: ..." joined by CR LF.
std::string Kostenzeilen(const Werftentwurf& e);

// True when a hull change has to ask first: the design has a hull and fitted items.
bool RumpfwechselFragt(const Werftentwurf& e);
// Steps to the company's next researched hull (from none straight to hull 1; after 13 comes 1; after
// one round without a researched hull it stays where it was) and starts the design afresh on it with the
// change table: hull base cost, no engine, no items.
void RumpfWechseln(const Spielstand& s, Werftentwurf& e);

// Combat speed of an engine of `leistung` mp in a hull: Int(leistung / (zuladung x panzerung)), 0 when
// the divisor is 0.
int Gefechtsgeschwindigkeit(int leistung, int zuladung, int panzerung);

enum class Antriebswahl {
    OhneRumpf,   // no hull yet: nothing happens
    Unbekannt,   // the name is no engine: the chosen engine stays
    Gewaehlt,    // the engine of that name is now the chosen one
};
// Chooses the engine of that name, swapping the former engine's space and costs for its own. The
// engine's space is not tested here: storing refuses an overfull design.
Antriebswahl AntriebWaehlen(Werftentwurf& e, std::string_view name);
// The chosen engine's power, combat speed with this hull, cruise speed and space, four lines joined by
// CR LF; empty without an engine.
std::string Antriebsinfo(const Werftentwurf& e);

// The space and costs of an item on a hull of space `zuladung` in one line; a name that is no item
// counts as 0, 0 and 0.
std::string Teilinfo(std::string_view name, int zuladung);

enum class Einbau {
    Eingebaut,
    Abgelehnt,    // no room, no weapon slot, or not an item: refused without a message
    Voll,         // already ten items: refused with a message
};
// Fits the item of that name when there is room for it (and a weapon slot for a weapon) and books its
// space, weapon slot and costs.
Einbau TeilEinbauen(Werftentwurf& e, std::string_view name);
// Takes the item at `position` (0-based, in list order) off and gives back what fitting booked for it.
// A name that is no item stays; a position past the list changes nothing. True when an item went.
bool TeilAusbauen(Werftentwurf& e, std::size_t position);

enum class Speicherung {
    Gespeichert,
    Geleert,              // no hull: the slot's name, speeds and items emptied
    ZuvielGeladen,
    KeinAntrieb,
    KeinName,
    Anfuehrungszeichen,
    Zeichensatz,          // a character a saved game cannot give back (outside Windows-1252, a line break)
};
// The message of a refusal of the name `name`; empty for the two outcomes that are no refusal.
std::string Speichermeldung(Speicherung ergebnis, std::string_view name = {});
// "Design Ok": a design without hull empties the record's name, speeds and items and keeps its costs
// and cargo; otherwise the checks (space, engine, name, no double quote in the name, a name a saved
// game gives back) refuse it with
// nothing written, or the record gets hull, costs, cruise and combat speed, items, cargo and name.
Speicherung EntwurfSpeichern(Spielstand& s, const Werftentwurf& e, const std::string& name);
