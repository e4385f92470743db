/*
 * Checks how goods move between a planet's store and the selected units, and the numbers and text
 * shown for them. Totals are first summed over the selected icons, and the position and range of
 * the load bar are worked out from these totals and the store. Loading and unloading move one
 * batch of 50 per call, between the store and a single unit. The tests set cargo, room and store
 * directly in the state and look at both sides after a call, so goods lost or doubled would be
 * noticed.
 */
#include "core/Spielstand.h"
#include "planet/Einheitenauswahl.h"
#include "planet/Fracht.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFirma = 1;
constexpr int kPlanet = 2;
constexpr int kStahl = 1;
// Like kStahl, an index into the goods of Fracht and Lager; the report gives this one an extra
// empty line after its entry.
constexpr int kAndroiden = 6;

// A company with units in slots, each behind the icon of the same number.
class Fracht : public ::testing::Test {
protected:
    // The state is large: it lives on the heap.
    std::unique_ptr<Spielstand> stand_ = std::make_unique<Spielstand>();
    Spielstand& s = *stand_;

    // Unit and icon share one number, so waehlen(2) selects the unit in slot 2.
    void einheit(int slot, int raum)
    {
        s.SchiffTyp[kFirma][slot] = 9;
        s.Frachtraum[kFirma][slot] = static_cast<std::int16_t>(raum);
        s.SlotSchiff[slot] = static_cast<std::uint8_t>(slot);
    }
    void waehlen(int symbol) { auswahl.setzen(symbol, true); }
    // The good affects only the amount of that good aboard; room, total cargo and speed are the
    // same for each choice.
    fracht::Auswahlsummen summen(int ware = kStahl) { return fracht::auswahlSummen(s, auswahl, kFirma, ware); }

    Einheitenauswahl auswahl;
};

struct LeistenFall {
    std::int32_t anBord;
    std::int32_t raum;
    std::int32_t ladung;
    std::int32_t lager;
    int wert;
    int maximum;
};

// The maximum is the position plus the batches that can still be loaded, limited by store and free
// room. With 100 aboard, 300 room and 1000 in store the position is 100 / 50 = 2, the free 200
// allows 4 more, and the maximum is 6.
TEST(Ladeleiste, PositionCountsBatchesAboardAndRangeWhatStillMoves)
{
    const LeistenFall faelle[] = {
        {0, 200, 0, 120, 0, 2},     // 2.4 batches in store: two can move
        {0, 200, 0, 75, 0, 2},      // 1.5 rounds to the even 2
        {75, 300, 75, 0, 2, 2},     // 75 aboard: 1.5 rounds to 2
        {125, 300, 125, 0, 2, 2},   // 125 aboard: 2.5 rounds to 2
        {100, 300, 100, 1000, 2, 6},  // free room 200 is the smaller limit
        {0, 300, 0, 1000, 0, 6},
        {0, 100, 150, 1000, 0, 0},  // more aboard than room: no free room, never left of the cargo
        {0, 0, 0, 500, 0, 0},
        {0, 200, 0, -40, 0, 0},     // a store in debt loads nothing
    };
    for (const LeistenFall& f : faelle) {
        fracht::Auswahlsummen summen;
        summen.WareAnBord = f.anBord;
        summen.GesamtFrachtraum = f.raum;
        // The cargo of all goods together, which is what reduces the free room; WareAnBord is the
        // part that belongs to the good on the bar.
        summen.LadungGesamt = f.ladung;
        const fracht::Ladeleiste leiste = fracht::ladeleiste(summen, f.lager);
        EXPECT_EQ(leiste.wert, f.wert) << f.anBord << " aboard";
        EXPECT_EQ(leiste.maximum, f.maximum) << f.raum << " room, " << f.lager << " in store";
    }
}

TEST_F(Fracht, TotalsCountOnlyMarkedIconsThatShowAUnit)
{
    einheit(1, 100);
    einheit(2, 200);
    s.Fracht[kFirma][2][kStahl] = 50;
    s.Fracht[kFirma][2][kAndroiden] = 30;
    s.SchiffReise[kFirma][1] = 3;
    // The group travels at the speed of its slowest unit, so 3 and 2 give 2.
    s.SchiffReise[kFirma][2] = 2;
    waehlen(1);
    waehlen(2);
    waehlen(3);  // shows no unit
    const fracht::Auswahlsummen sum = summen();
    EXPECT_TRUE(sum.SchiffeGewaehlt);
    EXPECT_EQ(sum.GesamtFrachtraum, 300);
    EXPECT_EQ(sum.WareAnBord, 50);
    // 50 steel and 30 androids make 80, which leaves 300 - 80 = 220 free.
    EXPECT_EQ(sum.LadungGesamt, 80);
    EXPECT_EQ(sum.GesamtSpeed, 2);
    EXPECT_EQ(sum.freierRaum(), 220);

    auswahl.aufheben();
    const fracht::Auswahlsummen leer = summen();
    EXPECT_FALSE(leer.SchiffeGewaehlt);
    // Without a unit to lower it, the speed stays at 10, so SchiffeGewaehlt has to tell whether
    // the number means anything.
    EXPECT_EQ(leer.GesamtSpeed, 10);
}

TEST_F(Fracht, LoadingFillsTheFirstUnitWithRoomForAWholeBatch)
{
    einheit(1, 100);
    s.Fracht[kFirma][1][kAndroiden] = 100;  // full
    einheit(2, 100);
    waehlen(1);
    waehlen(2);
    s.Lager[kFirma][kPlanet][kStahl] = 500;
    // Each call moves 50 and passes over the full first unit, so two calls fill unit 2 and bring
    // the store from 500 to 400.
    EXPECT_TRUE(fracht::einladen(s, auswahl, kFirma, kPlanet, kStahl));
    EXPECT_TRUE(fracht::einladen(s, auswahl, kFirma, kPlanet, kStahl));
    EXPECT_EQ(s.Fracht[kFirma][1][kStahl], 0);
    EXPECT_EQ(s.Fracht[kFirma][2][kStahl], 100);
    EXPECT_EQ(s.Lager[kFirma][kPlanet][kStahl], 400);
    // No room left anywhere: nothing moves.
    EXPECT_FALSE(fracht::einladen(s, auswahl, kFirma, kPlanet, kStahl));
    EXPECT_EQ(s.Lager[kFirma][kPlanet][kStahl], 400);
}

TEST_F(Fracht, LoadingNeedsAWholeBatchInStoreAndInOneUnit)
{
    einheit(1, 40);
    einheit(2, 30);
    waehlen(1);
    waehlen(2);
    // One short of a batch; a remainder is not loaded.
    s.Lager[kFirma][kPlanet][kStahl] = 49;
    EXPECT_FALSE(fracht::einladen(s, auswahl, kFirma, kPlanet, kStahl));
    s.Lager[kFirma][kPlanet][kStahl] = 500;
    // 70 free in all, but no unit has room for 50.
    EXPECT_FALSE(fracht::einladen(s, auswahl, kFirma, kPlanet, kStahl));
    EXPECT_EQ(s.Lager[kFirma][kPlanet][kStahl], 500);
}

TEST_F(Fracht, UnloadingEmptiesTheFirstUnitCarryingABatch)
{
    einheit(1, 100);
    // Less than a batch, so the search goes past unit 1 and takes the 50 from unit 2, leaving unit
    // 3 untouched.
    s.Fracht[kFirma][1][kStahl] = 40;
    einheit(2, 100);
    s.Fracht[kFirma][2][kStahl] = 100;
    einheit(3, 100);
    s.Fracht[kFirma][3][kStahl] = 100;
    waehlen(1);
    waehlen(2);
    waehlen(3);
    EXPECT_TRUE(fracht::ausladen(s, auswahl, kFirma, kPlanet, kStahl));
    EXPECT_EQ(s.Fracht[kFirma][2][kStahl], 50);
    EXPECT_EQ(s.Fracht[kFirma][3][kStahl], 100);
    EXPECT_EQ(s.Lager[kFirma][kPlanet][kStahl], 50);
    // An unselected unit gives nothing.
    auswahl.setzen(2, false);
    auswahl.setzen(3, false);
    // Only unit 1 is still selected, and its 40 don't make a batch.
    EXPECT_FALSE(fracht::ausladen(s, auswahl, kFirma, kPlanet, kStahl));
}

TEST_F(Fracht, AStoreAsFullAsALongCanCountTakesNoMoreBatches)
{
    einheit(1, 100);
    s.Fracht[kFirma][1][kStahl] = 100;
    waehlen(1);
    // Adding 50 here would pass the largest 32-bit value by one, so the call must refuse and keep
    // the cargo aboard. With 50 to spare, further down, the same batch fits exactly.
    s.Lager[kFirma][kPlanet][kStahl] = 2147483647 - 49;
    EXPECT_FALSE(fracht::ausladen(s, auswahl, kFirma, kPlanet, kStahl));
    EXPECT_EQ(s.Lager[kFirma][kPlanet][kStahl], 2147483647 - 49);
    EXPECT_EQ(s.Fracht[kFirma][1][kStahl], 100);
    s.Lager[kFirma][kPlanet][kStahl] = 2147483647 - 50;
    EXPECT_TRUE(fracht::ausladen(s, auswahl, kFirma, kPlanet, kStahl));
    EXPECT_EQ(s.Lager[kFirma][kPlanet][kStahl], 2147483647);
}

TEST_F(Fracht, ReportListsTheGoodsAboardFreeRoomAndSpeed)
{
    einheit(1, 200);
    s.Fracht[kFirma][1][kStahl] = 100;
    s.Fracht[kFirma][1][kAndroiden] = 50;
    s.SchiffReise[kFirma][1] = 3;
    // The free room is 200 - 100 - 50 = 50. The empty line after the androids belongs to their
    // entry, which the next test confirms by leaving them out.
    EXPECT_EQ(fracht::frachtbericht(s, kFirma, 1),
              "ZULADUNG\r\nStahl:  100\r\nAndroiden:  50\r\n\r\nFreier Frachtraum:  50\r\n\r\nReisegeschwindigkeit:  3");
}

TEST_F(Fracht, ReportWithoutAndroidsHasNoEmptyLineBeforeTheFreeRoom)
{
    einheit(1, 200);
    // Good 5 appears as "Medikamente", and the line for the free room follows it directly.
    s.Fracht[kFirma][1][5] = 50;
    s.SchiffReise[kFirma][1] = 2;
    EXPECT_EQ(fracht::frachtbericht(s, kFirma, 1),
              "ZULADUNG\r\nMedikamente:  50\r\nFreier Frachtraum:  150\r\n\r\nReisegeschwindigkeit:  2");
}

TEST_F(Fracht, ReportOfAnEmptyUnit)
{
    // No travel speed is set, so the report shows the 0 of the empty state.
    einheit(1, 100);
    EXPECT_EQ(fracht::frachtbericht(s, kFirma, 1),
              "Keine Zuladung\r\n\r\nFreier Frachtraum:  100\r\n\r\nReisegeschwindigkeit:  0");
}

} // namespace
