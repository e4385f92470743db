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

} // namespace
