/*
 * Checks how numbers become text and whole numbers: Str drops the zero before the decimal point,
 * Int goes down, runden goes to the nearest.
 */
#include "core/Zahlen.h"

#include <gtest/gtest.h>

namespace {

TEST(Zahlen, StrGivesNonNegativeNumbersALeadingBlank)
{
    EXPECT_EQ(zahlen::Str(15000LL), " 15000");
    EXPECT_EQ(zahlen::Str(0LL), " 0");
    EXPECT_EQ(zahlen::Str(-100LL), "-100");
    EXPECT_EQ(zahlen::Str(12.5f), " 12.5");
    EXPECT_EQ(zahlen::Str(0.5f), " .5");
    EXPECT_EQ(zahlen::Str(-0.25f), "-.25");
    EXPECT_EQ(zahlen::Str(115.0f), " 115");
}

TEST(Zahlen, IntIsFloorAndRoundingGoesToEven)
{
    // Floor and truncation differ only below zero: -2.1 gives -3, not -2.
    EXPECT_EQ(zahlen::Int(2.7), 2);
    EXPECT_EQ(zahlen::Int(-2.1), -3);
    struct Case {
        double value;
        long long rounded;
    };
    // Halves go to the even neighbour, so 75 / 50 = 1.5 and 125 / 50 = 2.5 both give 2.
    for (Case c : {Case{1.5, 2}, Case{2.5, 2}, Case{-2.5, -2}, Case{75.0 / 50, 2}, Case{125.0 / 50, 2}, Case{2.6, 3}}) {
        EXPECT_EQ(zahlen::runden(c.value), c.rounded) << c.value;
    }
}

} // namespace
