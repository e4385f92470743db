#pragma once

#include "battle/Kampffeld.h"
#include "battle_ai/Gegnerrunde.h"
#include "battle/Kampfanzeige.h"
#include "core/Random.h"
#include "core/Spielstand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The cell in column `spalte`, row `zeile` of the field.
inline int zelle(int spalte, int zeile) { return feld::zelle(spalte, zeile); }

// A case name that CTest can carry: every character but letters and digits becomes '_'.
std::string testname(const char* name);

// Names a parameterised case after the `name` of its row.
template <typename Fall>
std::string fallname(const ::testing::TestParamInfo<Fall>& info)
{
    return testname(info.param.name);
}

// A display without widgets that records what the rounds show; moves run on the real move tick.
class RecordingDisplay : public Kampfanzeige {
public:
    RecordingDisplay(const Spielstand& s, Kampffeld& k) : s_(s), k_(k) {}

    struct Sound {
        std::string datei;
        bool synchron;
        bool operator==(const Sound&) const = default;
    };
    struct Flash {
        int left;
        int top;
    };

    void feldZeigen() override { ++repaints; }
    void zugZeigen() override;
    void pauseMachen(Pause pause) override;
    void klangSpielen(const std::string& datei, bool synchron) override { sounds.push_back({datei, synchron}); }
    int protokollZeilen() const override { return static_cast<int>(log.size()); }
    std::string protokollZeile(int index) const override { return log.at(static_cast<std::size_t>(index)); }
    void protokollSchreiben(const std::string& zeile) override { log.push_back(zeile); }
    void protokollMarkieren(int index) override { selected = index; }
    void meldungSchreiben(const std::string& zeile) override { messages.push_back(zeile); }
    void einheitZeigen(const feldinfo::Einheitentafel& tafel) override { armour = tafel.panzerung; }
    void nachricht(const std::string& text, const std::string& titel) override { boxes.push_back({text, titel}); }
    void ansichtsmodus() override { ++viewModes; }
    void zurKarte() override { ++maps; }
    void zumPlaneten() override { ++planets; }
    bool endet() const override { return ending; }

    std::vector<std::string> log;
    int selected = -1;
    std::vector<std::string> messages;
    std::string armour = "(unchanged)";
    std::vector<Sound> sounds;
    std::vector<Pause> pauses;
    // Where the hit flash stood during each pause, and what the watched cell showed then.
    std::vector<Flash> flashes;
    int watchCell = 0;
    std::vector<int> watchedPictures;
    std::vector<std::pair<std::string, std::string>> boxes;
    int moves = 0;
    int repaints = 0;
    int viewModes = 0;
    int maps = 0;
    int planets = 0;
    bool ending = false;

private:
    const Spielstand& s_;
    Kampffeld& k_;
};

// A battle at "nav e" (or another site chosen before the units are placed) hosted by company 1 (the
// one human company), with the field's model and the recording display; the random source is strict:
// every draw must be scripted.
class GegnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the battle to another location; call it before placing units.
    void schauplatz(const std::string& ort);
    // Puts a unit on the field: type, combat speed and hit points; the facing is right.
    void einheit(int besitzer, int slot, int zelle, int typ = 29, int tempo = 0, int struktur = 100);
    // Fits items into slots 1.. (ammunition value 0).
    void waffen(int besitzer, int slot, const std::vector<std::string>& items);
    // Makes two parties hostile toward each other.
    void feinde(int a, int b);
    // The cell a unit stands in, 0 when it is not on the field.
    int zelleVon(int besitzer, int slot) const;
    // Puts a unit at the site without a place on the field.
    void abseits(int besitzer, int slot, int typ = 5);
    // Plays the computer round of a side.
    Gegnerrunde::Ausgang runde(int seite);
    // Plays the retreat pass of a side.
    Gegnerrunde::Ausgang rueckzug(int seite);

    std::unique_ptr<Spielstand> s = std::make_unique<Spielstand>();
    std::unique_ptr<Kampffeld> k = std::make_unique<Kampffeld>();
    Random random;
    RecordingDisplay anzeige{*s, *k};
    std::string ort = "nav e";
    // Lets a test leave scripted draws unused.
    bool checkScript = true;
};
