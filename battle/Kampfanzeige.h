#pragma once

#include "battle/Feldinfo.h"

#include <string>

// What the other sides' combat rounds show on the battle screen and wait for. The rounds change the
// field's model (cells, pictures, markers, the hit flash) themselves and ask the screen to show it;
// the battle log, the message list, the information panel, sounds, pauses, message boxes and the ways
// off the screen are the screen's. The battle screen implements it; tests and benchmarks use doubles.
class Kampfanzeige {
public:
    // The waits of the battle actions that have a length of their own.
    enum class Pause { Treffer, Explosion, Rammen };

    virtual ~Kampfanzeige() = default;

    // The field's model changed: draw it.
    virtual void feldZeigen() = 0;
    // Moves the unit in AuswahlFeld from PosX/PosY to ZielX/ZielY, one step per tick of the move
    // animation, and returns when it has arrived or was stopped (or the program is ending).
    virtual void zugZeigen() = 0;
    virtual void pauseMachen(Pause pause) = 0;
    // Plays a sound by file name; a synchronous one holds the round until it has played.
    virtual void klangSpielen(const std::string& datei, bool synchron) = 0;

    // The battle log of the acting side: its lines from 0, a new line at the end, the selected line.
    virtual int protokollZeilen() const = 0;
    virtual std::string protokollZeile(int index) const = 0;
    virtual void protokollSchreiben(const std::string& zeile) = 0;
    virtual void protokollMarkieren(int index) = 0;
    // A line in the screen's message list.
    virtual void meldungSchreiben(const std::string& zeile) = 0;
    // The information panel describes one unit: its name, its owner in the colour of the relation, its
    // armour ("\r\n" breaks the line) and its pilot; an empty line is cleared.
    virtual void einheitZeigen(const feldinfo::Einheitentafel& tafel) = 0;
    // A message box with an OK button; an empty title is the application's.
    virtual void nachricht(const std::string& text, const std::string& titel) = 0;

    // The battle is over for the screen and the turn handed back to the host: the end-of-round button
    // hidden, "Zurück" shown, no selection frame, the mode button reading "Angriffsmodus /Standardmode",
    // the window's caption naming the host.
    virtual void ansichtsmodus() = 0;
    // The battle screen hidden and the system map shown in front.
    virtual void zurKarte() = 0;
    // The battle screen hidden and the planet screen, its unit marks cleared, enabled and in front.
    virtual void zumPlaneten() = 0;

    // True once the program is ending: a round returns at once after any wait.
    virtual bool endet() const = 0;
};
