#pragma once

#include "battle/Kampffeld.h"
#include "battle_ai/Gegnerwaffen.h"

#include <array>
#include <string>

struct Spielstand;
class Random;
class Kampfanzeige;

// The combat round of a side the players do not command at the screen: a computer side's tactics,
// where every unit of the side that may still act looks for a hostile unit, surveys its weapons,
// picks a target, approaches it and fires (or drifts, or steps at random), and the retreat moves of a
// side that pulls out of the battle. It works on the game state and the battle field's model and
// shows its moves, shots and losses through the screen's Kampfanzeige.
class Gegnerrunde {
public:
    // How a round ends: the next side's round begins, or the hand-over stops here (the battle is over
    // for the screen, the screen was left, or the program is ending).
    enum class Ausgang { Weiter, Zurueck };

    Gegnerrunde(Spielstand& s, Kampffeld& k, Random& random, Kampfanzeige& anzeige);

    // The round of the computer side AktuellerSpieler: the scan visits the even cells 2..300, then the
    // odd ones, and every unit of the side that it finds fit to act has its turn.
    Ausgang computerRunde();
    // The pass of the retreating side AktuellerSpieler: its units move toward their edge of the field
    // (the host's to the left, the others' to the right) and leave the battle there, one location along
    // the route. When the side has no unit left that could move, the rest of its units that can travel
    // leave with the last, those that cannot travel stay at their location off the field, and the side
    // has left the battle.
    Ausgang rueckzugRunde();

    // The cell the scan visits at step 1..300: the even cells first, then the odd ones.
    static constexpr int abtastFeld(int schritt)
    {
        return schritt <= kHalbeRunde ? 2 * schritt : 2 * (schritt - kHalbeRunde) - 1;
    }

private:
    static constexpr int kHalbeRunde = 150;

    // True when the unit in the cell belongs to the acting side, stands at the site, is intact and has
    // not used more movement points than its combat speed (using exactly all of them still acts).
    bool darfHandeln(int zelle) const;
    // One unit's turn; AuswahlFeld is its cell.
    Ausgang einheitHandeln();
    // Marks the cells whose unit the acting side may fire at and returns the first of them, 0 when
    // the field holds none.
    int zieleFinden();
    // The side the test for hostile units reports, after which the target search starts: the first
    // side, cell by cell up to `bis` (the first target's cell), whose unit with the cell's slot number
    // stands at the site and which the acting side is hostile toward.
    int gemeldeteSeite(int bis) const;
    // The randomised target search; the target's cell, 0 when the search gave up.
    int zielSuchen();
    // True when the candidate in the cell passes the acceptance rule of candidate search n.
    bool annehmbar(int n, int zelle) const;
    // Moves the acting unit toward its target; false when the program is ending.
    bool annaehern(int ziel);
    // How a move treats the selection frame and the marker: an approach or drift puts the marker under
    // the cell reached and again under the cell the side-steps end in; a retreat clears the marks on
    // the field before it moves and leaves the marker where the move ended.
    enum class Zugart { Vorstoss, Rueckzug };
    // Moves the acting unit from AuswahlFeld to ZielX/ZielY (animated), pushes it off a taken cell by
    // random side-steps and enters it in its new cell; false when the program is ending.
    bool ziehen(Zugart art);
    // An unarmed unit drifts a random number of columns to the right; false when the program is ending.
    bool treiben();
    // A unit with nothing hostile on the field takes one random step into a free neighbouring cell.
    void zufallsschritt();
    // After a kill: the human squadron eliminated, no enemy of the host left, or the battle goes on.
    Ausgang kampfende();
    // True while a unit of the side stands at the site (slots 1..100).
    bool anwesend(int seite) const;
    // The retreat of the acting side is complete and the side has left the battle: its units still on
    // the field that can travel leave with it, those that cannot go off the field and stay at their
    // location, and the screen and the turn go back to the host (a host that retreated has left).
    Ausgang rueckzugAbschliessen();
    // The retreating unit in AuswahlFeld leaves the battle toward its destination. When it was the host's
    // last unit on the field, the host has left the battle; when it was a guest's last unit and no human
    // company is left in the fight, the guest's retreat is complete and the battle ends.
    Ausgang verlassen();
    // The unit in AuswahlFeld goes one route step toward its destination and off the field.
    void abreisen();
    // Takes the acting side's unit in the cell off the field, with its marker.
    void vomFeldNehmen(int zelle);
    // The host has left the battle by its retreat: it loses the reputation a retreat costs, the battle is
    // over, and the map follows.
    Ausgang schlachtVerlassen();
    // Enters the moved unit (besitzer, slot) into the cell at PosX/PosY, which becomes AuswahlFeld;
    // returns that cell.
    int eintragen(int besitzer, int slot, bool links);
    // Random side-steps from PosX/PosY until the cell holds no other unit and no cargo container;
    // `links` carries the facing: a step left or right turns the unit that way, a step up or down
    // keeps its facing, except in a retreat, where it takes the facing of the start cell again.
    void abdraengen(int start, bool& links, Zugart art);
    // Side-step directions as a random step (1..4 of 0..7) and a push-off (1..4) draw them.
    static constexpr int kHoch = 1;
    static constexpr int kRechts = 2;
    static constexpr int kRunter = 3;
    static constexpr int kLinks = 4;
    // Moves PosX/PosY one cell in `richtung` (kHoch..kLinks) where the cell reached stays within rows
    // 2..14 and columns 2..19 and, with `nurFrei`, shows no picture; any other draw makes no step.
    // True when it stepped.
    bool seitenschritt(int richtung, bool nurFrei);
    // Fires every weapon of the list at the target, in list order.
    Ausgang feuern(int ziel);
    enum class Schuss { Keiner, Gefeuert, Zerstoert, Ende };
    // One weapon at list position k (1-based) with its loaded values.
    Schuss schiessen(int k, gegnerwaffen::Werte werte, int ziel);
    // The target was destroyed: the round goes on with the next unit, or the battle is over.
    Ausgang vernichten(int ziel);

    Spielstand& s_;
    Kampffeld& k_;
    Random& random_;
    Kampfanzeige& anzeige_;
    const std::string ort_;
    int seite_ = 0;
    // The side the target scan tries next; kept from one search to the next.
    int suchSeite_ = 0;
    gegnerwaffen::Sichtung sicht_;
    // Cells holding a unit the acting unit may fire at (index 0 never).
    std::array<bool, feld::Zellen + 1> ziel_{};
};
