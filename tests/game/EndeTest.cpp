#include "tests/game/Spiel.h"

#include "planet/Planeten.h"
#include "start/Start.h"
#include "start/Wait.h"

namespace {

using EndeTest = Spiel;

TEST_F(EndeTest, ClosingThePlanetScreenEndsTheProgramWithoutAQuestion)
{
    neuesSpiel({"Nova"}, 3);
    app().planeten().closeByFrame();
    EXPECT_EQ(platform().quits, 1);
    EXPECT_TRUE(platform().ending());
    EXPECT_TRUE(platform().boxes.empty());
    // An end of turn started afterwards (a queued click) does nothing.
    state().Runde = 0;
    app().planeten().Command1_Click();
    EXPECT_EQ(state().Runde, 0);
    EXPECT_FALSE(app().wait().isVisible());
}

} // namespace
