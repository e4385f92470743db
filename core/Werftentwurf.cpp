/*
 * Holds the rules for editing one ship design: a Werftentwurf is opened from the Spielstand,
 * changed in memory and written back. The hull sets capacity and base costs; engine and parts are
 * then booked onto running totals of space, weapon slots, steel and tritan, so a booking has to be
 * undone with the same values. EntwurfOeffnen starts the draft, RumpfWechseln, AntriebWaehlen,
 * TeilEinbauen and TeilAusbauen change it, and the text functions read from it. The Spielstand
 * changes in EntwurfSpeichern alone, which refuses an unfinished design before writing anything.
 */
#include "core/Werftentwurf.h"

#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Werftkatalog.h"
#include "core/Zahlen.h"
#include "core/Zeichensatz.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

using werftkatalog::Rumpftabelle;

// Cargo space is stored in whole blocks of this many units.
constexpr int kFrachtblock = 50;
// "Nachbrenner" and "Externer Frachtraum" raise combat speed and cargo space by half.
constexpr double kModulFaktor = 1.5;
// Hull codes are the odd numbers 1 to 13: the search steps by two.
constexpr int kRumpfSchritt = 2;

// A free item place may hold the empty text or, after a load, the text "0".
bool leererPlatz(const std::string& item) { return item.empty() || item == "0"; }

// Tells presence, not number: a module fitted twice has the effect of one.
bool hat(const Werftentwurf& e, std::string_view name)
{
    return std::find(e.ausstattung.begin(), e.ausstattung.end(), name) != e.ausstattung.end();
}

// Overwrites steel and tritan with the hull's own costs, so it must run before any engine or part
// is booked; afterwards it would wipe their costs from the totals.
void rumpfUebernehmen(Werftentwurf& e, Rumpftabelle tabelle)
{
    const werftkatalog::Rumpfwerte w = werftkatalog::rumpfwerte(e.rumpf, tabelle);
    e.panzerung = w.panzerung;
    e.zuladung = w.zuladung;
    e.waffenslots = w.waffenslots;
    e.stahl = w.stahl;
    e.tritan = w.tritan;
}

// The engine's space and costs booked (+1) or given back (-1).
void antriebBuchen(Werftentwurf& e, int richtung)
{
    // Books whatever e.antrieb names at this moment; with no such engine the totals stay as they
    // are.
    if (const werftkatalog::Antrieb* a = werftkatalog::antrieb(e.antrieb)) {
        e.platzBelegt += richtung * a->platz;
        e.stahl += richtung * a->stahl;
        e.tritan += richtung * a->tritan;
    }
}

void teilBuchen(Werftentwurf& e, const werftkatalog::Teilwerte& t, int richtung)
{
    e.platzBelegt += richtung * t.platz;
    e.slotsBelegt += richtung * t.waffenslot;
    e.stahl += richtung * t.stahl;
    e.tritan += richtung * t.tritan;
}

// Bounds a value to the range of the stored field instead of letting the cast wrap: 300 becomes
// 255 in an unsigned byte.
template <typename T>
T feld(long long wert)
{
    return static_cast<T>(zahlen::begrenzt<long long>(wert, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// A number as the designer's lines write it, with its leading blank when not negative.
std::string str(int wert) { return zahlen::Str(static_cast<long long>(wert)); }

// The names of a catalogue's entries whose technology the company has researched, in catalogue order.
template <typename Katalog>
std::vector<std::string> erforschteNamen(const Spielstand& s, int firma, const Katalog& katalog)
{
    std::vector<std::string> namen;
    for (const auto& eintrag : katalog) {
        if (s.Erforscht[firma][eintrag.technologie]) {
            namen.emplace_back(eintrag.name);
        }
    }
    return namen;
}

} // namespace

Werftentwurf EntwurfOeffnen(const Spielstand& s, int firma, int slot)
{
    Werftentwurf e;
    e.firma = firma;
    e.slot = slot;
    const int rumpf = s.DesignRumpf[firma][slot];
    // A stored code that is no hull opens as 0, the state without a hull.
    e.rumpf = werftkatalog::istRumpf(rumpf) ? rumpf : 0;
    // Has to come before the items, because teilwerte takes the capacity set here.
    rumpfUebernehmen(e, Rumpftabelle::Oeffnen);
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::string& item = s.DesignAusstattung[firma][slot][k];
        // Gaps close up: items in places 1 and 3 become list entries 0 and 1, and a later save
        // puts them in places 1 and 2.
        if (leererPlatz(item)) {
            continue;
        }
        e.ausstattung.push_back(item);
        // A name the catalogue does not know stays in the list without being booked. TeilAusbauen
        // refuses such a name too, so nothing is given back that was never taken.
        if (const auto t = werftkatalog::teilwerte(item, e.zuladung)) {
            teilBuchen(e, *t, 1);
        }
    }
    return e;
}

std::vector<std::string> ErforschteTeile(const Spielstand& s, int firma)
{
    return erforschteNamen(s, firma, werftkatalog::ausstattungsteile());
}

std::vector<std::string> ErforschteAntriebe(const Spielstand& s, int firma)
{
    return erforschteNamen(s, firma, werftkatalog::antriebe());
}

std::string Panzerungszeile(const Werftentwurf& e) { return "Panzerung: " + str(e.panzerung); }

std::string Frachtraumzeile(const Werftentwurf& e)
{
    return "Freier Frachtraum: " + str(e.freierPlatz()) + " / " + str(e.zuladung);
}

std::string Waffenslotzeile(const Werftentwurf& e)
{
    return "Waffenslots: " + str(e.freieSlots()) + " / " + str(e.waffenslots);
}

std::string Kostenzeilen(const Werftentwurf& e)
{
    return "Stahl: " + str(e.stahl) + std::string(meldung::Zeilenende) + "Tritan: " + str(e.tritan);
}

// Without a hull or without equipment there are no parts for RumpfWechseln to throw away, so no
// question is needed.
bool RumpfwechselFragt(const Werftentwurf& e) { return e.rumpf != 0 && !e.ausstattung.empty(); }

void RumpfWechseln(const Spielstand& s, Werftentwurf& e)
{
    const int erster = werftkatalog::ruempfe().front().code;
    const int letzter = werftkatalog::ruempfe().back().code;
    // A draft without a hull gets the first one, with no look at the research flags.
    if (e.rumpf < erster) {
        e.rumpf = erster;
    } else {
        // One round over the seven hulls at most: the last step lands on the hull it started from, which
        // stays when nothing else is researched (a loaded game may hold no hull flag at all).
        const int start = e.rumpf;
        int rumpf = start;
        for (int schritt = 0; schritt < werftkatalog::kRuempfe; ++schritt) {
            // Hull codes double as technology numbers, so the code indexes Erforscht directly.
            // From 11, with 13 not researched and 1 researched, the search goes 11, 13, 1 and
            // stops there.
            rumpf = rumpf >= letzter ? erster : rumpf + kRumpfSchritt;
            if (s.Erforscht[e.firma][rumpf]) {
                break;
            }
        }
        e.rumpf = rumpf;
    }
    rumpfUebernehmen(e, Rumpftabelle::Wechsel);
    // The costs have just been reset to the bare hull, so parts, engine and the space and slots
    // they took must go as well, or the totals would no longer match the list.
    e.ausstattung.clear();
    e.antrieb = 0;
    e.platzBelegt = 0;
    e.slotsBelegt = 0;
}

int Gefechtsgeschwindigkeit(int leistung, int zuladung, int panzerung)
{
    // Multiplied as long long, so that large values do not overflow an int. The product is 0 when
    // either factor is, and the speed is then 0 instead of a division by zero.
    const long long teiler = static_cast<long long>(zuladung) * panzerung;
    if (teiler == 0) {
        return 0;
    }
    // A power of 5500 with capacity 100 and armour 10 gives 5500 / 1000 = 5.5, stored as 5.
    return static_cast<int>(zahlen::Int(static_cast<double>(leistung) / static_cast<double>(teiler)));
}

// Does not ask whether the engine fits: an overloaded draft is allowed here and is refused by
// EntwurfSpeichern. On a missing hull or an unknown name the draft stays unchanged.
Antriebswahl AntriebWaehlen(Werftentwurf& e, std::string_view name)
{
    if (e.rumpf == 0) {
        return Antriebswahl::OhneRumpf;
    }
    const int nummer = werftkatalog::antriebsnummer(name);
    if (nummer == 0) {
        return Antriebswahl::Unbekannt;
    }
    // The old engine is given back before the number changes, because antriebBuchen reads
    // e.antrieb; the other way round the new engine would be taken off and its predecessor would
    // stay in the totals.
    antriebBuchen(e, -1);
    e.antrieb = nummer;
    antriebBuchen(e, 1);
    return Antriebswahl::Gewaehlt;
}

// Shows the speed from the engine alone; the afterburner's share is added only when the design is
// saved. Empty while no engine is chosen.
std::string Antriebsinfo(const Werftentwurf& e)
{
    const werftkatalog::Antrieb* a = werftkatalog::antrieb(e.antrieb);
    if (a == nullptr) {
        return {};
    }
    const std::string zeilenende(meldung::Zeilenende);
    return "Leistung: " + std::to_string(a->leistung) + " mp" + zeilenende +
           "Gefechtsgeschw. in Verbindung mit diesem Rumpftyp: " +
           str(Gefechtsgeschwindigkeit(a->leistung, e.zuladung, e.panzerung)) + zeilenende +
           "Reisegeschw. : " + std::to_string(a->reise) + zeilenende + "Platzbedarf: " + std::to_string(a->platz);
}

std::string Teilinfo(std::string_view name, int zuladung)
{
    // An unknown name falls back to a default Teilwerte, so a line comes out in any case.
    const werftkatalog::Teilwerte t = werftkatalog::teilwerte(name, zuladung).value_or(werftkatalog::Teilwerte{});
    return str(t.platz) + " Platz, " + str(t.stahl) + " Stahl, " + str(t.tritan) + " Tritan";
}

Einbau TeilEinbauen(Werftentwurf& e, std::string_view name)
{
    // The number of parts is tested first, so a full draft answers Voll even for an unknown name
    // or a part that would not fit.
    if (e.ausstattung.size() >= kHoechstTeile) {
        return Einbau::Voll;
    }
    const auto t = werftkatalog::teilwerte(name, e.zuladung);
    // Weapon slots limit weapons only: a design read from a file may carry more weapons than its hull
    // has slots, and still takes modules and armour while it has the space.
    const bool slotFehlt = t && t->waffenslot > 0 && e.freieSlots() < t->waffenslot;
    // The test for an unknown part stands first, since t may be read only when it holds a value.
    if (!t || e.freierPlatz() < t->platz || slotFehlt) {
        return Einbau::Abgelehnt;
    }
    teilBuchen(e, *t, 1);
    e.ausstattung.emplace_back(name);
    return Einbau::Eingebaut;
}

// position counts from 0, and the parts behind the removed one move up by one.
bool TeilAusbauen(Werftentwurf& e, std::size_t position)
{
    if (position >= e.ausstattung.size()) {
        return false;
    }
    // The lookup uses the same capacity as at fitting, since a hull change empties the list; the
    // amounts given back therefore equal those booked.
    const auto t = werftkatalog::teilwerte(e.ausstattung[position], e.zuladung);
    if (!t) {
        return false;
    }
    teilBuchen(e, *t, -1);
    e.ausstattung.erase(e.ausstattung.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

// name is needed for the Zeichensatz message alone. Both successful results give an empty text.
std::string Speichermeldung(Speicherung ergebnis, std::string_view name)
{
    switch (ergebnis) {
    case Speicherung::ZuvielGeladen:
        return "Schiff anders ausrüsten, zuviel geladen";
    case Speicherung::KeinAntrieb:
        return "Schiff hat keinen Antrieb";
    case Speicherung::KeinName:
        return "Schiff hat noch keinen Namen";
    case Speicherung::Anfuehrungszeichen:
        return "Bitte geben Sie dem Schiff einen Namen (ohne Anführungszeichen).";
    case Speicherung::Zeichensatz:
        return zeichensatz::namensmeldung(name);
    case Speicherung::Gespeichert:
    case Speicherung::Geleert:
        break;
    }
    return {};
}

// All refusals come before the first write for a design with a hull, so a refused save leaves the
// stored design as it was. A draft without a hull clears the slot's name, speeds and items and
// needs no name or engine.
Speicherung EntwurfSpeichern(Spielstand& s, const Werftentwurf& e, const std::string& name)
{
    const int c = e.firma;
    const int d = e.slot;
    std::array<std::string, grenzen::Ausstattung + 1>& items = s.DesignAusstattung[c][d];
    if (e.rumpf == 0) {
        s.DesignRumpf[c][d] = 0;
        s.DesignStahl[c][d] = feld<std::int16_t>(e.stahl);
        s.DesignTritan[c][d] = feld<std::int16_t>(e.tritan);
        s.DesignName[c][d].clear();
        s.DesignReise[c][d] = 0;
        s.DesignGefecht[c][d] = 0;
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            items[static_cast<std::size_t>(k)].clear();
        }
        return Speicherung::Geleert;
    }

    const werftkatalog::Antrieb* antrieb = werftkatalog::antrieb(e.antrieb);
    if (e.platzBelegt > e.zuladung) {
        return Speicherung::ZuvielGeladen;
    }
    if (antrieb == nullptr) {
        return Speicherung::KeinAntrieb;
    }
    if (name.empty()) {
        return Speicherung::KeinName;
    }
    // The name goes into the saved game between double quotes and onto every unit built.
    if (name.find('"') != std::string::npos) {
        return Speicherung::Anfuehrungszeichen;
    }
    if (!zeichensatz::speicherbarerName(name)) {
        return Speicherung::Zeichensatz;
    }

    // Bounded to a byte before the afterburner and again after it: 5 becomes 7.5 and is stored as
    // 7, while 200 becomes 300 and is stored as 255.
    std::uint8_t gefecht = feld<std::uint8_t>(Gefechtsgeschwindigkeit(antrieb->leistung, e.zuladung, e.panzerung));
    if (hat(e, werftkatalog::kNachbrenner)) {
        gefecht = feld<std::uint8_t>(zahlen::Int(gefecht * kModulFaktor));
    }
    // Rounded down to whole blocks, and once more after the module: 130 free gives 100, then 150;
    // 170 gives 150, then 225, stored as 200. A single block gains nothing, as 75 falls back to
    // 50.
    long long fracht = zahlen::Int(static_cast<double>(e.freierPlatz()) / kFrachtblock) * kFrachtblock;
    if (hat(e, werftkatalog::kExternerFrachtraum)) {
        fracht = zahlen::Int(static_cast<double>(fracht) * kModulFaktor / kFrachtblock) * kFrachtblock;
    }

    s.DesignRumpf[c][d] = feld<std::int16_t>(e.rumpf);
    s.DesignStahl[c][d] = feld<std::int16_t>(e.stahl);
    s.DesignTritan[c][d] = feld<std::int16_t>(e.tritan);
    s.DesignReise[c][d] = feld<std::uint8_t>(antrieb->reise);
    s.DesignGefecht[c][d] = gefecht;
    // Writes every place, the unused ones as empty text, so that no item of the design stored
    // before remains. The list counts from 0, the places from 1.
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        items[static_cast<std::size_t>(k)] = i < e.ausstattung.size() ? e.ausstattung[i] : std::string();
    }
    s.DesignFracht[c][d] = feld<std::int16_t>(fracht);
    s.DesignName[c][d] = name;
    return Speicherung::Gespeichert;
}
