/*
 * Fills a Spielstand with the values a new game begins from. startwerteLaden writes the fixed
 * tables into companies 1..4, the relation matrix and the prices, and startForschungSetzen adds
 * the research flags. spielStarten has to come after startwerteLaden, because it replaces the
 * player count and the share values set there with those of the chosen options. firmennamePruefen
 * belongs before it, since spielStarten copies the names unchecked. None of these functions clears
 * the state first, so fields they do not name keep what they held.
 */
#include "core/StartWerte.h"

#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "core/Zeichensatz.h"

#include <initializer_list>

namespace {

constexpr int kStartPlanet = 2;   // every company begins at "2 - TARD"
constexpr int kStartAktienwert = 100;

// True when a name shows nothing: it is empty or holds only blanks (the plain and the non-breaking one).
bool nurLeerzeichen(std::string_view name)
{
    // The two UTF-8 bytes of the non-breaking blank. They are taken off together, since one alone
    // would leave half a character that counts as visible.
    constexpr std::string_view kGeschuetzt = "\xC2\xA0";
    while (!name.empty()) {
        if (name.front() == ' ') {
            name.remove_prefix(1);
        } else if (name.starts_with(kGeschuetzt)) {
            name.remove_prefix(kGeschuetzt.size());
        } else {
            return false;
        }
    }
    return true;
}

// One of the four designs every company starts with.
struct StartDesign {
    const char* name;
    int rumpf;
    int reise;
    int gefecht;
    int stahl;
    int tritan;
    int fracht;
    std::initializer_list<const char*> ausstattung;
};

// Position gives the design number, the first entry becoming design 1. kStartMunition counts on
// the order of the designs and of their items, so a reordering here has to be carried over there.
const StartDesign kStartDesigns[] = {
    {"Hellclaw (Abfangjäger)", 1, 2, 8, 74, 30, 0, {"Laser", "Laser", "Arrow-Werfer"}},
    {"Thunderbird (Allzweckjäger)", 3, 3, 5, 80, 42, 0, {"Mesonblaster", "Laser", "Urangeschütz", "Java-Rakete"}},
    {"Firestorm (Takt. Bomber)", 7, 2, 3, 116, 72, 0,
     {"Ionenkanone", "Ionenkanone", "Mesonblaster", "Magnet-Impuls-Blaster", "250 kg Schacht"}},
    {"Rhino (Mittelschw. Frachter)", 9, 2, 3, 100, 32, 100, {}},
};

// The launcher or bomb bay of start designs 1..3 sits in equipment slot 3, 4 and 5; the company's unit
// slots 1..3 hold three shots there (ammunition is one more than the shots).
struct StartMunition {
    int slot;
    int ausstattung;
};
constexpr StartMunition kStartMunition[] = {{1, 3}, {2, 4}, {3, 5}};
constexpr int kDreiSchuss = 4;

// Relations of a company toward the other parties, and theirs toward it.
constexpr float kFirmaGegenAlien = 5, kFirmaGegenFirma = -1, kFirmaGegenPiraten = 5, kFirmaGegenMilitaer = -1;
constexpr float kAlienGegenFirma = 5, kPiratenGegenFirma = 5, kMilitaerGegenFirma = -1;

// Relations among aliens, pirates and the military, [a][b] for a, b in {0, 5, 6}.
struct Beziehung {
    int a;
    int b;
    float wert;
};
constexpr Beziehung kSeitenBeziehungen[] = {
    {partei::Alien, partei::Alien, 0},       {partei::Alien, partei::Piraten, 5},
    {partei::Alien, partei::Militaer, 5},    {partei::Piraten, partei::Alien, 5},
    {partei::Piraten, partei::Piraten, 0},   {partei::Piraten, partei::Militaer, 10},
    {partei::Militaer, partei::Alien, 5},    {partei::Militaer, partei::Piraten, 10},
    {partei::Militaer, partei::Militaer, 0},
};

// Start prices per planet: land per thousand m² (0 = none for sale), then the six goods.
constexpr int kStartPreise[7][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, 6, 14, 12, 20, 29, 28},      // 1 - KRELL
    {140, 5, 15, 10, 18, 20, 27},    // 2 - TARD
    {175, 4, 13, 11, 15, 23, 23},    // 3 - CORRENA
    {130, 7, 20, 7, 24, 16, 34},     // 4 - ARKTURUS
    {0, 3, 12, 15, 16, 25, 25},      // 5 - HEPHESTO
    {120, 8, 17, 13, 27, 27, 40},    // 6 - RIMON
};

void firmaEinrichten(Spielstand& s, int i)
{
    // The company starts as full owner of itself: its whole issue of shares lies in its own cell.
    s.Anteile[i][i] = grenzen::AnteileJeFirma;
    s.Aktienwert[i] = kStartAktienwert;
    s.AkademieOption[i] = pilotenrang::Faehnrich;
    s.LaborOption[i] = forschungsgebiet::RuempfeUndAntriebe;
    s.Besucht[i][kStartPlanet] = true;
    s.Ansicht[i] = planetName(kStartPlanet);
    s.VorigeAnsicht[i] = planetName(kStartPlanet);

    // The first index is the party that holds the relation, the second the party it is held
    // toward, so both directions are written. WaffenstillstandAnbieten takes a value above 0 as
    // hostile; at -1 the companies start with no cease-fire to offer each other.
    s.Feindschaft[i][partei::Alien] = kFirmaGegenAlien;
    for (int j = partei::ErsteFirma; j <= partei::LetzteFirma; ++j) {
        s.Feindschaft[i][j] = kFirmaGegenFirma;
    }
    s.Feindschaft[i][partei::Piraten] = kFirmaGegenPiraten;
    s.Feindschaft[i][partei::Militaer] = kFirmaGegenMilitaer;
    s.Feindschaft[partei::Alien][i] = kAlienGegenFirma;
    s.Feindschaft[partei::Piraten][i] = kPiratenGegenFirma;
    s.Feindschaft[partei::Militaer][i] = kMilitaerGegenFirma;

    int d = 1;
    for (const StartDesign& design : kStartDesigns) {
        s.DesignName[i][d] = design.name;
        s.DesignRumpf[i][d] = static_cast<std::int16_t>(design.rumpf);
        s.DesignReise[i][d] = static_cast<std::uint8_t>(design.reise);
        s.DesignGefecht[i][d] = static_cast<std::uint8_t>(design.gefecht);
        s.DesignStahl[i][d] = static_cast<std::int16_t>(design.stahl);
        s.DesignTritan[i][d] = static_cast<std::int16_t>(design.tritan);
        s.DesignFracht[i][d] = static_cast<std::int16_t>(design.fracht);
        // Item places count from 1: "Arrow-Werfer", third in the first design, lands in place 3,
        // where the pair {1, 3} of kStartMunition loads unit slot 1. Places past the end of the
        // list are not written.
        int k = 1;
        for (const char* item : design.ausstattung) {
            s.DesignAusstattung[i][d][k++] = item;
        }
        ++d;
    }

    for (StartMunition m : kStartMunition) {
        s.Munition[i][m.slot][m.ausstattung] = kDreiSchuss;
    }
}

} // namespace

void startwerteLaden(Spielstand& s)
{
    for (int i = partei::ErsteFirma; i <= partei::LetzteFirma; ++i) {
        firmaEinrichten(s, i);
    }
    s.Spieleranzahl = 1;
    // firmaEinrichten has written the cells in which a company takes part; these nine fill the
    // rest of the matrix, so the two steps never touch the same cell.
    for (Beziehung b : kSeitenBeziehungen) {
        s.Feindschaft[b.a][b.b] = b.wert;
    }
    for (int p = 1; p <= grenzen::Planeten; ++p) {
        // Column 0 is the land price, columns 1..6 are the goods by their numbers. The cast to a
        // byte holds up to 255; the dearest entry is 175.
        for (int g = 0; g <= grenzen::Waren; ++g) {
            s.Preis[p][g] = static_cast<std::uint8_t>(kStartPreise[p][g]);
        }
    }
}

void startForschungSetzen(Spielstand& s)
{
    for (int i = partei::ErsteFirma; i <= partei::LetzteFirma; ++i) {
        // Sets flags and never takes one back, so a technology that is already researched stays
        // so.
        for (int t : kStartForschung) {
            s.Erforscht[i][t] = true;
        }
    }
}

// The tests run in this order and the first that fails names the fault, so a name with two faults
// reports the earlier one.
Namensfehler firmennamePruefen(std::string_view name)
{
    if (nurLeerzeichen(name) || name.find('"') != std::string_view::npos) {
        return Namensfehler::LeerOderAnfuehrung;
    }
    // The comparison is exact and includes "Rekrut" at index 0: "Captain" is refused here,
    // "Captain Rot" is not.
    for (const pilotenrang::Rangwerte& rang : pilotenrang::Raenge) {
        if (name == rang.name) {
            return Namensfehler::Pilotenrang;
        }
    }
    if (!zeichensatz::speicherbarerName(name)) {
        return Namensfehler::Zeichensatz;
    }
    return Namensfehler::Keiner;
}

KapitalWerte kapitalWerte(Startkapital k)
{
    switch (k) {
    case Startkapital::K10000:
        return {10000, 100};
    case Startkapital::K15000:
        return {15000, 100};
    case Startkapital::K20000:
        return {20000, 150};
    }
    // Reached only by a value outside the enumeration, which then counts as K15000.
    return {15000, 100};
}

// The choice cannot simply be cast to a level, because the two orders differ: Tutorial is choice 3
// but level 0, Niedrig is choice 0 but level 1.
GegnerWerte gegnerWerte(Gegnerwahl g)
{
    switch (g) {
    case Gegnerwahl::Niedrig:
        return {gegnerlevel::Niedrig, 115.0f};
    case Gegnerwahl::Mittel:
        return {gegnerlevel::Mittel, 140.0f};
    case Gegnerwahl::Hoch:
        return {gegnerlevel::Hoch, 180.0f};
    case Gegnerwahl::Tutorial:
        return {gegnerlevel::Tutorial, 115.0f};
    }
    return {gegnerlevel::Niedrig, 115.0f};
}

void spielStarten(Spielstand& s, const Spieleinstellungen& e)
{
    // The count is bounded before it serves as an index into the four places of e.namen. With 2
    // players, namen[0] and namen[1] go to companies 1 and 2, and the names of the others are left
    // alone.
    const int anzahl = zahlen::begrenzt(e.spieleranzahl, 1, grenzen::Firmen);
    s.Spieleranzahl = static_cast<std::uint8_t>(anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        s.FirmenName[i] = e.namen[i - 1];
    }
    s.AutoLandkauf = e.autoLandkauf;
    s.AutoRohstoffkauf = e.autoRohstoffkauf;

    // All four companies get the start capital, the computer companies too.
    const KapitalWerte kapital = kapitalWerte(e.startkapital);
    for (int i = partei::ErsteFirma; i <= partei::LetzteFirma; ++i) {
        s.Geldmittel[i] = kapital.geld;
        // Equal to the current money, so the difference between the two turns begins at 0.
        s.GeldLetzteRunde[i] = kapital.geld;
        // Replaces the 100 from startwerteLaden; K20000 makes it 150.
        s.Aktienwert[i] = static_cast<std::int16_t>(kapital.aktienwert);
    }

    const GegnerWerte gegner = gegnerWerte(e.gegner);
    s.Gegnerlevel = static_cast<std::uint8_t>(gegner.gegnerlevel);
    // Place 0 of Ruf is the president's, not a company's.
    s.Ruf[0] = gegner.rufPraesident;

    s.NeuesSpielAusstehend = true;
}
