/*
 * Checks a Spielstand, and the Kampffeld if a battle is on, against rules that play must keep, and
 * compares a saved state with the loaded one. Nothing here asserts: broken rules and differing
 * fields become messages, and an empty list means that none was found. pruefen runs the checks for
 * settings, companies, prices and units and then the field check, all appending to one list;
 * gespeicherteFelderVergleichen collects its differences through a Vergleich. Both only read the
 * states. Where a value from the state serves as an index, its range is tested first.
 */
#include "tests/support/Invarianten.h"

#include "battle/Kampffeld.h"
#include "core/Geldgrenze.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Bauregeln.h"
#include "system/Bankregeln.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace invarianten {

namespace {

using Meldungen = std::vector<std::string>;

// A 16-bit counter this close to its type's ends has wrapped or is about to.
constexpr int kRandabstand16 = 700;
// A store or a cargo this large has run over.
constexpr std::int64_t kMengenGrenze = std::numeric_limits<std::int32_t>::max() / 2;

std::string einheit(int besitzer, int slot)
{
    return "Einheit " + std::to_string(besitzer) + "/" + std::to_string(slot);
}

// The quotes keep an empty place visible in a message.
std::string zitat(const std::string& text) { return "\"" + text + "\""; }

// An empty text passes, since a free slot has no place and a resting unit no destination; anything
// else must be a place for which routenPosition gives a position other than 0.
bool aufDerRoute(const std::string& ort) { return ort.empty() || routenPosition(ort) != 0; }

// Every unit type code a unit can have (the codes a saved game accepts).
bool istEinheitentyp(int code)
{
    // Hulls and military classes share one code range in which only odd codes are units, so an
    // even code in it is rejected here and never reaches the single codes below.
    if (code >= einheitentyp::ErsterRumpf && code <= einheitentyp::LetzteMilitaerklasse) {
        return code % 2 == 1;
    }
    return code == einheitentyp::Station || code == einheitentyp::Regierungssitz ||
           code == einheitentyp::PiratenShuttle || code == einheitentyp::AlienSchiff;
}

// Takes an int so that 16-bit values are compared without wrapping. With the margin of 700, values
// above 32067 or below -32068 count as near the edge: 32067 still passes, 32068 does not.
bool nahAmRand16(int wert)
{
    return wert > std::numeric_limits<std::int16_t>::max() - kRandabstand16 ||
           wert < std::numeric_limits<std::int16_t>::min() + kRandabstand16;
}

// The limit for a remaining building time is read from the catalogue, so it follows when a
// building there gets a longer time. An empty catalogue gives 0.
int laengsteBauzeit()
{
    int laengste = 0;
    for (const bauregeln::Gebaeudedaten& g : bauregeln::kKatalog) {
        laengste = std::max(laengste, g.runden);
    }
    return laengste;
}

void einstellungenPruefen(const Spielstand& s, bool kampf, Meldungen& m)
{
    if (s.Spieleranzahl < 1 || s.Spieleranzahl > grenzen::Firmen) {
        m.push_back("Spieleranzahl " + std::to_string(s.Spieleranzahl));
    }
    // In a battle the round passes from side to side; between turns it belongs to a human company.
    const int hoechster = kampf ? grenzen::Parteien : s.Spieleranzahl;
    // In a battle any side from 0 to grenzen::Parteien may be on turn. Between turns, with two
    // human companies, only 1 and 2 pass: 0 and 3 are reported.
    if (s.AktuellerSpieler > hoechster || (!kampf && s.AktuellerSpieler < 1)) {
        m.push_back("AktuellerSpieler " + std::to_string(s.AktuellerSpieler));
    }
    if (s.Gegnerlevel > gegnerlevel::Hoch) {
        m.push_back("Gegnerlevel " + std::to_string(s.Gegnerlevel));
    }
    if (s.KampfModus > kampfmodus::Begegnung) {
        m.push_back("KampfModus " + std::to_string(s.KampfModus));
    }
    if (!std::isfinite(s.Ruf[0])) {
        m.push_back("Ruf[0] ist keine Zahl");
    }
}

// Goes through all companies for values that must hold for human and computer ones alike, then
// checks the share totals, and last the views and unit counts, which are checked for human
// companies only.
void firmenPruefen(const Spielstand& s, Meldungen& m)
{
    const int bauzeitGrenze = laengsteBauzeit();
    for (int c = partei::ErsteFirma; c <= partei::LetzteFirma; ++c) {
        const std::string f = "Firma " + std::to_string(c) + ": ";
        for (std::int64_t geld : {std::int64_t{s.Geldmittel[c]}, std::int64_t{s.GeldLetzteRunde[c]}}) {
            // Play keeps money within what a saved game holds; a value out there has escaped that.
            if (geld > geldgrenze::kHoechstens || geld < geldgrenze::kWenigstens) {
                m.push_back(f + "Geldmittel außerhalb des speicherbaren Bereichs: " + std::to_string(geld));
            }
        }
        if (!std::isfinite(s.Ruf[c])) {
            m.push_back(f + "Ruf ist keine Zahl");
        }
        if (nahAmRand16(s.Aktienwert[c])) {
            m.push_back(f + "Aktienwert am Rand seines Typs: " + std::to_string(s.Aktienwert[c]));
        }
        if (s.AkademieOption[c] < pilotenrang::Faehnrich || s.AkademieOption[c] > pilotenrang::Captain) {
            m.push_back(f + "AkademieOption " + std::to_string(s.AkademieOption[c]));
        }
        if (s.LaborOption[c] < forschungsgebiet::RuempfeUndAntriebe ||
            s.LaborOption[c] > forschungsgebiet::PanzerungUndModule) {
            m.push_back(f + "LaborOption " + std::to_string(s.LaborOption[c]));
        }
        const Variante& spezial = s.Spezialgebiet[c];
        // An empty speciality is allowed. Otherwise it must be a whole number in the range: 2.5
        // fails against its floor of 2, and NaN fails there too, since it is unequal to itself
        // although both range comparisons are false.
        if (!spezial.leer() && (spezial.zahl() < spezialgebiet::Haendler || spezial.zahl() > spezialgebiet::Bauherr ||
                                spezial.zahl() != std::floor(spezial.zahl()))) {
            m.push_back(f + "Spezialgebiet " + std::to_string(spezial.zahl()));
        }

        for (int p = 1; p <= grenzen::Planeten; ++p) {
            const std::string fp = f + "Planet " + std::to_string(p) + ": ";
            if (s.Landbesitz[c][p] < 0 || nahAmRand16(s.Landbesitz[c][p])) {
                m.push_back(fp + "Landbesitz " + std::to_string(s.Landbesitz[c][p]));
            }
            for (int g = 1; g <= grenzen::Waren; ++g) {
                const std::int32_t lager = s.Lager[c][p][g];
                // kMengenGrenze is half the 32-bit maximum, 1073741823. A larger stock is reported
                // long before adding to it could wrap into negative numbers.
                if (lager < 0 || lager > kMengenGrenze) {
                    m.push_back(fp + "Lager von Ware " + std::to_string(g) + ": " + std::to_string(lager));
                }
            }
            for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
                if (s.Gebaeude[c][p][k] > gebaeudetyp::Werkstatt) {
                    m.push_back(fp + "Gebaeude " + std::to_string(s.Gebaeude[c][p][k]) + " in Slot " + std::to_string(k));
                }
                if (s.Bauzeit[c][p][k] > bauzeitGrenze) {
                    m.push_back(fp + "Bauzeit " + std::to_string(s.Bauzeit[c][p][k]) + " in Slot " + std::to_string(k));
                }
                const Variante& platz = s.Produktion[c][p][k];
                if (!platz.leer() && (platz.zahl() < 0 || platz.zahl() > grenzen::Designs ||
                                      platz.zahl() != std::floor(platz.zahl()))) {
                    m.push_back(fp + "Produktion " + std::to_string(platz.zahl()) + " auf Platz " + std::to_string(k));
                }
            }
        }
        for (int d = 1; d <= grenzen::Designs; ++d) {
            const int rumpf = s.DesignRumpf[c][d];
            // Hull 0 is an unused design and passes. Any other must be odd, as in istEinheitentyp,
            // but within the hulls alone, without the military classes.
            if (rumpf != 0 && (rumpf < einheitentyp::ErsterRumpf || rumpf > einheitentyp::LetzterRumpf || rumpf % 2 == 0)) {
                m.push_back(f + "DesignRumpf " + std::to_string(rumpf) + " in Entwurf " + std::to_string(d));
            }
        }
    }

    // Shares pass from hand to hand: no company's shares are more than it issued.
    for (int j = partei::ErsteFirma; j <= partei::LetzteFirma; ++j) {
        const int ausgegeben = anteileImBesitz(s, j);
        if (ausgegeben > grenzen::AnteileJeFirma) {
            m.push_back("Firma " + std::to_string(j) + ": " + std::to_string(ausgegeben) + " Anteile im Besitz, mehr als ausgegeben");
        }
    }

    // The human companies' views and their unit count, which the planet screen shows units up to.
    for (int c = partei::ErsteFirma; c <= s.Spieleranzahl && c <= partei::LetzteFirma; ++c) {
        // The second loop bound matters when Spieleranzahl itself is damaged: einstellungenPruefen
        // reports the number, and this loop still stays within the companies.
        const std::string f = "Firma " + std::to_string(c) + ": ";
        if (!aufDerRoute(s.Ansicht[c]) || !aufDerRoute(s.VorigeAnsicht[c])) {
            m.push_back(f + "Ansicht " + zitat(s.Ansicht[c]) + ", VorigeAnsicht " + zitat(s.VorigeAnsicht[c]));
        }
        // The search starts just above the count and stops at the first hit, one message a
        // company. With AnzahlSchiffe 3 and units in slots 5 and 9, only slot 5 is reported.
        for (int slot = s.AnzahlSchiffe[c] + 1; slot <= grenzen::Slots; ++slot) {
            if (s.SchiffTyp[c][slot] != einheitentyp::Frei) {
                m.push_back(f + einheit(c, slot) + " liegt über AnzahlSchiffe " + std::to_string(s.AnzahlSchiffe[c]));
                break;
            }
        }
    }
}

void preisePruefen(const Spielstand& s, Meldungen& m)
{
    for (int p = 1; p <= grenzen::Planeten; ++p) {
        for (int g = 1; g <= grenzen::Waren; ++g) {
            if (s.Preis[p][g] == 0) {
                m.push_back("Preis von Ware " + std::to_string(g) + " auf Planet " + std::to_string(p) + " ist 0");
            }
        }
    }
    for (int a = 0; a <= grenzen::Parteien; ++a) {
        for (int b = 0; b <= grenzen::Parteien; ++b) {
            if (!std::isfinite(s.Feindschaft[a][b])) {
                m.push_back("Feindschaft[" + std::to_string(a) + "][" + std::to_string(b) + "] ist keine Zahl");
            }
        }
    }
}

// Runs over all owners from 0 and all slots. Type, place and destination are tested for free slots
// too; damage, cargo, ammunition and experience only where there is a unit, so numbers left in a
// free slot do not matter.
void einheitenPruefen(const Spielstand& s, Meldungen& m)
{
    for (int o = 0; o <= grenzen::Parteien; ++o) {
        for (int slot = 1; slot <= grenzen::Slots; ++slot) {
            const std::string e = einheit(o, slot) + ": ";
            const int typ = s.SchiffTyp[o][slot];
            const std::string& ort = s.SchiffOrt[o][slot];
            const std::string& ziel = s.SchiffZiel[o][slot];
            if (typ != einheitentyp::Frei && !istEinheitentyp(typ)) {
                m.push_back(e + "SchiffTyp " + std::to_string(typ));
            }
            if (!aufDerRoute(ort)) {
                m.push_back(e + "steht nicht auf der Route: " + zitat(ort));
            }
            if (!aufDerRoute(ziel)) {
                m.push_back(e + "Ziel nicht auf der Route: " + zitat(ziel));
            }
            if (slot <= grenzen::BewegteSlots && typ == einheitentyp::Frei && !ort.empty()) {
                m.push_back(e + "freier Slot mit Ort " + zitat(ort));
            }
            if (slot > grenzen::BewegteSlots) {
                // Only slots 1..100 travel and fight.
                if (!ziel.empty()) {
                    m.push_back(e + "Slot über 100 mit Ziel " + zitat(ziel));
                }
                // ReiseSpeed is read only for owners up to grenzen::Firmen; the owner test stands
                // first so that the array is not touched for the others.
                if (o <= grenzen::Firmen && s.ReiseSpeed[o][slot] != 0) {
                    m.push_back(e + "Slot über 100 mit Reisegeschwindigkeit " + std::to_string(s.ReiseSpeed[o][slot]));
                }
            }
            if (typ == einheitentyp::Frei) {
                continue;
            }
            if (s.Schaden[o][slot] < 0) {
                m.push_back(e + "Schaden " + std::to_string(s.Schaden[o][slot]));
            }
            if (s.Frachtraum[o][slot] < 0) {
                m.push_back(e + "Frachtraum " + std::to_string(s.Frachtraum[o][slot]));
            }
            long long ladung = 0;
            for (int g = 1; g <= grenzen::Waren; ++g) {
                const int fracht = s.Fracht[o][slot][g];
                if (fracht < 0) {
                    m.push_back(e + "Fracht von Ware " + std::to_string(g) + ": " + std::to_string(fracht));
                }
                ladung += fracht;
            }
            // The loads are judged by their sum: with a hold of 50, loads of 30 and 25 make 55 and
            // are reported, though each would fit alone.
            if (ladung > s.Frachtraum[o][slot]) {
                m.push_back(e + "Ladung " + std::to_string(ladung) + " über dem Frachtraum " +
                            std::to_string(s.Frachtraum[o][slot]));
            }
            // The shot count may run past the magazine within a battle (the next combat round sets it
            // back); it never goes negative or wraps.
            for (int k = 1; k <= grenzen::Ausstattung; ++k) {
                const int munition = s.Munition[o][slot][k];
                const int abgefeuert = s.Abgefeuert[o][slot][k];
                if (munition < 0 || abgefeuert < 0 || nahAmRand16(munition) || nahAmRand16(abgefeuert)) {
                    m.push_back(e + "Munition " + std::to_string(munition) + ", abgefeuert " + std::to_string(abgefeuert) +
                                " in Ausstattungsslot " + std::to_string(k));
                }
            }
            const double erfahrung = s.PilotErfahrung[o][slot].zahl();
            if (!std::isfinite(erfahrung) || erfahrung < 0) {
                m.push_back(e + "PilotErfahrung " + std::to_string(erfahrung));
            }
        }
    }
}

// A cell that stands for a unit: a slot number of the moving slots on a picture that is neither an
// asteroid nor an installation.
bool zeigtEinheit(const Kampffeld& k, int zelle)
{
    // The slot number alone does not settle it: an asteroid or installation cell may carry a
    // number too, so the picture has to be looked at as well.
    const int slot = k.SlotSchiff[zelle];
    const int b = k.Image1[zelle].Bild;
    return slot >= 1 && slot <= grenzen::BewegteSlots && b != bild::Asteroid && !bild::istGebaeude(b);
}

// Checks both directions: a cell that shows a unit must match one present at the site, and a unit
// present must have a cell. The loop over the cells fills zellen, which the second direction
// needs, so it has to come first.
void feldPruefen(const Spielstand& s, const Kampffeld& k, Meldungen& m)
{
    // KampfSpieler is the index into Ansicht below, so a value out of range ends the check after
    // its message.
    if (k.KampfSpieler < 0 || k.KampfSpieler > grenzen::Parteien) {
        m.push_back("KampfSpieler " + std::to_string(k.KampfSpieler));
        return;
    }
    const std::string& ort = s.Ansicht[k.KampfSpieler];
    if (ort.empty()) {
        return;
    }
    const int planet = planetNummer(ort);
    std::map<std::pair<int, int>, int> zellen;
    int belegteZellen = 0;
    for (int c = 1; c <= feld::Zellen; ++c) {
        belegteZellen += k.belegt(c) ? 1 : 0;
        const int o = k.FeldBesitzer[c];
        const int slot = k.SlotSchiff[c];
        const std::string z = "Zelle " + std::to_string(c) + ": ";
        // The owner indexes the unit arrays and Abgezogen further down, so a cell with an
        // impossible owner is left here.
        if (o > grenzen::Parteien) {
            m.push_back(z + "Besitzer " + std::to_string(o));
            continue;
        }
        if (bild::istGebaeude(k.Image1[c].Bild)) {
            // An installation: slot 101..106 for building slot 1..6 of a company on this planet.
            const int g = slot - grenzen::BewegteSlots;
            // Slot 103 gives g 3. The tests for planet, company and g come before Gebaeude is
            // read, because each of them is an index there; planet 0 means that the site is no
            // planet, where no installation can stand.
            if (planet == 0 || o < partei::ErsteFirma || o > partei::LetzteFirma || g < 1 || g > grenzen::GebaeudeSlots ||
                s.Gebaeude[o][planet][g] == gebaeudetyp::Leer) {
                m.push_back(z + "zeigt eine Anlage, die es nicht gibt (Besitzer " + std::to_string(o) + ", Slot " +
                            std::to_string(slot) + ")");
            }
            continue;
        }
        if (!zeigtEinheit(k, c)) {
            continue;
        }
        // Catches a cell left behind by a unit that is gone: its slot is then free or has another
        // place.
        if (s.SchiffTyp[o][slot] == einheitentyp::Frei || s.SchiffOrt[o][slot] != ort) {
            m.push_back(z + "zeigt " + einheit(o, slot) + ", die nicht mehr in " + ort + " steht (Typ " +
                        std::to_string(s.SchiffTyp[o][slot]) + ", Ort " + zitat(s.SchiffOrt[o][slot]) + ")");
        }
        // A side that has left keeps its units at the site, so the test above does not find them;
        // the flag does.
        if (k.Abgezogen[o]) {
            m.push_back(z + "zeigt " + einheit(o, slot) + ", deren Seite den Kampf verlassen hat");
        }
        // emplace keeps the first entry. If unit 2/5 stands in cells 17 and 40, cell 40 finds the
        // entry for 17 and both appear in the message.
        const auto [eintrag, neu] = zellen.emplace(std::make_pair(o, slot), c);
        if (!neu) {
            m.push_back(einheit(o, slot) + " steht in Zelle " + std::to_string(eintrag->second) + " und in Zelle " +
                        std::to_string(c));
        }
    }

    // Every unit at the site has a cell of its own, as long as the field had room for everyone, except
    // the units of a side that has left the battle, which stay at the site off the field.
    int anwesend = 0;
    // Units of sides that have left are counted too, although they take up no cell, so the field
    // is rather taken for fuller than it is.
    for (int o = 0; o <= grenzen::Parteien; ++o) {
        for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
            anwesend += s.SchiffTyp[o][slot] != einheitentyp::Frei && s.SchiffOrt[o][slot] == ort ? 1 : 0;
        }
    }
    constexpr int kPlatzReserve = 40;
    // Forty cells are kept in reserve. Only when the units plus this reserve are fewer than the
    // cells must everyone have a place; on a fuller field a missing unit is not reported.
    if (anwesend + kPlatzReserve < feld::Zellen) {
        for (int o = 0; o <= grenzen::Parteien; ++o) {
            for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
                if (s.SchiffTyp[o][slot] != einheitentyp::Frei && s.SchiffOrt[o][slot] == ort && !k.Abgezogen[o] &&
                    !zellen.contains({o, slot})) {
                    m.push_back(einheit(o, slot) + " steht in " + ort + ", aber in keiner Zelle des Kampffelds");
                }
            }
        }
    }

    // Only units in slots 1..100 move and fire in battle.
    for (int o = 0; o <= grenzen::Parteien; ++o) {
        for (int slot = grenzen::BewegteSlots + 1; slot <= Kampffeld::Slots; ++slot) {
            if (k.SchritteGenutzt[o][slot] != 0 || k.HatGefeuert[o][slot]) {
                m.push_back(einheit(o, slot) + ": Slot über 100 hat im Kampf gezogen oder gefeuert");
            }
        }
    }
}

// ---- The saved-game comparison ----

class Vergleich {
public:
    explicit Vergleich(Meldungen& m) : m_(m) {}

    template <typename T>
    void feld(const std::string& name, const T& gespeichert, const T& geladen)
    {
        // Only == is required of T. A NaN is unequal to itself, so it is reported even when both
        // sides hold one.
        if (!(gespeichert == geladen)) {
            std::ostringstream text;
            text << name << ": gespeichert " << darstellen(gespeichert) << ", geladen " << darstellen(geladen);
            m_.push_back(text.str());
        }
    }

    void variante(const std::string& name, const Variante& gespeichert, const Variante& geladen)
    {
        // Emptiness is compared by itself, because an empty value and a stored 0 can give the same
        // zahl().
        if (gespeichert.leer() != geladen.leer() || gespeichert.zahl() != geladen.zahl()) {
            m_.push_back(name + ": gespeichert " + darstellen(gespeichert) + ", geladen " + darstellen(geladen));
        }
    }

private:
    static std::string darstellen(const std::string& t) { return zitat(t); }
    static std::string darstellen(bool b) { return b ? "wahr" : "falsch"; }
    static std::string darstellen(float f)
    {
        std::ostringstream text;
        // Nine significant digits tell any two different floats apart, so a reported difference
        // does not show the same number twice; a double needs 17.
        text.precision(9);
        text << f;
        return text.str();
    }
    static std::string darstellen(double d)
    {
        std::ostringstream text;
        text.precision(17);
        text << d;
        return text.str();
    }
    static std::string darstellen(const Variante& v) { return v.leer() ? "leer" : darstellen(static_cast<float>(v.zahl())); }
    // Takes the integer types of all widths, while the overloads above win for string, bool,
    // float, double and Variante. The cast settles on one std::to_string, whatever the width.
    template <typename T>
    static std::string darstellen(T zahl)
    {
        return std::to_string(static_cast<long long>(zahl));
    }

    Meldungen& m_;
};

// Builds a field name the way the code writes it: Lager with 2, 3 and 1 gives Lager[2][3][1].
std::string index(const char* name, std::initializer_list<int> i)
{
    std::string text = name;
    for (int n : i) {
        text += '[';
        text += std::to_string(n);
        text += ']';
    }
    return text;
}

} // namespace

// A null feld means that no battle is on: the field check is dropped and AktuellerSpieler has to
// be a human company.
std::vector<std::string> pruefen(const Spielstand& s, const Kampffeld* feld)
{
    Meldungen m;
    einstellungenPruefen(s, feld != nullptr, m);
    firmenPruefen(s, m);
    preisePruefen(s, m);
    einheitenPruefen(s, m);
    if (feld != nullptr) {
        feldPruefen(s, *feld, m);
    }
    return m;
}

// Here a is the saved state and b the loaded one; the loop limit for the companies and the test
// for free slots come from a. A field without a line here can differ unnoticed, so a new field of
// the saved game needs one.
std::vector<std::string> gespeicherteFelderVergleichen(const Spielstand& a, const Spielstand& b)
{
    Meldungen m;
    Vergleich v(m);
    v.feld("Spieleranzahl", a.Spieleranzahl, b.Spieleranzahl);
    v.feld("AktuellerSpieler", a.AktuellerSpieler, b.AktuellerSpieler);
    v.feld("Runde", a.Runde, b.Runde);
    v.feld("AutoLandkauf", a.AutoLandkauf, b.AutoLandkauf);
    v.feld("AutoRohstoffkauf", a.AutoRohstoffkauf, b.AutoRohstoffkauf);
    v.feld("Gegnerlevel", a.Gegnerlevel, b.Gegnerlevel);
    for (int j = 0; j <= grenzen::Firmen; ++j) {
        v.feld(index("Ruf", {j}), a.Ruf[j], b.Ruf[j]);
    }

    // These fields are compared for human companies only. The second limit holds the loop within
    // the companies if Spieleranzahl is too large.
    for (int i = 1; i <= a.Spieleranzahl && i <= grenzen::Firmen; ++i) {
        v.feld(index("Aktienwert", {i}), a.Aktienwert[i], b.Aktienwert[i]);
        v.feld(index("AkademiePunkte", {i}), a.AkademiePunkte[i], b.AkademiePunkte[i]);
        v.feld(index("AkademieOption", {i}), a.AkademieOption[i], b.AkademieOption[i]);
        v.feld(index("LaborOption", {i}), a.LaborOption[i], b.LaborOption[i]);
        v.feld(index("Forschungspunkte", {i}), a.Forschungspunkte[i], b.Forschungspunkte[i]);
        v.feld(index("AnzahlSchiffe", {i}), a.AnzahlSchiffe[i], b.AnzahlSchiffe[i]);
        v.variante(index("Spezialgebiet", {i}), a.Spezialgebiet[i], b.Spezialgebiet[i]);
        v.feld(index("Ansicht", {i}), a.Ansicht[i], b.Ansicht[i]);
        v.feld(index("VorigeAnsicht", {i}), a.VorigeAnsicht[i], b.VorigeAnsicht[i]);
        v.feld(index("Geldmittel", {i}), a.Geldmittel[i], b.Geldmittel[i]);
        for (int j = 1; j <= grenzen::Firmen; ++j) {
            v.feld(index("Anteile", {i, j}), a.Anteile[i][j], b.Anteile[i][j]);
        }
        for (int j = 1; j <= grenzen::Slots; ++j) {
            v.feld(index("Erforscht", {i, j}), a.Erforscht[i][j], b.Erforscht[i][j]);
            // Destination and travel values are compared for free slots as well, unlike the unit
            // fields in the loop over all sides below.
            v.feld(index("SchiffZiel", {i, j}), a.SchiffZiel[i][j], b.SchiffZiel[i][j]);
            v.feld(index("ReiseSpeed", {i, j}), a.ReiseSpeed[i][j], b.ReiseSpeed[i][j]);
            v.feld(index("SchiffReise", {i, j}), a.SchiffReise[i][j], b.SchiffReise[i][j]);
        }
        for (int p = 1; p <= grenzen::Planeten; ++p) {
            v.feld(index("Besucht", {i, p}), a.Besucht[i][p], b.Besucht[i][p]);
            v.feld(index("Landbesitz", {i, p}), a.Landbesitz[i][p], b.Landbesitz[i][p]);
            for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
                v.feld(index("PilotPool", {i, p, k}), a.PilotPool[i][p][k], b.PilotPool[i][p][k]);
                v.feld(index("PoolErfahrung", {i, p, k}), a.PoolErfahrung[i][p][k], b.PoolErfahrung[i][p][k]);
            }
            for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
                // For Lager k is the number of a good, for the others a building or production
                // place; one loop serves because goods and building slots both run from 1 to 6.
                v.feld(index("Lager", {i, p, k}), a.Lager[i][p][k], b.Lager[i][p][k]);
                v.feld(index("Gebaeude", {i, p, k}), a.Gebaeude[i][p][k], b.Gebaeude[i][p][k]);
                v.feld(index("Bauzeit", {i, p, k}), a.Bauzeit[i][p][k], b.Bauzeit[i][p][k]);
                v.variante(index("Produktion", {i, p, k}), a.Produktion[i][p][k], b.Produktion[i][p][k]);
            }
        }
        for (int d = 1; d <= grenzen::Designs; ++d) {
            v.feld(index("DesignName", {i, d}), a.DesignName[i][d], b.DesignName[i][d]);
            v.feld(index("DesignRumpf", {i, d}), a.DesignRumpf[i][d], b.DesignRumpf[i][d]);
            v.feld(index("DesignStahl", {i, d}), a.DesignStahl[i][d], b.DesignStahl[i][d]);
            v.feld(index("DesignTritan", {i, d}), a.DesignTritan[i][d], b.DesignTritan[i][d]);
            v.feld(index("DesignReise", {i, d}), a.DesignReise[i][d], b.DesignReise[i][d]);
            v.feld(index("DesignGefecht", {i, d}), a.DesignGefecht[i][d], b.DesignGefecht[i][d]);
            v.feld(index("DesignFracht", {i, d}), a.DesignFracht[i][d], b.DesignFracht[i][d]);
            for (int k = 1; k <= grenzen::Ausstattung; ++k) {
                v.feld(index("DesignAusstattung", {i, d, k}), a.DesignAusstattung[i][d][k], b.DesignAusstattung[i][d][k]);
            }
        }
    }

    for (int e = 1; e <= grenzen::Parteien; ++e) {
        v.feld(index("FirmenName", {e}), a.FirmenName[e], b.FirmenName[e]);
        for (int j = 1; j <= grenzen::Slots; ++j) {
            v.feld(index("SchiffTyp", {e, j}), a.SchiffTyp[e][j], b.SchiffTyp[e][j]);
            // A free slot is compared by its type alone. If b has a unit there, the line above has
            // already reported it, and what a freed slot still holds does not count.
            if (a.SchiffTyp[e][j] == einheitentyp::Frei) {
                continue;
            }
            v.feld(index("SchiffPilot", {e, j}), a.SchiffPilot[e][j], b.SchiffPilot[e][j]);
            // An experience that was never set is saved as nothing and read as 0.
            v.feld(index("PilotErfahrung", {e, j}), a.PilotErfahrung[e][j].zahl(), b.PilotErfahrung[e][j].zahl());
            v.feld(index("SchiffName", {e, j}), a.SchiffName[e][j], b.SchiffName[e][j]);
            v.feld(index("SchiffOrt", {e, j}), a.SchiffOrt[e][j], b.SchiffOrt[e][j]);
            v.feld(index("SchiffGefecht", {e, j}), a.SchiffGefecht[e][j], b.SchiffGefecht[e][j]);
            v.feld(index("Schaden", {e, j}), a.Schaden[e][j], b.Schaden[e][j]);
            v.feld(index("Frachtraum", {e, j}), a.Frachtraum[e][j], b.Frachtraum[e][j]);
            for (int k = 1; k <= grenzen::Ausstattung; ++k) {
                v.feld(index("SchiffAusstattung", {e, j, k}), a.SchiffAusstattung[e][j][k], b.SchiffAusstattung[e][j][k]);
                v.feld(index("Munition", {e, j, k}), a.Munition[e][j][k], b.Munition[e][j][k]);
                v.feld(index("Abgefeuert", {e, j, k}), a.Abgefeuert[e][j][k], b.Abgefeuert[e][j][k]);
            }
            for (int k = 1; k <= grenzen::Waren; ++k) {
                v.feld(index("Fracht", {e, j, k}), a.Fracht[e][j][k], b.Fracht[e][j][k]);
            }
        }
        for (int j = 1; j <= grenzen::Waren; ++j) {
            // Here e is a planet for Preis and a side for Feindschaft, and j a good for the one
            // and a side for the other; both tables are compared from index 1.
            v.feld(index("Preis", {e, j}), a.Preis[e][j], b.Preis[e][j]);
            v.feld(index("Feindschaft", {e, j}), a.Feindschaft[e][j], b.Feindschaft[e][j]);
        }
    }
    return m;
}

} // namespace invarianten
