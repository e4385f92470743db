/*
 * Drives an auction tick by tick and checks its prices, count-down, bidders and texts, and at the
 * end the length of the item names it can deliver. The fixture shares one game state, one scripted
 * random source and one auction: vorbereiten fills the state, scripts the offer and starts the
 * clock. After that, human bids come in through menschBietet, while takt advances the count and
 * lets the computer companies draw. Since the draws are scripted in order, a test also fixes which
 * companies draw and how often.
 */
#include "system/Auktion.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "core/Zeichensatz.h"
#include "system/Auktionskatalog.h"
#include "system/Boersenregeln.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The fraction that draws offer n.
double angebotsbruch(int n) { return (n - 0.5) / kAngebote; }

// An auction on offer 1 (start price 1500) with human companies 1..menschen, all of them rich.
class AuktionTest : public ::testing::Test {
protected:
    // Changes to money, level or player count belong after this call, because it overwrites them
    // for all four companies. Companies numbered above menschen are played by the computer.
    void vorbereiten(int menschen, int level = 0, int angebot = 1)
    {
        s->Spieleranzahl = static_cast<std::uint8_t>(menschen);
        s->Gegnerlevel = static_cast<std::uint8_t>(level);
        for (int i = 1; i <= 4; ++i) {
            s->Geldmittel[i] = 100000;
            s->FirmenName[i] = "Firma " + std::to_string(i);
        }
        random.setStrict(true);
        // Scripted before einrichten, which draws the offer. The fraction lies in the middle of
        // the offer's slot, so rounding cannot tip it into a neighbour.
        random.script({angebotsbruch(angebot)});
        auktion.einrichten(random);
        auktion.starten();
    }

    std::unique_ptr<Spielstand> s = std::make_unique<Spielstand>();
    Random random;
    Auktion auktion;
};

TEST_F(AuktionTest, EveryBidRaisesTheAskingPriceByATenth)
{
    vorbereiten(4, 0, 11);
    EXPECT_EQ(auktion.angebotszeile(), "0 Credit sind geboten. Wer bietet  800 ?");
    // A tenth is added and the fraction dropped: 968 gives 1064.8, so 1064, and that gives 1170.4,
    // so 1170.
    const std::vector<std::int64_t> ausrufe = {800, 880, 968, 1064, 1170};
    for (std::size_t i = 0; i + 1 < ausrufe.size(); ++i) {
        EXPECT_EQ(auktion.ausruf(), ausrufe[i]);
        ASSERT_TRUE(auktion.menschBietet(*s, 1 + static_cast<int>(i % 4)));
        EXPECT_EQ(auktion.gebot(), ausrufe[i]);
    }
    EXPECT_EQ(auktion.ausruf(), ausrufe.back());
    auktion.takt(*s, random);
    EXPECT_EQ(auktion.angebotszeile(), " 1064 Credit sind geboten. Wer bietet 1170 ?");
}

TEST_F(AuktionTest, AKeyBidsOnlyForAHumanCompanyThatCanPayWhileTheClockRuns)
{
    vorbereiten(2);
    // One credit below the asking price of 1500 is refused; exactly 1500 is enough.
    s->Geldmittel[2] = 1499;
    EXPECT_FALSE(auktion.menschBietet(*s, 2));
    EXPECT_FALSE(auktion.menschBietet(*s, 3));
    EXPECT_FALSE(auktion.menschBietet(*s, 0));
    EXPECT_FALSE(auktion.menschBietet(*s, 9));
    s->Geldmittel[2] = 1500;
    EXPECT_TRUE(auktion.menschBietet(*s, 2));
    EXPECT_EQ(auktion.hoechstbieter(), 2);
    // The holder may raise his own bid.
    s->Geldmittel[2] = 100000;
    EXPECT_TRUE(auktion.menschBietet(*s, 2));
    EXPECT_EQ(auktion.gebot(), 1650);
    // Company 1 is human and rich, so only the stopped clock can refuse its bid.
    auktion.anhalten();
    EXPECT_FALSE(auktion.menschBietet(*s, 1));
}

TEST_F(AuktionTest, WithoutABidTheOfferIsCalledTwiceAndThenClosed)
{
    vorbereiten(4);
    // Ticks 1 to 4 are silent, 5 and 6 show the first call, 7 and 8 the second, and the ninth
    // closes the offer.
    for (int tick = 1; tick <= 8; ++tick) {
        EXPECT_EQ(auktion.takt(*s, random), Auktion::Takt::Weiter) << tick;
        EXPECT_EQ(auktion.uhrzeileSichtbar(), tick >= 5) << tick;
        EXPECT_EQ(auktion.uhrzeile(), tick < 5 ? "" : tick < 7 ? "ZUM ERSTEN..." : "ZUM ZWEITEN...") << tick;
    }
    EXPECT_EQ(auktion.takt(*s, random), Auktion::Takt::OhneGebot);
    EXPECT_EQ(auktion.uhrzeile(), "Was ist los mit euch, Leute ???");
    EXPECT_FALSE(auktion.laeuft());
    EXPECT_EQ(auktion.angebotszeile(), " 0 Credit sind geboten. Wer bietet 1500 ?");
}

TEST_F(AuktionTest, ABidStartsTheCountAgainAndTheNinthQuietTickKnocksDown)
{
    vorbereiten(4);
    for (int tick = 1; tick <= 6; ++tick) {
        auktion.takt(*s, random);
    }
    // The bid falls during the first call. The next tick counts as tick 1 again, so the knock-down
    // comes on the ninth tick after the bid.
    ASSERT_TRUE(auktion.menschBietet(*s, 3));
    auktion.takt(*s, random);
    EXPECT_FALSE(auktion.uhrzeileSichtbar());
    for (int tick = 2; tick <= 8; ++tick) {
        EXPECT_EQ(auktion.takt(*s, random), Auktion::Takt::Weiter);
    }
    EXPECT_EQ(auktion.takt(*s, random), Auktion::Takt::Zuschlag);
    EXPECT_FALSE(auktion.laeuft());
    EXPECT_EQ(auktion.uhrzeile(), "ZUM DRITTEN ! Das Produkt geht um  1500 Credit an Firma 3 !");
    EXPECT_EQ(auktion.zuschlagMeldung(*s), "Auktion beendet. Den Zuschlag erhält Firma 3 für 1500 Credit.");
    // A stopped clock does nothing more.
    EXPECT_EQ(auktion.takt(*s, random), Auktion::Takt::Weiter);
    EXPECT_EQ(auktion.bietpause(), 9);
}

TEST_F(AuktionTest, AHumanRowThatCannotPayReadsOutForTheRestOfTheAuction)
{
    vorbereiten(4);
    // 1600 pays the bid of 1500 but not the next asking price of 1650, so the row reads out
    // although company 1 still holds the highest bid.
    s->Geldmittel[1] = 1600;
    ASSERT_TRUE(auktion.menschBietet(*s, 1));
    auktion.takt(*s, random);
    EXPECT_EQ(auktion.zeile(*s, 1), "Draußen - hat zuwenig Geld");
    EXPECT_EQ(auktion.hoechstbieter(), 1);
    EXPECT_EQ(auktion.zeile(*s, 2), "Firma 2");
    s->Geldmittel[1] = 100000;
    auktion.takt(*s, random);
    EXPECT_EQ(auktion.zeile(*s, 1), "Draußen - hat zuwenig Geld");
}

// One row of the table: the opponent level and losses of company 4, its three draws as fractions
// in the order they are drawn, and the expected outcome.
struct Computerzug {
    const char* name;
    int level;
    int verluste;
    double r1;
    double r2;
    double r3;
    bool steigtAus;
    bool bietet;
};

// One tick with company 4 the only computer company: the three draws decide.
TEST_F(AuktionTest, TheThreeDrawsDecideWhetherAComputerCompanyDropsOutOrBids)
{
    // The fractions sit just beside the limits. At level 0, r1 is drawn from 8, so 0.24 gives 1
    // and 0.25 gives 2; r3 is drawn from 6, so 0.16 gives 0, 0.17 gives 1 and 0.34 gives 2. At
    // level 3, r3 is drawn from 3 and 0.34 gives 1.
    const std::vector<Computerzug> faelle = {
        {"r1 below 2 drops out", 0, 0, 0.24, 0.5, 0.17, true, false},
        {"r1 of 2 stays and r3 of 1 bids", 0, 0, 0.25, 0.5, 0.17, false, true},
        {"r3 of 0 does not bid", 0, 0, 0.5, 0.5, 0.16, false, false},
        {"r3 of 2 does not bid", 0, 0, 0.5, 0.5, 0.34, false, false},
        {"level 3 draws r1 of 14", 3, 0, 1.0 / 7 - 1e-9, 0.5, 0.5, true, false},
        {"level 3 bids at 1 in 3", 3, 0, 0.5, 0.5, 0.34, false, true},
        {"losses above r2 drop out", 1, 50, 0.5, 0.49, 0.25, true, false},
        {"losses of r2 stay in", 1, 50, 0.5, 0.50, 0.25, false, true},
    };
    for (const Computerzug& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Dropping out lasts for the whole auction, so each case needs a new one.
        auktion = Auktion();
        s->Verluste[4] = static_cast<std::uint8_t>(fall.verluste);
        vorbereiten(3, fall.level);
        // Scripted after vorbereiten, whose own draw for the offer comes first.
        random.script({fall.r1, fall.r2, fall.r3});
        auktion.takt(*s, random);
        // All three numbers are used up even when the first already drops the company out, so the
        // number of draws does not depend on the outcome.
        EXPECT_EQ(random.scriptedLeft(), 0u);
        EXPECT_EQ(random.unscriptedDraws(), 0u);
        EXPECT_EQ(auktion.ausgestiegen(4), fall.steigtAus);
        EXPECT_EQ(auktion.hoechstbieter(), fall.bietet ? 4 : 0);
        EXPECT_EQ(auktion.gebot(), fall.bietet ? 1500 : 0);
    }
}

TEST_F(AuktionTest, ADroppedOutCompanyStillDrawsButNeverBidsAgain)
{
    vorbereiten(3);
    random.script({0.0, 0.5, 0.5});
    auktion.takt(*s, random);
    ASSERT_TRUE(auktion.ausgestiegen(4));
    // These draws would make a company still in the auction bid, as 0.17 gives an r3 of 1.
    random.script({0.9, 0.9, 0.17});
    auktion.takt(*s, random);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    EXPECT_EQ(random.unscriptedDraws(), 0u);
    EXPECT_EQ(auktion.hoechstbieter(), 0);
}

TEST_F(AuktionTest, TheHighestBidderDrawsNothingAndALaterCompanyMayOutbidAnEarlierOne)
{
    vorbereiten(2);
    // Company 3 bids, company 4 outbids it in the same tick.
    random.script({0.5, 0.9, 0.17, 0.5, 0.9, 0.17});
    auktion.takt(*s, random);
    EXPECT_EQ(auktion.hoechstbieter(), 4);
    EXPECT_EQ(auktion.gebot(), 1650);
    // Next tick only company 3 draws.
    random.script({0.5, 0.9, 0.5});
    // Company 4 holds the bid, so the three numbers go to company 3, whose r3 of 3 means no bid.
    auktion.takt(*s, random);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    EXPECT_EQ(random.unscriptedDraws(), 0u);
}

TEST_F(AuktionTest, NoComputerBidOnceTheAskingPriceReachesThreeTimesTheStartPrice)
{
    vorbereiten(3);
    // Human bids drive the asking price from 1500 up to 4274 after eleven.
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(auktion.menschBietet(*s, 1));
    }
    ASSERT_EQ(auktion.ausruf(), 4274);
    // 4274 is still below the limit of 4500, three times 1500, so the same draws that fail further
    // down win here.
    random.script({0.5, 0.9, 0.17});
    auktion.takt(*s, random);
    EXPECT_EQ(auktion.hoechstbieter(), 4);

    ASSERT_TRUE(auktion.menschBietet(*s, 1));
    ASSERT_GE(auktion.ausruf(), 3 * 1500);
    random.script({0.5, 0.9, 0.17});
    auktion.takt(*s, random);
    EXPECT_EQ(auktion.hoechstbieter(), 1);
    // Reaching the limit only holds the bid back; the company does not count as dropped out.
    EXPECT_FALSE(auktion.ausgestiegen(4));
}

TEST_F(AuktionTest, LevelsAndPlayerCountsFromASavedGameStayInRange)
{
    s->Verluste[2] = 0;
    vorbereiten(1, 0);
    // Set after vorbereiten, which writes both fields. An r3 of 0.4 gives 1 out of 3 and bids,
    // whereas out of the 6 of level 0 it would give 2 and not bid. Nine draws for three companies
    // show that company 1 still counts as human with a player count of 0.
    s->Gegnerlevel = 200;
    s->Spieleranzahl = 0;
    // Companies 2, 3 and 4 draw as at level 3: no draw of a negative or empty range.
    random.script({0.5, 0.9, 0.4, 0.5, 0.9, 0.4, 0.5, 0.9, 0.4});
    auktion.takt(*s, random);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    EXPECT_EQ(auktion.hoechstbieter(), 4);
}

// The units the auction and the exchange deliver are saved with their items: no item name is longer
// than a saved game's item field holds.
TEST(Auktionskatalog, ItemNamesOfTheOffersAndTheExchangeShipsFitTheSavedGame)
{
    std::vector<const Einheitenwerte*> klassen;
    // Offers are numbered from 1, so entry 0 of the catalogue is not looked at.
    for (int n = 1; n <= kAngebote; ++n) {
        klassen.push_back(&Auktionskatalog[static_cast<std::size_t>(n)].klasse);
    }
    // Taken by reference, because the list keeps pointers into the table; a copy would be gone
    // after its pass.
    for (const boersenregeln::Standardschiff& schiff : boersenregeln::kStandardschiffe) {
        klassen.push_back(&schiff.klasse);
    }
    for (const Einheitenwerte* klasse : klassen) {
        for (const std::string_view item : klasse->Ausstattung) {
            EXPECT_LE(zeichensatz::zeichenanzahl(item), spielstanddatei::kLaengsterGegenstand) << item;
        }
    }
}

} // namespace
