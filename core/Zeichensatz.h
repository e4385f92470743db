#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Conversions between the game's UTF-8 texts and Windows-1252, the single-byte character set of the
// saved-game files ("Militär" is one byte per letter there).
namespace zeichensatz {

// The most characters a name of the game holds: the design name box and the rename box take as many
// as the toolkit's line edit does, and the company name boxes took as many before they were held to
// twenty letters, so saved games with names that long exist.
inline constexpr std::size_t kLaengsterName = 32767;

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool istUtf8(std::string_view bytes);

// True when every character of the UTF-8 text is one that Windows-1252 has, so that a saved game
// gives it back unchanged.
bool inWindows1252(std::string_view utf8);

// The number of characters of a UTF-8 text (its bytes that do not continue a character).
std::size_t zeichenanzahl(std::string_view utf8);

// The longest beginning of the UTF-8 text of at most `hoechstens` bytes that splits no character: the
// cut moves back before the bytes that continue a character (at most three, as many as one has).
std::size_t zeichengrenze(std::string_view utf8, std::size_t hoechstens);

// A byte of the control characters below a blank, and DEL, which no text of the game holds.
bool istSteuerzeichen(char c);

// True when a saved game gives the name back exactly and it shows: every character is one
// Windows-1252 has, none is a control character (a line break or a tab would split or change the
// record it stands in, and the characters of the five bytes Windows-1252 leaves free, U+0081, U+008D,
// U+008F, U+0090 and U+009D, show nothing), and it is no longer than kLaengsterName. Company names,
// design names and unit names are all checked by it, and so is every name a saved game brings in.
bool speicherbarerName(std::string_view utf8);

// True when the UTF-8 text holds a control character as speicherbarerName refuses it: below a blank,
// DEL, or from U+0080 to U+009F.
bool enthaeltSteuerzeichen(std::string_view utf8);

// True when a byte of Windows-1252 text stands for such a control character: below a blank, DEL, and
// the five bytes the set leaves free.
bool steht1252FuerSteuerzeichen(char byte);

// The box that says why such a name cannot be taken.
std::string namensmeldung(std::string_view name);

// A text for a message, as the player can read it: control characters, which a message box would
// swallow or act on, are shown by their number ("\x00", "\u202E"), and after `hoechstens` shown
// characters the rest is cut off and "..." stands for it. Bytes that are no UTF-8 are shown by their
// number too.
std::string sichtbar(std::string_view utf8, std::size_t hoechstens);

// UTF-8 to Windows-1252; a character the set does not have becomes "?".
std::string nachWindows1252(std::string_view utf8);

// Windows-1252 to UTF-8; the five byte values the set leaves free become the control characters of
// the same number, so every byte comes back when written again.
std::string ausWindows1252(std::string_view bytes);

} // namespace zeichensatz
