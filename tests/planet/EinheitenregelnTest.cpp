/*
 * Checks the rules for assigning pilots, renaming units and scrapping them, called directly on a
 * Spielstand with no screen in between. A test fills the arrays of company 1 and planet 2, calls
 * one rule, and then compares both the returned result and the fields that had to change or stay.
 * The table tests start each row from an empty state, so no row depends on the one before it. The
 * scrapping tests add a selection of icons and a scripted Random, which makes the money paid an
 * exact number. Refusals are checked as closely as successes: a refused call has to leave pilots,
 * pool and money as they were.
 */
#include "planet/Einheitenregeln.h"

#include "core/Einheitenslot.h"
#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "planet/Einheitenauswahl.h"
#include "tests/support/Ausgangslage.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using einheitenregeln::Umbenennung;
using einheitenregeln::Zuweisung;

constexpr int kFirma = 1;
// Has to agree with the number at the front of "2 - TARD", where einheit() puts its units, so that
// units, pool and store belong to the same planet.
constexpr int kPlanet = 2;
constexpr int kStahl = 1;

class EinheitenregelnTest : public ::testing::Test {
protected:
    std::unique_ptr<Spielstand> stand = std::make_unique<Spielstand>();
    // Bound to the object that stand owns, so it must be declared after stand: members are
    // initialised in the order of their declaration. frisch() assigns through this reference and
    // doesn't replace the object, so s stays valid.
    Spielstand& s = *stand;

    // Starts the next case of a table from an empty state.
    void frisch() { s = *std::make_unique<Spielstand>(); }

    // Places a unit with the shared helper first and then writes name, pilot and experience, so
    // these values hold whatever the helper stored there. An empty pilot name stands for a
    // recruit.
    void einheit(int slot, int typ, const std::string& pilot = "", double erfahrung = 0)
    {
        einheitStellen(s, kFirma, slot, "2 - TARD", typ);
        s.SchiffName[kFirma][slot] = "Einheit " + std::to_string(slot);
        s.SchiffPilot[kFirma][slot] = pilot;
        s.PilotErfahrung[kFirma][slot] = erfahrung;
    }
    void platz(int k, const std::string& name, int erfahrung = 0)
    {
        s.PilotPool[kFirma][kPlanet][k] = name;
        // The pool keeps experience in one byte, so a test value has to lie in 0 to 255; the cast
        // would wrap a larger one.
        s.PoolErfahrung[kFirma][kPlanet][k] = static_cast<std::uint8_t>(erfahrung);
    }
    // Takes up all places from 1 to PoolPlaetze with the same name and experience, so a single
    // place that changed stands out.
    void poolFuellen()
    {
        for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
            platz(k, "Fähnrich", 1);
        }
    }
    const std::string& poolName(int k) { return s.PilotPool[kFirma][kPlanet][k]; }
    int poolErf(int k) { return s.PoolErfahrung[kFirma][kPlanet][k]; }
};

// ---- Pilots ----

struct Zuweisungsfall {
    const char* name;
    std::vector<std::pair<int, std::string>> pool;  // place, name (experience = place number)
    std::string pilot;                                // the unit's pilot before
    double erfahrung;
    // Row 0 asks for a recruit and rows from 1 on stand for the pool place of the same number. The
    // table also tries -1 and 31, which lie outside the list.
    int zeile;
    Zuweisung ergebnis;
    std::string neuerPilot;
    double neueErfahrung;
    int rueckPlatz;                                   // the place the old pilot took, 0 none
    // Compared, like the experience below it, only when rueckPlatz is not 0.
    std::string rueckName;
    int rueckErfahrung;
};

// Each row sets up a pool and one unit, makes one assignment and checks both sides of the swap.
// The unit takes name and experience from the chosen place, that place is emptied, and the old
// pilot then goes to the first free place. With places 1 and 2 taken and a recruit asked for, the
// Captain therefore lands in place 3.
TEST_F(EinheitenregelnTest, APilotSwapsWithTheUnitsPilot)
{
    const std::vector<Zuweisungsfall> faelle = {
        // The Leutnant takes the place just emptied, the first free one.
        {"Faehnrich fuer Leutnant", {{1, "Fähnrich"}}, "Leutnant", 5, 1, Zuweisung::Zugewiesen, "Fähnrich", 1, 1,
         "Leutnant", 5},
        // A place before the chosen one is free: the old pilot goes there.
        {"freier Platz davor", {{2, "Captain"}}, "Commander", 4, 2, Zuweisung::Zugewiesen, "Captain", 2, 1,
         "Commander", 4},
        {"Rekrut fuer Captain", {{1, "Fähnrich"}, {2, "Leutnant"}}, "Captain", 9, 0, Zuweisung::Zugewiesen, "", 0, 3,
         "Captain", 9},
        {"Chef geht in den Pool", {}, "Nova AG", 2, 0, Zuweisung::Zugewiesen, "", 0, 1, "Nova AG", 2},
        // A recruit going back leaves his place free, with his experience written there.
        {"Rekrut fuer Rekrut", {{1, "Fähnrich"}}, "", 3, 0, Zuweisung::Zugewiesen, "", 0, 2, "", 3},
        {"Leutnant fuer Rekrut", {{1, "Leutnant"}}, "", 6, 1, Zuweisung::Zugewiesen, "Leutnant", 1, 1, "", 6},
        {"leere Zeile", {{1, "Fähnrich"}}, "Captain", 9, 4, Zuweisung::Keine, "Captain", 9, 0, "", 0},
        {"keine Zeile", {{1, "Fähnrich"}}, "Captain", 9, -1, Zuweisung::Keine, "Captain", 9, 0, "", 0},
        {"Zeile ausserhalb", {{1, "Fähnrich"}}, "Captain", 9, 31, Zuweisung::Keine, "Captain", 9, 0, "", 0},
    };
    for (const Zuweisungsfall& f : faelle) {
        SCOPED_TRACE(f.name);
        frisch();
        Spielstand& st = s;
        // The owner's name doubles as a pilot name in the row "Chef geht in den Pool", which shows
        // that the pool takes him like an officer.
        st.FirmenName[kFirma] = "Nova AG";
        for (const auto& [k, name] : f.pool) {
            st.PilotPool[kFirma][kPlanet][k] = name;
            // The place number serves as the experience, so the value found in the unit tells
            // which place it came from.
            st.PoolErfahrung[kFirma][kPlanet][k] = static_cast<std::uint8_t>(k);
        }
        // The slot needs a type to count as a unit. Slot 4 differs from the company and planet
        // numbers, so a mixed-up index would show.
        st.SchiffTyp[kFirma][4] = 3;
        st.SchiffPilot[kFirma][4] = f.pilot;
        st.PilotErfahrung[kFirma][4] = f.erfahrung;

        EXPECT_EQ(einheitenregeln::pilotZuweisen(st, kFirma, kPlanet, f.zeile, 4), f.ergebnis);
        EXPECT_EQ(st.SchiffPilot[kFirma][4], f.neuerPilot);
        EXPECT_EQ(st.PilotErfahrung[kFirma][4].zahl(), f.neueErfahrung);
        // The chosen place must be empty afterwards unless the old pilot moved into it. In "freier
        // Platz davor" row 2 is chosen and the Commander goes to place 1, so place 2 is checked;
        // in the first case both are place 1 and the check is left out.
        if (f.ergebnis == Zuweisung::Zugewiesen && f.zeile > 0 && f.zeile != f.rueckPlatz) {
            EXPECT_EQ(st.PilotPool[kFirma][kPlanet][f.zeile], "");
            EXPECT_EQ(st.PoolErfahrung[kFirma][kPlanet][f.zeile], 0);
        }
        if (f.rueckPlatz != 0) {
            EXPECT_EQ(st.PilotPool[kFirma][kPlanet][f.rueckPlatz], f.rueckName);
            EXPECT_EQ(st.PoolErfahrung[kFirma][kPlanet][f.rueckPlatz], f.rueckErfahrung);
        }
    }
}

TEST_F(EinheitenregelnTest, WithoutAUnitNothingChanges)
{
    platz(1, "Fähnrich", 3);
    // Slot 0 means that no unit is selected. Row 1 holds a pilot, so the call gets as far as the
    // missing unit and reports it, and the pilot stays in the pool.
    EXPECT_EQ(einheitenregeln::pilotZuweisen(s, kFirma, kPlanet, 1, 0), Zuweisung::KeineEinheit);
    EXPECT_EQ(poolName(1), "Fähnrich");
    // An empty row is ignored before the selection is looked at.
    EXPECT_EQ(einheitenregeln::pilotZuweisen(s, kFirma, kPlanet, 2, 0), Zuweisung::Keine);
}

// Follows one full pool through three calls: a recruit for a named pilot is refused, a recruit for
// a recruit is accepted, and a swap with a pooled pilot works because it frees its own place
// first.
TEST_F(EinheitenregelnTest, AFullPoolRefusesARecruitForANamedPilot)
{
    poolFuellen();
    einheit(1, 3, "Commander", 4);
    EXPECT_EQ(einheitenregeln::pilotZuweisen(s, kFirma, kPlanet, einheitenregeln::kRekrutZeile, 1),
              Zuweisung::PoolVoll);
    EXPECT_EQ(s.SchiffPilot[kFirma][1], "Commander");
    EXPECT_EQ(s.PilotErfahrung[kFirma][1].zahl(), 4);
    // The refusal must not have overwritten a pool place with the Commander.
    for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
        EXPECT_EQ(poolName(k), "Fähnrich");
    }

    // A recruit replacing a recruit goes through; his experience has no place to go.
    einheit(2, 3, "", 6);
    EXPECT_EQ(einheitenregeln::pilotZuweisen(s, kFirma, kPlanet, einheitenregeln::kRekrutZeile, 2),
              Zuweisung::Zugewiesen);
    EXPECT_EQ(s.PilotErfahrung[kFirma][2].zahl(), 0);

    // A pilot from the full pool swaps: the Commander takes the emptied place.
    EXPECT_EQ(einheitenregeln::pilotZuweisen(s, kFirma, kPlanet, 7, 1), Zuweisung::Zugewiesen);
    EXPECT_EQ(s.SchiffPilot[kFirma][1], "Fähnrich");
    EXPECT_EQ(poolName(7), "Commander");
    EXPECT_EQ(poolErf(7), 4);
}

// Covers the conversion to the byte of the pool. Halves go to the even neighbour, so 2.5 gives 2
// and 3.5 gives 4, and values outside the range are cut off: 300 becomes 255 and -3 becomes 0.
TEST_F(EinheitenregelnTest, PoolExperienceIsAByte)
{
    const std::vector<std::pair<double, int>> faelle = {{0, 0}, {12, 12}, {2.5, 2}, {3.5, 4}, {300, 255}, {-3, 0}};
    for (const auto& [wert, erwartet] : faelle) {
        SCOPED_TRACE(wert);
        EXPECT_EQ(einheitenregeln::poolErfahrung(Variante(wert)), erwartet);
    }
    // An empty value and a NaN have no number to round and both count as 0.
    EXPECT_EQ(einheitenregeln::poolErfahrung(Variante()), 0);
    EXPECT_EQ(einheitenregeln::poolErfahrung(Variante(std::numeric_limits<double>::quiet_NaN())), 0);
}

// ---- Renaming ----

TEST_F(EinheitenregelnTest, RenamingAndTheCodeWords)
{
    // One answer typed into the name box and the state expected after it. The fields after the
    // name show which code word took effect, and for a plain name they keep their starting values.
    struct Fall {
        std::string antwort;
        Umbenennung ergebnis;
        std::string name;
        std::int32_t geld;
        bool besucht;
        bool erforscht;
    };
    const std::string alt = "Rhino (Mittelschw. Frachter)";
    // Only the exact lower-case spelling acts as a code word, and it leaves the name alone. An
    // empty answer changes nothing, a quotation mark gives Abgelehnt, and a line break inside the
    // name gives Zeichensatz.
    const std::vector<Fall> faelle = {
        {"geldschein", Umbenennung::Codewort, alt, 15000, false, false},
        {"wanderlustig", Umbenennung::Codewort, alt, 5000, true, false},
        {"wissenswert", Umbenennung::Codewort, alt, 5000, false, true},
        // Another case of a letter is a name like any other.
        {"Geldschein", Umbenennung::Umbenannt, "Geldschein", 5000, false, false},
        {"Wissenswert", Umbenennung::Umbenannt, "Wissenswert", 5000, false, false},
        {"Sturmvogel II", Umbenennung::Umbenannt, "Sturmvogel II", 5000, false, false},
        {"", Umbenennung::Unveraendert, alt, 5000, false, false},
        {"Der \"Blitz\"", Umbenennung::Abgelehnt, alt, 5000, false, false},
        {"J\xC3\xA4ger \xCE\xA9", Umbenennung::Zeichensatz, alt, 5000, false, false},
        {"\xF0\x9F\x98\x80", Umbenennung::Zeichensatz, alt, 5000, false, false},
        {"Sturm\r\nvogel", Umbenennung::Zeichensatz, alt, 5000, false, false},
        {"Sturm\xC2\x8Fvogel", Umbenennung::Zeichensatz, alt, 5000, false, false},
        {"J\xC3\xA4ger \xE2\x82\xAC", Umbenennung::Umbenannt, "J\xC3\xA4ger \xE2\x82\xAC", 5000, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        frisch();
        einheit(3, 9);
        s.SchiffName[kFirma][3] = alt;
        // The starting money makes the gift readable: "geldschein" adds 10000 and leads to 15000,
        // while the other answers leave 5000.
        s.Geldmittel[kFirma] = 5000;
        EXPECT_EQ(einheitenregeln::umbenennen(s, kFirma, 3, f.antwort), f.ergebnis);
        EXPECT_EQ(s.SchiffName[kFirma][3], f.name);
        EXPECT_EQ(s.Geldmittel[kFirma], f.geld);
        for (int p = 1; p <= grenzen::Planeten; ++p) {
            EXPECT_EQ(s.Besucht[kFirma][p], f.besucht);
        }
        EXPECT_EQ(s.Erforscht[kFirma][1], f.erforscht);
        // Entries 1 and 75 are the two ends of what "wissenswert" unlocks; 76 and the entry of
        // company 2 must stay untouched.
        EXPECT_EQ(s.Erforscht[kFirma][75], f.erforscht);
        EXPECT_FALSE(s.Erforscht[kFirma][76]);
        EXPECT_FALSE(s.Erforscht[2][1]);
    }
}

TEST_F(EinheitenregelnTest, MoneyFromTheCodeWordStopsAtTheTop)
{
    einheit(1, 9);
    // Only 5 short of the top, so the 10000 of the code word would overshoot. The sum has to stop
    // at kHoechstens and not pass it or wrap.
    s.Geldmittel[kFirma] = geldgrenze::kHoechstens - 5;
    einheitenregeln::umbenennen(s, kFirma, 1, "geldschein");
    EXPECT_EQ(s.Geldmittel[kFirma], geldgrenze::kHoechstens);
}

// ---- Scrapping ----

TEST_F(EinheitenregelnTest, ScrapValueByType)
{
    // Each row holds type, random part and expected value. The value is a base for the type plus
    // the random part: type 3 with 7 gives 250 + 7 = 257. The rows for types 1, 3, 13 and 19 fit a
    // base of 100 + 50 times the type, while 15 and 17 have a base of 100.
    const std::vector<std::tuple<int, int, int>> faelle = {
        {1, 0, 150}, {1, 19, 169}, {3, 7, 257}, {13, 19, 769}, {15, 5, 105}, {17, 0, 100}, {19, 0, 1050}};
    for (const auto& [typ, r, wert] : faelle) {
        SCOPED_TRACE(typ);
        EXPECT_EQ(einheitenregeln::schrottwert(typ, r), wert);
    }
}

// Adds what scrapping needs beyond the state. The selection holds icon numbers, and SlotSchiff
// leads from an icon to the slot of its unit.
class VerschrottenTest : public EinheitenregelnTest {
protected:
    Random random;
    Einheitenauswahl auswahl;

    // Units in slots 1..n shown by icons 1..n.
    void symbole(int n)
    {
        for (int k = 1; k <= n; ++k) {
            // Icon and slot get the same number here, so one index can be used to check both
            // sides.
            s.SlotSchiff[k] = static_cast<std::uint8_t>(k);
        }
    }
};

// Scraps icons 1 and 3 and leaves 2 alone, then checks three groups of fields: those that are
// cleared, those that survive in a freed slot, and those of the unit that was not selected.
TEST_F(VerschrottenTest, SelectedUnitsArePaidAndTheirSlotsFreed)
{
    einheit(1, 3);
    einheit(2, 9);
    einheit(3, 15);
    symbole(3);
    s.Geldmittel[kFirma] = 1000;
    s.Fracht[kFirma][1][kStahl] = 200;
    s.Lager[kFirma][kPlanet][kStahl] = 40;
    s.SchiffZiel[kFirma][1] = "nav c";
    s.Schaden[kFirma][1] = 4;
    s.SchiffAusstattung[kFirma][1][1] = "Laser";
    s.PilotErfahrung[kFirma][1] = 2;
    auswahl.setzen(1, true);
    auswahl.setzen(3, true);
    // One draw per unit, used in the order of the icons. The random part is the draw times 20,
    // rounded down: 0.5 gives 10 and 0.99 gives 19.
    random.script({0.5, 0.99});

    const einheitenregeln::Verschrottung v = einheitenregeln::verschrotten(s, auswahl, kFirma, kPlanet, random);
    EXPECT_TRUE(v.erfolgt);
    // The result names the emptied icons in rising order, which lets the caller clear their
    // pictures.
    EXPECT_EQ(v.symbole, (std::vector<int>{1, 3}));
    // 250 + 10 for the type 3, 100 + 19 for the ground unit.
    EXPECT_EQ(s.Geldmittel[kFirma], 1000 + 260 + 119);
    // No draw is left over, so exactly two were taken for two units.
    EXPECT_EQ(random.scriptedLeft(), 0u);
    for (int u : {1, 3}) {
        EXPECT_EQ(s.SchiffTyp[kFirma][u], 0);
        EXPECT_EQ(s.SchiffOrt[kFirma][u], "");
        EXPECT_EQ(s.SlotSchiff[u], 0);
    }
    EXPECT_EQ(s.SlotSchiff[2], 2);
    EXPECT_EQ(s.SchiffTyp[kFirma][2], 9);
    // The cargo is lost, the store keeps what it had.
    EXPECT_EQ(s.Fracht[kFirma][1][kStahl], 0);
    EXPECT_EQ(s.Lager[kFirma][kPlanet][kStahl], 40);
    // The rest of the slot stays as it was.
    EXPECT_EQ(s.SchiffName[kFirma][1], "Einheit 1");
    EXPECT_EQ(s.SchiffZiel[kFirma][1], "nav c");
    EXPECT_EQ(s.Schaden[kFirma][1], 4);
    EXPECT_EQ(s.SchiffAusstattung[kFirma][1][1], "Laser");
    EXPECT_EQ(s.PilotErfahrung[kFirma][1].zahl(), 2);
    // Still 3 although one unit remains, so this number must not be read as a count of the units
    // that exist.
    EXPECT_EQ(s.AnzahlSchiffe[kFirma], 3);
    // The freed slots are the first a new unit gets.
    EXPECT_EQ(FreierSlot(s, kFirma), 1);
    // With slot 1 taken again and slot 2 never freed, the search has to move on to slot 3.
    s.SchiffTyp[kFirma][1] = 3;
    s.SchiffOrt[kFirma][1] = "2 - TARD";
    EXPECT_EQ(FreierSlot(s, kFirma), 3);
}

// Places 1 and 3 are taken beforehand, so the two named pilots must fill the gaps at 2 and 4 in
// the order of their icons. The recruit between them is dropped together with his experience of 7.
TEST_F(VerschrottenTest, NamedPilotsGoToTheFirstFreePlaces)
{
    einheit(1, 3, "Commander", 4);
    einheit(2, 3, "", 7);
    einheit(3, 3, "Nova AG", 1);
    symbole(3);
    platz(1, "Fähnrich", 2);
    platz(3, "Leutnant", 5);
    for (int k = 1; k <= 3; ++k) {
        auswahl.setzen(k, true);
    }
    // The three units need a draw each; zeros add nothing to the base value.
    random.script({0, 0, 0});
    ASSERT_TRUE(einheitenregeln::verschrotten(s, auswahl, kFirma, kPlanet, random).erfolgt);
    EXPECT_EQ(poolName(2), "Commander");
    EXPECT_EQ(poolErf(2), 4);
    EXPECT_EQ(poolName(4), "Nova AG");
    EXPECT_EQ(poolErf(4), 1);
    // A recruit takes no place.
    EXPECT_EQ(poolName(5), "");
    EXPECT_EQ(poolErf(5), 0);
    for (int u = 1; u <= 3; ++u) {
        EXPECT_EQ(s.SchiffPilot[kFirma][u], "");
    }
}

TEST_F(VerschrottenTest, TooFewFreePlacesScrapNothing)
{
    poolFuellen();
    // Opens a single place, the last one, while two of the three selected units carry a named
    // pilot.
    platz(30, "");
    einheit(1, 3, "Commander", 4);
    einheit(2, 5, "Captain", 8);
    einheit(3, 7);
    symbole(3);
    for (int k = 1; k <= 3; ++k) {
        auswahl.setzen(k, true);
    }
    s.Geldmittel[kFirma] = 1000;
    // The places are counted before anything is changed. The Commander alone would have fitted,
    // yet he stays aboard, because scrapping is done for the whole selection or not at all.
    const einheitenregeln::Verschrottung v = einheitenregeln::verschrotten(s, auswahl, kFirma, kPlanet, random);
    EXPECT_FALSE(v.erfolgt);
    EXPECT_TRUE(v.symbole.empty());
    // The refusal comes before the first draw, so it doesn't use up random numbers.
    EXPECT_EQ(random.draws(), 0u);
    EXPECT_EQ(s.Geldmittel[kFirma], 1000);
    for (int u = 1; u <= 3; ++u) {
        EXPECT_NE(s.SchiffTyp[kFirma][u], 0);
        EXPECT_EQ(s.SlotSchiff[u], u);
    }
    EXPECT_EQ(s.SchiffPilot[kFirma][1], "Commander");
    EXPECT_EQ(poolName(30), "");

    // One officer fits the one free place.
    auswahl.setzen(2, false);
    // Icons 1 and 3 are still selected. The unit behind icon 3 has no named pilot, so two draws
    // are needed but only one place.
    random.script({0, 0});
    EXPECT_TRUE(einheitenregeln::verschrotten(s, auswahl, kFirma, kPlanet, random).erfolgt);
    EXPECT_EQ(poolName(30), "Commander");
}

} // namespace
