/*
 * Drives the goods exchange together with the planet screen that opens it: goods change hands in
 * batches, ships are delivered, and the results are read from the game state, the labels and the
 * message boxes. The fixture puts company 1 in turn on one planet with known prices, and oeffnen
 * goes through the planet screen's own label. Most tests then call the mouse handler directly,
 * while some send Qt mouse events to check the wiring. Values written straight into the state can
 * stay unseen until a redraw, so the order of setup, present and oeffnen matters.
 */
#include "system/Boerse.h"

#include "core/Typen.h"
#include "planet/Planeten.h"
#include "system/Boersenregeln.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"
#include "tests/support/Maus.h"
#include "ui/ClickLabel.h"

#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

namespace {

constexpr int kFirma = 1;
constexpr int kTard = 2;
const std::string kTardName = "2 - TARD";
const std::string kKeinPlatz = "Kapazität überschritten - hier können keine weiteren Einheiten stationiert werden";

// Company 1 on "2 - TARD" with the exchange opened from the planet screen.
class BoerseTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Spielstand& s = state();
        amZug(s, 1, kFirma, "Eins", kTardName, 15000);
        for (int g = 1; g <= grenzen::Waren; ++g) {
            // Each good gets a price of its own, 11 for good 1 and 16 for good 6, so a line that
            // reads the wrong price gives itself away.
            s.Preis[kTard][g] = static_cast<std::uint8_t>(10 + g);
        }
        // Comes last, so that the planet screen is drawn from the values set above.
        planeten().present();
    }

    Planeten& planeten() { return app().planeten(); }
    Boerse& boerse() { return app().boerse(); }
    void oeffnen() { planeten().Label4_Click(0); }

    // A unit of company 1 in `slot` at `ort`.
    void einheit(int slot, const std::string& ort, int typ = 9)
    {
        Spielstand& s = state();
        einheitStellen(s, kFirma, slot, ort, typ);
        s.SchiffName[kFirma][slot] = "Einheit";
    }

    // A freighter bought without room: the message, and nothing bought or charged.
    void kaufOhnePlatz()
    {
        // Read before the purchase, since the callers fill different numbers of slots.
        const int vorher = state().AnzahlSchiffe[kFirma];
        oeffnen();
        // The answer is queued before the press, because the message comes up while the handler is
        // still running.
        platform().answer(ui::Answer::Ok, kKeinPlatz);
        boerse().Label1_MouseDown(9, Qt::LeftButton, Qt::NoModifier);
        // Ends the helper when no box was shown, since the next line reads entry 0.
        ASSERT_EQ(platform().boxes.size(), 1u);
        EXPECT_EQ(platform().boxes[0].text, kKeinPlatz);
        EXPECT_EQ(platform().boxes[0].title, "");
        EXPECT_EQ(state().Geldmittel[kFirma], 15000);
        EXPECT_EQ(state().AnzahlSchiffe[kFirma], vorher);
    }

    static std::string text(const QLabel* label) { return label->text().toStdString(); }
    std::string geldzeile() { return text(planeten().Label13); }
};

TEST_F(BoerseTest, OpeningWritesTheSixLinesAndTheFixedTexts)
{
    state().Preis[kTard][3] = 12;
    // A negative stock shows how numbers are written: the minus takes the place of the blank that
    // stands before 0 or a positive number. So good 1 reads two blanks and 0, good 6 one blank and
    // -4.
    state().Lager[kFirma][kTard][6] = -4;
    oeffnen();
    EXPECT_EQ(boerse().windowTitle().toStdString(), "Selvaran 2400 - Warenbörse");
    EXPECT_EQ(text(boerse().Label1[1]), "Stahl -  11 Credit. Sie besitzen  0 Einheiten");
    EXPECT_EQ(text(boerse().Label1[3]), "Nahrungsmittel -  12 Credit. Sie besitzen  0 Einheiten");
    EXPECT_EQ(text(boerse().Label1[6]), "Androiden -  16 Credit. Sie besitzen -4 Einheiten");
    EXPECT_EQ(text(boerse().Label1[7]), "Leichter Jäger - 1000 Credit");
    EXPECT_EQ(text(boerse().Label1[8]), "Standard Kampfschiff - 1400 Credit");
    EXPECT_EQ(text(boerse().Label1[9]), "Standard Frachter - 1500 Credit");
    EXPECT_EQ(text(boerse().Label2[0]), "Rohstoffe");
    EXPECT_EQ(text(boerse().Label2[1]), "Standard - Raumschiffe");
    EXPECT_EQ(text(boerse().Label2[2]), "Produkte");
    EXPECT_EQ(text(boerse().Label4[0]), "Linke Maustaste: 50 Einheiten kaufen Rechte Maustaste: Verkaufen");
    EXPECT_EQ(text(boerse().Label4[1]), "Linke Maustaste: 1 Schiff kaufen");
    EXPECT_EQ(text(boerse().Label4[2]), "Mit Shift-Taste: 500 kaufen/verkaufen");
    EXPECT_EQ(text(boerse().Label3), "Schließen");
    for (QLabel* bild : boerse().Image1) {
        EXPECT_FALSE(bild->pixmap().isNull());
    }
    for (QLabel* bild : boerse().Image2) {
        EXPECT_FALSE(bild->pixmap().isNull());
    }
}

// One press on a goods line, with money and stock before it and those expected after it.
struct Handel {
    const char* name;
    Qt::MouseButton knopf;
    Qt::KeyboardModifiers tasten;
    std::int32_t geld;
    std::int32_t lager;
    std::int32_t geldDanach;
    std::int32_t lagerDanach;
};

// Nahrungsmittel at 12 Credit: batches of 50, 500 with Shift alone, booked as far as money or stock go.
TEST_F(BoerseTest, ABatchIsBookedUnitByUnitAsFarAsMoneyOrStockReach)
{
    // At 12 Credit a batch of 50 costs 600 and one of 500 costs 6000. With 300 Credit the buying
    // stops at 300 / 12 = 25 units, and a sale from a stock of 30 stops there and brings 360.
    // Shift raises the batch only when neither Ctrl nor Alt is held with it.
    const std::vector<Handel> faelle = {
        {"50 bought", Qt::LeftButton, Qt::NoModifier, 10000, 0, 9400, 50},
        {"300 Credit buy 25", Qt::LeftButton, Qt::NoModifier, 300, 0, 0, 25},
        {"Shift buys 500", Qt::LeftButton, Qt::ShiftModifier, 10000, 0, 4000, 500},
        {"Shift and Ctrl buy 50", Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 10000, 0, 9400, 50},
        {"Shift and Alt buy 50", Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier, 10000, 0, 9400, 50},
        {"50 sold from 30", Qt::RightButton, Qt::NoModifier, 0, 30, 360, 0},
        {"Shift sells 500", Qt::RightButton, Qt::ShiftModifier, 0, 2000, 6000, 1500},
        {"nothing to sell", Qt::RightButton, Qt::NoModifier, 100, 0, 100, 0},
        {"the middle button trades nothing", Qt::MiddleButton, Qt::NoModifier, 10000, 7, 10000, 7},
    };
    oeffnen();
    for (const Handel& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Spielstand& s = state();
        s.Preis[kTard][3] = 12;
        s.Geldmittel[kFirma] = fall.geld;
        s.Lager[kFirma][kTard][3] = fall.lager;
        // Cleared so that the text checked below must come from this press, even where nothing was
        // traded.
        boerse().Label1[3]->setText(QString());
        boerse().Label1_MouseDown(3, fall.knopf, fall.tasten);
        EXPECT_EQ(s.Geldmittel[kFirma], fall.geldDanach);
        EXPECT_EQ(s.Lager[kFirma][kTard][3], fall.lagerDanach);
        EXPECT_EQ(s.Preis[kTard][3], 12);
        EXPECT_EQ(text(boerse().Label1[3]),
                  "Nahrungsmittel -  12 Credit. Sie besitzen  " + std::to_string(fall.lagerDanach) + " Einheiten");
        // The test sets the money directly in the state, so the label on the planet screen is
        // compared only where a trade has moved the money.
        if (fall.geldDanach != fall.geld) {
            EXPECT_EQ(geldzeile(), "Geldmittel " + std::to_string(fall.geldDanach));
        }
    }
}

TEST_F(BoerseTest, AShiftPressOnTheLineItselfBuysFiveHundred)
{
    oeffnen();
    // A press sent through Qt shows that the label hands both button and modifiers to the handler.
    // 500 units at 11 cost 5500, which the 15000 Credit cover.
    QTest::mousePress(boerse().Label1[1], Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(boerse().Label1[1], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(state().Lager[kFirma][kTard][1], 500);
    EXPECT_EQ(boerse().Losgroesse, 500);
    // The batch size is set anew by each press: without Shift it falls back to 50, which leaves
    // 500 - 50 = 450.
    QTest::mousePress(boerse().Label1[1], Qt::RightButton);
    EXPECT_EQ(state().Lager[kFirma][kTard][1], 450);
    EXPECT_EQ(boerse().Losgroesse, 50);
}

TEST_F(BoerseTest, NumbersAtTheEdgeOfTheirRangeStopTheBatchInsteadOfWrapping)
{
    oeffnen();
    Spielstand& s = state();
    // Three below the largest signed 32-bit number. Three units are bought for 36 Credit and the
    // other 47 are not, although the money would pay for them.
    s.Lager[kFirma][kTard][2] = 2147483647 - 3;
    boerse().Label1_MouseDown(2, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(s.Lager[kFirma][kTard][2], 2147483647);
    EXPECT_EQ(s.Geldmittel[kFirma], 15000 - 3 * 12);

    // A batch of 50 at 12 that the money cannot take in whole is not sold at all, and says why.
    s.Geldmittel[kFirma] = 715827882 - 30;
    // With room for 30 Credit, two units at 12 would fit, but the batch brings 50 * 12 = 600. A
    // purchase stops part way, whereas a sale that would pass the limit is refused whole.
    s.Lager[kFirma][kTard][2] = 100;
    platform().answer(ui::Answer::Ok);
    boerse().Label1_MouseDown(2, Qt::RightButton, Qt::NoModifier);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text,
              "Eine Firma kann nicht mehr als 715827882 Credit besitzen. Es wurde nichts verkauft.");
    EXPECT_EQ(s.Lager[kFirma][kTard][2], 100);
    EXPECT_EQ(s.Geldmittel[kFirma], 715827882 - 30);

    // What the store holds is what the batch brings: 2 units at 12 fit below the top exactly.
    s.Geldmittel[kFirma] = 715827882 - 24;
    s.Lager[kFirma][kTard][2] = 2;
    boerse().Label1_MouseDown(2, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(s.Lager[kFirma][kTard][2], 0);
    EXPECT_EQ(s.Geldmittel[kFirma], 715827882);
    EXPECT_EQ(geldzeile(), "Geldmittel 715827882");
    // Still the one box from the refused sale: landing exactly on the limit raises no message.
    EXPECT_EQ(platform().boxes.size(), 1u);
}

// What one ship line has to deliver. zeile is the index of the label that is pressed.
struct Schiff {
    int zeile;
    std::int32_t preis;
    const char* name;
    int typ;
    int frachtraum;
    int gefecht;
    std::vector<std::string> ausstattung;
    std::vector<int> munition;
};

// Money of exactly the price buys the ship and leaves 0; it stands in the slot after the last one in use.
TEST_F(BoerseTest, EachStandardShipIsDeliveredWithItsOwnFields)
{
    const std::vector<Schiff> schiffe = {
        {7, 1000, "Leichter Jäger", 1, 0, 7, {"Laser", "Laser", "Ionenkanone", "Arrow-Rakete"}, {0, 0, 0, 2}},
        {8, 1400, "Standard Kampfschiff", 3, 0, 5, {"Ionenkanone", "Photonenkanone", "Urangeschütz", "Arrow-Werfer"},
         {0, 0, 0, 4}},
        {9, 1500, "Standard Frachter", 9, 100, 2, {}, {}},
    };
    // This unit uses slot 1 but stands elsewhere, so slot numbers and places on the planet screen
    // differ by one: the first ship bought goes into slot 3 and shows at place 2.
    einheit(1, "nav a");
    einheit(2, kTardName);
    oeffnen();
    int slot = 2;
    for (const Schiff& schiff : schiffe) {
        SCOPED_TRACE(schiff.name);
        ++slot;
        Spielstand& s = state();
        s.Geldmittel[kFirma] = schiff.preis;
        boerse().Label1_MouseDown(schiff.zeile, Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(s.Geldmittel[kFirma], 0);
        EXPECT_EQ(geldzeile(), "Geldmittel 0");
        EXPECT_EQ(s.AnzahlSchiffe[kFirma], slot);
        EXPECT_EQ(s.SchiffOrt[kFirma][slot], kTardName);
        EXPECT_EQ(s.SchiffName[kFirma][slot], schiff.name);
        EXPECT_EQ(s.SchiffTyp[kFirma][slot], schiff.typ);
        EXPECT_EQ(s.Frachtraum[kFirma][slot], schiff.frachtraum);
        EXPECT_EQ(s.SchiffReise[kFirma][slot], 2);
        EXPECT_EQ(s.SchiffGefecht[kFirma][slot], schiff.gefecht);
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            // The game's arrays start at 1, the lists in the table at 0. Places past the end of a
            // list must hold an empty name and no ammunition, so the lists name only the leading
            // ones.
            const std::size_t i = static_cast<std::size_t>(k - 1);
            EXPECT_EQ(s.SchiffAusstattung[kFirma][slot][k], i < schiff.ausstattung.size() ? schiff.ausstattung[i] : "");
            EXPECT_EQ(s.Munition[kFirma][slot][k], i < schiff.munition.size() ? schiff.munition[i] : 0);
        }
        // The planet screen shows it at once, after the unit of the lower slot here.
        EXPECT_EQ(s.SlotSchiff[slot - 1], slot);
        EXPECT_FALSE(planeten().Image3[static_cast<std::size_t>(slot - 1)]->pixmap().isNull());
    }
    EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(BoerseTest, AShipInAScrappedSlotStartsClean)
{
    Spielstand& s = state();
    einheit(2, "nav a");
    // Slot 1 held a unit that was scrapped: no type, no location, but the rest still there.
    s.Schaden[kFirma][1] = 40;
    s.SchiffZiel[kFirma][1] = "nav c";
    s.ReiseSpeed[kFirma][1] = 3;
    s.SchiffPilot[kFirma][1] = "Captain";
    s.PilotErfahrung[kFirma][1] = 80.0;
    s.Fracht[kFirma][1][2] = 20;
    s.Munition[kFirma][1][1] = 4;
    s.Abgefeuert[kFirma][1][4] = 1;
    // Place 7 lies beyond the four pieces a Leichter Jäger brings, so writing the new equipment
    // alone would leave this one behind.
    s.SchiffAusstattung[kFirma][1][7] = "Zielcomputer";
    oeffnen();
    boerse().Label1_MouseDown(7, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(s.SchiffOrt[kFirma][1], kTardName);
    EXPECT_EQ(s.SchiffName[kFirma][1], "Leichter Jäger");
    // The free slot 1 is filled before a new one is opened at the end, so the count stays at 2.
    EXPECT_EQ(s.AnzahlSchiffe[kFirma], 2);
    EXPECT_EQ(s.Schaden[kFirma][1], 0);
    EXPECT_EQ(s.SchiffZiel[kFirma][1], "");
    EXPECT_EQ(s.ReiseSpeed[kFirma][1], 0);
    EXPECT_EQ(s.SchiffPilot[kFirma][1], "");
    EXPECT_EQ(s.PilotErfahrung[kFirma][1].zahl(), 0.0);
    EXPECT_EQ(s.Fracht[kFirma][1][2], 0);
    EXPECT_EQ(s.SchiffAusstattung[kFirma][1][7], "");
    const std::vector<int> munition = {0, 0, 0, 2, 0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        EXPECT_EQ(s.Munition[kFirma][1][k], munition[static_cast<std::size_t>(k - 1)]) << "slot " << k;
        EXPECT_EQ(s.Abgefeuert[kFirma][1][k], 0) << "slot " << k;
    }
    EXPECT_EQ(s.Geldmittel[kFirma], 14000);
}

TEST_F(BoerseTest, TooLittleMoneyBuysNothingSilentlyButRedrawsThePlaces)
{
    Spielstand& s = state();
    // One Credit below the price of the cheapest ship.
    s.Geldmittel[kFirma] = 999;
    oeffnen();
    // A unit that arrived after the planet screen was drawn shows up with the redraw.
    einheit(4, kTardName);
    // Place 1 has to be blank beforehand, or the last check would pass without any redraw.
    ASSERT_TRUE(planeten().Image3[1]->pixmap().isNull());
    boerse().Label1_MouseDown(7, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(s.Geldmittel[kFirma], 999);
    // The count follows the highest slot in use, not the number of units: a single unit in slot 4
    // makes it 4.
    EXPECT_EQ(s.AnzahlSchiffe[kFirma], 4);
    EXPECT_TRUE(s.SchiffOrt[kFirma][1].empty());
    EXPECT_TRUE(platform().boxes.empty());
    EXPECT_FALSE(planeten().Image3[1]->pixmap().isNull());
}

TEST_F(BoerseTest, OtherButtonsOnAShipLineDoNothing)
{
    oeffnen();
    boerse().Label1_MouseDown(8, Qt::RightButton, Qt::NoModifier);
    // Shift does not turn a ship order into a batch. This press buys one ship for 1400 Credit, and
    // the right button before it bought none.
    boerse().Label1_MouseDown(8, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(state().Geldmittel[kFirma], 15000 - 1400);
    EXPECT_EQ(state().AnzahlSchiffe[kFirma], 1);
}

TEST_F(BoerseTest, WithThirtyUnitsHereNothingIsBoughtOrCharged)
{
    // All thirty stand on this planet, so the planet is full while higher slots are still free.
    for (int slot = 1; slot <= 30; ++slot) {
        einheit(slot, kTardName);
    }
    kaufOhnePlatz();
}

TEST_F(BoerseTest, WithSlotsOneToHundredTakenNothingIsBoughtOrCharged)
{
    // The other limit: only ten units stand here, so the planet has room, but no slot is free for
    // a new ship.
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        einheit(slot, slot <= 10 ? kTardName : "nav b");
    }
    kaufOhnePlatz();
}

TEST_F(BoerseTest, OpeningDropsTheSelectionAndClosingHandsBackToThePlanetScreen)
{
    einheit(1, kTardName);
    // The unit was placed after SetUp had drawn the screen, so the screen is drawn again before
    // the unit's place is clicked.
    planeten().present();
    planeten().Image3_Click(1);
    oeffnen();
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    // The planet screen is locked while the exchange is open. Both ways of closing have to unlock
    // it, or the game could not go on from there.
    EXPECT_FALSE(planeten().isEnabled());
    EXPECT_TRUE(boerse().isVisible());
    boerse().Label1_MouseDown(7, Qt::LeftButton, Qt::NoModifier);
    boerse().Label3_Click();
    EXPECT_FALSE(boerse().isVisible());
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_TRUE(planeten().isVisible());
    EXPECT_EQ(geldzeile(), "Geldmittel 14000");

    // Closed by its frame, it hands back the same way.
    oeffnen();
    boerse().closeByFrame();
    EXPECT_TRUE(planeten().isEnabled());
}

TEST_F(BoerseTest, TheLineUnderTheMouseAloneHasAFrameUntilTheMouseLeavesOrPressesIt)
{
    oeffnen();
    maus::rein(boerse().Label1[3]);
    maus::raus(boerse().Label1[3]);
    maus::rein(boerse().Label1[8]);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(boerse().Label1[static_cast<std::size_t>(i)]->highlighted(), i == 8) << i;
    }
    maus::raus(boerse().Label1[8]);
    maus::rein(boerse().Label3);
    EXPECT_TRUE(boerse().Label3->highlighted());
    EXPECT_FALSE(boerse().Label1[8]->highlighted());

    // The press on "Schließen" takes the frame with it: the next opening starts without one.
    QTest::mouseClick(boerse().Label3, Qt::LeftButton);
    EXPECT_FALSE(boerse().isVisible());
    EXPECT_FALSE(boerse().Label3->highlighted());
    maus::rein(boerse().Label1[1]);
    boerse().hide();
    oeffnen();
    EXPECT_FALSE(boerse().Label1[1]->highlighted());
}

TEST_F(BoerseTest, ThePicturesTakeThePressesOfTheirLines)
{
    einheit(1, kTardName);
    oeffnen();
    QTest::mousePress(boerse().Image1[0], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(state().Lager[kFirma][kTard][1], 500);
    QTest::mousePress(boerse().Image1[0], Qt::RightButton);
    EXPECT_EQ(state().Lager[kFirma][kTard][1], 450);
    EXPECT_EQ(text(boerse().Label1[1]), "Stahl -  11 Credit. Sie besitzen  450 Einheiten");
    QTest::mousePress(boerse().Image1[5], Qt::LeftButton);
    EXPECT_EQ(state().Lager[kFirma][kTard][6], 50);

    // Read at this point because the trades above have already moved the money.
    const int geld = state().Geldmittel[kFirma];
    QTest::mousePress(boerse().Image2[2], Qt::RightButton);
    // The right button buys no ship here either, so just the unit placed in slot 1 is counted.
    EXPECT_EQ(state().AnzahlSchiffe[kFirma], 1);
    QTest::mousePress(boerse().Image2[2], Qt::LeftButton);
    EXPECT_EQ(state().AnzahlSchiffe[kFirma], 2);
    EXPECT_EQ(state().SchiffName[kFirma][2], "Standard Frachter");
    EXPECT_EQ(state().Geldmittel[kFirma], geld - 1500);
}

} // namespace
