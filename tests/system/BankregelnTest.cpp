/*
 * Runs the bank rules for share trading, donations and the draw of a charity on a bare game state,
 * with no screen involved. Tests that need a game build their own with neuerStand, change the few
 * numbers that matter, call the rules and then compare return values, money, shares and
 * reputation. The cases sit on the limits, such as exactly the price and one Credit less.
 */
#include "system/Bankregeln.h"

#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Spielstand.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

using bankregeln::Anteilverkauf;

// Four companies at the start of a game: each holds all of its own shares.
std::unique_ptr<Spielstand> neuerStand()
{
    auto s = std::make_unique<Spielstand>();
    s->Spieleranzahl = 2;
    // The empty entry 0 keeps the list in step with the company numbers, which start at 1.
    const char* namen[] = {"", "Nova", "Orbis", "Q.w.", "ZeK"};
    for (int i = 1; i <= 4; ++i) {
        s->FirmenName[i] = namen[i];
        // The first index is the holder, the second the company whose share it is. With all 100
        // held, nothing is left on the market.
        s->Anteile[i][i] = 100;
        s->Aktienwert[i] = 100;
        s->Geldmittel[i] = 10000;
    }
    return s;
}

TEST(Bankregeln, SharesPassFromSellerToBuyerOnlyWhileSomeAreOnTheMarket)
{
    auto s = neuerStand();
    s->Aktienwert[2] = 130;
    // At the start nothing is on the market.
    EXPECT_FALSE(bankregeln::anteilKaufen(*s, 1, 2));

    // Company 2 sells two of its own shares.
    EXPECT_EQ(bankregeln::anteilVerkaufen(*s, 2, 2), Anteilverkauf::Verkauft);
    EXPECT_EQ(bankregeln::anteilVerkaufen(*s, 2, 2), Anteilverkauf::Verkauft);
    EXPECT_EQ(s->Anteile[2][2], 98);
    EXPECT_EQ(s->Geldmittel[2], 10260);
    EXPECT_EQ(bankregeln::anteilZeile(*s, 2, 2), "Sie besitzen  98 Anteile von Orbis. Wert:  130/ Stück");

    // Company 1 buys those two, but not a third.
    EXPECT_TRUE(bankregeln::anteilKaufen(*s, 1, 2));
    EXPECT_TRUE(bankregeln::anteilKaufen(*s, 1, 2));
    // 98 shares with the seller and 2 with company 1 make 100 again, so the market is empty
    // although the money would pay for more.
    EXPECT_FALSE(bankregeln::anteilKaufen(*s, 1, 2));
    EXPECT_EQ(s->Anteile[1][2], 2);
    EXPECT_EQ(s->Geldmittel[1], 9740);
    EXPECT_EQ(bankregeln::anteilZeile(*s, 1, 2), "Sie besitzen  2 Anteile von Orbis. Wert:  130/ Stück");

    // Selling what one does not hold does nothing.
    EXPECT_EQ(bankregeln::anteilVerkaufen(*s, 1, 3), Anteilverkauf::KeinAnteil);
    EXPECT_EQ(s->Geldmittel[1], 9740);
}

TEST(Bankregeln, ABuyerNeedsMoneyForTheShareValue)
{
    struct Fall {
        std::int32_t geld;
        std::int16_t wert;
        bool gekauft;
        std::int32_t geldDanach;
    };
    const Fall faelle[] = {
        {100, 100, true, 0},    // exactly the value
        {99, 100, false, 99},   // one Credit less
        {0, 0, true, 0},        // a share worth nothing costs nothing
        {0, -5, true, 0},       // a negative value from a file counts as 0
        {50, -5, true, 50},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.geld) + " / " + std::to_string(f.wert));
        auto s = neuerStand();
        // One share short of 100 puts exactly one on the market, so the money alone decides. A
        // company buys back its own share by the same call.
        s->Anteile[1][1] = 99;
        s->Geldmittel[1] = f.geld;
        s->Aktienwert[1] = f.wert;
        EXPECT_EQ(bankregeln::anteilKaufen(*s, 1, 1), f.gekauft);
        EXPECT_EQ(s->Geldmittel[1], f.geldDanach);
        EXPECT_EQ(s->Anteile[1][1], f.gekauft ? 100 : 99);
    }
}

TEST(Bankregeln, ANegativeShareValueShowsAndSellsAsNothing)
{
    auto s = neuerStand();
    // The sale still goes through, but at 0: the 10000 stay as they are instead of losing 5.
    s->Aktienwert[1] = -5;
    EXPECT_EQ(bankregeln::anteilZeile(*s, 1, 1), "Sie besitzen  100 Anteile von Nova. Wert:  0/ Stück");
    EXPECT_EQ(bankregeln::anteilVerkaufen(*s, 1, 1), Anteilverkauf::Verkauft);
    EXPECT_EQ(s->Geldmittel[1], 10000);
}

TEST(Bankregeln, ASaleTheMoneyCannotTakeInIsRefused)
{
    auto s = neuerStand();
    // Leaves room for 50 Credit. A share at 100 does not fit, so neither share nor money moves; at
    // 50 the sale lands exactly on the limit, which is still allowed.
    s->Geldmittel[1] = geldgrenze::kHoechstens - 50;
    EXPECT_EQ(bankregeln::anteilVerkaufen(*s, 1, 1), Anteilverkauf::Obergrenze);
    EXPECT_EQ(s->Anteile[1][1], 100);
    EXPECT_EQ(s->Geldmittel[1], geldgrenze::kHoechstens - 50);
    EXPECT_EQ(bankregeln::anteilverkaufAbsage(Anteilverkauf::Obergrenze),
              "Eine Firma kann nicht mehr als 715827882 Credit besitzen. Es wurde kein Anteil verkauft.");
    s->Aktienwert[1] = 50;
    EXPECT_EQ(bankregeln::anteilVerkaufen(*s, 1, 1), Anteilverkauf::Verkauft);
    EXPECT_EQ(s->Geldmittel[1], geldgrenze::kHoechstens);
    // Nothing to sell stays silent.
    EXPECT_EQ(bankregeln::anteilverkaufAbsage(Anteilverkauf::KeinAnteil), "");
}

TEST(Bankregeln, ADonationNeedsItsAmountAndRaisesTheReputation)
{
    struct Fall {
        bankregeln::Spende spende;
        std::int32_t geld;
        bool gespendet;
        std::int32_t geldDanach;
        float rufDanach;
    };
    // From a reputation of 10, a donation of 500 adds 0.8 and one of 3000 adds 5. A refused one
    // changes neither money nor reputation.
    const Fall faelle[] = {
        {bankregeln::kKleineSpende, 500, true, 0, 10.8f},
        {bankregeln::kKleineSpende, 499, false, 499, 10.0f},
        {bankregeln::kGrosseSpende, 3000, true, 0, 15.0f},
        {bankregeln::kGrosseSpende, 2999, false, 2999, 10.0f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spende.betrag) + " with " + std::to_string(f.geld));
        auto s = neuerStand();
        s->Geldmittel[1] = f.geld;
        s->Ruf[1] = 10.0f;
        EXPECT_EQ(bankregeln::spenden(*s, 1, f.spende), f.gespendet);
        EXPECT_EQ(s->Geldmittel[1], f.geldDanach);
        EXPECT_FLOAT_EQ(s->Ruf[1], f.rufDanach);
    }

    // Six small donations add 0.8 each.
    auto s = neuerStand();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(bankregeln::spenden(*s, 1, bankregeln::kKleineSpende));
    }
    // 0.8 has no exact binary form and the rounding builds up over six additions, hence the fixed
    // tolerance.
    EXPECT_NEAR(s->Ruf[1], 4.8f, 1e-5f);
    EXPECT_EQ(s->Geldmittel[1], 7000);
}

TEST(Bankregeln, TheCharityIsOneOfNineByTheDraw)
{
    Random zufall;
    // The scripted numbers replace chance and are used in this order, one for each call. 0.0 and
    // 0.9999 probe the ends of the range, where an index could leave the list.
    zufall.script({0.0, 0.5, 0.9999});
    EXPECT_EQ(bankregeln::wohltaetigkeitZiehen(zufall), "Organisation für bedürftige Bettler");
    EXPECT_EQ(bankregeln::wohltaetigkeitZiehen(zufall), "Organisation für minderwertige Meuchelmörder");
    EXPECT_EQ(bankregeln::wohltaetigkeitZiehen(zufall), "Organisation für kaltgemachte Klingonen");
}

} // namespace
