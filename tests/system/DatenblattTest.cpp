/*
 * Checks the data sheets that datenblatt::fuer returns for a place name, by splitting the longer
 * ones at their line breaks and comparing line by line. Short lines are compared word for word,
 * the long descriptions only by their number of characters. A name that is no route location must
 * give an empty text.
 */
#include "system/Datenblatt.h"

#include "core/Route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns at least one entry: a text without a break comes back whole, and a break at the very end
// adds an empty last line, which would upset the line counts checked below.
std::vector<std::string> zeilen(const std::string& blatt)
{
    std::vector<std::string> result;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = blatt.find("\r\n", anfang);
        // On the last line ende is npos, so the length passed is far too large; substr cuts it off
        // at the end of the text.
        result.push_back(blatt.substr(anfang, ende - anfang));
        if (ende == std::string::npos) {
            return result;
        }
        anfang = ende + 2;
    }
}

std::size_t zeichen(const std::string& utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes in UTF-8 start with the bits 10 and are skipped, so ü, stored as C3
        // BC, counts once. With size() it would count twice.
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

TEST(DatenblattTest, NavigationPointsNameTheirLetterAndThreeSayWhatLiesThere)
{
    EXPECT_EQ(datenblatt::fuer("nav b"), "Navigationspunkt b\r\nHier befindet sich ein Asteroidenfeld");
    EXPECT_EQ(datenblatt::fuer("nav i"), "Navigationspunkt i\r\nAn diesem Navpunkt liegt ein dichtes Asteroidenfeld");
    EXPECT_EQ(datenblatt::fuer("nav a"), "Navigationspunkt a");
    EXPECT_EQ(datenblatt::fuer("nav q"), "Navigationspunkt q");
    const std::vector<std::string> f = zeilen(datenblatt::fuer("nav f"));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], "Navigationspunkt f");
    EXPECT_EQ(zeichen(f[1]), 222u);
}

struct PlanetFall {
    const char* ort;
    const char* ueberschrift;
    const char* bevoelkerung;
    const char* temperatur;
    const char* atmosphaere;
    std::size_t laenge;
};

TEST(DatenblattTest, PlanetSheetsHaveTheirFiveLines)
{
    const PlanetFall faelle[] = {
        {"1 - KRELL", "PLANET KRELL", "Bevölkerung: 304,800", "Durchschnittstemperatur: +180°C",
         "Atmosphäre: Uratmosphäre", 300},
        {"2 - TARD", "PLANET TARD", "Bevölkerung: 15,800,000", "Durchschnittstemperatur: +44°C",
         "Atmosphäre: Sauber, atembar", 305},
        {"3 - CORRENA", "PLANET CORRENA", "Bevölkerung: 9,240,100", "Durchschnittstemperatur: +35°C",
         "Atmosphäre: Verschmutzt, aber noch atembar", 302},
        {"4 - ARKTURUS", "PLANET ARKTURUS", "Bevölkerung: 48,000,000", "Durchschnittstemperatur: +24°C",
         "Atmosphäre: Sehr sauber, atembar", 340},
        {"5 - HEPHESTO", "PLANET HEPHESTO", "Bevölkerung: 32,330,000", "Durchschnittstemperatur: +9°C",
         "Atmosphäre: Schwefelatmosphäre", 494},
        {"6 - RIMON", "PLANET RIMON", "Bevölkerung: 1,450,000", "Durchschnittstemperatur: -72°C",
         "Atmosphäre: Sauber, aber kaum atembar", 344},
    };
    for (const PlanetFall& f : faelle) {
        const std::string blatt = datenblatt::fuer(f.ort);
        EXPECT_NE(blatt.substr(blatt.size() - 2), "\r\n") << f.ort;
        const std::vector<std::string> z = zeilen(blatt);
        // Has to stop the test on a mismatch, because z[4] is read below.
        ASSERT_EQ(z.size(), 5u) << f.ort;
        EXPECT_EQ(z[0], f.ueberschrift);
        EXPECT_EQ(z[1], f.bevoelkerung);
        EXPECT_EQ(z[2], f.temperatur);
        EXPECT_EQ(z[3], f.atmosphaere);
        EXPECT_EQ(zeichen(z[4]), f.laenge) << f.ort;
    }
}

TEST(DatenblattTest, EveryRouteLocationHasASheetAndNothingElseDoes)
{
    for (int pos = 1; pos <= kRoutenorte; ++pos) {
        EXPECT_FALSE(datenblatt::fuer(routenOrt(pos)).empty()) << pos;
    }
    // Near misses: the letter after q, no letter, two letters, a number after the six planets, and
    // a planet in small letters. The name must match exactly, case included.
    for (const char* fremd : {"", "nav r", "nav", "nav bb", "7 - X", "2 - tard"}) {
        EXPECT_EQ(datenblatt::fuer(fremd), "") << fremd;
    }
}

} // namespace
