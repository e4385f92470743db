/*
 * Works out the figures of a battle from the game state and the battle field, without drawing
 * anything: hit points, who is still fighting, pilot bonuses, weapon values and movement range.
 * Only reichweiteMarkieren writes, into the search arrays and cell frames of the Kampffeld it is
 * given. For a move, bewegungsfaktor feeds bewegungsbudget, whose result is the budget to pass to
 * reichweiteMarkieren. For a shot, waffenwerte, pilotTreffer and pilotAusweichen each supply one
 * part, and the caller puts them together.
 */
#include "battle/Kampfregeln.h"

#include "battle/Kampffeld.h"
#include "core/Einheitenslot.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace kampfregeln {

namespace {

struct TypWert {
    int typ;
    int struktur;
};

// Hit points by unit type code (the aliens' ship is worked out from the opponent level).
constexpr std::array<TypWert, 22> kStrukturTabelle = {{
    {1, 14}, {3, 19}, {5, 25}, {7, 30}, {9, 28}, {11, 40}, {13, 37}, {15, 24}, {17, 20},
    {19, 18}, {21, 13}, {23, 25}, {25, 30}, {27, 15}, {29, 10}, {31, 20}, {33, 95}, {35, 22},
    {37, 250}, {41, 250}, {44, 35}, {46, 0},
}};
constexpr int kAlienStrukturJeStufe = 25;
constexpr int kHoechsteStruktur = std::numeric_limits<std::int16_t>::max();

// Hit points of the installations by building type 1..6.
constexpr std::array<int, 7> kGebaeudeStruktur = {0, 100, 90, 180, 75, 60, 65};

struct Katalogeintrag {
    std::string_view name;
    Waffenwerte werte;
};

// The player's weapons in battle: class, damage per hit, range in cells, hit chance in percent.
// Torpedoes fire as missiles here.
constexpr std::array<Katalogeintrag, 28> kWaffenkatalog = {{
    {"Laser", {1, 2, 2, 89}},
    {"Laserturm", {1, 2, 2, 89}},
    {"Urangeschütz", {1, 2, 4, 70}},
    {"Ionenkanone", {1, 3, 3, 80}},
    {"Magnet-Impuls-Blaster", {1, 1, 5, 74}},
    {"Mesonblaster", {1, 3, 4, 82}},
    {"Photonenkanone", {1, 4, 2, 83}},
    {"Neutrinogeschütz", {1, 6, 1, 72}},
    {"Phaser", {1, 5, 3, 75}},
    {"Plasma-Fusions-Waffe", {1, 5, 3, 68}},
    {"Tachyonkanone", {1, 8, 3, 76}},
    {"Antimateriewaffe", {1, 12, 2, 65}},
    {"Arrow-Rakete", {2, 8, 3, 80}},
    {"Arrow-Werfer", {2, 8, 3, 80}},
    {"Java-Rakete", {2, 12, 3, 70}},
    {"Java-Werfer", {2, 12, 3, 70}},
    {"Leech-Rakete", {2, 11, 5, 77}},
    {"Leech-Werfer", {2, 11, 5, 77}},
    {"Stingray-Rakete", {2, 18, 4, 75}},
    {"Stingray-Werfer", {2, 18, 4, 75}},
    {"Triton-Torpedo", {2, 36, 4, 68}},
    {"Dragon-Torpedo", {2, 50, 5, 72}},
    {"250 kg Bombe", {4, 25, 1, 85}},
    {"250 kg Schacht", {4, 25, 1, 85}},
    {"500 kg Bombe", {4, 50, 1, 85}},
    {"500 kg Schacht", {4, 50, 1, 85}},
    {"1500 kg Bombe", {4, 150, 1, 85}},
    {"1500 kg Schacht", {4, 150, 1, 85}},
}};

// These are the class 1 names of kWaffenkatalog, and kRaketen holds its class 2 names; bombs are
// in neither list. A new beam or missile has to be entered in both places, spelled the same, or
// the preselection and the fire disagree about it.
constexpr std::array<std::string_view, 12> kStrahlwaffen = {
    "Laser", "Laserturm", "Ionenkanone", "Mesonblaster", "Photonenkanone", "Plasma-Fusions-Waffe",
    "Urangeschütz", "Magnet-Impuls-Blaster", "Phaser", "Neutrinogeschütz", "Tachyonkanone", "Antimateriewaffe"};

constexpr std::array<std::string_view, 10> kRaketen = {
    "Arrow-Rakete", "Arrow-Werfer", "Java-Rakete", "Java-Werfer", "Leech-Rakete", "Leech-Werfer",
    "Stingray-Rakete", "Stingray-Werfer", "Triton-Torpedo", "Dragon-Torpedo"};

constexpr int kFreiKosten = 1;
constexpr int kBelegtKosten = 99;

} // namespace

int grundStruktur(int typ, int gegnerlevel)
{
    // The aliens' ship is caught before the table is searched: at opponent level 3 it has (3 + 1)
    // * 25 = 100 hit points.
    if (typ == einheitentyp::AlienSchiff) {
        return (gegnerlevel + 1) * kAlienStrukturJeStufe;
    }
    for (const TypWert& t : kStrukturTabelle) {
        if (t.typ == typ) {
            return t.struktur;
        }
    }
    return 0;
}

int gebaeudeStruktur(int gebaeudetyp)
{
    // Entry 0 of the table is a filler so that types 1..6 index it directly; 0, negative numbers
    // and 7 or more give 0.
    if (gebaeudetyp < 1 || gebaeudetyp >= static_cast<int>(kGebaeudeStruktur.size())) {
        return 0;
    }
    return kGebaeudeStruktur[gebaeudetyp];
}

int struktur(const Spielstand& s, int besitzer, int slot)
{
    int wert = grundStruktur(s.SchiffTyp[besitzer][slot], s.Gegnerlevel);
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::string& item = s.SchiffAusstattung[besitzer][slot][k];
        if (item == "Tritanpanzerung") {
            // Each item works on the result of the one before and is rounded at once, so the slot
            // order can matter: 24 points with Tritan then Duranium go 31, 46, but with Duranium
            // then Tritan 36, 47.
            wert = static_cast<int>(zahlen::Int(wert * 1.33));
        } else if (item == "Duraniumpanzerung") {
            wert = static_cast<int>(zahlen::Int(wert * 1.5));
        } else if (item == "Teflonpanzerung") {
            // The cap is applied after each item rather than once at the end, so this product
            // stays small as well: at most 32767 * 2 = 65534 before it is cut back.
            wert = wert * 2;
        }
        // Hit points are kept in 16 bits: a hull full of armour stops at the most they hold.
        wert = std::min(wert, kHoechsteStruktur);
    }
    return wert;
}

bool imKampf(const Spielstand& s, const Kampffeld& k, int seite, const std::string& ort)
{
    // The range test has to come first, since seite indexes Abgezogen; a number outside
    // 0..Parteien is simply not in the fight.
    return seite >= 0 && seite <= Kampffeld::Parteien && !k.Abgezogen[seite] && hatEinheitAn(s, seite, ort);
}

bool menschenImKampf(const Spielstand& s, const Kampffeld& k, const std::string& ort)
{
    // The loop ends at Spieleranzahl, so the computer's companies with higher numbers do not keep
    // the battle going.
    for (int firma = partei::ErsteFirma; firma <= s.Spieleranzahl; ++firma) {
        if (imKampf(s, k, firma, ort)) {
            return true;
        }
    }
    return false;
}

double bewegungsfaktor(const std::string& pilot, const std::string& firmenname)
{
    double faktor = 1;
    if (const pilotenrang::Rangwerte* r = pilotenrang::rang(pilot)) {
        faktor = r->bewegungsFaktor;
    }
    // The head's factor replaces that of a rank, whereas pilotTreffer multiplies by both and
    // pilotAusweichen adds both.
    if (!firmenname.empty() && pilot == firmenname) {
        faktor = pilotenrang::ChefBewegungsFaktor;
    }
    return faktor;
}

double pilotTreffer(double chance, const std::string& pilot, const std::string& firmenname)
{
    if (const pilotenrang::Rangwerte* r = pilotenrang::rang(pilot)) {
        // The result may pass 100: a chance of 89 with factor 1.2 gives 106.8, kept as 106.
        // Nothing is capped here; Spielerkampf::trefferchance limits the final figure.
        chance = static_cast<double>(zahlen::Int(chance * r->trefferFaktor));
    }
    if (chefAnBord(pilot, firmenname)) {
        chance = static_cast<double>(zahlen::Int(chance * pilotenrang::ChefTrefferFaktor));
    }
    return chance;
}

int pilotAusweichen(const std::string& pilot, const std::string& firmenname)
{
    int abzug = 0;
    if (const pilotenrang::Rangwerte* r = pilotenrang::rang(pilot)) {
        abzug += r->ausweichAbzug;
    }
    if (chefAnBord(pilot, firmenname)) {
        abzug += pilotenrang::ChefAusweichAbzug;
    }
    return abzug;
}

int bewegungsbudget(const Spielstand& s, const Kampffeld& k, int besitzer, int slot)
{
    // The factor is applied to the full speed and rounded before the used points come off. With
    // factor 1, speed 5 and 2 points used, 3 are left. A result of 0 or less is fine for
    // reichweiteMarkieren, which then marks nothing.
    const double f = bewegungsfaktor(s.SchiffPilot[besitzer][slot], s.FirmenName[besitzer]);
    return static_cast<int>(zahlen::Int(f * s.SchiffGefecht[besitzer][slot])) - k.SchritteGenutzt[besitzer][slot];
}

void reichweiteMarkieren(Kampffeld& k, int start, int budget)
{
    // A cheapest-path search over the field: entering a free cell costs 1, an occupied one 99.
    // The start keeps the cost -1, so a free cell n steps away costs n - 1 and is reached while
    // that is below the budget. A cell whose cost improves goes back on the stack.
    for (int c = 0; c <= Kampffeld::Suchplaetze; ++c) {
        k.Suchstapel[c] = 0;
        k.Besuchtliste[c] = 0;
        k.Wegkosten[c] = -1;
        // The search arrays may be longer than the field, so belegt is asked only for cells that
        // exist; the places beyond count as free.
        const bool belegt = c <= feld::ZellenMitReserve && k.belegt(c);
        k.Feldkosten[c] = static_cast<std::int16_t>(belegt ? kBelegtKosten : kFreiKosten);
    }
    // All frames go before the start is checked, so a start outside the field still wipes the old
    // marks.
    for (int c = 0; c <= feld::ZellenMitReserve; ++c) {
        k.Image1[c].BorderStyle = 0;
    }
    if (!feld::imFeld(start)) {
        return;
    }
    // The search keeps its own visited flags so that it never loses a cell to a full list.
    std::array<bool, feld::Zellen + 1> besucht{};
    // Keeps a cell from standing on the stack twice; if its cost falls while it waits, only the
    // cost is changed and the later pop uses the better value.
    std::array<bool, feld::Zellen + 1> aufStapel{};
    k.AnzahlOffen = 1;
    k.Suchstapel[1] = static_cast<std::int16_t>(start);
    aufStapel[start] = true;
    k.AnzahlBesucht = 0;
    k.NeueKosten = 0;
    while (k.AnzahlOffen >= 1) {
        const int c = k.Suchstapel[k.AnzahlOffen];
        k.Suchstapel[k.AnzahlOffen] = 0;
        --k.AnzahlOffen;
        aufStapel[c] = false;
        besucht[c] = true;
        if (k.AnzahlBesucht < Kampffeld::Suchplaetze) {
            ++k.AnzahlBesucht;
            k.Besuchtliste[k.AnzahlBesucht] = static_cast<std::int16_t>(c);
        }
        // A cell at or above the budget is not expanded. With budget 3, cells 1, 2 and 3 steps
        // away cost 0, 1 and 2 and count as reached; the fourth costs 3 and ends the path. An
        // occupied cell beside the start costs -1 + 99 = 98, so budgets up to 98 never lead
        // through it.
        if (k.Wegkosten[c] >= budget) {
            continue;
        }
        const int spalte = feld::spalte(c);
        const int zeile = feld::zeile(c);
        // Cells count from 1, so 0 can stand for "no neighbour". The column tests stop a path from
        // wrapping: cell 20 ends the first row and cell 21 begins the second.
        std::array<int, 4> nachbarn = {
            spalte < feld::Spalten ? c + 1 : 0,
            zeile < feld::Zeilen - 1 ? c + feld::Spalten : 0,
            spalte > 1 ? c - 1 : 0,
            zeile > 0 ? c - feld::Spalten : 0,
        };
        for (int d : nachbarn) {
            if (d == 0) {
                continue;
            }
            k.NeueKosten = static_cast<std::int16_t>(k.Wegkosten[c] + k.Feldkosten[d]);
            // A cost of -1 means not reached yet. The start carries it too, so a neighbour may
            // give it a new cost and put it back; as an occupied cell it then costs 99 and is not
            // expanded again for budgets up to 99.
            if (k.Wegkosten[d] == -1 || k.NeueKosten < k.Wegkosten[d]) {
                k.Wegkosten[d] = k.NeueKosten;
                if (!aufStapel[d]) {
                    ++k.AnzahlOffen;
                    k.Suchstapel[k.AnzahlOffen] = static_cast<std::int16_t>(d);
                    aufStapel[d] = true;
                }
            }
        }
    }
    for (int c = 1; c <= feld::Zellen; ++c) {
        // A cell in the last column may be crossed on the way to others, though it gets no mark
        // itself.
        const bool erreicht = besucht[c] && !k.belegt(c) && k.Wegkosten[c] != -1 && k.Wegkosten[c] < budget &&
                              feld::spalte(c) < feld::Spalten;
        k.Image1[c].BorderStyle = erreicht ? 1 : 0;
    }
}

bool istStrahlwaffe(std::string_view name)
{
    return std::find(kStrahlwaffen.begin(), kStrahlwaffen.end(), name) != kStrahlwaffen.end();
}

bool istRakete(std::string_view name) { return std::find(kRaketen.begin(), kRaketen.end(), name) != kRaketen.end(); }

Waffenwerte waffenwerte(std::string_view name)
{
    for (const Katalogeintrag& e : kWaffenkatalog) {
        if (e.name == name) {
            return e.werte;
        }
    }
    // An unknown name gets the default values with class 0, which Spielerkampf::feuern skips;
    // equipment that is no weapon takes this way out.
    return {};
}

bool chefAnBord(const std::string& pilot, const std::string& firmenname)
{
    // Without the empty test, a unit with no pilot would count as flown by the head of a company
    // with no name.
    return !pilot.empty() && pilot == firmenname;
}

} // namespace kampfregeln
