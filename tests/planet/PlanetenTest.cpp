/*
 * Drives the planet screen through its event handlers and checks the labels, widgets and game
 * state that result, along with the commands and message boxes the test platform records. The
 * fixture puts company 1 on the move at "2 - TARD"; a test then changes the state, calls present()
 * to rebuild the screen from it, and acts. Click handlers take icon numbers, which SlotSchiff maps
 * to unit slots, so units have to be placed before present(). Screens opened from here disable the
 * planet screen, and hiding them enables it again.
 */
#include "planet/Bauen.h"
#include "planet/Planeten.h"
#include "system/Boerse.h"
#include "system/Markt.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"
#include "tests/support/Maus.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

// These are indices into the state arrays. kTard agrees with the number in front of "2 - TARD", so
// the store, land and pilot entries read with it belong to the planet on view.
constexpr int kFirma = 1;
constexpr int kTard = 2;
constexpr int kStahl = 1;

// A company looking at "2 - TARD" with a few units there.
class PlanetenTest : public GameTest {
protected:
    // The base set-up runs first; the turn, the view, the money and the land of company 1 are then
    // laid over its state.
    void SetUp() override
    {
        GameTest::SetUp();
        Spielstand& s = state();
        amZug(s, 1, kFirma, "Spieler1", "2 - TARD", 15000);
        s.Landbesitz[kFirma][kTard] = 12;
    }

    // The first call loads the screen, and loading already sends commands to the background
    // player. Tests that compare the whole command list have to count these.
    Planeten& planeten() { return app().planeten(); }

    // Places a unit of company 1 on TARD. A travel speed of 0 makes it a ground unit, and raum is
    // the whole hold, not what is left of it: a hold of 200 with 100 loaded reports 100 free. Both
    // values are narrowed by the casts, so they must fit 8 and 16 bits.
    void einheit(int slot, int reise, int raum = 0, int typ = 9)
    {
        Spielstand& s = state();
        einheitStellen(s, kFirma, slot, "2 - TARD", typ);
        s.SchiffName[kFirma][slot] = "Einheit " + std::to_string(slot);
        s.SchiffReise[kFirma][slot] = static_cast<std::uint8_t>(reise);
        s.Frachtraum[kFirma][slot] = static_cast<std::int16_t>(raum);
    }

    std::string text(const QLabel* label) { return label->text().toStdString(); }
    // Reads the steel in store on TARD afresh at each call, so it can be compared before and after
    // a transfer.
    std::int32_t lager() { return state().Lager[kFirma][kTard][kStahl]; }
};

TEST_F(PlanetenTest, FirstLoadStartsTheBackgroundMusic)
{
    planeten();
    EXPECT_EQ(platform().background.fileName(), "Marimba.mid");
    // The list holds the complete log in order, so an extra or a missing command fails as well.
    EXPECT_EQ(platform().background.commands, (std::vector<std::string>{"close", "open", "play"}));
}

TEST_F(PlanetenTest, EveryShowingKeepsTheBackgroundMusicGoingWhileItIsSwitchedOn)
{
    planeten().present();
    EXPECT_EQ(platform().battle.commands, std::vector<std::string>{"close"});
    // The first three commands come from loading the screen, the second "open" and "play" from
    // showing it.
    EXPECT_EQ(platform().background.commands, (std::vector<std::string>{"close", "open", "play", "open", "play"}));
    EXPECT_TRUE(state().MusikLaeuft);

    // A piece that has played through starts over.
    platform().background.setReachedEnd(true);
    planeten().present();
    // A piece that has ended needs only "play", with no new "open": five commands become six.
    EXPECT_EQ(platform().background.commands.back(), "play");
    EXPECT_EQ(platform().background.commands.size(), 6u);

    app().einstellungen().Hintergrundmusik = false;
    platform().background.setReachedEnd(true);
    planeten().present();
    // The piece has ended again, but with the music switched off nothing is sent, so the count
    // stays at six.
    EXPECT_EQ(platform().background.commands.size(), 6u);
}

TEST_F(PlanetenTest, TheMessageLogIsDisabledWhileItIsEmpty)
{
    planeten().present();
    // The log is filled before it is cleared; otherwise the checks would only see the state it
    // starts in.
    planeten().meldungenAnhaengen("-> alte Meldung\r\n");
    planeten().meldungenLeeren();
    EXPECT_TRUE(planeten().Text1->toPlainText().isEmpty());
    EXPECT_FALSE(planeten().Text1->isEnabled());
    // Appending an empty text must not enable the log, since there would still be nothing to read.
    planeten().meldungenAnhaengen("");
    EXPECT_FALSE(planeten().Text1->isEnabled());
    planeten().meldungenAnhaengen("-> Neue Meldung\r\n");
    // The old message is gone, and the text widget gives the line end back as a single "\n"
    // although "\r\n" went in.
    EXPECT_EQ(planeten().Text1->toPlainText().toStdString(), "-> Neue Meldung\n");
    EXPECT_TRUE(planeten().Text1->isEnabled());
}

TEST_F(PlanetenTest, ANewGameIsPreparedOnceWithTheNamesOfTheStart)
{
    Spielstand& s = state();
    // The pending flag makes present() do the preparation. Player 2 is set as current so that the
    // return to player 1 can be seen, and with two human players companies 3 and 4 are left to
    // receive drawn names.
    s.NeuesSpielAusstehend = true;
    s.AktuellerSpieler = 2;
    s.Spieleranzahl = 2;
    s.FirmenName[2] = "Spieler2";
    planeten().present();
    EXPECT_FALSE(s.NeuesSpielAusstehend);
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_EQ(s.PilotPool[1][kTard][30], "Spieler1");
    EXPECT_EQ(s.PilotPool[2][kTard][30], "Spieler2");
    EXPECT_FALSE(s.FirmenName[3].empty());
    EXPECT_NE(s.FirmenName[3], s.FirmenName[4]);
    // The drawn name is kept for comparison: the second present() finds the flag cleared and must
    // not draw again.
    const std::string name3 = s.FirmenName[3];
    planeten().present();
    EXPECT_EQ(s.FirmenName[3], name3);
}

TEST_F(PlanetenTest, BuildUpWritesNameLandAndMoney)
{
    planeten().present();
    EXPECT_EQ(text(planeten().Label12), "Spieler1");
    EXPECT_EQ(text(planeten().Label2), "2 - TARD");
    EXPECT_EQ(text(planeten().Label1), "Sie besitzen 12Tsd. m² unbebaute Oberfläche");
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 15000");
    // A minus sign takes the place of the space in front of a positive amount, hence "Geldmittel
    // 15000" but "Geldmittel-100".
    state().Geldmittel[kFirma] = -100;
    planeten().present();
    EXPECT_EQ(text(planeten().Label13), "Geldmittel-100");
}

TEST_F(PlanetenTest, WithoutUnitsTheUnitHeadingAndAllShipsAreHidden)
{
    planeten().present();
    EXPECT_TRUE(planeten().Command2->isHidden());
    EXPECT_TRUE(planeten().Label7->isHidden());
    // One unit on the planet is enough to bring back both the button for all ships and the
    // heading.
    einheit(1, 2);
    planeten().present();
    EXPECT_FALSE(planeten().Command2->isHidden());
    EXPECT_FALSE(planeten().Label7->isHidden());
}

TEST_F(PlanetenTest, ThirtyTwoUnitsShowTheThirtyLowestSlots)
{
    for (int slot = 1; slot <= 32; ++slot) {
        einheit(slot, 2);
    }
    planeten().present();
    // There are 30 icons for 32 units. Icons are filled from the lowest slot upwards, so icon k
    // shows slot k here and slots 31 and 32 are left over.
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(state().SlotSchiff[k], k);
    }
    // The thirty-first and thirty-second unit have no icon to be clicked.
    planeten().Image3_Click(30);
    // Icon 30 is the last one and still answers a click.
    EXPECT_TRUE(planeten().Auswahl.gewaehlt(30));
}

TEST_F(PlanetenTest, WithNothingSelectedTheViewBecomesTheViewToReturnTo)
{
    einheit(1, 2);
    // "nav c" stands for an older entry. With nothing selected, present() overwrites it with the
    // view on show.
    state().VorigeAnsicht[kFirma] = "nav c";
    planeten().present();
    EXPECT_EQ(state().VorigeAnsicht[kFirma], "2 - TARD");

    // With a unit selected the same call leaves the entry alone, so the way back is not lost while
    // the selection is in use.
    planeten().Image3_Click(1);
    state().VorigeAnsicht[kFirma] = "nav c";
    planeten().present();
    EXPECT_TRUE(state().SchiffeGewaehlt);
    EXPECT_EQ(state().VorigeAnsicht[kFirma], "nav c");
}

TEST_F(PlanetenTest, AViewThatIsNoPlanetHandsOverToTheSystemMap)
{
    planeten().present();
    // present() decides by the view whether this screen applies at all. For "nav d" it opens the
    // map instead, and the planet label keeps its old text because the screen is not rebuilt.
    state().Ansicht[kFirma] = "nav d";
    planeten().present();
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_FALSE(planeten().isEnabled());
    EXPECT_EQ(text(planeten().Label2), "2 - TARD");
}

TEST_F(PlanetenTest, ARebuildDropsMarksOfIconsThatShowNoUnit)
{
    einheit(1, 2);
    einheit(2, 2);
    planeten().present();
    planeten().Image3_Click(2);
    // The unit behind icon 2 moves away while marked. Only one unit remains, so icon 2 is empty
    // after the rebuild; a mark left on it would count as a selection without any unit.
    state().SchiffOrt[kFirma][2] = "nav a";
    planeten().present();
    EXPECT_FALSE(planeten().Auswahl.gewaehlt(2));
    EXPECT_FALSE(state().SchiffeGewaehlt);
    EXPECT_EQ(planeten().Image3[2]->borderStyle(), 0);
}

TEST_F(PlanetenTest, ClicksOnEmptyIconsDoNothing)
{
    einheit(1, 2);
    planeten().present();
    // Only icon 1 is filled, so icon 5 stands for no slot and neither kind of click may mark it or
    // open a panel.
    planeten().Image3_Click(5);
    planeten().Image3_DblClick(5);
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    EXPECT_TRUE(planeten().Image5->isHidden());
}

TEST_F(PlanetenTest, SelectionShowsTheFleetSpeedOfTheSlowest)
{
    einheit(1, 3, 100);
    einheit(2, 2, 100);
    einheit(3, 4, 100);
    einheit(4, 0, 0, 15);  // a ground unit
    planeten().present();
    for (int k = 1; k <= 3; ++k) {
        planeten().Image3_Click(k);
    }
    // The fleet travels as fast as its slowest unit: the smallest of 3, 2 and 4 is 2. The free
    // room is the sum of the three holds, 300 of 300.
    EXPECT_EQ(text(planeten().Label19), "Gesamt-Speed dieser Schiffe:  2");
    EXPECT_EQ(state().GesamtSpeed, 2);
    EXPECT_EQ(text(planeten().Label17), "Freier Frachtraum:  300/ 300");
    EXPECT_FALSE(planeten().Label9->isHidden());
    EXPECT_EQ(planeten().Image3[1]->borderStyle(), 1);

    // A ground unit has speed 0, which becomes the speed of the whole selection. The travel button
    // and the speed label therefore vanish, while the cargo display stays because something is
    // still selected.
    planeten().Image3_Click(4);
    EXPECT_EQ(state().GesamtSpeed, 0);
    EXPECT_TRUE(planeten().Label9->isHidden());
    EXPECT_TRUE(planeten().Label19->isHidden());
    EXPECT_FALSE(planeten().Image5->isHidden());
    EXPECT_FALSE(planeten().Label17->isHidden());
}

TEST_F(PlanetenTest, DeselectingTheLastUnitHidesTheSelectionPanels)
{
    einheit(1, 2, 100);
    state().Fracht[kFirma][1][kStahl] = 50;
    planeten().present();
    planeten().Image3_Click(1);
    EXPECT_EQ(text(planeten().Label16), "Auf gewählten Schiffen:  50");
    // A second click on the same icon takes the mark off. As it was the last one, the panels have
    // to go and the cargo shown falls from 50 to 0.
    planeten().Image3_Click(1);
    EXPECT_FALSE(state().SchiffeGewaehlt);
    for (QWidget* w : {static_cast<QWidget*>(planeten().Label9), static_cast<QWidget*>(planeten().Image5),
                       static_cast<QWidget*>(planeten().Label17), static_cast<QWidget*>(planeten().Label19)}) {
        EXPECT_TRUE(w->isHidden());
    }
    EXPECT_EQ(text(planeten().Label16), "Auf gewählten Schiffen:  0");
}

TEST_F(PlanetenTest, AllShipsButtonTogglesTheTravellers)
{
    einheit(1, 2);
    // With speed 0 this is a ground unit, which the button must pass over.
    einheit(2, 0, 0, 17);
    planeten().present();
    planeten().Command2_Click();
    EXPECT_TRUE(planeten().Auswahl.gewaehlt(1));
    EXPECT_FALSE(planeten().Auswahl.gewaehlt(2));
    EXPECT_TRUE(state().SchiffeGewaehlt);
    // Each traveller is already selected, so the same button now clears the selection.
    planeten().Command2_Click();
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    EXPECT_FALSE(state().SchiffeGewaehlt);
}

TEST_F(PlanetenTest, InfoLineIsColouredByDamage)
{
    einheit(1, 2);
    Spielstand& s = state();
    s.SchiffName[kFirma][1] = "Hellclaw";
    s.SchiffPilot[kFirma][1] = "Captain";
    s.PilotErfahrung[kFirma][1] = 7;
    s.Schaden[kFirma][1] = 12;
    planeten().present();
    // The info line is built from the state at each mouse move, so the changed damage below shows
    // without another present(). 12 is the last yellow value and 13 the first red one.
    planeten().Image3_MouseMove(1);
    EXPECT_EQ(text(planeten().Label8), "Hellclaw [Captain Erf. 7]");
    EXPECT_EQ(planeten().Label8->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    s.Schaden[kFirma][1] = 13;
    planeten().Image3_MouseMove(1);
    EXPECT_EQ(planeten().Label8->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Icon 2 shows no unit, so moving over it empties the line.
    planeten().Image3_MouseMove(2);
    EXPECT_EQ(text(planeten().Label8), "");
}

TEST_F(PlanetenTest, LongNamesShowWholeWhereTheyMatter)
{
    // The widest name the start dialog takes shows whole in the header.
    state().FirmenName[kFirma] = std::string(20, 'W');
    einheit(1, 3);
    state().SchiffName[kFirma][1] = "Die schwer bewaffnete und sehr langsame Frachtfähre der Gesellschaft";
    state().SchiffZiel[kFirma][1] = "4 - ARKTURUS";
    planeten().present();
    const QLabel* kopf = planeten().Label12;
    EXPECT_EQ(text(kopf), std::string(20, 'W'));
    // The text is measured in the label's own font, so the check holds for whichever font the test
    // machine supplies.
    EXPECT_LE(QFontMetrics(kopf->font()).horizontalAdvance(kopf->text()), kopf->width());
    // A long unit name gives way to the destination on the info line.
    planeten().Image3_MouseMove(1);
    const QLabel* info = planeten().Label8;
    EXPECT_NE(text(info).find("(Ziel: 4 - ARKTURUS)"), std::string::npos) << text(info);
    // rfind from position 0 succeeds only at the very start: the name may be shortened, but its
    // beginning has to stay readable in front of the complete destination.
    EXPECT_EQ(text(info).rfind("Die schwer", 0), 0u) << text(info);
    EXPECT_LE(QFontMetrics(info->font()).horizontalAdvance(info->text()), info->width());
}

TEST_F(PlanetenTest, DoubleClickShowsTheCargoReport)
{
    einheit(1, 3, 200);
    state().Fracht[kFirma][1][kStahl] = 100;
    planeten().present();
    // The answer is queued before the double click because the box is opened and answered within
    // that call.
    platform().answer(ui::Answer::Ok);
    planeten().Image3_DblClick(1);
    ASSERT_EQ(platform().boxes.size(), 1u);
    // Of a hold of 200, 100 are filled with steel, which leaves 100 free.
    EXPECT_EQ(platform().boxes[0].text,
              "ZULADUNG\r\nStahl:  100\r\nFreier Frachtraum:  100\r\n\r\nReisegeschwindigkeit:  3");
    EXPECT_EQ(platform().boxes[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(platform().boxes[0].icon, ui::Icon::Information);
}

TEST_F(PlanetenTest, OneBarEventMovesOneBatchHoweverFarTheBarJumps)
{
    einheit(1, 2, 1000);
    state().Lager[kFirma][kTard][kStahl] = 1000;
    planeten().present();
    planeten().Image3_Click(1);
    // One step of the bar is a batch of 50, so a hold and a store of 1000 give 20 steps.
    EXPECT_EQ(planeten().HScroll1->maximum(), 20);
    // A jump to 10 is a single event and moves a single batch. The bar is then set back to 1, the
    // position that matches the 50 now on board.
    planeten().HScroll1->setValue(10);
    EXPECT_EQ(state().Fracht[kFirma][1][kStahl], 50);
    EXPECT_EQ(lager(), 950);
    EXPECT_EQ(planeten().HScroll1->value(), 1);
    EXPECT_EQ(text(planeten().Label15), "Auf diesem Planeten:  950");
    EXPECT_EQ(text(planeten().Label16), "Auf gewählten Schiffen:  50");
}

TEST_F(PlanetenTest, AStepToTheRightNeverUnloads)
{
    einheit(1, 2, 1000);
    state().Fracht[kFirma][1][kStahl] = 200;
    state().Lager[kFirma][kTard][kStahl] = 500;
    // The last transfer of this company left the bar further right than the cargo now selected.
    state().LetzterScrollWert[kFirma] = 10;
    planeten().present();
    planeten().Image3_Click(1);
    // The bar follows the cargo on board, 200 / 50 = 4, and not the remembered 10. Measured
    // against 10, the move to 5 would look like a step to the left and unload.
    EXPECT_EQ(planeten().HScroll1->value(), 4);
    planeten().HScroll1->setValue(5);
    EXPECT_EQ(state().Fracht[kFirma][1][kStahl], 250);
    EXPECT_EQ(lager(), 450);
    planeten().HScroll1->setValue(4);
    EXPECT_EQ(state().Fracht[kFirma][1][kStahl], 200);
}

TEST_F(PlanetenTest, LoadAllAndUnloadAllMoveEveryBatchAndStop)
{
    einheit(1, 2, 300);
    state().Lager[kFirma][kTard][kStahl] = 1000;
    planeten().present();
    planeten().Image3_Click(1);
    // Index 1 loads everything and index 0 unloads everything. The hold of 300 is the limit here:
    // six batches of 50 go on board and 700 stay in store.
    planeten().Command3_Click(1);
    EXPECT_EQ(state().Fracht[kFirma][1][kStahl], 300);
    EXPECT_EQ(lager(), 700);
    EXPECT_EQ(planeten().HScroll1->value(), 6);
    EXPECT_EQ(planeten().HScroll1->maximum(), 6);
    planeten().Command3_Click(0);
    EXPECT_EQ(state().Fracht[kFirma][1][kStahl], 0);
    EXPECT_EQ(lager(), 1000);
    EXPECT_EQ(planeten().HScroll1->value(), 0);
}

TEST_F(PlanetenTest, LoadAllEndsWhenFreeRoomIsSpreadTooThinly)
{
    einheit(1, 2, 40);
    einheit(2, 2, 40);
    state().Lager[kFirma][kTard][kStahl] = 1000;
    planeten().present();
    planeten().Command2_Click();
    // The free room is counted over both holds: 80 makes 1.6 batches, shown as 2 steps. Neither
    // hold of 40 can take a batch of 50, however, so loading moves nothing and has to end although
    // the bar never reaches its maximum.
    EXPECT_EQ(planeten().HScroll1->maximum(), 2);
    planeten().Command3_Click(1);
    EXPECT_EQ(lager(), 1000);
    EXPECT_EQ(planeten().HScroll1->value(), 0);
}

TEST_F(PlanetenTest, TooLittleInStoreLoadsNothingAndSetsTheBarBack)
{
    einheit(1, 2, 300);
    state().Lager[kFirma][kTard][kStahl] = 30;
    planeten().present();
    planeten().Image3_Click(1);
    // The bar must offer a step for the 30 in store. With a maximum of 0, setValue(1) would change
    // nothing and the checks below would pass without any attempt to load.
    ASSERT_EQ(planeten().HScroll1->maximum(), 1);
    planeten().HScroll1->setValue(1);
    EXPECT_EQ(lager(), 30);
    EXPECT_EQ(planeten().HScroll1->value(), 0);
}

TEST_F(PlanetenTest, TheGoodsPictureChoosesTheNextGood)
{
    // Rows of the goods list count from 0 and goods from 1, so row 0 shows this store of 70.
    state().Lager[kFirma][kTard][1] = 70;
    state().GewaehlteWare[kFirma] = 5;
    planeten().present();
    EXPECT_EQ(planeten().Combo1->currentIndex(), 5);
    // Row 5 is the last, so the next good wraps round to row 0. The list, the remembered choice
    // and the store label must all follow.
    planeten().Image4_Click();
    EXPECT_EQ(planeten().Combo1->currentIndex(), 0);
    EXPECT_EQ(state().GewaehlteWare[kFirma], 0);
    EXPECT_EQ(text(planeten().Label15), "Auf diesem Planeten:  70");
}

TEST_F(PlanetenTest, TheFourthAuctionTryAtLevelThreeIsRefused)
{
    state().Gegnerlevel = 3;
    planeten().present();
    // Level 3 allows three visits. Each ends by hiding the auction house, which has to enable the
    // planet screen again before the next try.
    for (int versuch = 1; versuch <= 3; ++versuch) {
        planeten().Label4_Click(1);
        EXPECT_TRUE(app().markt().isVisible());
        app().markt().hide();
        EXPECT_TRUE(planeten().isEnabled());
    }
    const std::string absage = "Sie können das Auktionshaus nur 3 mal pro Runde besuchen";
    // One answer for each of the two refusals that follow.
    platform().answer(ui::Answer::Ok, absage);
    platform().answer(ui::Answer::Ok, absage);
    state().Ansicht[kFirma] = "2 - TARD";
    // Emptied so that the view found there afterwards must have been written by a refused visit.
    state().VorigeAnsicht[kFirma] = "";
    planeten().Label4_Click(1);
    planeten().Label4_Click(1);
    EXPECT_FALSE(app().markt().isVisible());
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_EQ(state().VorigeAnsicht[kFirma], "2 - TARD");
    ASSERT_EQ(platform().boxes.size(), 2u);
    EXPECT_EQ(platform().boxes[1].text, absage);
}

TEST_F(PlanetenTest, TheExchangeRecordsTheViewAndHandsBackWhenClosed)
{
    einheit(1, 2);
    planeten().present();
    planeten().Image3_Click(1);
    // While a unit is selected present() would keep this entry. Opening the exchange drops the
    // selection and records the current view in its place.
    state().VorigeAnsicht[kFirma] = "nav c";
    planeten().Label4_Click(0);
    EXPECT_EQ(state().VorigeAnsicht[kFirma], "2 - TARD");
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    EXPECT_FALSE(planeten().isEnabled());
    EXPECT_TRUE(app().boerse().isVisible());
    app().boerse().hide();
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_TRUE(planeten().isVisible());
}

TEST_F(PlanetenTest, IntoSpaceDropsTheSelectionAndOpensTheMap)
{
    einheit(1, 2);
    planeten().present();
    planeten().Image3_Click(1);
    // Going into space this way is no travel order, so the selection is dropped, unlike the map
    // row of the destination list, which keeps it.
    planeten().Label14_Click();
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    EXPECT_FALSE(state().SchiffeGewaehlt);
    EXPECT_EQ(state().VorigeAnsicht[kFirma], "");
    EXPECT_FALSE(planeten().isEnabled());
    EXPECT_TRUE(app().sol().isVisible());
}

TEST_F(PlanetenTest, TheSystemViewRowOpensTheMapForADestination)
{
    einheit(1, 2);
    planeten().present();
    planeten().Image3_Click(1);
    // Row n stands for planet n + 1, and row 6, after the six planets, for the system map. The
    // selection must survive because the destination is still to be chosen for it.
    planeten().List2->setCurrentRow(6);
    planeten().List2_Click();
    EXPECT_TRUE(state().SchiffeGewaehlt);
    EXPECT_EQ(state().KampfModus, 0);
    EXPECT_TRUE(planeten().Auswahl.gewaehlt(1));
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_TRUE(planeten().List2->isHidden());
}

TEST_F(PlanetenTest, APlanetRowSendsTheSelectedUnitsAtTheFleetSpeed)
{
    einheit(1, 3);
    einheit(2, 2);
    einheit(3, 4);
    planeten().present();
    planeten().Image3_Click(1);
    planeten().Image3_Click(2);
    planeten().Label9_Click();
    // The list opens on the row of the planet the units stand on, row 1 for TARD.
    EXPECT_EQ(planeten().List2->currentRow(), 1);
    planeten().List2->setCurrentRow(4);
    planeten().List2_Click();
    EXPECT_EQ(state().SchiffZiel[kFirma][1], "5 - HEPHESTO");
    // Both selected units get the speed of the slower one, 2, although the first could travel at
    // 3. Unit 3 is not selected and receives no order.
    EXPECT_EQ(state().ReiseSpeed[kFirma][1], 2);
    EXPECT_EQ(state().ReiseSpeed[kFirma][2], 2);
    EXPECT_EQ(state().SchiffZiel[kFirma][3], "");
    EXPECT_TRUE(planeten().List2->isHidden());

    // The planet the units stand on cancels their order.
    planeten().List2->setCurrentRow(1);
    // The selection is still in place after the first order, so the same units are addressed; both
    // the destination and the travel speed are taken back.
    planeten().List2_Click();
    EXPECT_EQ(state().SchiffZiel[kFirma][1], "");
    EXPECT_EQ(state().ReiseSpeed[kFirma][1], 0);
}

TEST_F(PlanetenTest, BankAndInfoOpenTheirPanelAndHandBackWhenClosed)
{
    planeten().present();
    planeten().Label4_Click(2);
    Wahl& wahl = app().wahl();
    EXPECT_TRUE(wahl.isVisible());
    EXPECT_FALSE(wahl.Picture2->isHidden());
    EXPECT_TRUE(wahl.Picture3->isHidden());
    EXPECT_FALSE(planeten().isEnabled());
    wahl.hide();
    EXPECT_TRUE(planeten().isEnabled());

    // Bank and info share one window, so opening the second panel must also hide the first. This
    // click relies on the window having been hidden before.
    planeten().Label4_Click(3);
    EXPECT_FALSE(wahl.Picture3->isHidden());
    EXPECT_TRUE(wahl.Picture2->isHidden());
}

TEST_F(PlanetenTest, TheConstructionMenuOpensOnItsBuildingsPanel)
{
    einheit(1, 2);
    planeten().present();
    planeten().Image3_Click(1);
    // Opening the menu drops the selection, as opening the exchange does.
    planeten().Label5_Click();
    EXPECT_TRUE(app().bauen().isVisible());
    EXPECT_FALSE(app().bauen().Picture1->isHidden());
    EXPECT_TRUE(app().bauen().Picture2->isHidden());
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
}

TEST_F(PlanetenTest, MovingOverTheBareScreenClearsTheInfoLineAndClosesTheDestinationList)
{
    einheit(1, 2);
    planeten().present();
    planeten().Image3_Click(1);
    planeten().Image3_MouseMove(1);
    // The list is opened on purpose, since a hidden list could not show that the mouse move closes
    // it.
    planeten().Label9_Click();
    EXPECT_FALSE(planeten().List2->isHidden());
    planeten().Form_MouseMove();
    EXPECT_EQ(text(planeten().Label8), "");
    EXPECT_TRUE(planeten().List2->isHidden());
}

TEST_F(PlanetenTest, TheOpenDestinationListTakesTheKeysAndGivesThemBackWhenItCloses)
{
    einheit(1, 2);
    planeten().present();
    // Qt reports keyboard focus only for widgets in the active window, so without this call the
    // hasFocus() checks would fail.
    QApplication::setActiveWindow(&planeten());
    planeten().Image3_Click(1);
    struct Fall {
        const char* wie;
        std::function<void()> schliessen;
        const char* ziel;
        bool karte;   // the map opens, and the disabled planet screen holds no keys
    };
    // The cases run in order on the same unit. Down moves from row 1 to row 2 and orders "3 -
    // CORRENA"; the later cases expect that order unchanged, which shows that closing the list
    // gives no new one. The map case comes last because it leaves the planet screen disabled.
    const Fall faelle[] = {
        {"Down chooses", [this] { QTest::keyClick(planeten().List2, Qt::Key_Down); }, "3 - CORRENA", false},
        {"the travel button closes it", [this] { planeten().Label9_Click(); }, "3 - CORRENA", false},
        {"the mouse over the bare screen closes it", [this] { planeten().Form_MouseMove(); }, "3 - CORRENA", false},
        {"Escape closes it without an order", [this] { QTest::keyClick(planeten().List2, Qt::Key_Escape); },
         "3 - CORRENA", false},
        {"End chooses the map", [this] { QTest::keyClick(planeten().List2, Qt::Key_End); }, "3 - CORRENA", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        // Each case starts with the focus on a known widget, so it is clear where it has to
        // return.
        planeten().Combo1->setFocus();
        ASSERT_TRUE(planeten().Combo1->hasFocus());
        planeten().Label9_Click();
        ASSERT_TRUE(planeten().List2->isVisible());
        EXPECT_TRUE(planeten().List2->hasFocus());
        f.schliessen();
        EXPECT_TRUE(planeten().List2->isHidden());
        EXPECT_EQ(state().SchiffZiel[kFirma][1], f.ziel);
        // The keys go back where they were, never on to a button that acts.
        EXPECT_EQ(planeten().focusWidget(), f.karte ? nullptr : static_cast<QWidget*>(planeten().Combo1));
        EXPECT_EQ(app().sol().isVisible(), f.karte);
    }
}

TEST_F(PlanetenTest, LoadingAGameDropsTheWholeSelection)
{
    einheit(1, 2);
    planeten().present();
    planeten().Image3_Click(1);
    // The panel must disappear at once, without a present() in between.
    planeten().AuswahlVerwerfen();
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    EXPECT_FALSE(state().SchiffeGewaehlt);
    EXPECT_TRUE(planeten().Image5->isHidden());
}

TEST_F(PlanetenTest, ClosingThePlanetScreenEndsTheProgram)
{
    planeten().present();
    // Closing by the window frame must ask the platform to quit exactly once.
    planeten().closeByFrame();
    EXPECT_EQ(platform().quits, 1);
}

} // namespace
