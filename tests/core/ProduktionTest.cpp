/*
 * Checks how queued designs become units: what a build costs, which slot the unit takes, what it
 * copies from the design and when an entry waits or is dropped. Most tests share a fixture with
 * one design; they fill store, money and queue, run `Produzieren` for one company and planet, and
 * read the same game state back. An entry waits when material or a free slot is lacking, but is
 * dropped when its design is empty. Discarding a design and the slot search on its own are tested
 * at the end.
 */
#include "core/Produktion.h"

#include "core/Einheitenslot.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int Firma = 2;
constexpr int Design = 5;

class ProduktionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Replaces the whole game state, so a test may call this again to start over.
        s = std::make_unique<Spielstand>();
        startwerteLaden(*s);
        // A design of 60 "Stahl" and 40 "Tritan" with a launcher in slot 3 and a gun in slot 1.
        s->DesignName[Firma][Design] = "Testjäger";
        s->DesignRumpf[Firma][Design] = 3;
        s->DesignStahl[Firma][Design] = 60;
        s->DesignTritan[Firma][Design] = 40;
        s->DesignReise[Firma][Design] = 3;
        s->DesignGefecht[Firma][Design] = 6;
        s->DesignFracht[Firma][Design] = 50;
        s->DesignAusstattung[Firma][Design][1] = "Laser";
        s->DesignAusstattung[Firma][Design][3] = "Java-Werfer";
        // A one-letter item, written as a count of characters: GCC 12 takes a one-letter literal here
        // for an overlapping copy at -O3.
        s->DesignAusstattung[Firma][Design][4].assign(1, '0');
        // "4 - ARKTURUS": Stahl 7, Tritan 20 at the start; set the prices of the example.
        s->Preis[Planet][ware::Stahl] = 5;
        s->Preis[Planet][ware::Tritan] = 15;
    }

    // Sets just the two fields that decide whether a slot is taken; the rest of the unit stays
    // empty.
    void belegen(int slot)
    {
        s->SchiffTyp[Firma][slot] = 1;
        s->SchiffOrt[Firma][slot] = "nav a";
    }

    static constexpr int Planet = 4;
    std::unique_ptr<Spielstand> s;
};

TEST_F(ProduktionTest, AutomaticBuyingNeedsTheFullPriceAndThenPaysOnlyTheShortfall)
{
    struct Fall {
        int geld;
        bool gebaut;
        int geldDanach;
    };
    // With 100 steel in store only 40 Tritan are missing, 40 * 15 = 600 Credit. Still, 899 is not
    // enough, because the money must cover the full 900; with 900 only the 600 are paid and 300
    // remain.
    for (const Fall& f : {Fall{899, false, 899}, Fall{900, true, 300}}) {
        // The test framework has run this once already; calling it per row keeps the first row's
        // state out of the second.
        SetUp();
        s->AutoRohstoffkauf = true;
        s->Geldmittel[Firma] = f.geld;
        s->Lager[Firma][Planet][ware::Stahl] = 100;
        s->Lager[Firma][Planet][ware::Tritan] = 0;
        s->Produktion[Firma][Planet][1] = Design;
        Produzieren(*s, Firma, Planet);
        EXPECT_EQ(s->Geldmittel[Firma], f.geldDanach) << f.geld;
        EXPECT_EQ(s->SchiffTyp[Firma][1], f.gebaut ? 3 : 0) << f.geld;
        EXPECT_EQ(s->Produktion[Firma][Planet][1].zahl(), f.gebaut ? 0 : Design) << f.geld;
        EXPECT_EQ(s->Lager[Firma][Planet][ware::Stahl], f.gebaut ? 40 : 100) << f.geld;
        EXPECT_EQ(s->Lager[Firma][Planet][ware::Tritan], 0) << f.geld;
        EXPECT_EQ(s->AnzahlSchiffe[Firma], f.gebaut ? 1 : 0) << f.geld;
    }
}

TEST_F(ProduktionTest, WithoutAutomaticBuyingOnlyTheStoreCounts)
{
    s->AutoRohstoffkauf = false;
    s->Geldmittel[Firma] = 100000;
    s->Lager[Firma][Planet][ware::Stahl] = 60;
    // One Tritan short. The large sum of money must not help while automatic buying is off.
    s->Lager[Firma][Planet][ware::Tritan] = 39;
    s->Produktion[Firma][Planet][1] = Design;
    Produzieren(*s, Firma, Planet);
    EXPECT_EQ(s->SchiffTyp[Firma][1], 0);
    EXPECT_EQ(s->Geldmittel[Firma], 100000);
    // The entry is not queued again: it survived the first call and is built as soon as the store
    // suffices.
    s->Lager[Firma][Planet][ware::Tritan] = 40;
    Produzieren(*s, Firma, Planet);
    EXPECT_EQ(s->SchiffTyp[Firma][1], 3);
    EXPECT_EQ(s->Lager[Firma][Planet][ware::Stahl], 0);
    EXPECT_EQ(s->Lager[Firma][Planet][ware::Tritan], 0);
}

TEST_F(ProduktionTest, WithStockForOneOfTwoEntriesTheSecondWaitsInItsPlace)
{
    s->AutoRohstoffkauf = false;
    // The first unit takes 60 and 40 and leaves 40 and 10, too little for the second. That entry
    // keeps place 3 and does not move up into the freed place 2.
    s->Lager[Firma][Planet][ware::Stahl] = 100;
    s->Lager[Firma][Planet][ware::Tritan] = 50;
    s->Produktion[Firma][Planet][2] = Design;
    s->Produktion[Firma][Planet][3] = Design;
    Produzieren(*s, Firma, Planet);
    EXPECT_EQ(s->Produktion[Firma][Planet][2].zahl(), 0);
    EXPECT_EQ(s->Produktion[Firma][Planet][3].zahl(), Design);
    EXPECT_EQ(s->SchiffTyp[Firma][1], 3);
    EXPECT_EQ(s->SchiffTyp[Firma][2], 0);
}

TEST_F(ProduktionTest, TheNewUnitIsAFullCopyOfTheDesignAndNothingOfTheOldSlotStays)
{
    // Slot 1 held a unit before and was freed: only its type and location were cleared.
    s->SchiffPilot[Firma][1] = "Captain";
    s->PilotErfahrung[Firma][1] = 12;
    s->SchiffZiel[Firma][1] = "nav c";
    s->Schaden[Firma][1] = 9;
    s->ReiseSpeed[Firma][1] = 4;
    for (int k = 1; k <= 10; ++k) {
        s->SchiffAusstattung[Firma][1][k] = "Altlast";
        s->Munition[Firma][1][k] = 4;
        s->Abgefeuert[Firma][1][k] = 2;
    }
    for (int g = 1; g <= 6; ++g) {
        s->Fracht[Firma][1][g] = 11;
    }
    s->Lager[Firma][6][ware::Stahl] = 60;
    s->Lager[Firma][6][ware::Tritan] = 40;
    s->Produktion[Firma][6][1] = Design;
    Produzieren(*s, Firma, 6);

    EXPECT_EQ(s->SchiffOrt[Firma][1], "6 - RIMON");
    EXPECT_EQ(s->SchiffZiel[Firma][1], "");
    EXPECT_EQ(s->SchiffName[Firma][1], "Testjäger");
    EXPECT_EQ(s->SchiffTyp[Firma][1], 3);
    EXPECT_EQ(s->SchiffReise[Firma][1], 3);
    // The design's travel value is copied to `SchiffReise`, but the current speed starts at 0.
    EXPECT_EQ(s->ReiseSpeed[Firma][1], 0);
    EXPECT_EQ(s->SchiffGefecht[Firma][1], 6);
    EXPECT_EQ(s->Frachtraum[Firma][1], 50);
    EXPECT_EQ(s->SchiffPilot[Firma][1], "");
    EXPECT_EQ(s->PilotErfahrung[Firma][1].zahl(), 0);
    EXPECT_EQ(s->Schaden[Firma][1], 0);
    for (int g = 1; g <= 6; ++g) {
        EXPECT_EQ(s->Fracht[Firma][1][g], 0) << g;
    }
    for (int k = 1; k <= 10; ++k) {
        // Item 4 of the design is "0", yet the unit must hold an empty text there. Only the
        // launcher in place 3 comes with ammunition, 4 rounds; the gun gets none.
        const std::string item = k == 1 ? "Laser" : k == 3 ? "Java-Werfer" : "";
        EXPECT_EQ(s->SchiffAusstattung[Firma][1][k], item) << k;
        EXPECT_EQ(s->Munition[Firma][1][k], k == 3 ? 4 : 0) << k;
        EXPECT_EQ(s->Abgefeuert[Firma][1][k], 0) << k;
    }
}

TEST_F(ProduktionTest, TheUnitTakesTheFirstFreeSlotAndAnzahlSchiffeNeverFalls)
{
    belegen(1);
    belegen(3);
    s->AnzahlSchiffe[Firma] = 3;
    // A slot with no type that still stands somewhere is not free.
    s->SchiffOrt[Firma][2] = "nav b";
    // Enough for three units, so the choice of slot is not blurred by a shortage.
    s->Lager[Firma][Planet][ware::Stahl] = 180;
    s->Lager[Firma][Planet][ware::Tritan] = 120;
    s->Produktion[Firma][Planet][1] = Design;
    Produzieren(*s, Firma, Planet);
    // Slots 1 and 3 are taken and slot 2 still has a location, which leaves 4 as the first free
    // one and raises the count from 3 to 4.
    EXPECT_EQ(s->SchiffTyp[Firma][4], 3);
    EXPECT_EQ(s->AnzahlSchiffe[Firma], 4);

    // Now slot 2 is free in both fields and is filled. `AnzahlSchiffe` stays at 4, since it
    // follows the highest slot used and not the number of units.
    s->SchiffOrt[Firma][2].clear();
    s->Produktion[Firma][Planet][1] = Design;
    Produzieren(*s, Firma, Planet);
    EXPECT_EQ(s->SchiffTyp[Firma][2], 3);
    EXPECT_EQ(s->AnzahlSchiffe[Firma], 4);
}

TEST_F(ProduktionTest, WithAllHundredSlotsTakenTheEntryWaitsAndNothingIsPaid)
{
    for (int slot = 1; slot <= 100; ++slot) {
        belegen(slot);
    }
    // Money and automatic buying are ample, so the missing slot is the only obstacle. The search
    // for a slot must come before payment, or the company would pay for a unit it cannot place.
    s->AnzahlSchiffe[Firma] = 100;
    s->AutoRohstoffkauf = true;
    s->Geldmittel[Firma] = 5000;
    s->Produktion[Firma][Planet][1] = Design;
    Produzieren(*s, Firma, Planet);
    EXPECT_EQ(s->Produktion[Firma][Planet][1].zahl(), Design);
    EXPECT_EQ(s->Geldmittel[Firma], 5000);
    EXPECT_EQ(s->Lager[Firma][Planet][ware::Stahl], 0);
    // The arrays reach past 100, but a unit written there would lie outside the usable slots.
    // `FreierSlot` reports that none is left with 0.
    EXPECT_EQ(s->SchiffTyp[Firma][101], 0);
    EXPECT_EQ(s->SchiffOrt[Firma][101], "");
    EXPECT_EQ(FreierSlot(*s, Firma), 0);
}

TEST_F(ProduktionTest, AnEntryForAnEmptiedDesignSlotIsDroppedAndBuildsNothing)
{
    // A hull of 0 marks a design slot as empty. Such an entry could never be built, so it is
    // cleared and not kept waiting like one that lacks material.
    s->DesignRumpf[Firma][7] = 0;
    s->AutoRohstoffkauf = true;
    s->Geldmittel[Firma] = 5000;
    s->Produktion[Firma][Planet][1] = 7;
    s->Produktion[Firma][Planet][2] = 14;
    Produzieren(*s, Firma, Planet);
    EXPECT_EQ(s->Produktion[Firma][Planet][1].zahl(), 0);
    EXPECT_EQ(s->Produktion[Firma][Planet][2].zahl(), 0);
    EXPECT_EQ(s->SchiffOrt[Firma][1], "");
    EXPECT_EQ(s->SchiffTyp[Firma][1], 0);
    EXPECT_EQ(s->AnzahlSchiffe[Firma], 0);
    EXPECT_EQ(s->Geldmittel[Firma], 5000);
}

TEST_F(ProduktionTest, DiscardingADesignEmptiesItAndFreesEveryQueuePlaceNamingIt)
{
    // Places on two planets name the design, so clearing must cover the company's queues beyond a
    // single planet. The entry for design 7 has to survive.
    s->Produktion[Firma][Planet][2] = Design;
    s->Produktion[Firma][2][6] = Design;
    s->Produktion[Firma][2][1] = 7.0;
    s->Produktion[Firma + 1][Planet][1] = Design;  // another company's queue is its own

    EntwurfVerwerfen(*s, Firma, Design);

    EXPECT_EQ(s->DesignRumpf[Firma][Design], 0);
    EXPECT_EQ(s->DesignName[Firma][Design], "");
    EXPECT_EQ(s->DesignStahl[Firma][Design], 0);
    EXPECT_EQ(s->DesignTritan[Firma][Design], 0);
    EXPECT_EQ(s->DesignGefecht[Firma][Design], 0);
    EXPECT_EQ(s->DesignFracht[Firma][Design], 0);
    EXPECT_EQ(s->DesignAusstattung[Firma][Design][1], "");
    EXPECT_EQ(s->Produktion[Firma][Planet][2].zahl(), 0);
    EXPECT_EQ(s->Produktion[Firma][2][6].zahl(), 0);
    EXPECT_EQ(s->Produktion[Firma][2][1].zahl(), 7);
    EXPECT_EQ(s->Produktion[Firma + 1][Planet][1].zahl(), Design);

    // A design stored later in the slot is not built by a place that named the old one.
    s->DesignRumpf[Firma][Design] = 3;
    s->DesignName[Firma][Design] = "Neu";
    s->Lager[Firma][2][ware::Stahl] = 1000;
    s->Lager[Firma][2][ware::Tritan] = 1000;
    const auto vorher = s->AnzahlSchiffe[Firma];
    Produzieren(*s, Firma, 2);
    EXPECT_EQ(s->AnzahlSchiffe[Firma], vorher);
}

TEST(Einheitenslot, SlotBelegenRaisesAnzahlSchiffeOnlyWhenTheSlotIsHigher)
{
    auto s = std::make_unique<Spielstand>();
    // The count is above the first free slot, as after losses: slot 1 is handed out and 7 stays.
    // Once slots 1 to 9 are taken, slot 10 is handed out and raises the count to 10.
    s->AnzahlSchiffe[1] = 7;
    EXPECT_EQ(SlotBelegen(*s, 1), 1);
    EXPECT_EQ(s->AnzahlSchiffe[1], 7);
    for (int slot = 1; slot <= 9; ++slot) {
        s->SchiffTyp[1][slot] = 3;
    }
    EXPECT_EQ(SlotBelegen(*s, 1), 10);
    EXPECT_EQ(s->AnzahlSchiffe[1], 10);
    // Nothing is taken for company 5, yet the answer is 0, so a company number it does not accept
    // is answered like a full fleet.
    EXPECT_EQ(SlotBelegen(*s, 5), 0);
}

} // namespace
