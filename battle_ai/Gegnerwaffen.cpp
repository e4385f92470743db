/*
 * Supplies the battle values that computer units use to judge and fire their weapons. Both lookups
 * go through one table scan, so the survey and fire values of a weapon sit in one row under a
 * single name. The survey walks a unit's equipment slots once, and in that pass it builds the item
 * list, adds up the damage and tracks the smallest and greatest range. Nothing here changes the
 * game state or remembers anything between calls.
 */
#include "battle_ai/Gegnerwaffen.h"

#include "core/Spielstand.h"
#include "core/Typen.h"

namespace gegnerwaffen {

namespace {

// One row of both tables: the survey's values first, then the fire's.
struct Zeile {
    std::string_view name;
    Werte suche;
    Werte feuer;
};

// The arguments are four plain ints in the order class, damage, range, hit chance, so two swapped
// values would still compile.
constexpr Werte gleich(int klasse, int schaden, int reichweite, int treffer)
{
    return {klasse, schaden, reichweite, treffer};
}

constexpr int S = waffenklasse::Strahl;
constexpr int R = waffenklasse::Rakete;
constexpr int T = waffenklasse::Torpedo;
constexpr int B = waffenklasse::Bombe;

// The columns are independent, and a change to one does not reach the other: an Arrow-Rakete is
// judged with hit chance 80 but fires with 85, a Leech-Rakete is judged with damage 11 but fires
// with 13.
constexpr std::array<Zeile, 31> kTabelle = {{
    {"Laser", gleich(S, 2, 2, 89), gleich(S, 2, 2, 89)},
    {"Laserturm", gleich(S, 2, 2, 89), gleich(S, 2, 2, 89)},
    {"Urangeschütz", gleich(S, 2, 4, 70), gleich(S, 2, 4, 70)},
    {"Ionenkanone", gleich(S, 3, 3, 80), gleich(S, 3, 3, 80)},
    {"Magnet-Impuls-Blaster", gleich(S, 1, 5, 74), gleich(S, 1, 5, 74)},
    {"Mesonblaster", gleich(S, 3, 4, 82), gleich(S, 3, 4, 82)},
    {"Photonenkanone", gleich(S, 4, 2, 83), gleich(S, 4, 2, 83)},
    {"Neutrinogeschütz", gleich(S, 6, 1, 72), gleich(S, 6, 1, 72)},
    {"Phaser", gleich(S, 5, 3, 75), gleich(S, 5, 3, 75)},
    {"Plasma-Fusions-Waffe", gleich(S, 5, 3, 68), gleich(S, 5, 3, 68)},
    {"Tachyonkanone", gleich(S, 8, 3, 76), gleich(S, 7, 3, 76)},
    {"Antimateriewaffe", gleich(S, 12, 2, 65), gleich(S, 10, 2, 65)},
    {"Arrow-Rakete", gleich(R, 8, 3, 80), gleich(R, 8, 3, 85)},
    {"Arrow-Werfer", gleich(R, 8, 3, 80), gleich(R, 8, 3, 85)},
    {"Java-Rakete", gleich(R, 12, 3, 70), gleich(R, 12, 3, 80)},
    {"Java-Werfer", gleich(R, 12, 3, 70), gleich(R, 12, 3, 80)},
    {"Leech-Rakete", gleich(R, 11, 5, 77), gleich(R, 13, 5, 70)},
    {"Leech-Werfer", gleich(R, 11, 5, 77), gleich(R, 13, 5, 70)},
    {"Stingray-Rakete", gleich(R, 18, 4, 75), gleich(R, 18, 4, 75)},
    {"Stingray-Werfer", gleich(R, 18, 4, 75), gleich(R, 18, 4, 75)},
    {"Triton-Torpedo", gleich(T, 36, 4, 68), gleich(T, 36, 4, 68)},
    {"Dragon-Torpedo", gleich(T, 50, 5, 72), gleich(T, 50, 5, 72)},
    {"250 kg Bombe", gleich(B, 25, 1, 85), gleich(B, 25, 1, 85)},
    {"250 kg Schacht", gleich(B, 25, 1, 85), gleich(B, 25, 1, 85)},
    {"500 kg Bombe", gleich(B, 50, 1, 85), gleich(B, 50, 1, 85)},
    {"500 kg Schacht", gleich(B, 50, 1, 85), gleich(B, 50, 1, 85)},
    {"1500 kg Bombe", gleich(B, 150, 1, 85), gleich(B, 150, 1, 85)},
    {"1500 kg Schacht", gleich(B, 150, 1, 85), gleich(B, 150, 1, 85)},
    // The aliens' natural weapons.
    {"Säurespeichel", gleich(S, 10, 3, 80), gleich(S, 8, 5, 80)},
    {"Klauen", gleich(S, 15, 2, 90), gleich(S, 15, 2, 90)},
    {"Maul", gleich(S, 20, 1, 100), gleich(S, 20, 1, 100)},
}};

// The range a position without a table row counts with in the survey.
constexpr int kOhneReichweite = 100;

const Zeile* zeile(std::string_view name)
{
    // An array size above the number of rows written would leave rows with empty names, which this
    // test keeps from matching.
    if (name.empty()) {
        return nullptr;
    }
    for (const Zeile& z : kTabelle) {
        if (z.name == name) {
            return &z;
        }
    }
    return nullptr;
}

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole program run.
const Werte* suchwerte(std::string_view name)
{
    const Zeile* z = zeile(name);
    return z != nullptr ? &z->suche : nullptr;
}

Werte feuerwerte(std::string_view name)
{
    const Zeile* z = zeile(name);
    return z != nullptr ? z->feuer : Werte{};
}

Sichtung sichten(const Spielstand& s, int besitzer, int slot)
{
    Sichtung sicht;
    sicht.minReichweite = kOhneReichweite;
    // Declared outside the loop because it carries over from slot to slot. With a Laser in slot 1
    // as the only item, slot 1 adds 2 and each later slot adds 2 again, while the ranges end at 2
    // and 100.
    int schaden = 0;
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        const std::string& item = s.SchiffAusstattung[besitzer][slot][k];
        const int munition = s.Munition[besitzer][slot][k];
        if (!item.empty() && munition >= 0 && munition != 1) {
            sicht.liste[static_cast<std::size_t>(sicht.anzahl++)] = &item;
        }
        int reichweite = kOhneReichweite;
        // Position k of the list, which is slot k's item only while no earlier slot was left out.
        if (k <= sicht.anzahl) {
            // The bound on k also keeps eintrag away from the unfilled places of the list, whose
            // null pointers it would dereference.
            if (const Werte* w = suchwerte(sicht.eintrag(k - 1))) {
                schaden = w->schaden;
                reichweite = w->reichweite;
            }
        }
        sicht.schaden += schaden;
        if (reichweite < sicht.minReichweite) {
            sicht.minReichweite = reichweite;
        }
        if (reichweite > sicht.maxReichweite) {
            sicht.maxReichweite = reichweite;
        }
    }
    return sicht;
}

} // namespace gegnerwaffen
