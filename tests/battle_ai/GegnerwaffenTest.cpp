/*
 * Checks how weapon values are looked up by item name and how a ship's slots are condensed into
 * one Sichtung. The first test compares suchwerte with feuerwerte, two lookups that can disagree
 * about the same item. The others fill slots of a Spielstand and read back what sichten makes of
 * them. Its list leaves out skipped slots, while damage and range are gathered over ten positions.
 */
#include "battle_ai/Gegnerwaffen.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using gegnerwaffen::Werte;

struct Zeilenfall {
    const char* name;
    std::optional<Werte> suche;
    Werte feuer;
};

void erwarte(const Werte& ist, const Werte& soll, const char* was)
{
    EXPECT_EQ(ist.klasse, soll.klasse) << was;
    EXPECT_EQ(ist.schaden, soll.schaden) << was;
    EXPECT_EQ(ist.reichweite, soll.reichweite) << was;
    EXPECT_EQ(ist.treffer, soll.treffer) << was;
}

TEST(Gegnerwaffen, SuchUndFeuertabelleNachGenauemNamen)
{
    // The two lookups differ for some items: Leech-Rakete gives 2, 11, 5, 77 in the search and 2,
    // 13, 5, 70 when fired.
    const std::vector<Zeilenfall> faelle = {
        {"Leech-Rakete", Werte{2, 11, 5, 77}, Werte{2, 13, 5, 70}},
        {"Säurespeichel", Werte{1, 10, 3, 80}, Werte{1, 8, 5, 80}},
        {"Triton-Torpedo", Werte{3, 36, 4, 68}, Werte{3, 36, 4, 68}},
        {"Dragon-Torpedo", Werte{3, 50, 5, 72}, Werte{3, 50, 5, 72}},
        {"Tachyonkanone", Werte{1, 8, 3, 76}, Werte{1, 7, 3, 76}},
        {"Java-Werfer", Werte{2, 12, 3, 70}, Werte{2, 12, 3, 80}},
        {"1500 kg Schacht", Werte{4, 150, 1, 85}, Werte{4, 150, 1, 85}},
        {"Laserturm", Werte{1, 2, 2, 89}, Werte{1, 2, 2, 89}},
        {"Maul", Werte{1, 20, 1, 100}, Werte{1, 20, 1, 100}},
        // Names the tables do not know never fire.
        {"Urangeschütze", std::nullopt, Werte{}},
        {"Plasma-Fusions-Weapon", std::nullopt, Werte{}},
        {"laser", std::nullopt, Werte{}},
        {"Nachbrenner", std::nullopt, Werte{}},
        {"", std::nullopt, Werte{}},
    };
    for (const Zeilenfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Werte* suche = gegnerwaffen::suchwerte(f.name);
        // Ends the test on a mismatch, so the optional is not dereferenced below without a value.
        ASSERT_EQ(suche != nullptr, f.suche.has_value());
        if (suche != nullptr) {
            erwarte(*suche, *f.suche, "Suche");
        }
        erwarte(gegnerwaffen::feuerwerte(f.name), f.feuer, "Feuer");
    }
}

struct Sichtfall {
    const char* name;
    // A value of 0 still lets an item such as Laser into the list, while 1 or -1 keeps it out.
    std::vector<std::pair<std::string, int>> ausstattung;   // item and ammunition value per slot
    int anzahl;
    int schaden;
    // A position that yields no weapon counts as range 100, so both limits are 100 when none does.
    int minReichweite;
    int maxReichweite;
};

TEST(Gegnerwaffen, SichtungZaehltListenplaetzeNichtSlots)
{
    // With the armour, Phaser gives 5, the armour repeats that 5, Mesonblaster gives 3 and the
    // seven empty positions repeat it: 34. With an empty first slot there is no damage to repeat
    // yet, so the sum stays 0.
    const std::vector<Sichtfall> faelle = {
        // The eight empty positions each add the last weapon's damage again.
        {"Laser und Java-Rakete", {{"Laser", 0}, {"Java-Rakete", 2}}, 2, 2 + 12 + 8 * 12, 2, 100},
        {"nur Nachbrenner", {{"Nachbrenner", 0}}, 1, 0, 100, 100},
        {"Rakete ohne Schuss", {{"Arrow-Rakete", 1}}, 0, 0, 100, 100},
        {"negative Munition", {{"Laser", -1}}, 0, 0, 100, 100},
        {"leerer erster Slot", {{"", 0}, {"Laser", 0}}, 1, 0, 100, 100},
        // A skipped slot shifts the list: position 2 is read at slot 2, and it is empty then.
        {"uebersprungener Slot", {{"Laser", 0}, {"Arrow-Rakete", 1}, {"Java-Rakete", 3}}, 2, 10 * 2, 2, 100},
        {"Panzerung zaehlt mit", {{"Phaser", 0}, {"Tritanpanzerung", 0}, {"Mesonblaster", 0}}, 3, 5 + 5 + 3 * 8, 3, 100},
        {"zehn Waffen",
         {{"Laser", 0}, {"Laser", 0}, {"Laser", 0}, {"Laser", 0}, {"Laser", 0}, {"Laser", 0}, {"Laser", 0}, {"Laser", 0},
          {"Laser", 0}, {"Mesonblaster", 0}},
         10, 9 * 2 + 3, 2, 4},
    };
    for (const Sichtfall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new state per case, or the Java-Rakete in slot 2 of the first case would still be
        // there in the second.
        auto s = std::make_unique<Spielstand>();
        for (std::size_t i = 0; i < f.ausstattung.size(); ++i) {
            s->SchiffAusstattung[5][3][i + 1] = f.ausstattung[i].first;
            s->Munition[5][3][i + 1] = static_cast<std::int16_t>(f.ausstattung[i].second);
        }
        const gegnerwaffen::Sichtung sicht = gegnerwaffen::sichten(*s, 5, 3);
        EXPECT_EQ(sicht.anzahl, f.anzahl);
        EXPECT_EQ(sicht.schaden, f.schaden);
        EXPECT_EQ(sicht.minReichweite, f.minReichweite);
        EXPECT_EQ(sicht.maxReichweite, f.maxReichweite);
    }
}

TEST(Gegnerwaffen, ListeNenntDieGefuehrtenGegenstaendeInSlotfolge)
{
    auto s = std::make_unique<Spielstand>();
    s->SchiffAusstattung[0][1][1] = "Klauen";
    s->SchiffAusstattung[0][1][2] = "Arrow-Rakete";
    s->Munition[0][1][2] = 1;
    s->SchiffAusstattung[0][1][4] = "ELOGM";
    s->SchiffAusstattung[0][1][10] = "Maul";
    const gegnerwaffen::Sichtung sicht = gegnerwaffen::sichten(*s, 0, 1);
    // Slot 2 is left out for its ammunition value 1, so slots 1, 4 and 10 become entries 0, 1 and
    // 2.
    ASSERT_EQ(sicht.anzahl, 3);
    EXPECT_EQ(sicht.eintrag(0), "Klauen");
    EXPECT_EQ(sicht.eintrag(1), "ELOGM");
    EXPECT_EQ(sicht.eintrag(2), "Maul");
}

} // namespace
