#pragma once

#include "battle/Kampfanzeige.h"

#include <string>

// What the player's own battle actions show and ask on the battle screen beyond what the other sides'
// rounds show: the questions before an attack, the information boxes, the weapon list, the retreat
// caption, the won fight, the way back to the view, the end of the round and the end of the game. The
// battle screen implements it; tests may use doubles.
class Spieleranzeige : public Kampfanzeige {
public:
    // A question with "Ja" and "Nein"; true for "Ja".
    virtual bool frage(const std::string& text) = 0;
    // An information box; an empty title is the application's.
    virtual void hinweis(const std::string& text, const std::string& titel) = 0;
    // The weapon list is emptied: the acting unit has nothing left to choose in this round.
    virtual void waffenlisteLeeren() = 0;
    // The retreat caption: "Rückzug" when a party on the field is hostile. After a shot the relation is
    // read from the other party toward the current side, else the other way.
    virtual void rueckzugPruefen(bool nachSchuss) = 0;
    // The fight is won and the turn handed back to the host: the end-of-round button disabled, "Zurück"
    // shown, the mode button reading "Angriffsmodus /Standardmode", the window's caption naming the host.
    virtual void siegZeigen() = 0;
    // The battle screen left for the view the current company returns to: its planet screen, or the
    // system map when that view is no planet.
    virtual void zurAnsicht() = 0;
    // The current company's round ends as with the end-of-round button: the next side in the fight
    // gets its round, until a human company is to act again or the battle is over.
    virtual void rundeBeenden() = 0;
    // The game is over: the music stops and the program ends.
    virtual void spielBeenden() = 0;
};
