#pragma once

#include <string>

// The names the file dialogs give: the saved games' ending added to a name chosen for saving, and a
// name chosen for loading without its ending found with it. The Qt dialogs and the scripted double of
// the platform both follow these rules.
namespace ui {

// The ending of a filter's first pattern, with its dot ("Saves|*.svs" gives ".svs"); empty when that
// pattern is no plain ending ("*.*", "*").
std::string filterEnding(const std::string& filter);

// True when `name` ends in `ending`, in any case of letters ("ALT.SVS" ends in ".svs").
bool hasEnding(const std::string& name, const std::string& ending);

// The name a file is saved under: `name` with `ending` added unless it ends in it already; a dot
// elsewhere in the name is part of the name ("Spiel vom 12.3" gives "Spiel vom 12.3.svs").
std::string withEnding(const std::string& name, const std::string& ending);

// The file a name chosen for opening means: the name itself when such a file exists, else the name
// with `ending` when that file exists ("mein1" opens "mein1.svs"), else the name as it is.
std::string existingWithEnding(const std::string& name, const std::string& ending);

} // namespace ui
