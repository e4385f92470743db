#include "core/Zeichensatz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The five bytes Windows-1252 leaves free come back from a saved game as the control characters of
// the same number, which show nothing: no name holds them, as none holds a tab. Their neighbours are
// letters and signs of the set and stay allowed.
TEST(Zeichensatz, TheBytesWindows1252LeavesFreeAreControlCharactersInANameAndTheirNeighboursAreNot)
{
    struct Fall {
        unsigned char byte;
        bool steuerzeichen;
    };
    const std::vector<Fall> faelle = {
        {0x81, true},  {0x8D, true},  {0x8F, true},  {0x90, true},  {0x9D, true},
        {0x80, false}, {0x82, false}, {0x8C, false}, {0x8E, false}, {0x91, false},
        {0x9C, false}, {0x9E, false}, {0x9F, false}, {0xA0, false}, {0x7E, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<unsigned>(f.byte));
        const std::string zeichen = zeichensatz::ausWindows1252(std::string(1, static_cast<char>(f.byte)));
        EXPECT_EQ(zeichensatz::speicherbarerName(zeichen), !f.steuerzeichen);
        EXPECT_EQ(zeichensatz::speicherbarerName("Nova" + zeichen + "Werft"), !f.steuerzeichen);
        EXPECT_EQ(zeichensatz::speicherbarerName("   " + zeichen), !f.steuerzeichen);
        // Any text still keeps them through a saved game byte for byte.
        EXPECT_TRUE(zeichensatz::inWindows1252("Nova" + zeichen));
    }
}

// A text cut to a number of bytes keeps whole characters: the cut moves back before a letter it would
// split, and a text that fits stays whole.
TEST(Zeichensatz, ACutToABoundOfBytesNeverSplitsACharacter)
{
    struct Fall {
        const char* text;
        std::size_t hoechstens;
        std::size_t schnitt;
    };
    const std::vector<Fall> faelle = {
        {"Nova", 10, 4},           {"Nova", 2, 2},        {"Nova", 0, 0},
        {"M\xC3\xA4rz", 2, 1},     {"M\xC3\xA4rz", 3, 3}, {"\xE2\x82\xAC" "1", 2, 0},
        {"\xE2\x82\xAC" "1", 3, 3},  {"a\xF0\x9F\x9A\x80", 4, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " " + std::to_string(f.hoechstens));
        EXPECT_EQ(zeichensatz::zeichengrenze(f.text, f.hoechstens), f.schnitt);
    }
}

} // namespace
