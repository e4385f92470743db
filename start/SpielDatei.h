#pragma once

namespace ui {
class Host;
}

// Saving and loading games from the screens: the file dialogs, the message boxes, and what the
// screens do after a load. The file itself is core/Spielstanddatei.h.

// "Spiel speichern": asks for a file name and saves the game there, adding ".svs" to a name that does
// not end in it (in any case); a cancelled dialog does nothing.
// A failed save says so in a message box, and play goes on.
void SpielSpeichern(ui::Host& host);

// The autosave at the end of a round: saves the game to "sv24auto.svs" in the user's data folder.
void AutoSpeichern(ui::Host& host);

// "Spielstand laden" and "Spiel laden": asks for an existing file and continues the game in it on the
// screen of the company whose turn it is: its planet screen, or the map where it looks at the system.
// The loaded game is the same whether it is loaded at the start dialog or over a running game: nothing
// of the running game carries over, and no screen shows anything of it afterwards. A file that
// cannot be loaded is refused with a message box and leaves the running game (or the start dialog) as
// it was. True when a game was loaded.
bool SpielLaden(ui::Host& host);
