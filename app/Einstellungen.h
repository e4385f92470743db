#pragma once

// The options of the running program that several screens read. Each lives here once; the check box
// that shows it is only its view, and the box's click changes it. All of them hold from the start of
// the program to its end: a saved game neither stores nor restores them.
struct Einstellungen {
    // "Hintergrundmusik": the planet screen and the system map play the background music on.
    bool Hintergrundmusik = true;
    // "Kampfmusik": a battle's set-up plays battle music.
    bool Kampfmusik = true;
    // "Auto-save (sv24auto.svs)": the round end saves the game to the autosave file.
    bool AutoSpeichern = true;
    // "Geschw. nicht anpassen": a travel order lets every unit fly at its own top speed instead of
    // the pace of the slowest selected unit.
    bool GeschwNichtAnpassen = false;
};
