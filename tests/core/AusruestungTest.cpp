/*
 * Checks what the outfitting routines write into a ship slot and what they leave as it was. Each
 * parameterised case first fills the slot with leftovers, scripts the die roll, runs one routine
 * and then compares the slot field by field. The leftovers must be in place before the routine
 * runs, since they are what shows whether a field was written. Two further tests cover the mapping
 * from roll to ship type and the starting ammunition per item name.
 */
#include "core/Ausruestung.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Startmunition.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int Slot = 7;
// This and AlterFrachtraum differ from every value in the expected rows, so a field that still
// holds them was not written.
constexpr std::int16_t AlteMunition = 55;
constexpr std::int16_t AlterFrachtraum = 777;

// A slot that held a well-armed unit before: ten items, ammunition and cargo room everywhere.
void altlastEinfuellen(Spielstand& s, int besitzer)
{
    // No expected row uses 99 as type or combat speed, so a routine that forgets either field
    // fails the comparison.
    s.SchiffTyp[besitzer][Slot] = 99;
    s.SchiffName[besitzer][Slot] = "Altes Schiff";
    s.SchiffGefecht[besitzer][Slot] = 99;
    s.Frachtraum[besitzer][Slot] = AlterFrachtraum;
    s.SchiffPilot[besitzer][Slot] = "Captain";
    s.Schaden[besitzer][Slot] = 12;
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        s.SchiffAusstattung[besitzer][Slot][k] = "Altlast " + std::to_string(k);
        s.Munition[besitzer][Slot][k] = AlteMunition;
        s.Abgefeuert[besitzer][Slot][k] = 3;
    }
}

// Expected loadout as the game's tables spell it: items of slots 1..10, ammunition per slot
// (-1 = not written), combat speed, cargo capacity (-1 = not written).
struct Erwartet {
    // Picks the routine and the owner index; a text other than Militaer, Piraten or Firma leads to
    // TyrelianerErzeugen, which takes no roll.
    const char* routine;
    int wurf;
    int typ;
    std::string name;
    // Rows may name fewer than ten items. The rest become empty strings, which demands that the
    // old items in those slots are cleared.
    std::array<std::string, 10> items;
    // Rows must spell out all ten values: an omitted one would become 0 and demand a written 0
    // instead of untouched ammunition.
    std::array<int, 10> munition;
    int gefecht;
    int frachtraum;
};

// Not the same as 0: the Firma fighters expect their cargo room to be written as 0, while the
// Militaer rows expect the old 777 to remain.
constexpr int X = -1;  // not written

std::vector<Erwartet> alleKlassen()
{
    // Ammunition is expected only where the item uses it: 2 for a missile or torpedo, 4 for a
    // launcher. Not every face of the nine-sided rolls has a row here; the loop over all nine
    // rolls further down covers the rest. Firma has one row for each of its seven rolls, and the
    // types do not rise with the roll: 3 gives type 7, 4 gives type 5.
    return {
        {"Militaer", 1, 19, "J114 Kampfschiff", {"Ionenkanone", "Photonenkanone", "Phaser", "Leech-Rakete"},
         {X, X, X, 2, X, X, X, X, X, X}, 7, X},
        {"Militaer", 2, 19, "J114 Kampfschiff", {"Ionenkanone", "Photonenkanone", "Phaser", "Leech-Rakete"},
         {X, X, X, 2, X, X, X, X, X, X}, 7, X},
        {"Militaer", 3, 21, "J95 Leichter Jäger", {"Laser", "Laser", "Urangeschütz", "Arrow-Werfer", "Zielcomputer"},
         {X, X, X, 4, X, X, X, X, X, X}, 10, X},
        {"Militaer", 6, 23, "F120 Schwerer Jäger",
         {"Mesonblaster", "Phaser", "Magnet-Impuls-Blaster", "Ionenkanone", "Stingray-Werfer"},
         {X, X, X, X, 4, X, X, X, X, X}, 5, X},
        {"Militaer", 7, 25, "F80 Torpedobomber",
         {"Urangeschütz", "Urangeschütz", "Magnet-Impuls-Blaster", "Plasma-Fusions-Waffe", "Triton-Torpedo",
          "Triton-Torpedo"},
         {X, X, X, X, 2, 2, X, X, X, X}, 4, X},
        {"Militaer", 9, 33, "Zerstörer", {"Laserturm", "Laserturm", "Laserturm", "Laserturm", "Antimateriewaffe"},
         {X, X, X, X, X, X, X, X, X, X}, 2, X},
        {"Piraten", 2, 27, "Kampfschiff", {"Ionenkanone", "Ionenkanone", "Urangeschütz", "Java-Werfer"},
         {X, X, X, 4, X, X, X, X, X, X}, 6, X},
        {"Piraten", 4, 29, "Leichter Jäger", {"Laser", "Magnet-Impuls-Blaster", "Urangeschütz", "Leech-Rakete"},
         {X, X, X, 2, X, X, X, X, X, X}, 8, X},
        {"Piraten", 5, 31, "Jagdbomber",
         {"Mesonblaster", "Photonenkanone", "Phaser", "Plasma-Fusions-Waffe", "Triton-Torpedo"},
         {X, X, X, X, 2, X, X, X, X, X}, 4, X},
        {"Piraten", 8, 35, "Sturmjäger", {"Laser", "Phaser", "Tachyonkanone", "Neutrinogeschütz", "ELOGM"},
         {X, X, X, X, X, X, X, X, X, X}, 5, X},
        {"Piraten", 9, 44, "Shuttle", {"Mesonblaster", "Mesonblaster", "Plasma-Fusions-Waffe", "Laserturm"},
         {X, X, X, X, X, X, X, X, X, X}, 3, 200},
        {"Firma", 1, 1, "Abfangjäger", {"Photonenkanone", "Laser", "Arrow-Werfer"}, {X, X, 4, X, X, X, X, X, X, X}, 8,
         0},
        {"Firma", 2, 3, "Allzweckjäger",
         {"Mesonblaster", "Laser", "Urangeschütz", "Java-Rakete", "Teilchenstabilisator"},
         {X, X, X, 2, X, X, X, X, X, X}, 5, 0},
        {"Firma", 3, 7, "Bomber",
         {"Ionenkanone", "Plasma-Fusions-Waffe", "Mesonblaster", "Magnet-Impuls-Blaster", "Triton-Torpedo",
          "Triton-Torpedo"},
         {X, X, X, X, 2, 2, X, X, X, X}, 3, 0},
        {"Firma", 4, 5, "Schwerer Jäger",
         {"Ionenkanone", "Neutrinogeschütz", "Tachyonkanone", "Stingray-Werfer", "ELOGM"},
         {X, X, X, 4, X, X, X, X, X, X}, 5, 0},
        {"Firma", 5, 9, "Mittelschw. Frachter", {}, {X, X, X, X, X, X, X, X, X, X}, 3, 100},
        {"Firma", 6, 11, "Schwerer Frachter", {}, {X, X, X, X, X, X, X, X, X, X}, 2, 600},
        {"Firma", 7, 13, "Schw. Jagdtransporter",
         {"Ionenkanone", "Mesonblaster", "Neutrinogeschütz", "Laserturm", "Laserturm", "Zielführsystem"},
         {X, X, X, X, X, X, X, X, X, X}, 4, 450},
        {"Alien", 0, 46, "Tyrelianer", {"Säurespeichel", "Klauen", "Klauen", "Maul"}, {X, X, X, X, X, X, X, X, X, X},
         3, X},
    };
}

// Keeps the CTest names of the cases stable (no byte dump of the struct).
void PrintTo(const Erwartet& e, std::ostream* os) { *os << e.name; }

class KlassenTest : public ::testing::TestWithParam<Erwartet> {};

TEST_P(KlassenTest, WritesTheLoadoutAndNothingOfTheOldUnitStays)
{
    const Erwartet& e = GetParam();
    auto s = std::make_unique<Spielstand>();
    Random random;
    random.setStrict(true);
    const std::string routine = e.routine;
    const int firma = 3;
    // The three parties have fixed owner indexes, while a company is passed to its routine as an
    // argument, here 3.
    const int besitzer = routine == "Militaer" ? partei::Militaer
                         : routine == "Piraten" ? partei::Piraten
                         : routine == "Firma"   ? firma
                                                : partei::Alien;
    altlastEinfuellen(*s, besitzer);

    // The middle of the die face: roll r of n comes from the fraction (r - 0.5) / n.
    if (routine == "Militaer") {
        // Roll 3 becomes 2.5 / 9, about 0.278, between the face borders 0.222 and 0.333, so
        // rounding cannot tip it onto a neighbouring face.
        random.script({(e.wurf - 0.5) / 9});
        MilitaerAusruesten(*s, random, Slot);
    } else if (routine == "Piraten") {
        random.script({(e.wurf - 0.5) / 9});
        PiratenAusruesten(*s, random, Slot);
    } else if (routine == "Firma") {
        // Companies roll one of seven, so the divisor differs from the other two branches; with 9
        // the fraction would point to the wrong class.
        random.script({(e.wurf - 0.5) / 7});
        FirmenschiffAusruesten(*s, random, firma, Slot);
    } else {
        TyrelianerErzeugen(*s, Slot);
    }
    // Together these two checks demand that the scripted roll is used up and nothing further is
    // drawn. An extra draw would shift the random sequence for whatever follows the outfitting.
    EXPECT_EQ(random.unscriptedDraws(), 0u);
    EXPECT_EQ(random.scriptedLeft(), 0u);

    EXPECT_EQ(s->SchiffTyp[besitzer][Slot], e.typ);
    EXPECT_EQ(s->SchiffName[besitzer][Slot], e.name);
    EXPECT_EQ(s->SchiffGefecht[besitzer][Slot], e.gefecht);
    EXPECT_EQ(s->Frachtraum[besitzer][Slot], e.frachtraum == X ? AlterFrachtraum : e.frachtraum);
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        // Slots count from 1 and the expected arrays from 0.
        EXPECT_EQ(s->SchiffAusstattung[besitzer][Slot][k], e.items[k - 1]) << "slot " << k;
        // Old ammunition stays beside items that use none. For Militaer roll 3, slot 4 gets 4 for
        // its Arrow-Werfer and the other nine slots keep 55.
        EXPECT_EQ(s->Munition[besitzer][Slot][k], e.munition[k - 1] == X ? AlteMunition : e.munition[k - 1])
            << "slot " << k;
        // The 3 comes from altlastEinfuellen, so the routines must leave this counter alone too.
        EXPECT_EQ(s->Abgefeuert[besitzer][Slot][k], 3) << "slot " << k;
    }
    // Pilot and damage are not the outfitting's business.
    EXPECT_EQ(s->SchiffPilot[besitzer][Slot], "Captain");
    EXPECT_EQ(s->Schaden[besitzer][Slot], 12);
    // altlastEinfuellen sets no place, so this expects that outfitting does not enter one either.
    EXPECT_EQ(s->SchiffOrt[besitzer][Slot], "");
}

std::string klassenName(const ::testing::TestParamInfo<Erwartet>& info)
{
    // Test names may hold only letters, digits and underscores and must be unique, which rules out
    // ship names with spaces or umlauts. The roll is needed because Militaer rolls 1 and 2 both
    // give type 19.
    return std::string(info.param.routine) + "_Wurf" + std::to_string(info.param.wurf) + "_Typ" +
           std::to_string(info.param.typ);
}

INSTANTIATE_TEST_SUITE_P(Ausruestung, KlassenTest, ::testing::ValuesIn(alleKlassen()), klassenName);

TEST(Ausruestung, EveryRollOfNineMapsTwoFacesToEachOfTheFirstFourClassesAndOneToTheFifth)
{
    const std::array<int, 9> militaer = {19, 19, 21, 21, 23, 23, 25, 25, 33};
    const std::array<int, 9> piraten = {27, 27, 29, 29, 31, 31, 35, 35, 44};
    for (int wurf = 1; wurf <= 9; ++wurf) {
        auto s = std::make_unique<Spielstand>();
        Random random;
        // One fraction for each of the two calls below, used in this order. Both ships go into
        // slot 1 but belong to different owners, so neither overwrites the other.
        random.script({(wurf - 0.5) / 9, (wurf - 0.5) / 9});
        MilitaerAusruesten(*s, random, 1);
        PiratenAusruesten(*s, random, 1);
        EXPECT_EQ(s->SchiffTyp[partei::Militaer][1], militaer[wurf - 1]) << "roll " << wurf;
        EXPECT_EQ(s->SchiffTyp[partei::Piraten][1], piraten[wurf - 1]) << "roll " << wurf;
    }
}

TEST(Startmunition, MissilesTorpedoesAndBombsOneShotLaunchersAndBaysThreeEverythingElseNone)
{
    // The value is one more than the number of shots: 2 for one shot, 4 for three, and 0 for items
    // without ammunition. Names must match exactly, so a lower-case "java-werfer" or one with a
    // trailing space gets 0.
    const std::vector<std::pair<std::string, int>> faelle = {
        {"Arrow-Rakete", 2},    {"Java-Rakete", 2},     {"Leech-Rakete", 2},   {"Stingray-Rakete", 2},
        {"Arrow-Werfer", 4},    {"Java-Werfer", 4},     {"Leech-Werfer", 4},   {"Stingray-Werfer", 4},
        {"Triton-Torpedo", 2},  {"Dragon-Torpedo", 2},  {"250 kg Bombe", 2},   {"500 kg Bombe", 2},
        {"1500 kg Bombe", 2},   {"250 kg Schacht", 4},  {"500 kg Schacht", 4}, {"1500 kg Schacht", 4},
        {"Laser", 0},           {"Laserturm", 0},       {"ELOGM", 0},          {"", 0},
        {"0", 0},               {"java-werfer", 0},     {"Java-Werfer ", 0},
    };
    for (const auto& [item, munition] : faelle) {
        EXPECT_EQ(Startmunition(item), munition) << item;
    }
}

} // namespace
