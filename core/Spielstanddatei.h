#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class Random;
struct Spielstand;

// The saved-game file: a text of comma-separated records, one per line, ended by CR LF, texts in
// Windows-1252. It holds the human companies' state, every unit of the owners 1..6, the goods prices
// and the relation rows of the parties 1..6; the aliens, the land prices and the state of the screens
// stay out. There is no header, version or count: the records follow each other in a fixed order, and
// the number of human companies and whether a unit slot is occupied decide which records come.
namespace spielstanddatei {

// The longest item name a saved game holds, in characters. No item of the shipyard catalogue, the
// fleets' loadouts, the auction or the exchange has a longer name; the room to spare keeps a new
// catalogue name from making saved games unreadable.
inline constexpr std::size_t kLaengsterGegenstand = 40;

// The autosave file, in the current directory.
inline constexpr const char* kAutoDatei = "sv24auto.svs";

// Why a file was refused or could not be written: what is wrong, and the line of the file where it
// was found (0 when no line is at fault, as for a file that cannot be opened).
struct Fehler {
    std::string grund;
    int zeile = 0;

    // The reason as the player reads it: "Zeile 12: ..." or the bare reason.
    std::string text() const;
};

// The whole game as the bytes of a saved-game file.
std::string schreiben(const Spielstand& stand);

// The state every load starts from, so that a loaded game is the same whether it was loaded at the
// start dialog or over a running game: a new game's start values, and the computer fleets built for it.
// The file replaces all of it that it holds; the aliens, which it does not hold, stay from here.
void grundlage(Spielstand& s, Random& random);

// Reads the bytes of a saved-game file into `ziel`, which should hold the state a load starts from
// (grundlage): what the file does not hold keeps its value there. The loaded game's fix-ups are applied
// too (money of the previous turn, losses and confirmed attacks cleared, free slots emptied, no
// president). On a fault `ziel` is half-written and must be dropped. Accepts UTF-8 as well as
// Windows-1252 text, LF as well as CR LF line ends, any number form (".5", "1E+20") and blanks around a
// field. Refuses UTF-16 text, any other line end (CR alone, CR CR LF), a text longer than the game
// writes it and a name the name boxes would not take; a message quotes the file's content with its
// control characters shown by their number.
std::optional<Fehler> lesen(std::string_view daten, Spielstand& ziel);

// Writes the game to `pfad`: first into a new file beside it, which replaces `pfad` only when every
// byte is on the disk, so a failed save never damages the file that was there.
std::optional<Fehler> speichern(const Spielstand& stand, const std::string& pfad);

// Loads the game in `pfad` into `stand`, starting from grundlage(), when the whole file has been read
// and checked; nothing of the game that was in `stand` before carries over. On any fault `stand` stays
// exactly as it was.
std::optional<Fehler> laden(const std::string& pfad, Spielstand& stand, Random& random);

// The bytes of a file (at most a size no saved game reaches), or the reason it cannot be read.
std::optional<Fehler> dateiLesen(const std::string& pfad, std::string& daten);

} // namespace spielstanddatei
