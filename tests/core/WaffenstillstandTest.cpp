/*
 * Plays single cease-fire offers to company 1 with scripted random draws and checks the message,
 * the money and the hostility afterwards. Each test passes its draws and the player's answer to
 * anbieten, which runs WaffenstillstandAnbieten and catches the question in a callback. The first
 * draw picks the offering company, the second the kind of offer and a third, where money is
 * involved, the amount.
 */
#include "core/Waffenstillstand.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Int(0.125 x 20) + 1 = 3. The half aims at the middle of the company's band, away from a rounding
// edge.
constexpr double Firma3 = 2.5 / 20;  // the company draw names company 3

class WaffenstillstandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = std::make_unique<Spielstand>();
        startwerteLaden(*s);
        s->Spieleranzahl = 1;
        s->FirmenName[1] = "Spieler1";
        s->FirmenName[3] = "Orion AG";
        // The two directions get different values, so a test can tell which of them was changed or
        // kept.
        s->Feindschaft[1][3] = 5;
        s->Feindschaft[3][1] = 7;
        s->Geldmittel[1] = 1000;
        random.setStrict(true);
    }

    // Offers with the given draws; the answer is given when a box is expected.
    void anbieten(const std::vector<double>& zuege, std::optional<bool> antwort)
    {
        random.script(zuege);
        WaffenstillstandAnbieten(*s, random, 1, [&](const std::string& t, const std::string& text) {
            titel = t;
            frage = text;
            ++fragen;
            // EXPECT instead of ASSERT, because ASSERT returns without a value and this callback
            // has to return a bool. An unexpected box is then declined.
            EXPECT_TRUE(antwort.has_value()) << "unexpected box: " << text;
            return antwort.value_or(false);
        });
        // Both counters at zero mean that the offer took exactly the given draws, no more and no
        // fewer.
        EXPECT_EQ(random.unscriptedDraws(), 0u);
        EXPECT_EQ(random.scriptedLeft(), 0u);
        // The count runs on through the whole test, so an answered offer has to be the last call
        // in it.
        EXPECT_EQ(fragen, antwort.has_value() ? 1 : 0);
    }

    std::unique_ptr<Spielstand> s;
    Random random;
    std::string titel;
    std::string frage;
    int fragen = 0;
};

TEST_F(WaffenstillstandTest, AFreeOfferAcceptedEndsTheHostilityBothWays)
{
    // Int(0.1 x 5) + 1 = 1 is the free offer, which draws no amount.
    anbieten({Firma3, 0.1}, true);
    EXPECT_EQ(titel, "Nachricht an Spieler1");
    EXPECT_EQ(frage, "Orion AG bietet einen Waffenstillstand an ! Wollen Sie annehmen ?");
    EXPECT_EQ(s->Feindschaft[1][3], 0.0f);
    EXPECT_EQ(s->Feindschaft[3][1], 0.0f);
    EXPECT_EQ(s->Geldmittel[1], 1000);
}

TEST_F(WaffenstillstandTest, DecliningChangesNothing)
{
    anbieten({Firma3, 0.1}, false);
    EXPECT_EQ(s->Feindschaft[1][3], 5.0f);
    EXPECT_EQ(s->Feindschaft[3][1], 7.0f);
}

TEST_F(WaffenstillstandTest, APaidOfferAcceptedTakesTheAmount)
{
    // Draw 3 of 5, then the amount (Int(0.1 x 30) + 1) x 100 = 400.
    anbieten({Firma3, 0.5, 0.1}, true);
    EXPECT_EQ(frage,
              "Orion AG bietet einen Waffenstillstand an, wenn Sie dafür  400 Credit zahlen. Wollen Sie annehmen ?");
    EXPECT_EQ(s->Geldmittel[1], 600);
    EXPECT_EQ(s->Feindschaft[1][3], 0.0f);
}

TEST_F(WaffenstillstandTest, AcceptingWithExactlyTheAmountLeavesNothing)
{
    s->Geldmittel[1] = 3000;
    // Kind Int(0.7 x 5) + 1 = 4 also costs money, and the amount is (Int(0.999 x 30) + 1) x 100 =
    // 3000. Having exactly that much is enough.
    anbieten({Firma3, 0.7, 0.999}, true);
    EXPECT_EQ(s->Geldmittel[1], 0);
}

TEST_F(WaffenstillstandTest, NoBoxWhenTheCompanyCannotPay)
{
    s->Geldmittel[1] = 250;
    // The amount is (Int(2.5) + 1) x 100 = 300 against 250 in hand. All three draws are still used
    // up, so the money is compared after the amount is drawn.
    anbieten({Firma3, 0.5, 2.5 / 30}, std::nullopt);
    EXPECT_EQ(s->Geldmittel[1], 250);
    EXPECT_EQ(s->Feindschaft[1][3], 5.0f);
}

TEST_F(WaffenstillstandTest, AnOfferWithMoneyForThePlayerAddsIt)
{
    // Kind 5 pays the player: 1000 + 3000 = 4000.
    anbieten({Firma3, 0.9, 0.999}, true);
    EXPECT_EQ(frage, "Orion AG bietet einen Waffenstillstand an, und ist bereit, Ihnen dafür  3000 Credit zu "
                     "zahlen ! Wollen Sie annehmen ?");
    EXPECT_EQ(s->Geldmittel[1], 4000);
}

TEST_F(WaffenstillstandTest, NoOfferFromHumanCompaniesNumbersAboveFourOrWithoutHostility)
{
    s->Feindschaft[1][2] = 5;
    // Each of these offers ends after the company draw; a second draw would count as unscripted
    // and fail the test.
    anbieten({0.5 / 20}, std::nullopt);  // company 1: the player himself
    anbieten({4.5 / 20}, std::nullopt);  // 5: no company
    s->Spieleranzahl = 4;
    anbieten({Firma3}, std::nullopt);    // company 3 is human now
    s->Spieleranzahl = 1;
    // Feindschaft[3][1] still holds 7 here, so only the player's own direction decides.
    s->Feindschaft[1][3] = 0;            // the player is not hostile, even if company 3 is
    anbieten({Firma3}, std::nullopt);
}

} // namespace
