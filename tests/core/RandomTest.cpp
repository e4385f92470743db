/*
 * Checks that scripted fractions are used before generated ones, that strict mode counts draws
 * beyond the script, and that two generators with the same seed stay in step.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, ScriptedFractionsComeFirstInOrder)
{
    Random random;
    random.script({0.0, 0.5, 0.999});
    EXPECT_EQ(random.wuerfel(6), 1);
    // 1 + Int(0.5 x 6) = 4; below, 0.999 gives 1 + Int(5.994) = 6.
    EXPECT_EQ(random.wuerfel(6), 4);
    EXPECT_EQ(random.wuerfel(6), 6);
    EXPECT_EQ(random.draws(), 3u);
    double f = random.Rnd();
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
}

TEST(Random, StrictModeCountsUnscriptedDraws)
{
    Random random;
    random.setStrict(true);
    random.script({0.25});
    random.Rnd();
    EXPECT_EQ(random.unscriptedDraws(), 0u);
    random.Rnd();
    EXPECT_EQ(random.unscriptedDraws(), 1u);
}

TEST(Random, SameSeedSameDraws)
{
    Random a;
    Random b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100; ++i) {
        double x = a.Rnd();
        ASSERT_EQ(x, b.Rnd());
        ASSERT_TRUE(x >= 0.0 && x < 1.0);
    }
}

} // namespace
