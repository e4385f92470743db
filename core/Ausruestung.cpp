/*
 * Fills unit slots of the computer-run sides from fixed class tables. Three of the entry functions
 * roll once on the caller's generator, turn the roll into a table index and pass the chosen row to
 * KlasseEintragen, which does the writing; the alien passes its single class without a roll. Since
 * each rolling function draws exactly once, the number of units equipped decides how far the
 * generator advances. The slot must be chosen by the caller, because nothing here looks for a free
 * one.
 */
#include "core/Ausruestung.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Startmunition.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <string>

namespace {

// Short form for the tables below: M(4) is 1 << 4 = 16, and M(5) | M(6) is 32 + 64 = 96. Bit 0
// stays unused because equipment slots count from 1.
constexpr auto M = munitionsSlot;

// Military classes; the roll 1..9 picks rolls 1-2, 3-4, 5-6, 7-8 to the first four and 9 to the fifth.
constexpr std::array<Einheitenklasse, 5> Militaerklassen = {{
    {19, "J114 Kampfschiff", {"Ionenkanone", "Photonenkanone", "Phaser", "Leech-Rakete"}, M(4), 7},
    {21, "J95 Leichter Jäger", {"Laser", "Laser", "Urangeschütz", "Arrow-Werfer", "Zielcomputer"}, M(4), 10},
    {23, "F120 Schwerer Jäger",
     {"Mesonblaster", "Phaser", "Magnet-Impuls-Blaster", "Ionenkanone", "Stingray-Werfer"}, M(5), 5},
    {25, "F80 Torpedobomber",
     {"Urangeschütz", "Urangeschütz", "Magnet-Impuls-Blaster", "Plasma-Fusions-Waffe", "Triton-Torpedo",
      "Triton-Torpedo"},
     static_cast<std::uint16_t>(M(5) | M(6)), 4},
    {33, "Zerstörer", {"Laserturm", "Laserturm", "Laserturm", "Laserturm", "Antimateriewaffe"}, 0, 2},
}};

// Pirate classes, drawn like the military's; only the "Shuttle" carries cargo.
constexpr std::array<Einheitenklasse, 5> Piratenklassen = {{
    {27, "Kampfschiff", {"Ionenkanone", "Ionenkanone", "Urangeschütz", "Java-Werfer"}, M(4), 6},
    {29, "Leichter Jäger", {"Laser", "Magnet-Impuls-Blaster", "Urangeschütz", "Leech-Rakete"}, M(4), 8},
    {31, "Jagdbomber", {"Mesonblaster", "Photonenkanone", "Phaser", "Plasma-Fusions-Waffe", "Triton-Torpedo"},
     M(5), 4},
    {35, "Sturmjäger", {"Laser", "Phaser", "Tachyonkanone", "Neutrinogeschütz", "ELOGM"}, 0, 5},
    {44, "Shuttle", {"Mesonblaster", "Mesonblaster", "Plasma-Fusions-Waffe", "Laserturm"}, 0, 3, 200},
}};

// Computer-company classes, one per roll 1..7, on the hulls of the players' designs; every one writes
// its cargo capacity, 0 for the warships.
constexpr std::array<Einheitenklasse, 7> Firmenklassen = {{
    {1, "Abfangjäger", {"Photonenkanone", "Laser", "Arrow-Werfer"}, M(3), 8, 0},
    {3, "Allzweckjäger", {"Mesonblaster", "Laser", "Urangeschütz", "Java-Rakete", "Teilchenstabilisator"},
     M(4), 5, 0},
    {7, "Bomber",
     {"Ionenkanone", "Plasma-Fusions-Waffe", "Mesonblaster", "Magnet-Impuls-Blaster", "Triton-Torpedo",
      "Triton-Torpedo"},
     static_cast<std::uint16_t>(M(5) | M(6)), 3, 0},
    {5, "Schwerer Jäger", {"Ionenkanone", "Neutrinogeschütz", "Tachyonkanone", "Stingray-Werfer", "ELOGM"},
     M(4), 5, 0},
    {9, "Mittelschw. Frachter", {}, 0, 3, 100},
    {11, "Schwerer Frachter", {}, 0, 2, 600},
    {13, "Schw. Jagdtransporter",
     {"Ionenkanone", "Mesonblaster", "Neutrinogeschütz", "Laserturm", "Laserturm", "Zielführsystem"}, 0, 4,
     450},
}};

// The alien's natural weapons are beams: no ammunition, no cargo.
constexpr Einheitenklasse Tyrelianer = {46, "Tyrelianer", {"Säurespeichel", "Klauen", "Klauen", "Maul"}, 0, 3};

// Nine faces on five classes give the first four two faces each and the last one only one, so the
// fifth row of a table is the rarest.
constexpr int KlassenwurfMilitaer = 9;  // also the pirates'
// Has to match the number of rows in Firmenklassen, as each face stands for one row.
constexpr int KlassenwurfFirma = 7;

// Rolls 1-2, 3-4, 5-6, 7-8 and 9 to the classes 0..4.
int klasseAusNeunerWurf(int wurf) { return zahlen::begrenzt((wurf - 1) / 2, 0, 4); }

} // namespace

// Overwrites a slot that may have held another unit before. Ammunition and cargo capacity are
// written only on the class's say, so a slot being reused keeps its earlier values there unless
// the row covers them.
void KlasseEintragen(Spielstand& s, int besitzer, int slot, const Einheitenklasse& klasse)
{
    s.SchiffTyp[besitzer][slot] = klasse.typ;
    s.SchiffName[besitzer][slot] = std::string(klasse.name);
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        // Table entries count from 0 and equipment slots from 1, hence k - 1. Past the sixth slot
        // the table has no entry, and the empty item wipes whatever a former unit carried there.
        const std::string_view item = k <= Einheitenklasse::Ausstattungsplaetze ? klasse.ausstattung[k - 1]
                                                                                : std::string_view{};
        s.SchiffAusstattung[besitzer][slot][k] = std::string(item);
        // For the "J114 Kampfschiff" only bit 4 is set, so slot 4 gets the start ammunition of its
        // "Leech-Rakete" and the counts of the other nine slots stay as they were.
        if (klasse.munitionsSlots & munitionsSlot(k)) {
            s.Munition[besitzer][slot][k] = Startmunition(item);
        }
    }
    s.SchiffGefecht[besitzer][slot] = klasse.gefecht;
    // KeinFrachtraum is -1, so a capacity of 0 is still written: a company warship clears the 600
    // a heavy freighter left in the slot, while a class without an entry leaves it.
    if (klasse.frachtraum != Einheitenklasse::KeinFrachtraum) {
        s.Frachtraum[besitzer][slot] = klasse.frachtraum;
    }
}

void MilitaerAusruesten(Spielstand& s, Random& random, int slot)
{
    // A roll of 6 gives (6 - 1) / 2 = 2, the "F120 Schwerer Jäger"; a 9 gives 4, the "Zerstörer".
    const int wurf = random.wuerfel(KlassenwurfMilitaer);
    KlasseEintragen(s, partei::Militaer, slot, Militaerklassen[klasseAusNeunerWurf(wurf)]);
}

void PiratenAusruesten(Spielstand& s, Random& random, int slot)
{
    // Only a 9 reaches index 4, the "Shuttle" with its capacity of 200.
    const int wurf = random.wuerfel(KlassenwurfMilitaer);
    KlasseEintragen(s, partei::Piraten, slot, Piratenklassen[klasseAusNeunerWurf(wurf)]);
}

void FirmenschiffAusruesten(Spielstand& s, Random& random, int firma, int slot)
{
    // A roll of 4 becomes index 3, the "Schwerer Jäger"; the limits keep the index inside the
    // table's seven rows.
    const int wurf = random.wuerfel(KlassenwurfFirma);
    KlasseEintragen(s, firma, slot, Firmenklassen[zahlen::begrenzt(wurf - 1, 0, KlassenwurfFirma - 1)]);
}

void TyrelianerErzeugen(Spielstand& s, int slot) { KlasseEintragen(s, partei::Alien, slot, Tyrelianer); }

namespace einheitenklassen {
// The three accessors hand out references to the constant tables themselves, which stay valid for
// the whole run.
const std::array<Einheitenklasse, 5>& militaer() { return Militaerklassen; }
const std::array<Einheitenklasse, 5>& piraten() { return Piratenklassen; }
const std::array<Einheitenklasse, 7>& firmenschiffe() { return Firmenklassen; }
} // namespace einheitenklassen
