#pragma once

#include "battle/War.h"
#include "core/Spielstand.h"
#include "tests/support/GameTest.h"

#include <string>

// A battle at one location: company 1 (human) hosts, other sides are added per test. Units are
// placed by the set-up and can then be put on chosen cells.
class BattleTest : public GameTest {
protected:
    void SetUp() override;

    War& war() { return app().war(); }
    // Puts a unit of an owner into a slot at the battle site.
    void einheit(int besitzer, int slot, int typ, const std::string& ort = "nav f");
    // Runs the set-up as the code that shows the screen does.
    void aufstellen();
    // Moves a placed unit to a chosen cell of the field (emptying the cell it stood in).
    void stellen(int besitzer, int slot, int zelle);
    // The cell a unit stands in, 0 when it is not on the field.
    int zelleVon(int besitzer, int slot);
    // Makes two parties hostile toward each other.
    void feinde(int a, int b);
};
