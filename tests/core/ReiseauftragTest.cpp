/*
 * Checks how ReisezielSetzen spreads a destination and a speed over the chosen units of one
 * company, and how it withdraws their orders. The fixture places three units on the same planet,
 * the third with an order already running.
 */
#include "core/Reiseauftrag.h"

#include "core/Spielstand.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFirma = 2;

class Reiseauftrag : public ::testing::Test {
protected:
    void SetUp() override
    {
        stand_ = std::make_unique<Spielstand>();
        s().Ansicht[kFirma] = "2 - TARD";
        for (int slot = 1; slot <= 3; ++slot) {
            s().SchiffTyp[kFirma][slot] = 1;
            s().SchiffOrt[kFirma][slot] = "2 - TARD";
        }
        s().SchiffReise[kFirma][1] = 4;   // fast
        s().SchiffReise[kFirma][2] = 2;   // slow
        s().SchiffReise[kFirma][3] = 3;
        s().SchiffZiel[kFirma][3] = "nav k";
        s().ReiseSpeed[kFirma][3] = 3;
        // Equals the slower drive of units 1 and 2 (4 and 2), the pair sent out together below.
        s().GesamtSpeed = 2;
    }
    Spielstand& s() { return *stand_; }
    std::unique_ptr<Spielstand> stand_;
};

TEST_F(Reiseauftrag, FleetKeepsThePaceOfTheSlowestUnlessEachFliesItsOwn)
{
    ReisezielSetzen(s(), kFirma, {1, 2}, "4 - ARKTURUS", false);
    EXPECT_EQ(s().SchiffZiel[kFirma][1], "4 - ARKTURUS");
    EXPECT_EQ(s().ReiseSpeed[kFirma][1], 2);
    EXPECT_EQ(s().ReiseSpeed[kFirma][2], 2);

    // With true as the last argument each unit takes its own drive: 4 and 2 instead of the common
    // 2.
    ReisezielSetzen(s(), kFirma, {1, 2}, "6 - RIMON", true);
    EXPECT_EQ(s().SchiffZiel[kFirma][2], "6 - RIMON");
    EXPECT_EQ(s().ReiseSpeed[kFirma][1], 4);
    EXPECT_EQ(s().ReiseSpeed[kFirma][2], 2);
    // A unit that was not chosen keeps its order.
    EXPECT_EQ(s().SchiffZiel[kFirma][3], "nav k");
    EXPECT_EQ(s().ReiseSpeed[kFirma][3], 3);
}

TEST_F(Reiseauftrag, ThePlanetTheUnitsStandOnCancelsTheirOrders)
{
    // Unit 3 stands on this planet, so its order to "nav k" is emptied and its speed drops from 3
    // to 0.
    ReisezielSetzen(s(), kFirma, {3}, "2 - TARD", true);
    EXPECT_EQ(s().SchiffZiel[kFirma][3], "");
    EXPECT_EQ(s().ReiseSpeed[kFirma][3], 0);
}

} // namespace
