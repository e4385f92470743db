#include "core/Flotten.h"

#include "core/Ausruestung.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// A group that is always there has no chance roll.
constexpr int Immer = 0;

struct Militaergruppe {
    int chance;  // 1 in chance, or Immer
    int von;
    int bis;
};

// What besides the roll decides whether a pirate group comes.
enum class Piratenbedingung {
    Keine,
    RundeUeber5,   // the roll hits and the round is above 5
    LevelUeber0,   // the roll hits and the opponent level is not the tutorial
    OderLevel0,    // the roll hits or the opponent level is the tutorial
};

struct Piratengruppe {
    int chance;           // 1 in (chance - level) when nachLevel, else 1 in chance
    bool nachLevel;
    Piratenbedingung bedingung;
    int von;
    int bis;
};

struct Ortsgruppen {
    Militaergruppe militaer;
    Piratengruppe piraten;
};

using B = Piratenbedingung;

// The military and pirate groups per route position 1..23; the pirates grow likelier with the level.
constexpr std::array<Ortsgruppen, 23> Gruppentabelle = {{
    {{3, 1, 5}, {10, true, B::Keine, 1, 10}},         // "1 - KRELL"
    {{6, 1, 5}, {8, true, B::Keine, 1, 7}},           // "nav a"
    {{6, 1, 5}, {8, true, B::Keine, 1, 7}},           // "nav b"
    {{6, 1, 5}, {8, true, B::Keine, 1, 7}},           // "nav c"
    {{3, 1, 5}, {12, true, B::RundeUeber5, 1, 8}},    // "2 - TARD"
    {{4, 1, 5}, {6, true, B::LevelUeber0, 1, 7}},     // "nav d"
    {{4, 1, 5}, {10, true, B::LevelUeber0, 5, 11}},   // "3 - CORRENA"
    {{5, 1, 5}, {8, true, B::OderLevel0, 3, 7}},      // "nav e"
    {{Immer, 7, 11}, {10, false, B::Keine, 10, 14}},  // "nav f"
    {{5, 1, 5}, {8, true, B::Keine, 1, 7}},           // "nav g"
    {{4, 1, 5}, {11, true, B::Keine, 5, 9}},          // "4 - ARKTURUS"
    {{5, 1, 5}, {7, true, B::Keine, 1, 7}},           // "nav h"
    {{5, 1, 5}, {8, true, B::Keine, 1, 7}},           // "nav i"
    {{5, 1, 5}, {7, true, B::Keine, 1, 7}},           // "nav j"
    {{5, 1, 5}, {8, true, B::Keine, 1, 7}},           // "nav k"
    {{Immer, 15, 19}, {12, false, B::Keine, 15, 24}}, // "5 - HEPHESTO"
    {{4, 1, 5}, {7, true, B::Keine, 1, 7}},           // "nav l"
    {{5, 1, 5}, {7, true, B::Keine, 1, 7}},           // "nav m"
    {{5, 1, 5}, {7, true, B::Keine, 3, 9}},           // "nav n"
    {{5, 1, 5}, {6, true, B::Keine, 2, 8}},           // "nav o"
    {{5, 1, 5}, {5, true, B::Keine, 1, 7}},           // "nav p"
    {{5, 1, 5}, {6, true, B::Keine, 2, 8}},           // "nav q"
    {{5, 1, 5}, {7, true, B::Keine, 8, 12}},          // "6 - RIMON"
}};

static_assert(Gruppentabelle.size() == kRoutenorte);

// The military's two fixed installations; their ammunition is never written, so the government
// seat's launchers keep 0, with which the opponents fire them without limit.
constexpr Einheitenklasse Station = {
    einheitentyp::Station, "Station",
    {"Laserturm", "Laserturm", "Laserturm", "Laserturm", "Laserturm", "Laserturm"}, 0, 0};
constexpr Einheitenklasse Regierungssitz = {
    einheitentyp::Regierungssitz, "Regierungssitz", {"Stingray-Werfer", "Stingray-Werfer", "Stingray-Werfer"}, 0, 0};
constexpr int StationsPosition = 9;         // "nav f"
constexpr int RegierungssitzPosition = 16;  // "5 - HEPHESTO"

// The military keeps its last two slots of the hundred for the installations.
constexpr int LetzterMilitaerGruppenSlot = grenzen::BewegteSlots - 2;

// A computer company places a group at a route position when a draw of 0..99 is below this.
constexpr int FirmenGruppeProzent = 10;
constexpr int FirmenGruppeVon = 1;
constexpr int FirmenGruppeBis = 9;
constexpr int Aliens = 2;
constexpr int Navigationspunkte = 17;

// A chance of 1 in n: a die of n that comes out 1.
bool trifft(Random& random, int n) { return random.wuerfel(n) == 1; }

// A count from von to bis.
int anzahl(Random& random, int von, int bis) { return random.wuerfel(bis - von + 1) + von - 1; }

// Places `zahl` new units of a side at a location, each outfitted before the next one is made; a side
// whose slots are full up to `letzterSlot` places no more.
template <typename Ausruesten>
void gruppeSetzen(Spielstand& s, int besitzer, int& zaehler, int letzterSlot, int zahl, const std::string& ort,
                  Ausruesten&& ausruesten)
{
    for (int n = 0; n < zahl && zaehler < letzterSlot; ++n) {
        ++zaehler;
        s.SchiffOrt[besitzer][zaehler] = ort;
        ausruesten(zaehler);
    }
}

// Slots after the last new unit of a side up to slot 100 lose their location.
void restLeeren(Spielstand& s, int besitzer, int letzterNeuer)
{
    for (int slot = letzterNeuer + 1; slot <= grenzen::BewegteSlots; ++slot) {
        s.SchiffOrt[besitzer][slot].clear();
    }
}

// Navigation point n of 1..17 ("nav a" .. "nav q"): the n-th route location that is no planet.
std::string navigationspunkt(int n)
{
    for (int position = 1; position <= kRoutenorte; ++position) {
        if (!istPlanet(Routenort[position]) && --n == 0) {
            return std::string(Routenort[position]);
        }
    }
    return {};
}

// The pirates' chance is always rolled first; the extra condition then decides with its result.
bool piratenKommen(Random& random, const Piratengruppe& g, int level, int runde)
{
    const bool wurf = trifft(random, g.nachLevel ? g.chance - level : g.chance);
    switch (g.bedingung) {
    case B::RundeUeber5:
        return wurf && runde > 5;
    case B::LevelUeber0:
        return wurf && level > gegnerlevel::Tutorial;
    case B::OderLevel0:
        return wurf || level == gegnerlevel::Tutorial;
    case B::Keine:
        break;
    }
    return wurf;
}

} // namespace

void FlottenErzeugen(Spielstand& s, Random& random)
{
    const int level = zahlen::begrenzt<int>(s.Gegnerlevel, gegnerlevel::Tutorial, gegnerlevel::Hoch);
    int militaer = 0;
    int piraten = 0;

    for (int position = 1; position <= kRoutenorte; ++position) {
        const Ortsgruppen& g = Gruppentabelle[position - 1];
        const std::string ort(Routenort[position]);

        if (g.militaer.chance == Immer || trifft(random, g.militaer.chance)) {
            const int zahl = anzahl(random, g.militaer.von, g.militaer.bis);
            gruppeSetzen(s, partei::Militaer, militaer, LetzterMilitaerGruppenSlot, zahl, ort,
                         [&](int slot) { MilitaerAusruesten(s, random, slot); });
        }
        if (piratenKommen(random, g.piraten, level, s.Runde)) {
            const int zahl = anzahl(random, g.piraten.von, g.piraten.bis);
            gruppeSetzen(s, partei::Piraten, piraten, grenzen::BewegteSlots, zahl, ort,
                         [&](int slot) { PiratenAusruesten(s, random, slot); });
        }
    }

    ++militaer;
    s.SchiffOrt[partei::Militaer][militaer] = std::string(Routenort[StationsPosition]);
    KlasseEintragen(s, partei::Militaer, militaer, Station);
    ++militaer;
    s.SchiffOrt[partei::Militaer][militaer] = std::string(Routenort[RegierungssitzPosition]);
    KlasseEintragen(s, partei::Militaer, militaer, Regierungssitz);
    restLeeren(s, partei::Militaer, militaer);
    restLeeren(s, partei::Piraten, piraten);

    // With four human companies there are no computer companies, and the aliens stay away too.
    if (s.Spieleranzahl >= partei::LetzteFirma) {
        return;
    }
    for (int firma = std::max<int>(s.Spieleranzahl + 1, partei::ErsteFirma); firma <= partei::LetzteFirma; ++firma) {
        int schiffe = 0;
        for (int position = 1; position <= kRoutenorte; ++position) {
            if (zahlen::Int(100 * random.Rnd()) < FirmenGruppeProzent) {
                const int zahl = anzahl(random, FirmenGruppeVon, FirmenGruppeBis);
                gruppeSetzen(s, firma, schiffe, grenzen::BewegteSlots, zahl, std::string(Routenort[position]),
                             [&](int slot) { FirmenschiffAusruesten(s, random, firma, slot); });
            }
        }
        restLeeren(s, firma, schiffe);
    }

    for (int slot = 1; slot <= Aliens; ++slot) {
        const int nav = random.wuerfel(Navigationspunkte);
        s.SchiffOrt[partei::Alien][slot] = navigationspunkt(nav);
        TyrelianerErzeugen(s, slot);
    }
    restLeeren(s, partei::Alien, Aliens);
}
