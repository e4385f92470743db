/*
 * Exercises the saved-game format from both ends: schreiben turns a Spielstand into text and lesen
 * fills one from text, while speichern and laden go through a file on disk. Tests build a game,
 * split its text with zeilen, change lines found by their record number, join them again with
 * verbinden and load the result. Loading and saving return a value that tests false on success and
 * otherwise carries a line number and a reason. The line constants count for one human company;
 * each further company's block pushes what follows it down by 521 lines.
 */
#include "core/Spielstanddatei.h"

#include "core/Ausruestung.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"
#include "core/Werftkatalog.h"
#include "core/Zeichensatz.h"
#include "tests/support/Dateien.h"
#include "tests/support/Invarianten.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Stand = std::unique_ptr<Spielstand>;

// Gives a Spielstand without names or start values, so what a test finds in it after lesen does
// not stem from the setup of a new game.
Stand neuerStand() { return std::make_unique<Spielstand>(); }

// A new game as "SPIELSTART" leaves it: start values, the "Einfach" preset, `spieler` human companies.
Stand neuesSpiel(int spieler)
{
    Stand s = neuerStand();
    startwerteLaden(*s);
    startForschungSetzen(*s);
    Spieleinstellungen e;
    e.spieleranzahl = spieler;
    e.namen = {"Spieler1", "Spieler2", "Spieler3", "Spieler4"};
    spielStarten(*s, e);
    // Places 5, 6 and 0 belong to no human company. The names of 5 and 6 are written with their
    // owners' blocks, and the "ä" puts a character outside ASCII into every file built from here.
    // Place 0 has no block in the file.
    s->FirmenName[5] = "Piraten-Clan";
    s->FirmenName[6] = "Militär";
    s->FirmenName[0] = "Alien";
    return s;
}

// Puts a unit into a slot.
void einheit(Spielstand& s, int besitzer, int slot, int typ, const std::string& ort)
{
    // Sets only some of the slot's fields; pilot, cargo and ammunition keep what they held. With
    // slot 1 of company 1 the values show up in the line after kZeileSatz13 as pilot, experience,
    // name, location, 4, 12 and cargo space, the pattern the damaged lines further down copy.
    s.SchiffTyp[besitzer][slot] = static_cast<std::uint8_t>(typ);
    s.SchiffName[besitzer][slot] = "Einheit " + std::to_string(slot);
    s.SchiffOrt[besitzer][slot] = ort;
    s.SchiffGefecht[besitzer][slot] = 4;
    s.Schaden[besitzer][slot] = 12;
    s.PilotErfahrung[besitzer][slot] = 3.0;
    s.SchiffAusstattung[besitzer][slot][1] = "Laser";
}

// Splits at CR LF and drops the line ends; an empty line stays as an empty text. A rest without a
// line end is reported and left out. The check is an EXPECT because ASSERT macros cannot be used
// in a function that returns a value.
std::vector<std::string> zeilen(const std::string& daten)
{
    std::vector<std::string> ergebnis;
    std::size_t pos = 0;
    while (pos < daten.size()) {
        const std::size_t ende = daten.find("\r\n", pos);
        EXPECT_NE(ende, std::string::npos) << "every line ends with CR LF";
        if (ende == std::string::npos) {
            break;
        }
        ergebnis.push_back(daten.substr(pos, ende - pos));
        pos = ende + 2;
    }
    return ergebnis;
}

// The reverse of zeilen: every line, the last one too, gets its CR LF back, so unchanged lines
// give the same bytes again.
std::string verbinden(const std::vector<std::string>& z)
{
    std::string daten;
    for (const std::string& zeile : z) {
        daten += zeile + "\r\n";
    }
    return daten;
}

// The line numbers (1-based) of the records of a one-company game.
constexpr int kZeileSatz3 = 3;
// The record number counts kinds of record, not lines: a record that repeats for companies,
// planets or slots takes as many lines as it has repeats.
constexpr int kZeileSatz4 = 4;
// Four lines, one for each company whose shares and reputation are listed, so the next record
// starts at 5 + 4 = 9.
constexpr int kZeileSatz5 = 5;           // Anteile(1, 1), Ruf(1)
// One line for each index from 1 to 150, which brings the next record to 9 + 150 = 159.
constexpr int kZeileSatz6 = 9;           // Erforscht(1, 1), SchiffZiel(1, 1) ...
// Each of the six planets takes 37 lines: this one, 30 for the places of the pilot pool and 6 for
// stores and buildings.
constexpr int kZeileSatz7 = 159;         // Besucht(1, 1), Landbesitz(1, 1)
// Follows the 30 pool lines of planet 1: 159 + 1 + 30 = 190.
constexpr int kZeileSatz9 = 190;         // Lager(1, 1, 1) ...
// Behind the six planets: 159 + 6 x 37 = 381.
constexpr int kZeileSatz10 = 381;        // design slot 1
// Behind the 13 designs of 11 lines each, one for the design and ten for its equipment: 381 + 143
// = 524. From here on the blocks run by owner, 1 to 6.
constexpr int kZeileSatz12 = 524;        // FirmenName(1)
// A free slot is this one line. An occupied one is followed by 17 more: one with the unit's data,
// ten for equipment and six for cargo.
constexpr int kZeileSatz13 = 525;        // SchiffTyp(1, 1)

TEST(Spielstanddatei, NewEinfachGameStartsWithItsSettings)
{
    Stand s = neuesSpiel(1);
    const std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
    ASSERT_GT(z.size(), 10u);
    EXPECT_EQ(z[0], "1,1,0,#TRUE#,#TRUE#,1");
    EXPECT_EQ(z[1], "115");
    // The last field is the empty Spezialgebiet: nothing is written behind the comma, unlike a 0.
    EXPECT_EQ(z[kZeileSatz3 - 1], "100,0,1,1,0,0,");
    // Money is stored times three: 15000 becomes 45000.
    EXPECT_EQ(z[kZeileSatz4 - 1], "\"2 - TARD\",\"2 - TARD\",45000");
    EXPECT_EQ(z[kZeileSatz5 - 1], "100,0");
    EXPECT_EQ(z[kZeileSatz6 - 1], "#TRUE#,\"\",0,0");
    EXPECT_EQ(z[kZeileSatz7 - 1], "#FALSE#,0");
    // 37 lines on is the same record for planet 2, the one the company starts on, so it counts as
    // visited.
    EXPECT_EQ(z[kZeileSatz7 - 1 + 37], "#TRUE#,0");
    EXPECT_EQ(z[kZeileSatz9 - 1], "0,0,0,");
    EXPECT_EQ(z[kZeileSatz10 - 1], zeichensatz::nachWindows1252("\"Hellclaw (Abfangjäger)\",1,74,30,2,8,0"));
    EXPECT_EQ(z[kZeileSatz12 - 1], "\"Spieler1\"");
    EXPECT_EQ(z[kZeileSatz13 - 1], "0");
    // Owner 5's block carries the prices of planet 5 and the pirates' relations, owner 6's those of
    // planet 6 and the military's.
    EXPECT_EQ(z[z.size() - 157 - 6], "3,5");
    // The last line is the sixth price of owner 6. Owner 5's first price lies six lines plus one
    // whole owner block of 157 further up, which is where the index above comes from.
    EXPECT_EQ(z.back(), "40,0");
}

TEST(Spielstanddatei, LineCountFollowsCompaniesAndOccupiedSlots)
{
    struct Fall {
        int spieler;
        int einheiten;
    };
    for (const Fall f : {Fall{1, 0}, Fall{2, 3}, Fall{3, 7}, Fall{4, 12}}) {
        Stand s = neuesSpiel(f.spieler);
        for (int k = 0; k < f.einheiten; ++k) {
            const int besitzer = 1 + k % 6;
            // Owners go round from 1 to 6 while the slots take odd numbers, so 12 units reach slot
            // 23 and leave free slots between them. A free slot must cost one line wherever it
            // lies.
            einheit(*s, besitzer, 1 + 2 * k, 1, "2 - TARD");
        }
        if (f.einheiten > 0) {
            // The fleet generation empties computer slots by their location only: still written.
            s->SchiffOrt[5][1] = "";
        }
        // 944 = 2 lines at the top + 6 owners x (1 name + 150 slots + 6 prices). A company block
        // has 1 + 1 + 4 + 150 + 222 + 143 = 521 lines. A unit adds 17, since its type line is
        // already among the 150.
        const std::size_t erwartet = 944 + 521 * static_cast<std::size_t>(f.spieler) + 17 * static_cast<std::size_t>(f.einheiten);
        EXPECT_EQ(zeilen(spielstanddatei::schreiben(*s)).size(), erwartet) << f.spieler << " companies";
    }
}

TEST(Spielstanddatei, FieldsAreWrittenInTheFileForm)
{
    Stand s = neuesSpiel(1);
    // Values with a fraction below one show the number form: no zero in front of the point, so 0.5
    // is ".5" and -0.25 is "-.25".
    s->Ruf[1] = 12.5f;
    s->Ruf[2] = -0.25f;
    s->Ruf[0] = 0.5f;
    s->Spezialgebiet[1] = 3.0;
    // A double quote inside a text would end the field early, so the writer turns it into an
    // apostrophe.
    s->FirmenName[1] = "Der \"Boss\" AG";
    s->Geldmittel[1] = -7;
    const std::string daten = spielstanddatei::schreiben(*s);
    const std::vector<std::string> z = zeilen(daten);
    EXPECT_EQ(z[1], ".5");
    EXPECT_EQ(z[kZeileSatz3 - 1], "100,0,1,1,0,0,3");
    EXPECT_EQ(z[kZeileSatz4 - 1], "\"2 - TARD\",\"2 - TARD\",-21");
    EXPECT_EQ(z[kZeileSatz5 - 1], "100,12.5");
    // Index kZeileSatz5 without the usual minus one is the following line, which holds company 2's
    // reputation.
    EXPECT_EQ(z[kZeileSatz5], "0,-.25");
    EXPECT_EQ(z[kZeileSatz12 - 1], "\"Der 'Boss' AG\"");
    // "Militär" is written in Windows-1252: one byte for the "ä".
    EXPECT_NE(daten.find("\"Milit\xE4r\"\r\n"), std::string::npos);
    EXPECT_EQ(daten.find("Milit\xC3\xA4r"), std::string::npos);
    // No blanks around the fields: only texts hold blanks.
    for (const std::string& zeile : z) {
        // Lines without a quotation mark hold numbers and truth values alone, so no blank may
        // appear in them.
        if (zeile.find('"') == std::string::npos) {
            EXPECT_EQ(zeile.find(' '), std::string::npos) << zeile;
        }
    }
}

TEST(Spielstanddatei, MoneyIsWrittenTimesThreeWithinALongAndReadBackAsAThird)
{
    struct Fall {
        std::int32_t geld;
        std::string feld;
        std::int32_t zurueck;
    };
    // 800000000 x 3 does not fit into 32 bits. The field stops at 2147483646, the largest multiple
    // of three that fits, and comes back as 715827882.
    for (const Fall& f : {Fall{15000, "45000", 15000}, Fall{800000000, "2147483646", 715827882},
                          Fall{-800000000, "-2147483646", -715827882}, Fall{0, "0", 0}}) {
        Stand s = neuesSpiel(1);
        s->Geldmittel[1] = f.geld;
        const std::string daten = spielstanddatei::schreiben(*s);
        EXPECT_EQ(zeilen(daten)[kZeileSatz4 - 1], "\"2 - TARD\",\"2 - TARD\"," + f.feld);
        Stand geladen = neuerStand();
        ASSERT_FALSE(spielstanddatei::lesen(daten, *geladen));
        EXPECT_EQ(geladen->Geldmittel[1], f.zurueck);
        // The money of the last round is not a field of its own; loading sets it to the loaded
        // money.
        EXPECT_EQ(geladen->GeldLetzteRunde[1], f.zurueck);
    }
    // A third that is not whole is rounded.
    Stand s = neuesSpiel(1);
    std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
    // 10 / 3 = 3.33 becomes 3, 11 / 3 = 3.67 becomes 4, and -11 goes to -4, so rounding treats
    // both signs alike.
    for (const auto& [feld, geld] : std::vector<std::pair<std::string, int>>{{"10", 3}, {"11", 4}, {"-11", -4}}) {
        z[kZeileSatz4 - 1] = "\"2 - TARD\",\"2 - TARD\"," + feld;
        Stand geladen = neuerStand();
        ASSERT_FALSE(spielstanddatei::lesen(verbinden(z), *geladen));
        EXPECT_EQ(geladen->Geldmittel[1], geld) << feld;
    }
}

// Money in play stops at 715827882 up and down, which a save writes whole; one past the limits (which
// play never reaches) is saved at the limit, and a file field whose third lies beyond them loads at it.
TEST(Spielstanddatei, MoneyAtItsLimitsComesBackFromASaveAndOnePastThemAtTheLimit)
{
    struct Fall {
        std::int32_t geld;
        std::string feld;
        std::int32_t zurueck;
    };
    // 715827883 x 3 = 2147483649 is just past a Long. Tripling it in 32 bits would turn the sign
    // around, so the limit has to be applied before the number is narrowed.
    for (const Fall& f : {Fall{715827882, "2147483646", 715827882}, Fall{-715827882, "-2147483646", -715827882},
                          Fall{715827883, "2147483646", 715827882}, Fall{-715827883, "-2147483646", -715827882}}) {
        SCOPED_TRACE(f.geld);
        Stand s = neuesSpiel(2);
        s->Geldmittel[2] = f.geld;
        const std::string daten = spielstanddatei::schreiben(*s);
        // The changed money stands in the second company's block, so its line is looked for by
        // content rather than by a line constant.
        EXPECT_NE(daten.find("\"2 - TARD\",\"2 - TARD\"," + f.feld + "\r\n"), std::string::npos);
        Stand geladen = neuerStand();
        ASSERT_FALSE(spielstanddatei::lesen(daten, *geladen));
        EXPECT_EQ(geladen->Geldmittel[2], f.zurueck);
        EXPECT_EQ(geladen->GeldLetzteRunde[2], f.zurueck);
        // A save of what was loaded writes the same file.
        EXPECT_TRUE(spielstanddatei::schreiben(*geladen) == daten);
    }
    Stand s = neuesSpiel(1);
    std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
    // -2147483648 / 3 = -715827882.67 would round to -715827883, one past the limit, so rounding
    // alone is not enough and the result is limited too. 2147483647 / 3 already rounds down to the
    // limit.
    for (const auto& [feld, geld] : std::vector<std::pair<std::string, std::int32_t>>{
             {"2147483646", 715827882}, {"2147483647", 715827882}, {"-2147483647", -715827882}, {"-2147483648", -715827882}}) {
        SCOPED_TRACE(feld);
        z[kZeileSatz4 - 1] = "\"2 - TARD\",\"2 - TARD\"," + feld;
        Stand geladen = neuerStand();
        ASSERT_FALSE(spielstanddatei::lesen(verbinden(z), *geladen));
        EXPECT_EQ(geladen->Geldmittel[1], geld);
        EXPECT_EQ(geladen->GeldLetzteRunde[1], geld);
    }
}

TEST(Spielstanddatei, EmptySlotBetweenOccupiedOnesIsOneLineAndLoadsBackCleared)
{
    Stand s = neuesSpiel(1);
    einheit(*s, 1, 1, 3, "2 - TARD");
    einheit(*s, 1, 3, 9, "nav c");
    const std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
    EXPECT_EQ(z[kZeileSatz13 - 1], "3");
    // Slot 1 takes its line and the 17 lines of an occupied slot; slot 2 is the one line "0".
    EXPECT_EQ(z[kZeileSatz13 - 1 + 18], "0");
    // The free slot 2 takes a single line, so slot 3's type follows directly.
    EXPECT_EQ(z[kZeileSatz13 - 1 + 19], "9");

    // The running game has a unit in slot 2 that the file lists as free.
    Stand laufend = neuesSpiel(2);
    // Fills fields for which the file has no line at all when the slot is free. The reader must
    // empty them itself when it meets the 0, or the old unit would live on in part.
    einheit(*laufend, 1, 2, 5, "nav a");
    laufend->Munition[1][2][4] = 6;
    laufend->Fracht[1][2][3] = 40;
    laufend->Frachtraum[1][2] = 100;
    laufend->SchiffPilot[1][2] = "Captain";
    ASSERT_FALSE(spielstanddatei::lesen(verbinden(z), *laufend));
    EXPECT_EQ(laufend->SchiffTyp[1][2], 0);
    EXPECT_EQ(laufend->SchiffName[1][2], "");
    EXPECT_EQ(laufend->SchiffOrt[1][2], "");
    EXPECT_EQ(laufend->SchiffPilot[1][2], "");
    EXPECT_EQ(laufend->PilotErfahrung[1][2].zahl(), 0.0);
    EXPECT_EQ(laufend->Schaden[1][2], 0);
    EXPECT_EQ(laufend->Frachtraum[1][2], 0);
    EXPECT_EQ(laufend->Munition[1][2][4], 0);
    EXPECT_EQ(laufend->Fracht[1][2][3], 0);
    // Checks all equipment places, not only the one that einheit filled.
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        EXPECT_EQ(laufend->SchiffAusstattung[1][2][k], "") << k;
    }
    EXPECT_EQ(laufend->SchiffTyp[1][3], 9);
    EXPECT_EQ(laufend->SchiffOrt[1][3], "nav c");
}

// ---- round trip of random reachable states ----

class Zufall {
public:
    // The seed fixes the whole sequence, so a failing seed can be run again. The distribution's
    // mapping depends on the standard library, so another library may build other states from the
    // same seed.
    explicit Zufall(unsigned seed) : engine_(seed) {}
    // Both ends are included, and lo must not lie above hi.
    int zahl(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    bool wahr() { return zahl(0, 1) == 1; }
    // Needs a list with at least one entry: an empty one would ask for a number between 0 and -1.
    template <typename T>
    T aus(const std::vector<T>& werte) { return werte[static_cast<std::size_t>(zahl(0, static_cast<int>(werte.size()) - 1))]; }
    // Reputation moves in steps of tenths and fifths, and by whole numbers.
    float ruf() { return static_cast<float>(zahl(-500, 2000)) * 0.1f + static_cast<float>(zahl(0, 3)) * 0.3f; }
    // Half of the results are empty, the other half a name from the route; the reader refuses
    // other locations.
    std::string ort() { return wahr() ? std::string(Routenort[static_cast<std::size_t>(zahl(1, kRoutenorte))]) : ""; }

private:
    std::mt19937 engine_;
};

// Commas, points, umlauts and the euro sign test quoting and the character set. Each name can be
// written in Windows-1252 and has neither quotes nor control characters, since the writer would
// replace those and the round trip would then differ.
const std::vector<std::string> kNamen = {"", "Laser", "Mesonblaster", "250 kg Schacht", "Fähnrich", "Militär",
                                         "Söldner, Händler & Co.", "Q.w.", "Ölraffinerie €5", "K. Brask AG"};

// Builds a game with random values in nearly every saved field, starting from a new game. The
// ranges stay inside what the reader accepts; a value outside them would make the load fail
// instead of testing the round trip. When the format gets a new field or limit, this function has
// to follow.
Stand zufallsStand(unsigned seed)
{
    Zufall z(seed);
    Stand s = neuesSpiel(z.zahl(1, 4));
    const int n = s->Spieleranzahl;
    // Must not exceed the number of human companies, or the reader refuses the first line.
    s->AktuellerSpieler = static_cast<std::uint8_t>(z.zahl(1, n));
    s->Runde = static_cast<std::int16_t>(z.zahl(0, 400));
    s->AutoLandkauf = z.wahr();
    s->AutoRohstoffkauf = z.wahr();
    s->Gegnerlevel = static_cast<std::uint8_t>(z.zahl(0, 3));
    for (int i = 0; i <= 4; ++i) {
        s->Ruf[i] = z.ruf();
    }
    // Runs over four companies even when fewer are human. Only human companies get a block in the
    // file, so part of these values is never written and cannot be expected back.
    for (int i = 1; i <= 4; ++i) {
        s->Aktienwert[i] = static_cast<std::int16_t>(z.zahl(-50, 900));
        s->AkademiePunkte[i] = static_cast<std::uint8_t>(z.zahl(0, 255));
        s->AkademieOption[i] = static_cast<std::uint8_t>(z.zahl(1, 4));
        s->LaborOption[i] = static_cast<std::uint8_t>(z.zahl(1, 4));
        s->Forschungspunkte[i] = static_cast<std::uint8_t>(z.zahl(0, 255));
        s->AnzahlSchiffe[i] = static_cast<std::uint8_t>(z.zahl(0, 150));
        // In the other half of the cases the field stays empty, which must come back as empty and
        // not as 0.
        if (z.wahr()) {
            s->Spezialgebiet[i] = z.zahl(1, 4);
        }
        s->Ansicht[i] = z.ort();
        s->VorigeAnsicht[i] = z.ort();
        // Stays below 715827882, so tripling loses nothing and the money returns unchanged.
        s->Geldmittel[i] = z.zahl(-1000000, 700000000);
        for (int j = 1; j <= 4; ++j) {
            // Shares change hands: no company's are held more than the 100 it issued.
            int beiAnderen = 0;
            for (int h = 1; h <= 4; ++h) {
                beiAnderen += h != i ? s->Anteile[h][j] : 0;
            }
            // Holder i's old share is left out of the sum because it is replaced here. Holders
            // after i still count with what they had at the start, so with 100 held elsewhere the
            // range is 0 to 0.
            s->Anteile[i][j] = static_cast<std::uint8_t>(z.zahl(0, std::max(0, 100 - beiAnderen)));
        }
        for (int j = 1; j <= 150; ++j) {
            s->Erforscht[i][j] = z.wahr();
            s->SchiffZiel[i][j] = z.ort();
            s->ReiseSpeed[i][j] = static_cast<std::uint8_t>(z.zahl(0, 6));
            s->SchiffReise[i][j] = static_cast<std::uint8_t>(z.zahl(0, 6));
        }
        for (int p = 1; p <= 6; ++p) {
            s->Besucht[i][p] = z.wahr();
            s->Landbesitz[i][p] = static_cast<std::int16_t>(z.zahl(0, 32000));
            for (int k = 1; k <= 30; ++k) {
                s->PilotPool[i][p][k] = z.aus(kNamen);
                s->PoolErfahrung[i][p][k] = static_cast<std::uint8_t>(z.zahl(0, 255));
            }
            for (int k = 1; k <= 6; ++k) {
                // Stores are written as they are, without the tripling of money, so 2000000000
                // still fits into 32 bits.
                s->Lager[i][p][k] = z.zahl(0, 2000000000);
                s->Gebaeude[i][p][k] = static_cast<std::uint8_t>(z.zahl(0, 6));
                s->Bauzeit[i][p][k] = static_cast<std::uint8_t>(z.zahl(0, 20));
                // The queue entry can be a number or empty; 0 and empty are different values, and
                // both have to survive.
                if (z.wahr()) {
                    s->Produktion[i][p][k] = z.zahl(0, 13);
                } else {
                    s->Produktion[i][p][k].leeren();
                }
            }
        }
        for (int d = 1; d <= 13; ++d) {
            s->DesignName[i][d] = z.aus(kNamen);
            // Gives 0 for an empty design or an odd number from 1 to 13. Even hull numbers and
            // those above 13 are refused on loading.
            s->DesignRumpf[i][d] = static_cast<std::int16_t>(z.wahr() ? 0 : 2 * z.zahl(0, 6) + 1);
            s->DesignStahl[i][d] = static_cast<std::int16_t>(z.zahl(0, 30000));
            s->DesignTritan[i][d] = static_cast<std::int16_t>(z.zahl(0, 30000));
            s->DesignReise[i][d] = static_cast<std::uint8_t>(z.zahl(0, 9));
            s->DesignGefecht[i][d] = static_cast<std::uint8_t>(z.zahl(0, 12));
            s->DesignFracht[i][d] = static_cast<std::int16_t>(z.zahl(0, 3000));
            for (int k = 1; k <= 10; ++k) {
                s->DesignAusstattung[i][d][k] = z.aus(kNamen);
            }
        }
    }
    // Only unit types the reader knows; 2 and 39, for example, are missing because it refuses
    // them.
    const std::vector<int> typen = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 41, 44, 46};
    for (int e = 1; e <= 6; ++e) {
        // Human companies keep the names of neuesSpiel; the remaining places up to 4 get random
        // ones, perhaps empty. Places 5 and 6 are left alone.
        if (e > n && e <= 4) {
            s->FirmenName[e] = z.aus(kNamen);
        }
        for (int j = 1; j <= 150; ++j) {
            // Two of three slots on average stay free, so occupied and free slots mix in every
            // owner's block.
            if (z.zahl(0, 2) != 0) {
                continue;
            }
            s->SchiffTyp[e][j] = static_cast<std::uint8_t>(z.aus(typen));
            s->SchiffPilot[e][j] = z.aus(kNamen);
            // Steps of one half are exact in binary, so the value can be compared without
            // tolerance after the trip through text.
            s->PilotErfahrung[e][j] = z.zahl(0, 4000) * 0.5;
            s->SchiffName[e][j] = z.aus(kNamen);
            s->SchiffOrt[e][j] = z.ort();
            s->SchiffGefecht[e][j] = static_cast<std::uint8_t>(z.zahl(0, 12));
            s->Schaden[e][j] = static_cast<std::int16_t>(z.zahl(0, 500));
            s->Frachtraum[e][j] = static_cast<std::int16_t>(z.zahl(0, 3000));
            for (int k = 1; k <= 10; ++k) {
                s->SchiffAusstattung[e][j][k] = z.aus(kNamen);
                s->Munition[e][j][k] = static_cast<std::int16_t>(z.zahl(0, 12));
                s->Abgefeuert[e][j][k] = static_cast<std::int16_t>(z.zahl(0, 11));
            }
            for (int k = 1; k <= 6; ++k) {
                s->Fracht[e][j][k] = static_cast<std::int16_t>(z.zahl(0, 3000));
            }
        }
        for (int j = 1; j <= 6; ++j) {
            // Starts at 1 because a price of 0 is refused.
            s->Preis[e][j] = static_cast<std::uint8_t>(z.zahl(1, 255));
            s->Feindschaft[e][j] = static_cast<float>(z.zahl(-20, 60)) + (z.wahr() ? 0.5f : 0.0f);
        }
    }
    return s;
}

TEST(Spielstanddatei, RandomReachableStatesComeBackInEverySavedField)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Stand s = zufallsStand(seed);
        const std::string daten = spielstanddatei::schreiben(*s);
        // Loads into a Spielstand without start values, so a field the reader forgets cannot pass
        // by already holding a new game's value.
        Stand geladen = neuerStand();
        const auto fehler = spielstanddatei::lesen(daten, *geladen);
        ASSERT_FALSE(fehler) << fehler->text();
        EXPECT_EQ(invarianten::gespeicherteFelderVergleichen(*s, *geladen), std::vector<std::string>{});
        // Written again, the loaded game gives the same file.
        EXPECT_EQ(spielstanddatei::schreiben(*geladen), daten);
    }
}

TEST(Spielstanddatei, ReputationKeepsTheLastHumanCompanysCopy)
{
    Stand s = neuesSpiel(2);
    std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
    // Ruf(3) in company 1's block, then in company 2's block.
    z[kZeileSatz5 - 1 + 2] = "100,5";
    z[kZeileSatz5 - 1 + 2 + 521] = "0,7.25";
    Stand geladen = neuerStand();
    ASSERT_FALSE(spielstanddatei::lesen(verbinden(z), *geladen));
    EXPECT_EQ(geladen->Ruf[3], 7.25f);
}

TEST(Spielstanddatei, ReaderTakesEveryNumberFormBlanksAndQuotedCommas)
{
    Stand s = neuesSpiel(1);
    einheit(*s, 1, 1, 3, "2 - TARD");
    std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
    // Whole-number fields take a point, an exponent, a plus sign and blanks around them: 2E+1 is
    // round 20. The fifth field switches off AutoRohstoffkauf.
    z[0] = " 1 , 1.0 ,2E+1,  #TRUE#,#FALSE# ,+1";
    z[1] = "1.15E+02";
    z[kZeileSatz5 - 1] = "100,-.5";
    z[kZeileSatz5] = "0,.75";
    // The file is Windows-1252 ("Militär"), so the new line is too.
    z[kZeileSatz12 - 1] = zeichensatz::nachWindows1252("  \"Müller, Meier & Co.\"  ");
    // The line after the type line holds the unit's data. Its empty second field must be read as
    // the number 0, and the comma inside the name must not start a new field.
    z[kZeileSatz13] = "\"Captain\",,\"Alpha, die Erste\",\"2 - TARD\",4,300,2.5E1";
    // A fraction in a whole-number field is rounded as the game converts: halves to even.
    z[kZeileSatz9 - 1] = "12.5,1,2.5,3";
    // LF alone ends a line just as well.
    std::string daten = verbinden(z);
    // Takes out every CR, so the whole file ends its lines with LF alone.
    daten.erase(std::remove(daten.begin(), daten.end(), '\r'), daten.end());
    Stand geladen = neuerStand();
    const auto fehler = spielstanddatei::lesen(daten, *geladen);
    ASSERT_FALSE(fehler) << fehler->text();
    EXPECT_EQ(geladen->AktuellerSpieler, 1);
    EXPECT_EQ(geladen->Runde, 20);
    EXPECT_FALSE(geladen->AutoRohstoffkauf);
    EXPECT_EQ(geladen->Ruf[0], 115.0f);
    EXPECT_EQ(geladen->Ruf[1], -0.5f);
    EXPECT_EQ(geladen->Ruf[2], 0.75f);
    EXPECT_EQ(geladen->FirmenName[1], "Müller, Meier & Co.");
    EXPECT_EQ(geladen->SchiffPilot[1][1], "Captain");
    EXPECT_FALSE(geladen->PilotErfahrung[1][1].leer()) << "experience is read as a number";
    EXPECT_EQ(geladen->PilotErfahrung[1][1].zahl(), 0.0);
    EXPECT_EQ(geladen->SchiffName[1][1], "Alpha, die Erste");
    EXPECT_EQ(geladen->Schaden[1][1], 300);
    EXPECT_EQ(geladen->Frachtraum[1][1], 25);
    // 12.5 lies halfway and goes to the even 12; the building time of 2.5 goes to 2 by the same
    // rule.
    EXPECT_EQ(geladen->Lager[1][1][1], 12);
    EXPECT_EQ(geladen->Bauzeit[1][1][1], 2);
}

TEST(Spielstanddatei, ControlCharactersInATextAreWrittenAsBlanks)
{
    Stand s = neuesSpiel(1);
    // Those below a blank and DEL, and those of the five bytes Windows-1252 leaves free.
    for (const char* name : {"A\tB\x01" "C\rD\nE\x7F", "A\xC2\x81" "B\xC2\x8D" "C\xC2\x8F" "D\xC2\x90" "E\xC2\x9D"}) {
        // The literals are cut in two after some escapes because a hex escape takes in all hex
        // digits that follow: "\x01C" would be one number instead of a control character and a
        // letter.
        SCOPED_TRACE(name);
        s->FirmenName[1] = name;
        const std::string daten = spielstanddatei::schreiben(*s);
        // Each control character becomes exactly one blank, whether it took one byte or two. A raw
        // CR or LF would otherwise break the record into several lines.
        EXPECT_EQ(zeilen(daten)[kZeileSatz12 - 1], "\"A B C D E \"");
        Stand geladen = neuerStand();
        const auto fehler = spielstanddatei::lesen(daten, *geladen);
        ASSERT_FALSE(fehler) << fehler->text();
        EXPECT_EQ(geladen->FirmenName[1], "A B C D E ");
    }
}

TEST(Spielstanddatei, TextIsReadAsUtf8WhenTheFileIsValidUtf8AndAsWindows1252Otherwise)
{
    Stand s = neuesSpiel(1);
    s->FirmenName[1] = "Größe € AG";
    const std::string cp1252 = spielstanddatei::schreiben(*s);
    // In this text the bytes for "öß" stand one after the other and form no valid UTF-8, which is
    // how the reader can tell the two character sets apart.
    EXPECT_NE(cp1252.find("\"Gr\xF6\xDF" "e \x80 AG\""), std::string::npos);
    Stand geladen = neuerStand();
    ASSERT_FALSE(spielstanddatei::lesen(cp1252, *geladen));
    EXPECT_EQ(geladen->FirmenName[1], "Größe € AG");
    EXPECT_EQ(geladen->FirmenName[6], "Militär");

    const std::string utf8 = zeichensatz::ausWindows1252(cp1252);
    Stand geladenUtf8 = neuerStand();
    ASSERT_FALSE(spielstanddatei::lesen(utf8, *geladenUtf8));
    EXPECT_EQ(geladenUtf8->FirmenName[1], "Größe € AG");
    EXPECT_EQ(geladenUtf8->FirmenName[6], "Militär");
    // With a byte-order mark in front.
    Stand mitBom = neuerStand();
    // The three bytes of the mark have to be skipped, or they would become part of the first
    // number field.
    ASSERT_FALSE(spielstanddatei::lesen("\xEF\xBB\xBF" + utf8, *mitBom));
    EXPECT_EQ(mitBom->Spieleranzahl, 1);
}

TEST(Spielstanddatei, TextsAsLongAsTheGameWritesThemLoadBackInBothCharacterSets)
{
    // A name as long as a name box takes, of letters that take two bytes in UTF-8; an item name as
    // long as the item field holds.
    std::string name;
    // 32767 letters of two bytes each make 65534 bytes in UTF-8, so a limit counted in bytes would
    // refuse a name that is allowed.
    for (std::size_t k = 0; k < zeichensatz::kLaengsterName; ++k) {
        name += "ä";
    }
    const std::string gegenstand(spielstanddatei::kLaengsterGegenstand, 'L');
    Stand s = neuesSpiel(1);
    einheit(*s, 1, 1, 3, "2 - TARD");
    s->FirmenName[1] = name;
    s->PilotPool[1][2][30] = name;
    s->DesignName[1][1] = name;
    s->DesignAusstattung[1][1][1] = gegenstand;
    s->SchiffPilot[1][1] = name;
    s->SchiffName[1][1] = name;
    s->SchiffAusstattung[1][1][1] = gegenstand;
    const std::string cp1252 = spielstanddatei::schreiben(*s);
    // The same game once with one byte per letter and once with two; the length limits must not
    // depend on the form.
    for (const std::string& daten : {cp1252, zeichensatz::ausWindows1252(cp1252)}) {
        Stand geladen = neuerStand();
        const auto fehler = spielstanddatei::lesen(daten, *geladen);
        ASSERT_FALSE(fehler) << fehler->text();
        EXPECT_EQ(invarianten::gespeicherteFelderVergleichen(*s, *geladen), std::vector<std::string>{});
    }
    // The name check of the entry boxes takes the same length, and not one letter more.
    EXPECT_TRUE(zeichensatz::speicherbarerName(name));
    EXPECT_FALSE(zeichensatz::speicherbarerName(name + "a"));
}

TEST(Spielstanddatei, EveryItemNameOfTheGameFitsTheItemField)
{
    // Views, not copies: those taken from the designs point into s, which has to stay alive and
    // unchanged until the last check.
    std::vector<std::string_view> namen;
    for (const auto& teil : werftkatalog::ausstattungsteile()) {
        namen.push_back(teil.name);
    }
    for (const auto* klassen : {&einheitenklassen::militaer(), &einheitenklassen::piraten()}) {
        for (const Einheitenklasse& klasse : *klassen) {
            namen.insert(namen.end(), klasse.ausstattung.begin(), klasse.ausstattung.end());
        }
    }
    for (const Einheitenklasse& klasse : einheitenklassen::firmenschiffe()) {
        namen.insert(namen.end(), klasse.ausstattung.begin(), klasse.ausstattung.end());
    }
    // A new game's designs carry item names as well, and these are saved like any others.
    Stand s = neuesSpiel(1);
    for (int d = 1; d <= grenzen::Designs; ++d) {
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            namen.push_back(s->DesignAusstattung[1][d][k]);
        }
    }
    for (const std::string_view name : namen) {
        // The limit counts characters, not bytes. An item name longer than this could be saved,
        // but the reader would then refuse the file, so a new item has to fit or the limit has to
        // grow.
        EXPECT_LE(zeichensatz::zeichenanzahl(name), spielstanddatei::kLaengsterGegenstand) << name;
    }
}

TEST(Spielstanddatei, Windows1252ConversionKeepsEveryByte)
{
    std::string alle;
    // Starts at 1, so NUL is left out; the five bytes without a character of their own in
    // Windows-1252 are included and must survive too.
    for (int b = 1; b < 256; ++b) {
        alle += static_cast<char>(b);
    }
    const std::string utf8 = zeichensatz::ausWindows1252(alle);
    EXPECT_TRUE(zeichensatz::istUtf8(utf8));
    EXPECT_EQ(zeichensatz::nachWindows1252(utf8), alle);
    // One question mark for each character that has no byte, not one for each of its UTF-8 bytes.
    EXPECT_EQ(zeichensatz::nachWindows1252("Ω and 中"), "? and ?");
    // In order: a sequence cut short, an overlong form, a surrogate, a value above U+10FFFF and a
    // continuation byte without a start.
    for (const std::string bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"}) {
        EXPECT_FALSE(zeichensatz::istUtf8(bad));
    }
}

TEST(Spielstanddatei, ACharacterIsInWindows1252WhenItComesBackFromTheByteItIsWrittenAs)
{
    // A separate encoder, so the test does not rely on the conversion it checks. The bounds choose
    // one to four bytes; U+00E4, for example, becomes C3 A4.
    const auto utf8 = [](char32_t z) {
        std::string t;
        if (z < 0x80) {
            t += static_cast<char>(z);
        } else if (z < 0x800) {
            t += static_cast<char>(0xC0 | (z >> 6));
            t += static_cast<char>(0x80 | (z & 0x3F));
        } else if (z < 0x10000) {
            t += static_cast<char>(0xE0 | (z >> 12));
            t += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            t += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            t += static_cast<char>(0xF0 | (z >> 18));
            t += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
            t += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            t += static_cast<char>(0x80 | (z & 0x3F));
        }
        return t;
    };
    int darstellbar = 0;
    // Visits every code point below U+10000 and then only samples in steps of 0x3FF, which keeps
    // the run short.
    for (char32_t z = 1; z <= 0x10FFFF; z += z < 0x10000 ? 1 : 0x3FF) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (z >= 0xD800 && z <= 0xDFFF) {
            continue;
        }
        std::string t(1, 'a');
        t += utf8(z);
        // A character without a byte becomes "?" and so does not come back, which makes the round
        // trip the measure for inWindows1252.
        const bool zurueck = zeichensatz::ausWindows1252(zeichensatz::nachWindows1252(t)) == t;
        EXPECT_EQ(zeichensatz::inWindows1252(t), zurueck) << static_cast<unsigned>(z);
        darstellbar += zurueck ? 1 : 0;
    }
    // The 255 byte values other than NUL, each of them one character.
    EXPECT_EQ(darstellbar, 255);
}

// A decimal comma in the program's locale changes nothing in the file.
struct KommaFormat : std::numpunct<char> {
    // With this format a stream would write 1234567 as 1.234.567 and 12.5 as 12,5; the comma would
    // also split the field in two.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Spielstanddatei, NumbersDoNotDependOnTheLocale)
{
    // The locale takes ownership of the new facet and deletes it, so nothing has to be freed here.
    const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new KommaFormat));
    Stand s = neuesSpiel(1);
    s->Ruf[1] = 12.5f;
    s->Geldmittel[1] = 1234567;
    const std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
    Stand geladen = neuerStand();
    const auto fehler = spielstanddatei::lesen(verbinden(z), *geladen);
    // Put back before the first check that can leave the test, because the global locale would
    // otherwise stay changed for the tests that follow.
    std::locale::global(vorher);
    EXPECT_EQ(z[kZeileSatz5 - 1], "100,12.5");
    EXPECT_EQ(z[kZeileSatz4 - 1], "\"2 - TARD\",\"2 - TARD\",3703701");
    ASSERT_FALSE(fehler);
    EXPECT_EQ(geladen->Ruf[1], 12.5f);
}

// ---- refused files ----

struct Schaden {
    // One way to damage a file and the error expected for it. The steps apply in a fixed order:
    // replace a line, cut the file, append text, and last convert the whole with umformen.
    std::string name;
    int zeile;           // line to replace (1-based), 0 = none
    std::string text;    // its new text
    int bisZeile;        // keep only this many lines (0 = all)
    std::string anhang;  // appended after the last line
    int fehlerZeile;     // the line the message names
    std::string meldung; // part of the message
    // Turns the whole damaged file into another form (its character set, its line ends); none when empty.
    std::function<std::string(const std::string&)> umformen = {};
};

// The file as UTF-16 text: little-endian behind its byte-order mark, or big-endian without one. Every
// byte of the saved game stands for the character of the same number, as it does for its ASCII text.
std::string alsUtf16(const std::string& daten, bool mitBom)
{
    std::string ergebnis = mitBom ? std::string("\xFF\xFE") : std::string();
    for (const char c : daten) {
        // Little-endian puts the character's byte first and the zero byte behind it; the other
        // branch swaps the two.
        if (mitBom) {
            ergebnis += c;
            ergebnis += '\0';
        } else {
            ergebnis += '\0';
            ergebnis += c;
        }
    }
    return ergebnis;
}

// Every CR LF of the file replaced by another line end.
std::string zeilenenden(const std::string& daten, const std::string& neu)
{
    std::string ergebnis;
    std::size_t pos = 0;
    for (std::size_t ende = daten.find("\r\n"); ende != std::string::npos; ende = daten.find("\r\n", pos)) {
        ergebnis += daten.substr(pos, ende - pos) + neu;
        pos = ende + 2;
    }
    // Keeps whatever stands behind the last CR LF, so a file cut inside a line stays cut.
    return ergebnis + daten.substr(pos);
}

// The file as UTF-8 text, with the first `alt` replaced by `neu` (UTF-8 too).
std::function<std::string(const std::string&)> alsUtf8Mit(const std::string& alt, const std::string& neu)
{
    // Captures copies, since the function is kept in a table and called after the arguments are
    // gone. If alt is not found the test fails, because the file would otherwise load undamaged.
    return [alt, neu](const std::string& daten) {
        std::string utf8 = zeichensatz::ausWindows1252(daten);
        const std::size_t pos = utf8.find(alt);
        EXPECT_NE(pos, std::string::npos) << alt;
        return pos == std::string::npos ? utf8 : utf8.replace(pos, alt.size(), neu);
    };
}

// The text is appended as it is, without a line end. Keeping 2 lines and appending "100,0,1"
// therefore gives a third line that breaks off. A line to replace has to exist in the full file,
// as the index is not checked.
std::string beschaedigt(const Schaden& f, const std::string& daten)
{
    std::vector<std::string> z = zeilen(daten);
    if (f.zeile > 0) {
        z[static_cast<std::size_t>(f.zeile - 1)] = f.text;
    }
    if (f.bisZeile > 0) {
        z.resize(static_cast<std::size_t>(f.bisZeile));
    }
    return verbinden(z) + f.anhang;
}

TEST(Spielstanddatei, DamagedFilesAreRefusedWithTheLineAndLeaveTheGameUntouched)
{
    Stand quelle = neuesSpiel(1);
    einheit(*quelle, 1, 1, 3, "2 - TARD");
    // Makes the last line "40,100". One case cuts it down to "40,1", whose numbers are valid by
    // themselves, so only the missing line end shows that something is lost.
    quelle->Feindschaft[6][6] = 100;
    const std::string daten = spielstanddatei::schreiben(*quelle);
    const int letzte = static_cast<int>(zeilen(daten).size());
    // The line with the data of the unit in slot 1; its equipment starts one line further on and
    // its cargo eleven.
    const int satz14 = kZeileSatz13 + 1;
    const std::vector<Schaden> faelle = {
        {"truncated", 0, "", 700, "", 701, "endet"},
        {"truncated inside a line", 0, "", 2, "100,0,1", 3, "Zeile endet"},
        {"abc in a byte field", kZeileSatz3, "100,abc,1,1,0,0,", 0, "", kZeileSatz3, "\"abc\" ist keine Zahl"},
        {"player count 7", 1, "7,1,0,#TRUE#,#TRUE#,1", 0, "", 1, "Spieleranzahl 7"},
        {"player count 0", 1, "0,1,0,#TRUE#,#TRUE#,1", 0, "", 1, "Spieleranzahl 0"},
        {"current player above the count", 1, "1,2,0,#TRUE#,#TRUE#,1", 0, "", 1, "AktuellerSpieler 2"},
        {"opponent level 4", 1, "1,1,0,#TRUE#,#TRUE#,4", 0, "", 1, "Gegnerlevel 4"},
        {"boolean", 1, "1,1,0,#WAHR#,#TRUE#,1", 0, "", 1, "#TRUE#"},
        {"unknown location", kZeileSatz4, "\"2 - TARD\",\"nav z\",45000", 0, "", kZeileSatz4, "\"nav z\" ist kein Ort"},
        {"unknown unit location", satz14, "\"\",0,\"X\",\"Erde\",4,12,0", 0, "", satz14, "\"Erde\" ist kein Ort"},
        {"design hull 4", kZeileSatz10, "\"X\",4,74,30,2,8,0", 0, "", kZeileSatz10, "DesignRumpf 4"},
        {"design hull 15", kZeileSatz10, "\"X\",15,74,30,2,8,0", 0, "", kZeileSatz10, "DesignRumpf 15"},
        {"unit type 2", kZeileSatz13, "2", 0, "", kZeileSatz13, "SchiffTyp 2"},
        {"unit type 39", kZeileSatz13, "39", 0, "", kZeileSatz13, "SchiffTyp 39"},
        {"AnzahlSchiffe 151", kZeileSatz3, "100,0,1,1,0,151,", 0, "", kZeileSatz3, "AnzahlSchiffe 151"},
        {"text after the last record", 0, "", 0, "0\r\n", letzte + 1, "Nach dem letzten Datensatz"},
        {"money beyond a Long", kZeileSatz4, "\"2 - TARD\",\"2 - TARD\",2147483648", 0, "", kZeileSatz4, "Geldmittel"},
        {"damage beyond 16 bits", satz14, "\"\",0,\"X\",\"2 - TARD\",4,32768,0", 0, "", satz14, "Schaden 32768"},
        {"byte 256", kZeileSatz6, "#TRUE#,\"\",256,0", 0, "", kZeileSatz6, "ReiseSpeed 256"},
        {"a field too many", 2, "115,1", 0, "", 2, "mehr Felder"},
        {"unclosed quote", kZeileSatz12, "\"Spieler1", 0, "", kZeileSatz12, "Anführungszeichen"},
        {"text behind a quote", kZeileSatz12, "\"Spieler1\"x", 0, "", kZeileSatz12, "Nach dem Text"},
        {"empty number", 2, "", 0, "", 2, "keine Zahl"},
        {"infinity", 2, "inf", 0, "", 2, "keine Zahl"},
        {"single out of range", 2, "1E+39", 0, "", 2, "Zahlenbereich"},
        {"character option 5", kZeileSatz3, "100,0,1,1,0,0,5", 0, "", kZeileSatz3, "Spezialgebiet"},
        {"production queue 14", kZeileSatz9, "0,0,0,14", 0, "", kZeileSatz9, "Produktion"},
        {"building type 7", kZeileSatz9, "0,7,0,", 0, "", kZeileSatz9, "Gebaeude 7"},
        {"empty file", 0, "", 0, "", 1, "endet"},
        {"negative store", kZeileSatz9, "-5,0,0,", 0, "", kZeileSatz9, "Lager -5"},
        {"negative cargo", satz14 + 11, "-32768", 0, "", satz14 + 11, "Fracht -32768"},
        {"cut inside the last number", 0, "", 0, "", letzte, "abgeschnitten"},
        {"negative round", 1, "1,1,-1,#TRUE#,#TRUE#,1", 0, "", 1, "Runde -1"},
        {"negative land", kZeileSatz7, "#FALSE#,-1", 0, "", kZeileSatz7, "Landbesitz -1"},
        {"negative design steel", kZeileSatz10, "\"X\",1,-30000,30,2,8,0", 0, "", kZeileSatz10, "DesignStahl -30000"},
        {"negative design tritan", kZeileSatz10, "\"X\",1,74,-1,2,8,0", 0, "", kZeileSatz10, "DesignTritan -1"},
        {"negative design cargo space", kZeileSatz10, "\"X\",1,74,30,2,8,-5", 0, "", kZeileSatz10, "DesignFracht -5"},
        {"negative experience", satz14, "\"\",-3,\"X\",\"2 - TARD\",4,12,0", 0, "", satz14, "PilotErfahrung \"-3\""},
        {"negative damage", satz14, "\"\",0,\"X\",\"2 - TARD\",4,-1,0", 0, "", satz14, "Schaden -1"},
        {"negative cargo space", satz14, "\"\",0,\"X\",\"2 - TARD\",4,12,-1", 0, "", satz14, "Frachtraum -1"},
        {"negative ammunition", satz14 + 1, "\"Laser\",-1,0", 0, "", satz14 + 1, "Munition -1"},
        {"negative shots fired", satz14 + 1, "\"Laser\",0,-2", 0, "", satz14 + 1, "Abgefeuert -2"},
        {"price 0", letzte, "0,100", 0, "", letzte, "Preis 0"},
        {"text without its opening quote", kZeileSatz12, "Spieler1\"", 0, "", kZeileSatz12, "beginnt nicht mit einem Anführungszeichen"},
        {"location without quotes", kZeileSatz4, "2 - TARD,\"2 - TARD\",45000", 0, "", kZeileSatz4, "beginnt nicht"},
        {"tab inside a text", kZeileSatz12, "\"Spie\tler1\"", 0, "", kZeileSatz12, "Steuerzeichen"},
        {"control character inside a text", kZeileSatz10, "\"X\x01\",1,74,30,2,8,0", 0, "", kZeileSatz10, "Steuerzeichen"},
        // The bytes Windows-1252 leaves free are control characters as well, in either character set.
        {"a byte Windows-1252 leaves free in a company name", kZeileSatz12, "\"Spie\x81ler1\"", 0, "", kZeileSatz12,
         "Der Text im Feld FirmenName enthält ein Steuerzeichen."},
        {"a byte Windows-1252 leaves free in a design name", kZeileSatz10, "\"X\x8D\",1,74,30,2,8,0", 0, "", kZeileSatz10,
         "Der Text im Feld DesignName enthält ein Steuerzeichen."},
        {"the control character of a free byte in UTF-8", 0, "", 0, "", satz14,
         "Der Text im Feld SchiffName enthält ein Steuerzeichen.", alsUtf8Mit("\"Einheit 1\"", "\"Einheit\xC2\x9D 1\"")},
        // Texts no longer than the game writes them: a name as long as a name box takes, an item as
        // long as the catalogue's names, a location as long as a route name.
        {"huge company name", kZeileSatz12, "\"" + std::string(2'000'000, 'A') + "\"", 0, "", kZeileSatz12,
         "Die Zeile ist zu lang für einen Spielstand."},
        {"company name longer than a name box takes", kZeileSatz12,
         "\"" + std::string(zeichensatz::kLaengsterName + 1, 'A') + "\"", 0, "", kZeileSatz12,
         "Der Text im Feld FirmenName ist länger als 32767 Zeichen."},
        {"unit name longer than a name box takes", satz14,
         "\"\",0,\"" + std::string(zeichensatz::kLaengsterName + 1, 'B') + "\",\"2 - TARD\",4,12,0", 0, "", satz14,
         "Der Text im Feld SchiffName ist länger als 32767 Zeichen."},
        {"item longer than every catalogue name", satz14 + 1,
         "\"" + std::string(spielstanddatei::kLaengsterGegenstand + 1, 'L') + "\",0,0", 0, "", satz14 + 1,
         "Der Text im Feld SchiffAusstattung ist länger als 40 Zeichen."},
        {"huge location", kZeileSatz4, "\"" + std::string(100'000, 'n') + "\",\"2 - TARD\",45000", 0, "", kZeileSatz4,
         "Ansicht: \"" + std::string(40, 'n') + "...\" ist kein Ort der Route."},
        // Quoted file content in its own characters, control characters shown by their number.
        {"unknown location with an umlaut", kZeileSatz4, "\"G\xE4rten\",\"2 - TARD\",45000", 0, "", kZeileSatz4,
         "Ansicht: \"Gärten\" ist kein Ort der Route."},
        {"NUL in a number field", 1, std::string("1\0,1,0,#TRUE#,#TRUE#,1", 22), 0, "", 1,
         "Spieleranzahl: \"1\\x00\" ist keine Zahl."},
        {"DEL and an unassigned byte in a number field", kZeileSatz3, "100,7\x7F\x81,1,1,0,0,", 0, "", kZeileSatz3,
         "AkademiePunkte: \"7\\x7F\\x81\" ist keine Zahl."},
        {"many control characters in a number field", kZeileSatz3, "100," + std::string(60, '\x01') + ",1,1,0,0,", 0, "",
         kZeileSatz3, "AkademiePunkte: \"\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01...\" ist keine Zahl."},
        // Files that are no saved game's text.
        {"UTF-16 with its byte-order mark", 0, "", 0, "", 1, "UTF-16", [](const std::string& d) { return alsUtf16(d, true); }},
        {"UTF-16 without a byte-order mark", 0, "", 0, "", 1, "UTF-16", [](const std::string& d) { return alsUtf16(d, false); }},
        {"lines ending in CR alone", 0, "", 0, "", 1, "fremde Zeilenenden",
         [](const std::string& d) { return zeilenenden(d, "\r"); }},
        {"lines ending in CR CR LF", 0, "", 0, "", 1, "fremde Zeilenenden",
         [](const std::string& d) { return zeilenenden(d, "\r\r\n"); }},
        {"one line ending in CR CR LF", kZeileSatz12, "\"Spieler1\"\r", 0, "", kZeileSatz12, "fremde Zeilenenden"},
        {"CR alone inside a line", kZeileSatz3, "100,0,1\r1,0,0,", 0, "", kZeileSatz3, "fremde Zeilenenden"},
        // Names a saved game cannot give back.
        {"company name outside Windows-1252", 0, "", 0, "", kZeileSatz12,
         "FirmenName: \"Anna Ω\" enthält Zeichen, die im Spielstand nicht gespeichert werden können.",
         alsUtf8Mit("\"Spieler1\"", "\"Anna Ω\"")},
        {"unit name outside Windows-1252", 0, "", 0, "", satz14, "SchiffName: \"Jäger 中\" enthält Zeichen",
         alsUtf8Mit("\"Einheit 1\"", "\"Jäger 中\"")},
        {"item outside Windows-1252", 0, "", 0, "", satz14 + 1, "SchiffAusstattung: \"Laser ★\" enthält Zeichen",
         alsUtf8Mit("\"Laser\",0,0", "\"Laser ★\",0,0")},
    };
    for (const Schaden& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string kaputt = f.name == "empty file" ? std::string() : beschaedigt(f, daten);
        if (f.name == "cut inside the last number") {
            // "40,100\r\n" loses its last four bytes: "40,1" is left, without its line end.
            kaputt.resize(kaputt.size() - 4);
        }
        if (f.umformen) {
            kaputt = f.umformen(kaputt);
        }
        // The running game is filled with random values, so a load that overwrites even a few
        // fields before it finds the error shows up in the comparison.
        Stand laufend = zufallsStand(7);
        const std::string vorher = spielstanddatei::schreiben(*laufend);
        // Kept next to the written text because that text lacks the money of the last round and
        // the units of owner 0; both are compared at the end of the case.
        const Stand kopie = std::make_unique<Spielstand>(*laufend);

        // The process number keeps test runs at the same time from writing to the same file.
        const fs::path pfad = fs::temp_directory_path() / ("selvaran_kaputt_" + std::to_string(::getpid()) + ".svs");
        {
            // The stream lives in its own block: it has to be closed, and so written out, before
            // laden opens the file.
            std::ofstream aus(pfad, std::ios::binary);
            aus << kaputt;
        }
        Random zufall;
        const auto fehler = spielstanddatei::laden(pfad.string(), *laufend, zufall);
        // Removed before the checks, since a failing ASSERT leaves the test and the file would
        // stay behind.
        fs::remove(pfad);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->zeile, f.fehlerZeile) << fehler->text();
        EXPECT_NE(fehler->grund.find(f.meldung), std::string::npos) << fehler->text();
        // rfind with position 0 looks only at the start, so the message has to begin with the line
        // number.
        EXPECT_EQ(fehler->text().rfind("Zeile " + std::to_string(f.fehlerZeile) + ": ", 0), 0u) << fehler->text();
        // The message box shows what the file holds, never its control characters themselves.
        EXPECT_TRUE(std::none_of(fehler->grund.begin(), fehler->grund.end(), zeichensatz::istSteuerzeichen))
            << fehler->text();
        EXPECT_EQ(spielstanddatei::schreiben(*laufend), vorher);
        EXPECT_EQ(laufend->GeldLetzteRunde, kopie->GeldLetzteRunde);
        EXPECT_EQ(laufend->SchiffTyp[0], kopie->SchiffTyp[0]);
    }
}

TEST(Spielstanddatei, AFileThatCannotBeOpenedIsRefused)
{
    Stand s = neuesSpiel(1);
    Random zufall;
    const auto fehler = spielstanddatei::laden("/nonexistent/folder/spiel.svs", *s, zufall);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->zeile, 0);
    EXPECT_NE(fehler->text().find("nicht geöffnet"), std::string::npos);

    // A folder or a pipe under the chosen name is refused at once, without waiting for a writer.
    const fs::path ordner = fs::temp_directory_path() / ("selvaran_keine_datei_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pipe = ordner / "pipe.svs";
    // Opening a pipe for reading normally waits until someone writes to it, so without a check of
    // the file's kind the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& p : {ordner, pipe}) {
        const auto keineDatei = spielstanddatei::laden(p.string(), *s, zufall);
        ASSERT_TRUE(keineDatei) << p;
        EXPECT_NE(keineDatei->grund.find("keine gewöhnliche Datei"), std::string::npos) << keineDatei->grund;
    }
    fs::remove_all(ordner);
}

// ---- fix-ups after a load ----

TEST(Spielstanddatei, LoadClearsWhatALoadedGameMustNotCarry)
{
    struct Fall {
        int spieler;
        bool alienBleibt;
    };
    // The file has no block for owner 0, so loading has to decide about the aliens of the running
    // game by itself: with three companies their units stay, with four they are cleared.
    for (const Fall f : {Fall{3, true}, Fall{4, false}}) {
        SCOPED_TRACE(std::to_string(f.spieler) + " companies");
        Stand s = neuesSpiel(f.spieler);
        s->Geldmittel[2] = 30001;
        const std::string daten = spielstanddatei::schreiben(*s);

        Stand laufend = neuesSpiel(1);
        laufend->PraesidentGewaehlt = true;
        laufend->Praesident = 2;
        laufend->Verluste[5] = 3;
        laufend->Angriffsbestaetigt[1][6] = true;
        laufend->GeldLetzteRunde[2] = 5;
        laufend->SchiffeGewaehlt = true;
        // Slot 4 of owner 0 is the unit whose fate alienBleibt describes.
        einheit(*laufend, 0, 4, 46, "nav d");
        ASSERT_FALSE(spielstanddatei::lesen(daten, *laufend));
        EXPECT_FALSE(laufend->PraesidentGewaehlt);
        EXPECT_EQ(laufend->Praesident, 0);
        EXPECT_FALSE(laufend->NeuesSpielAusstehend);
        EXPECT_FALSE(laufend->SchiffeGewaehlt);
        EXPECT_EQ(laufend->Verluste[5], 0);
        EXPECT_FALSE(laufend->Angriffsbestaetigt[1][6]);
        EXPECT_EQ(laufend->Geldmittel[2], 30001);
        // Replaces the 5 set above with the loaded money, since the file has no value of its own
        // for it.
        EXPECT_EQ(laufend->GeldLetzteRunde[2], 30001);
        EXPECT_EQ(laufend->SchiffTyp[0][4], f.alienBleibt ? 46 : 0);
        EXPECT_EQ(laufend->SchiffOrt[0][4], f.alienBleibt ? "nav d" : "");
    }
}

// A two-company game saved, then loaded over a running four-company game in which company 3 bought
// shares of company 1, and loaded over nothing.
class SpielstanddateiLadenUeberLaufendesSpiel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner_ = fs::temp_directory_path() / ("selvaran_laden_" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // The stream closes on return, so the file is complete when the caller gets its path. A second
    // call in the same test replaces the first file.
    std::string datei(const std::string& daten) const
    {
        const fs::path pfad = ordner_ / "spiel.svs";
        std::ofstream aus(pfad, std::ios::binary);
        aus << daten;
        return pfad.string();
    }

    // Gives values that neither a two-company file nor a new game contains. Several lie where the
    // file has no field: price index 0, the relations of owner 0, and the destination of a unit of
    // owner 5. Company 1's shares still add up to 93 + 7 = 100.
    static Stand laufendesVierSpielerSpiel()
    {
        Stand s = neuesSpiel(4);
        s->Anteile[1][1] = 93;
        s->Anteile[3][1] = 7;
        s->Geldmittel[3] = 777;
        s->Erforscht[4][5] = true;
        s->Preis[2][0] = 99;
        s->Feindschaft[0][3] = 42.0f;
        s->KampfModus = 1;
        s->GewaehlteWare[3] = 4;
        s->Zaehler[1] = 7.0;
        s->Runde = 60;
        einheit(*s, 0, 4, 46, "nav d");
        s->SchiffZiel[5][1] = "nav q";
        return s;
    }

    fs::path ordner_;
};

TEST_F(SpielstanddateiLadenUeberLaufendesSpiel, NothingOfTheRunningGameCarriesOver)
{
    Stand zwei = neuesSpiel(2);
    zwei->Geldmittel[2] = 12345;
    const std::string pfad = datei(spielstanddatei::schreiben(*zwei));

    Random zufallLeer;
    // Both loads get the same seed because laden draws random numbers when it builds the fleets.
    // With different seeds the two games could differ without anything having been carried over.
    zufallLeer.seed(11);
    Stand ausLeer = neuerStand();
    ASSERT_FALSE(spielstanddatei::laden(pfad, *ausLeer, zufallLeer));

    Random zufallLaufend;
    zufallLaufend.seed(11);
    Stand laufend = laufendesVierSpielerSpiel();
    ASSERT_FALSE(spielstanddatei::laden(pfad, *laufend, zufallLaufend));

    // Compares the whole Spielstand, which covers fields not named below; the single checks after
    // it show more closely what went wrong.
    EXPECT_TRUE(*laufend == *ausLeer);
    EXPECT_EQ(laufend->Anteile[3][1], 0);
    EXPECT_EQ(laufend->Anteile[1][1], 100);
    EXPECT_EQ(laufend->Geldmittel[2], 12345);
    // What the file does not hold has a new game's value.
    EXPECT_EQ(laufend->Geldmittel[3], 0);
    EXPECT_FALSE(laufend->Erforscht[4][5]);
    EXPECT_EQ(laufend->Preis[2][0], ausLeer->Preis[2][0]);
    // Guards the line above: two equal values would prove little if the new game's own price were
    // 99.
    EXPECT_NE(laufend->Preis[2][0], 99);
    EXPECT_EQ(laufend->KampfModus, 0);
    EXPECT_EQ(laufend->Zaehler[1], Variante());
    EXPECT_EQ(laufend->FirmenName[0], "Alien");
    // The aliens come from the fleets built for the loaded game.
    int aliens = 0;
    for (int j = 1; j <= grenzen::Slots; ++j) {
        aliens += laufend->SchiffTyp[0][j] == einheitentyp::AlienSchiff ? 1 : 0;
    }
    // Makes sure there are aliens at all, so that the comparison of slot 4 is not the only
    // evidence of a built fleet.
    EXPECT_GT(aliens, 0);
    EXPECT_EQ(laufend->SchiffTyp[0][4], ausLeer->SchiffTyp[0][4]);
}

TEST(Spielstanddatei, HoldingsOfMoreSharesThanACompanyIssuedAreRefused)
{
    struct Fall {
        std::string name;
        int spieler;
        std::vector<std::pair<int, int>> halter;  // (holder, shares of company 1)
        int fehlerZeile;                          // 0 = the file loads
    };
    // Company 1's block: its record 5 for company 1 is line 5; in a two-company game company 2's is
    // 521 lines later.
    const std::vector<Fall> faelle = {
        {"two holders with 100 together", 2, {{1, 60}, {2, 40}}, 0},
        {"two holders with 101 together", 2, {{1, 60}, {2, 41}}, kZeileSatz5 + 521},
        {"one holder with 101", 1, {{1, 101}}, kZeileSatz5},
        {"one holder with 100 beside the computer company's own", 1, {{1, 100}}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Stand s = neuesSpiel(f.spieler);
        std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
        for (const auto& [halter, anteile] : f.halter) {
            // Holder 1's line is 5 and holder 2's is 5 + 521 = 526; index and line number differ
            // by one.
            z[static_cast<std::size_t>(kZeileSatz5 - 1 + 521 * (halter - 1))] = std::to_string(anteile) + ",0";
        }
        Random zufall;
        Stand geladen = neuerStand();
        // Has to come before lesen: it gives the computer companies the shares they issued, which
        // the file does not list but which count towards the 100.
        spielstanddatei::grundlage(*geladen, zufall);
        const auto fehler = spielstanddatei::lesen(verbinden(z), *geladen);
        if (f.fehlerZeile == 0) {
            EXPECT_FALSE(fehler) << fehler->text();
            continue;
        }
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->zeile, f.fehlerZeile) << fehler->text();
        EXPECT_NE(fehler->grund.find("Anteile"), std::string::npos) << fehler->text();
    }

    // A computer company keeps the shares it issued: another holder of them is too many.
    Stand s = neuesSpiel(2);
    std::vector<std::string> z = zeilen(spielstanddatei::schreiben(*s));
    // Company 1's line for company 3. Together with the 100 that company 3 holds itself this makes
    // 101.
    z[static_cast<std::size_t>(kZeileSatz5 - 1 + 2)] = "1,0";
    Random zufall;
    Stand geladen = neuerStand();
    spielstanddatei::grundlage(*geladen, zufall);
    const auto fehler = spielstanddatei::lesen(verbinden(z), *geladen);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->zeile, kZeileSatz5 + 2 + 521);
    EXPECT_NE(fehler->grund.find("Von Firma 3 sind 101 Anteile"), std::string::npos) << fehler->text();
}

// ---- writing the file ----

class SpielstanddateiSchreiben : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner_ = fs::temp_directory_path() / ("selvaran_speichern_" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process number may have left, as dateien would
        // list it.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Sorted because a folder is listed in no fixed order. Only the top level is read, so a file
    // left inside a subfolder would not appear.
    std::vector<std::string> dateien() const
    {
        std::vector<std::string> namen;
        for (const auto& eintrag : fs::directory_iterator(ordner_)) {
            namen.push_back(eintrag.path().filename().string());
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path ordner_;
};

TEST_F(SpielstanddateiSchreiben, SavingReplacesTheFileAndLeavesNothingElse)
{
    const fs::path ziel = ordner_ / "spiel.svs";
    {
        // The inner block closes the old file before speichern replaces it.
        std::ofstream alt(ziel, std::ios::binary);
        alt << "eine alte, viel laengere Datei als erwartet";
    }
    Stand s = neuesSpiel(2);
    ASSERT_FALSE(spielstanddatei::speichern(*s, ziel.string()));
    EXPECT_EQ(dateien(), std::vector<std::string>{"spiel.svs"});
    EXPECT_EQ(dateiInhalt(ziel), spielstanddatei::schreiben(*s));

    // Loads over a game with one company, so the count of 2 can only come from the file.
    Stand geladen = neuesSpiel(1);
    Random zufall;
    ASSERT_FALSE(spielstanddatei::laden(ziel.string(), *geladen, zufall));
    EXPECT_EQ(geladen->Spieleranzahl, 2);
}

TEST_F(SpielstanddateiSchreiben, AFailedSaveReportsWhyAndLeavesNoTemporaryFile)
{
    // A folder under the target name cannot be replaced by a file.
    const fs::path ziel = ordner_ / "ordner.svs";
    // The inner folder makes the target non-empty and shows afterwards that the failed save has
    // not touched its contents.
    fs::create_directories(ziel / "drin");
    Stand s = neuesSpiel(1);
    const auto fehler = spielstanddatei::speichern(*s, ziel.string());
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->zeile, 0);
    EXPECT_FALSE(fehler->grund.empty());
    // A temporary file left beside the target would appear here as a second name.
    EXPECT_EQ(dateien(), std::vector<std::string>{"ordner.svs"});
    EXPECT_TRUE(fs::is_directory(ziel / "drin"));

    // The folder of the target has to exist already: it is not created, and its absence gets a
    // message of its own.
    const auto ohneOrdner = spielstanddatei::speichern(*s, (ordner_ / "fehlt" / "spiel.svs").string());
    ASSERT_TRUE(ohneOrdner);
    EXPECT_NE(ohneOrdner->grund.find("existiert nicht"), std::string::npos) << ohneOrdner->grund;
}

} // namespace
