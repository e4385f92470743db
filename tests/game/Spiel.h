#pragma once

#include "tests/support/GameTest.h"

#include <string>
#include <vector>

// A scripted game on the real application: the player's clicks are the screens' own handlers, the
// dialogs are answered by the scripted platform.
class Spiel : public GameTest {
protected:
    // Opens the start dialog, chooses the players, their names and a preset (0..3), presses
    // "SPIELSTART" and, when the preset asks for them, picks each company's character option 1..4.
    void neuesSpiel(const std::vector<std::string>& namen, int vorgabe = 1, const std::vector<int>& charakter = {});

    // A unit of the company's start design `design` standing at `ort`, as the production would build it.
    int einheitGeben(int firma, const std::string& ort, int design = 4);
    // A unit of the company's start design 4 at `ort`, under way to `ziel` at travel speed 2; its slot.
    int einheitAufReise(int firma, const std::string& ort, const std::string& ziel);

    // Takes the units of the aliens, companies 3 and 4, the pirates and the military (slots 1..100) off
    // the route, so that only the units the test places meet; with `slotsLeeren` the slots are free too.
    void fremdeEinheitenAbziehen(bool slotsLeeren = false);

    // No computer side is hostile toward the company: only the aliens can meet its ships.
    void friedlich(int firma);
    // Every further draw of chance is the highest fraction: a fleet generation then puts no company or
    // pirate group anywhere and both aliens at "nav q", far from the test's routes.
    void hoechsteWuerfe();

    // On the planet screen: selects icon k, opens the destination list and chooses planet 1..6.
    void reiseBefehl(int symbol, int planet);

    // "TURN" on the planet screen.
    void turn();

};
