/*
 * Checks how FlottenErzeugen fills a Spielstand with the ships of the military, the pirates, the
 * computer companies and the aliens. Most tests first put an old unit in every slot, run one
 * generation and then read the slots back, so a slot that was skipped and a slot that was
 * rewritten can be told apart. One group of tests runs many seeded generations and checks ranges
 * and rules. Another scripts the random draws one by one, which also fixes their order and number.
 * A slot counts as occupied only while its SchiffOrt is not empty, because the other fields keep
 * their old values.
 */
#include "core/Flotten.h"

#include "core/Ausruestung.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int Station = 37;
constexpr int Regierungssitz = 41;
// A cargo value that stands for "not written". The checks compare against it to see which units
// had their Frachtraum set by a generation.
constexpr std::int16_t AlterFrachtraum = 777;

// Every slot of every owner holds a unit of an earlier generation that stands somewhere.
void altlastEinfuellen(Spielstand& s)
{
    // Starts at owner 0 and goes up to Slots, not BewegteSlots, so that the slots behind the moved
    // ones also carry the marks and can be checked as untouched. Type 99, the name "Alt" and the
    // equipment "Altlast" are values the checks never accept on a newly generated unit.
    for (int besitzer = 0; besitzer <= grenzen::Parteien; ++besitzer) {
        for (int slot = 1; slot <= grenzen::Slots; ++slot) {
            s.SchiffTyp[besitzer][slot] = 99;
            s.SchiffName[besitzer][slot] = "Alt";
            s.SchiffOrt[besitzer][slot] = "nav a";
            s.Frachtraum[besitzer][slot] = AlterFrachtraum;
            for (int k = 1; k <= grenzen::Ausstattung; ++k) {
                s.SchiffAusstattung[besitzer][slot][k] = "Altlast";
            }
        }
    }
}

// Counts the units at one place; a negative typ accepts every type. The search ends at
// BewegteSlots because the old units behind it stand at "nav a" for good and would be counted
// there.
int zaehle(const Spielstand& s, int besitzer, const std::string& ort, int typ = -1)
{
    int n = 0;
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        if (s.SchiffOrt[besitzer][slot] == ort && (typ < 0 || s.SchiffTyp[besitzer][slot] == typ)) {
            ++n;
        }
    }
    return n;
}

// Counts occupied slots by location alone. Name and type would mislead, since an emptied slot
// still has them.
int schiffe(const Spielstand& s, int besitzer)
{
    int n = 0;
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        n += s.SchiffOrt[besitzer][slot].empty() ? 0 : 1;
    }
    return n;
}

// The size is a template parameter so that class tables of different lengths can be passed. The
// names are copied into strings to be looked up directly by SchiffName.
template <std::size_t N>
std::set<std::string> namen(const std::array<Einheitenklasse, N>& klassen)
{
    std::set<std::string> result;
    for (const Einheitenklasse& k : klassen) {
        result.insert(std::string(k.name));
    }
    return result;
}

// Checks that every slot 1..100 of a handled side holds a unit of this generation or stands nowhere,
// that slots 101..150 were left alone, and which sides' cargo room was written.
void pruefeNeueGeneration(const Spielstand& s, int besitzer, const std::set<std::string>& klassen,
                          const std::string& wo)
{
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        // An empty slot may still hold the old name, type and equipment, so there is nothing more
        // to check in it.
        if (s.SchiffOrt[besitzer][slot].empty()) {
            continue;
        }
        SCOPED_TRACE(wo + " owner " + std::to_string(besitzer) + " slot " + std::to_string(slot));
        ASSERT_TRUE(klassen.count(s.SchiffName[besitzer][slot])) << s.SchiffName[besitzer][slot];
        ASSERT_NE(s.SchiffTyp[besitzer][slot], 99);
        ASSERT_GT(routenPosition(s.SchiffOrt[besitzer][slot]), 0);
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            // One leftover entry would mean that the new unit took over equipment from the one
            // that had the slot before. Places without equipment must therefore be overwritten
            // too.
            ASSERT_NE(s.SchiffAusstattung[besitzer][slot][k], "Altlast");
        }
        const std::string& name = s.SchiffName[besitzer][slot];
        // Cargo room is expected to be written for company ships and for the pirates' shuttles.
        // Every other unit must still show the old 777, which proves the field was left alone and
        // not merely set to some value.
        const bool mitFracht = (besitzer >= partei::ErsteFirma && besitzer <= partei::LetzteFirma) ||
                               (besitzer == partei::Piraten && name == "Shuttle");
        if (!mitFracht) {
            ASSERT_EQ(s.Frachtraum[besitzer][slot], AlterFrachtraum) << name;
        } else {
            ASSERT_NE(s.Frachtraum[besitzer][slot], AlterFrachtraum) << name;
        }
    }
    // "nav a" and type 99 are what altlastEinfuellen wrote, so this holds only if that ran before
    // the generation.
    for (int slot = grenzen::BewegteSlots + 1; slot <= grenzen::Slots; ++slot) {
        ASSERT_EQ(s.SchiffOrt[besitzer][slot], "nav a") << wo;
        ASSERT_EQ(s.SchiffTyp[besitzer][slot], 99) << wo;
    }
}

// For a side the generation must skip entirely, such as a company led by a player: all slots are
// compared, not just the moved ones.
void pruefeUnberuehrt(const Spielstand& s, int besitzer)
{
    for (int slot = 1; slot <= grenzen::Slots; ++slot) {
        ASSERT_EQ(s.SchiffOrt[besitzer][slot], "nav a") << "owner " << besitzer << " slot " << slot;
        ASSERT_EQ(s.SchiffName[besitzer][slot], "Alt");
    }
}

// One combination of opponent level, round and number of players; companies 1 to spieler belong to
// players, the rest to the computer.
struct Lage {
    int level;
    int runde;
    int spieler;
};

class FlottenLage : public ::testing::TestWithParam<Lage> {};

// Many generations with the real random source: what must hold after every one of them.
TEST_P(FlottenLage, EveryGenerationKeepsTheRulesOfEachSide)
{
    const Lage lage = GetParam();
    // The two installations are added to the class names because they are valid military units as
    // well.
    const std::set<std::string> militaer = [] {
        auto n = namen(einheitenklassen::militaer());
        n.insert("Station");
        n.insert("Regierungssitz");
        return n;
    }();
    const std::set<std::string> piraten = namen(einheitenklassen::piraten());
    const std::set<std::string> firma = namen(einheitenklassen::firmenschiffe());
    const std::set<std::string> alien = {"Tyrelianer"};

    Random random;
    // Gives each combination its own repeatable sequence: level 2, round 5 and 3 players give 4711
    // + 200 + 50 + 3 = 4964. The level step of 100 is larger than anything round and players add,
    // so no two combinations share a seed.
    random.seed(4711 + lage.level * 100 + lage.runde * 10 + lage.spieler);
    // Indexed by company number 1 to 4; entry 0 stays unused.
    std::array<int, 5> flottenGesehen{};
    auto s = std::make_unique<Spielstand>();
    for (int lauf = 0; lauf < 150; ++lauf) {
        // Refilled before every run, otherwise units of the previous run would pass as new ones.
        altlastEinfuellen(*s);
        s->Gegnerlevel = static_cast<std::uint8_t>(lage.level);
        s->Runde = static_cast<std::int16_t>(lage.runde);
        s->Spieleranzahl = static_cast<std::uint8_t>(lage.spieler);
        FlottenErzeugen(*s, random);
        const std::string wo = "run " + std::to_string(lauf);

        const int mil = partei::Militaer;
        const int navF = zaehle(*s, mil, "nav f");
        ASSERT_EQ(zaehle(*s, mil, "nav f", Station), 1) << wo;
        // The Station stands at "nav f" too and is taken off, which leaves the group's 7 to 11
        // ships.
        ASSERT_GE(navF - 1, 7) << wo;
        ASSERT_LE(navF - 1, 11) << wo;
        const int heph = zaehle(*s, mil, "5 - HEPHESTO");
        ASSERT_EQ(zaehle(*s, mil, "5 - HEPHESTO", Regierungssitz), 1) << wo;
        ASSERT_GE(heph - 1, 15) << wo;
        ASSERT_LE(heph - 1, 19) << wo;
        int installationen = 0;
        for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
            const int typ = s->SchiffTyp[mil][slot];
            // The location is tested along with the type, because a type number alone does not
            // show that a unit is there.
            if (!s->SchiffOrt[mil][slot].empty() && (typ == Station || typ == Regierungssitz)) {
                ++installationen;
            }
        }
        ASSERT_EQ(installationen, 2) << wo;

        const int pirat = partei::Piraten;
        if (lage.level == 0) {
            ASSERT_EQ(zaehle(*s, pirat, "nav d"), 0) << wo;
            ASSERT_EQ(zaehle(*s, pirat, "3 - CORRENA"), 0) << wo;
            const int navE = zaehle(*s, pirat, "nav e");
            ASSERT_GE(navE, 3) << wo;
            ASSERT_LE(navE, 7) << wo;
        }
        // Up to round 5 the pirates stay away from "2 - TARD"; the rounds 5 and 6 in alleLagen lie
        // on both sides of this limit.
        if (lage.runde <= 5) {
            ASSERT_EQ(zaehle(*s, pirat, "2 - TARD"), 0) << wo;
        }

        pruefeNeueGeneration(*s, mil, militaer, wo);
        pruefeNeueGeneration(*s, pirat, piraten, wo);
        for (int f = 1; f <= partei::LetzteFirma; ++f) {
            if (f <= lage.spieler) {
                pruefeUnberuehrt(*s, f);
            } else {
                pruefeNeueGeneration(*s, f, firma, wo);
                flottenGesehen[f] += schiffe(*s, f) > 0 ? 1 : 0;
            }
        }
        // With four players there is no computer company left, and the aliens are not generated
        // either, so their old units must remain.
        if (lage.spieler == 4) {
            pruefeUnberuehrt(*s, partei::Alien);
        } else {
            pruefeNeueGeneration(*s, partei::Alien, alien, wo);
            ASSERT_EQ(schiffe(*s, partei::Alien), 2) << wo;
            for (int slot = 1; slot <= 2; ++slot) {
                ASSERT_FALSE(istPlanet(s->SchiffOrt[partei::Alien][slot])) << wo;
            }
        }
        // A failed ASSERT inside a helper returns only from that helper. Without this check the
        // loop would go on and report the same fault for up to 150 runs.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    // A company may come out empty in a single run, so only the total is checked: ships in more
    // than 100 of the 150 runs. With four players the loop has no pass.
    for (int f = lage.spieler + 1; f <= partei::LetzteFirma; ++f) {
        EXPECT_GT(flottenGesehen[f], 100) << "company " << f;
    }
}

// Builds 4 x 3 x 3 = 36 combinations. The player counts cover several computer companies, exactly
// one, and none.
std::vector<Lage> alleLagen()
{
    std::vector<Lage> lagen;
    for (int level = 0; level <= 3; ++level) {
        for (int runde : {0, 5, 6}) {
            for (int spieler : {1, 3, 4}) {
                lagen.push_back({level, runde, spieler});
            }
        }
    }
    return lagen;
}

// GoogleTest finds this by the type's namespace and uses it to print the parameter in failure
// messages.
void PrintTo(const Lage& l, std::ostream* os) { *os << l.level << "/" << l.runde << "/" << l.spieler; }

// Test names may hold only letters, digits and underscores, so the slashes of PrintTo cannot be
// used here. An example is "Level2_Runde5_Spieler3".
std::string lageName(const ::testing::TestParamInfo<Lage>& info)
{
    return "Level" + std::to_string(info.param.level) + "_Runde" + std::to_string(info.param.runde) + "_Spieler" +
           std::to_string(info.param.spieler);
}

INSTANTIATE_TEST_SUITE_P(Flotten, FlottenLage, ::testing::ValuesIn(alleLagen()), lageName);

// Every fraction just below 1: every chance misses, every count and class roll is the highest. Only
// the fixed groups come, the tutorial pirates at "nav e", no computer-company group, and both aliens
// at "nav q".
TEST(Flotten, WhenEveryChanceMissesOnlyTheFixedGroupsComeInSlotOrder)
{
    auto s = std::make_unique<Spielstand>();
    altlastEinfuellen(*s);
    s->Gegnerlevel = 0;
    s->Spieleranzahl = 1;
    Random random;
    random.setStrict(true);
    // 21 military chance rolls, 2 counts, 30 classes; 23 pirate rolls, 1 count, 7 classes; 3 x 23
    // company draws; 2 alien rolls.
    random.script(std::vector<double>(21 + 2 + 30 + 23 + 1 + 7 + 69 + 2, 0.99));
    FlottenErzeugen(*s, random);
    // Both counters at 0 mean that exactly the 155 scripted values were drawn. A draw added or
    // dropped in the generation shows here even if the fleets look right.
    EXPECT_EQ(random.scriptedLeft(), 0u);
    EXPECT_EQ(random.unscriptedDraws(), 0u);

    const int mil = partei::Militaer;
    for (int slot = 1; slot <= 30; ++slot) {
        // The highest roll gives 11 ships at "nav f" and 19 at "5 - HEPHESTO", so the groups fill
        // slots 1 to 11 and 12 to 30. The installations follow directly in 31 and 32.
        EXPECT_EQ(s->SchiffOrt[mil][slot], slot <= 11 ? "nav f" : "5 - HEPHESTO") << slot;
        EXPECT_EQ(s->SchiffName[mil][slot], "Zerstörer") << slot;
    }
    EXPECT_EQ(s->SchiffOrt[mil][31], "nav f");
    EXPECT_EQ(s->SchiffName[mil][31], "Station");
    EXPECT_EQ(s->SchiffTyp[mil][31], Station);
    EXPECT_EQ(s->SchiffGefecht[mil][31], 0);
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        // The places behind the weapons must be empty strings, not "Altlast": an installation
        // clears the rest of its equipment.
        EXPECT_EQ(s->SchiffAusstattung[mil][31][k], k <= 6 ? "Laserturm" : "") << k;
        EXPECT_EQ(s->SchiffAusstattung[mil][32][k], k <= 3 ? "Stingray-Werfer" : "") << k;
    }
    EXPECT_EQ(s->SchiffOrt[mil][32], "5 - HEPHESTO");
    EXPECT_EQ(s->SchiffName[mil][32], "Regierungssitz");
    EXPECT_EQ(s->SchiffTyp[mil][32], Regierungssitz);
    EXPECT_EQ(s->SchiffGefecht[mil][32], 0);
    EXPECT_EQ(s->SchiffOrt[mil][33], "");
    EXPECT_EQ(s->SchiffOrt[mil][100], "");
    // Emptying a slot takes only its location.
    EXPECT_EQ(s->SchiffName[mil][33], "Alt");

    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_EQ(s->SchiffOrt[partei::Piraten][slot], "nav e");
        EXPECT_EQ(s->SchiffName[partei::Piraten][slot], "Shuttle");
        EXPECT_EQ(s->Frachtraum[partei::Piraten][slot], 200);
    }
    EXPECT_EQ(schiffe(*s, partei::Piraten), 7);
    for (int firma = 2; firma <= 4; ++firma) {
        EXPECT_EQ(schiffe(*s, firma), 0) << firma;
    }
    EXPECT_EQ(s->SchiffOrt[partei::Alien][1], "nav q");
    EXPECT_EQ(s->SchiffOrt[partei::Alien][2], "nav q");
    EXPECT_EQ(s->SchiffTyp[partei::Alien][1], 46);
    EXPECT_EQ(schiffe(*s, partei::Alien), 2);
}

TEST(Flotten, TheFirstGroupTakesTheFirstSlotsAndTheNextGroupFollows)
{
    auto s = std::make_unique<Spielstand>();
    s->Gegnerlevel = 2;
    Random random;
    // "1 - KRELL": military hit (1 in 3), 3 ships, three classes; pirates miss.
    // "nav a": military hit (1 in 6), 1 ship, one class.
    random.script({0.0, 0.5, 0.0, 0.3, 0.99, 0.99, 0.0, 0.0, 0.5});
    // The nine scripted values reach only through the first two places, so nothing behind slot 4
    // is checked. The count roll 0.5 picks 3 out of 1 to 5, and 0.0 picks 1.
    FlottenErzeugen(*s, random);
    const int mil = partei::Militaer;
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(s->SchiffOrt[mil][slot], "1 - KRELL") << slot;
    }
    EXPECT_EQ(s->SchiffName[mil][1], "J114 Kampfschiff");
    EXPECT_EQ(s->SchiffName[mil][2], "J95 Leichter Jäger");
    EXPECT_EQ(s->SchiffName[mil][3], "Zerstörer");
    EXPECT_EQ(s->SchiffOrt[mil][4], "nav a");
    EXPECT_EQ(s->SchiffName[mil][4], "F120 Schwerer Jäger");
}

// Builds the draws of a generation in which every chance hits with the largest count, the way the
// sides stop at their last slot: the military at 98, the others at 100.
std::vector<double> alleGruppenVoll(int computerFirmen)
{
    const double treffer = 0.0;
    const double hoechste = 0.999;
    const double klasse = 0.0;
    std::vector<double> z;
    // The count is drawn even when the side is already full; only the class draws stop at the
    // limit. belegt is a reference, so it carries the side's filled slots on to the next place.
    auto gruppe = [&](int& belegt, int grenze, int zahl) {
        z.push_back(hoechste);
        for (int n = 0; n < zahl && belegt < grenze; ++n, ++belegt) {
            z.push_back(klasse);
        }
    };
    // Largest group sizes by place. The military has 51 ships after the ninth place and 81 after
    // the fifteenth, so the 19 of the sixteenth are cut to 17 at 98. The pirates have 94 after
    // eleven places and get only 6 of the next 7.
    const std::vector<int> militaerBis = {5, 5, 5, 5, 5, 5, 5, 5, 11, 5, 5, 5, 5, 5, 5, 19, 5, 5, 5, 5, 5, 5, 5};
    const std::vector<int> piratenBis = {10, 7, 7, 7, 8, 7, 11, 7, 14, 7, 9, 7, 7, 7, 7, 24, 7, 7, 9, 8, 7, 8, 12};
    int mil = 0;
    int pir = 0;
    for (int p = 1; p <= 23; ++p) {
        // These two places have the fixed military groups, which come without a chance roll.
        if (p != 9 && p != 16) {
            z.push_back(treffer);
        }
        // At each place the military draws first and the pirates second. The companies follow only
        // after all 23 places, and the aliens come last; any other order would hand values to the
        // wrong side.
        gruppe(mil, 98, militaerBis[p - 1]);
        z.push_back(treffer);
        gruppe(pir, 100, piratenBis[p - 1]);
    }
    for (int f = 0; f < computerFirmen; ++f) {
        int belegt = 0;
        for (int p = 1; p <= 23; ++p) {
            z.push_back(treffer);
            gruppe(belegt, 100, 9);
        }
    }
    z.push_back(0.0);
    z.push_back(0.0);
    return z;
}

TEST(Flotten, NoSideRunsPastSlot100AndBothInstallationsAlwaysExist)
{
    auto s = std::make_unique<Spielstand>();
    altlastEinfuellen(*s);
    s->Gegnerlevel = 3;
    // Round 6 and the high level open the places where pirates are otherwise held back, so that
    // every group in the script can really come.
    s->Runde = 6;
    s->Spieleranzahl = 3;
    Random random;
    random.setStrict(true);
    // With three players only company 4 is led by the computer, hence one company's worth of
    // draws.
    random.script(alleGruppenVoll(1));
    FlottenErzeugen(*s, random);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    EXPECT_EQ(random.unscriptedDraws(), 0u);

    const int mil = partei::Militaer;
    for (int slot = 1; slot <= 98; ++slot) {
        EXPECT_EQ(s->SchiffName[mil][slot], "J114 Kampfschiff") << slot;
    }
    // The military groups stop at 98 to keep the last two slots free. If they ran on to 100, the
    // installations would have no place among the moved slots.
    EXPECT_EQ(s->SchiffName[mil][99], "Station");
    EXPECT_EQ(s->SchiffOrt[mil][99], "nav f");
    EXPECT_EQ(s->SchiffName[mil][100], "Regierungssitz");
    EXPECT_EQ(s->SchiffOrt[mil][100], "5 - HEPHESTO");
    for (int besitzer : {partei::Militaer, partei::Piraten, 4}) {
        EXPECT_EQ(schiffe(*s, besitzer), 100) << besitzer;
        EXPECT_EQ(s->SchiffOrt[besitzer][101], "nav a") << besitzer;
        EXPECT_EQ(s->SchiffName[besitzer][101], "Alt") << besitzer;
    }
    EXPECT_EQ(s->SchiffOrt[partei::Alien][1], "nav a");
    EXPECT_EQ(s->SchiffName[partei::Alien][1], "Tyrelianer");
}

// The seat of government's launchers have ammunition 0 (unlimited for the opponents) after any
// number of generations, because no military loadout writes equipment slots 1 to 3.
TEST(Flotten, TheSeatOfGovernmentKeepsAmmunitionZeroOverManyGenerations)
{
    auto s = std::make_unique<Spielstand>();
    Random random;
    random.seed(99);
    for (int lauf = 0; lauf < 200; ++lauf) {
        // The game state is deliberately kept between runs. The seat of government comes behind
        // the last group, so its slot shifts with the fleet size and takes over slots where other
        // ships stood; ammunition left there would show.
        FlottenErzeugen(*s, random);
        for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
            // Slots of earlier runs can still carry the seat's type after being emptied, so the
            // location decides whether it stands there.
            if (s->SchiffTyp[partei::Militaer][slot] == Regierungssitz && !s->SchiffOrt[partei::Militaer][slot].empty()) {
                for (int k = 1; k <= 3; ++k) {
                    ASSERT_EQ(s->Munition[partei::Militaer][slot][k], 0) << "run " << lauf;
                }
            }
        }
    }
}

// Pirates grow likelier with the opponent level: at "nav p" 1 in (5 - level).
TEST(Flotten, PirateChanceAtNavPFollowsTheLevel)
{
    for (int level : {1, 3}) {
        Random random;
        random.seed(7 + level);
        auto s = std::make_unique<Spielstand>();
        s->Gegnerlevel = static_cast<std::uint8_t>(level);
        int mitPiraten = 0;
        const int laeufe = 2000;
        for (int lauf = 0; lauf < laeufe; ++lauf) {
            FlottenErzeugen(*s, random);
            mitPiraten += zaehle(*s, partei::Piraten, "nav p") > 0 ? 1 : 0;
        }
        const double erwartet = 1.0 / (5 - level);
        // Expects 0.25 at level 1 and 0.5 at level 3. Over 2000 runs the share has a standard
        // deviation of about 0.01, so 0.04 leaves room for chance and still tells neighbouring
        // levels apart.
        EXPECT_NEAR(static_cast<double>(mitPiraten) / laeufe, erwartet, 0.04) << "level " << level;
    }
}

} // namespace
