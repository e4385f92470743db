#pragma once

#include <QString>

namespace ui {

// Where the game finds the files it reads (sounds, music, help) and where it writes its own.
//
// In the build tree the files lie beside the program; an installed program lies in <prefix>/bin and
// its files in <prefix>/share/selvaran. Either way they are found from the program's own place, never
// from the folder the program was started in.

// The folder of the game's sounds, music and help files for a program in `programFolder`: the program's
// own folder when the files lie beside it, else <programFolder>/../share/selvaran when they lie there,
// else the program's own folder.
QString gameFilesFolder(const QString& programFolder);
// The same for the running program.
QString gameFilesFolder();

// The user's data folder of the game (autosave, start of the save and load dialogs), created when
// missing.
QString userDataFolder();

} // namespace ui
