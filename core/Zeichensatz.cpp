#include "core/Zeichensatz.h"

#include <algorithm>

#include <array>
#include <cstdint>

namespace zeichensatz {

namespace {

// Unicode of the Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kObereSteuerzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kUngueltig = 0xFFFFFFFF;

// The most bytes that continue one character of UTF-8.
constexpr int kHoechstensFolgebytes = 3;

// True for a byte of UTF-8 that continues a character rather than starting one.
bool setztFort(char c) { return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80; }

// Decodes one UTF-8 character at `pos` and moves past it; kUngueltig for a malformed sequence (then
// `pos` moves one byte on).
char32_t naechstesZeichen(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t erstes = byte(pos);
    if (erstes < 0x80) {
        ++pos;
        return erstes;
    }
    int folgende = 0;
    char32_t zeichen = 0;
    char32_t kleinstes = 0;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        folgende = 1;
        zeichen = erstes & 0x1F;
        kleinstes = 0x80;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        folgende = 2;
        zeichen = erstes & 0x0F;
        kleinstes = 0x800;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        folgende = 3;
        zeichen = erstes & 0x07;
        kleinstes = 0x10000;
    } else {
        ++pos;
        return kUngueltig;
    }
    if (pos + static_cast<std::size_t>(folgende) >= text.size()) {
        ++pos;
        return kUngueltig;
    }
    for (int k = 1; k <= folgende; ++k) {
        const std::uint8_t b = byte(pos + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kUngueltig;
        }
        zeichen = (zeichen << 6) | (b & 0x3F);
    }
    if (zeichen < kleinstes || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) {
        ++pos;
        return kUngueltig;
    }
    pos += static_cast<std::size_t>(folgende) + 1;
    return zeichen;
}

void alsUtf8(char32_t zeichen, std::string& ziel)
{
    if (zeichen < 0x80) {
        ziel += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        ziel += static_cast<char>(0xC0 | (zeichen >> 6));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        // Windows-1252 reaches no further than U+2122.
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

// True when a character comes back from a round trip through the byte it is written as: the ASCII
// and Latin-1 letters, the characters of the table, and the five free bytes' control characters.
// Malformed UTF-8 (kUngueltig) has no byte.
bool darstellbar(char32_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
        return true;
    }
    if (zeichen <= 0x9F) {
        return kObereSteuerzeichen[zeichen - 0x80] == 0;
    }
    return std::find(kObereSteuerzeichen.begin(), kObereSteuerzeichen.end(), zeichen) != kObereSteuerzeichen.end();
}

// A control character: those below a blank, DEL, and the range from 0x80 to 0x9F, of which a saved
// game can hold the five that Windows-1252 leaves free. Each of them shows nothing, or acts.
bool steuerzeichen(char32_t zeichen)
{
    return zeichen < 0x20 || (zeichen >= 0x7F && zeichen <= 0x9F);
}

// The character a byte of Windows-1252 stands for.
char32_t ausByte(std::uint8_t byte)
{
    if (byte < 0x80 || byte >= 0xA0) {
        return byte;
    }
    const char32_t zeichen = kObereSteuerzeichen[byte - 0x80];
    return zeichen != 0 ? zeichen : byte;
}

// A character that shows nothing in a message box or changes how the text around it shows: the
// control characters of both ranges, the line and paragraph separators, the marks and overrides of
// the writing direction, the invisible joiners and the byte-order mark.
bool unsichtbar(char32_t zeichen)
{
    return steuerzeichen(zeichen) || (zeichen >= 0x200B && zeichen <= 0x200F) ||
           (zeichen >= 0x2028 && zeichen <= 0x202E) || (zeichen >= 0x2060 && zeichen <= 0x2069) || zeichen == 0xFEFF;
}

// "\x1F" for a value up to 0xFF, "\u202E" above.
std::string zeichennummer(char32_t zeichen)
{
    constexpr const char* kZiffern = "0123456789ABCDEF";
    std::string text = zeichen <= 0xFF ? "\\x" : "\\u";
    for (int stelle = zeichen <= 0xFF ? 1 : 3; stelle >= 0; --stelle) {
        text += kZiffern[(zeichen >> (4 * stelle)) & 0xF];
    }
    return text;
}

// One pass over a UTF-8 text: true when every character comes back from Windows-1252 and, for a name,
// none is a control character and there are no more than kLaengsterName of them. Every text a saved
// game brings in is checked by it, so it allocates nothing and reads each byte once.
bool zeichenweiseSpeicherbar(std::string_view utf8, bool alsName)
{
    std::size_t zeichen = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (alsName && ++zeichen > kLaengsterName) {
            return false;
        }
        if (static_cast<std::uint8_t>(utf8[pos]) < 0x80) {
            if (alsName && istSteuerzeichen(utf8[pos])) {
                return false;
            }
            ++pos;
        } else {
            const char32_t naechstes = naechstesZeichen(utf8, pos);
            if (!darstellbar(naechstes) || (alsName && steuerzeichen(naechstes))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool istUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Runs of plain ASCII are the common case: skip them quickly.
        if (static_cast<std::uint8_t>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (naechstesZeichen(bytes, pos) == kUngueltig) {
            return false;
        }
    }
    return true;
}

std::string nachWindows1252(std::string_view utf8)
{
    std::string ziel;
    ziel.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t zeichen = naechstesZeichen(utf8, pos);
        if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
            ziel += static_cast<char>(zeichen);
            continue;
        }
        char ersatz = '?';
        for (std::size_t k = 0; k < kObereSteuerzeichen.size(); ++k) {
            const char32_t gesucht = kObereSteuerzeichen[k] != 0 ? kObereSteuerzeichen[k] : 0x80 + k;
            if (zeichen == gesucht) {
                ersatz = static_cast<char>(0x80 + k);
                break;
            }
        }
        ziel += ersatz;
    }
    return ziel;
}

std::string ausWindows1252(std::string_view bytes)
{
    std::string ziel;
    ziel.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80) {
            ziel += c;
        } else {
            alsUtf8(ausByte(b), ziel);
        }
    }
    return ziel;
}

bool inWindows1252(std::string_view utf8) { return zeichenweiseSpeicherbar(utf8, false); }

std::size_t zeichenanzahl(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !setztFort(c); }));
}

std::size_t zeichengrenze(std::string_view utf8, std::size_t hoechstens)
{
    if (hoechstens >= utf8.size()) {
        return utf8.size();
    }
    std::size_t schnitt = hoechstens;
    for (int k = 0; k < kHoechstensFolgebytes && schnitt > 0 && setztFort(utf8[schnitt]); ++k) {
        --schnitt;
    }
    return schnitt;
}

bool istSteuerzeichen(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 && steuerzeichen(b);
}

bool speicherbarerName(std::string_view utf8) { return zeichenweiseSpeicherbar(utf8, true); }

bool enthaeltSteuerzeichen(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (steuerzeichen(naechstesZeichen(utf8, pos))) {
            return true;
        }
    }
    return false;
}

bool steht1252FuerSteuerzeichen(char byte) { return steuerzeichen(ausByte(static_cast<std::uint8_t>(byte))); }

std::string sichtbar(std::string_view utf8, std::size_t hoechstens)
{
    std::string ziel;
    std::size_t gezeigt = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t anfang = pos;
        const char32_t zeichen = naechstesZeichen(utf8, pos);
        std::string stueck;
        std::size_t breite = 1;
        if (zeichen == kUngueltig) {
            stueck = zeichennummer(static_cast<std::uint8_t>(utf8[anfang]));
            breite = stueck.size();
        } else if (unsichtbar(zeichen)) {
            stueck = zeichennummer(zeichen);
            breite = stueck.size();
        } else {
            stueck = utf8.substr(anfang, pos - anfang);
        }
        if (gezeigt + breite > hoechstens) {
            ziel += "...";
            break;
        }
        ziel += stueck;
        gezeigt += breite;
    }
    return ziel;
}

std::string namensmeldung(std::string_view name)
{
    return "Der Name \"" + std::string(name) +
           "\" enthält Zeichen, die im Spielstand nicht gespeichert werden können. Bitte wählen Sie einen "
           "anderen Namen.";
}

} // namespace zeichensatz
