/*
 * Drives the planet screen, the construction screen, the ship designer and the building options
 * window through their handler methods, then checks the game state, the label texts and the
 * message boxes. The fixture puts one company at Tard with known land, money and prices, and the
 * tests change that state directly. Where a click opens a box, the answer is scripted first,
 * because the handler acts on the reply before it returns. Control passes from the planet screen
 * to a second window and back, and the planet screen stays disabled for as long as that other
 * window is open.
 */
#include "core/Typen.h"
#include "planet/Bauen.h"
#include "planet/Hausoption.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"
#include "tests/support/Maus.h"
#include "ui/ClickLabel.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

// Index of the company in the per-company arrays; it is also the player whose turn the fixture
// sets up.
constexpr int kFirma = 1;
// Index of the planet in the per-planet arrays. It has to match the number that begins the view
// string "2 - TARD", since the screens work from the view while the tests read the arrays.
constexpr int kTard = 2;

using ui::Answer;
using ui::Buttons;

// A company looking at "2 - TARD" on the planet screen, land price 140.
class BauenTest : public GameTest {
protected:
    // Runs before each test. The numbers set here are the baseline for the sums below: a parcel is
    // 4 Tsd. m² and costs 4 x 140 = 560.
    void SetUp() override
    {
        // The base class has to be set up before state() is used.
        GameTest::SetUp();
        Spielstand& s = state();
        // The last argument is the company's money, which tests that do not set it find again as
        // 15000.
        amZug(s, 2, kFirma, "Spieler1", "2 - TARD", 15000);
        s.Landbesitz[kFirma][kTard] = 12;
        // Index 0 of the price row is the land price; the raw materials use their own ware index
        // in the same row.
        s.Preis[kTard][0] = 140;
        s.Preis[kTard][ware::Stahl] = 5;
        s.Preis[kTard][ware::Tritan] = 15;
        // Both companies start with option 1 for academy and laboratory. The options window test
        // relies on this when it expects the first line to be framed, and when it switches to
        // company 2.
        for (int i = 1; i <= 2; ++i) {
            s.AkademieOption[i] = 1;
            s.LaborOption[i] = 1;
        }
    }

    Planeten& planeten() { return app().planeten(); }
    Bauen& bauen() { return app().bauen(); }
    Hausoption& hausoption() { return app().hausoption(); }

    // Writes a building straight into slot k, without cost or checks. A bauzeit of 0 means
    // finished, a larger value is the number of rounds still to go. Call it before present() if
    // the screen has to show the building.
    void gebaeude(int k, int typ, int bauzeit = 0)
    {
        state().Gebaeude[kFirma][kTard][k] = static_cast<std::uint8_t>(typ);
        state().Bauzeit[kFirma][kTard][k] = static_cast<std::uint8_t>(bauzeit);
    }

    // Fills design slot d. The hull number must not be 0, because a slot without a hull counts as
    // empty and cannot be queued. Each design gets 100 Stahl and 40 Tritan, the figures expected
    // in the captions.
    void entwurf(int d, const std::string& name, int rumpf)
    {
        state().DesignName[kFirma][d] = name;
        state().DesignRumpf[kFirma][d] = static_cast<std::int16_t>(rumpf);
        state().DesignStahl[kFirma][d] = 100;
        state().DesignTritan[kFirma][d] = 40;
    }

    // The construction screen opened by "Baumenü".
    Bauen& baumenue()
    {
        // The planet screen is shown first, so that the click leaves from a visible screen and
        // closing has somewhere to return to.
        planeten().present();
        planeten().Label5_Click();
        return bauen();
    }

    // Call this only after a box has opened: back() on an empty list is undefined. Tests that
    // expect no box look at boxes.empty() instead.
    const ui::ScriptedPlatform::Box& letzteBox() { return platform().boxes.back(); }
    static std::string text(const QLabel* label) { return label->text().toStdString(); }
    // A label without a picture returns a null pixmap, which is how an empty queue place is told
    // from a filled one.
    static bool hatBild(const QLabel* label) { return !label->pixmap().isNull(); }
};

// ---- Building slots on the planet screen ----

TEST_F(BauenTest, AFactorysYesOpensTheConstructionScreenOnItsUnitsPanel)
{
    // Four rounds of building time remain, yet the factory still offers the construction screen;
    // being finished matters for the queue, not for this question.
    gebaeude(2, gebaeudetyp::Fabrik, 4);
    planeten().present();
    platform().answer(Answer::No);
    planeten().Image1_MouseDown(2, Qt::LeftButton);
    // The two spaces before the number and the blank after "Status" belong to the expected text.
    EXPECT_EQ(letzteBox().text, "Gebäude: FABRIK\r\nStatus : Im Bau -  4 Runden\r\nWollen Sie das Baumenü öffnen ?");
    EXPECT_EQ(letzteBox().title, "Gebäude-Info");
    EXPECT_EQ(letzteBox().buttons, Buttons::YesNo);
    // After No the planet screen must stay usable, since no other window has taken over.
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_FALSE(bauen().isVisible());

    platform().answer(Answer::Yes);
    planeten().Image1_MouseDown(2, Qt::LeftButton);
    EXPECT_TRUE(bauen().isVisible());
    // Coming from a factory the screen starts on the units panel, Picture2, whereas Label5 on the
    // planet screen opens it on the buildings panel, Picture1.
    EXPECT_TRUE(bauen().Picture1->isHidden());
    EXPECT_FALSE(bauen().Picture2->isHidden());
    EXPECT_EQ(bauen().Command1->text(), QStringLiteral("Einheiten"));
    EXPECT_FALSE(planeten().isEnabled());

    // Closing has to enable the planet screen again, otherwise the player would be left with a
    // window that takes no input.
    bauen().Label3_Click();
    EXPECT_FALSE(bauen().isVisible());
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_TRUE(planeten().isVisible());
}

TEST_F(BauenTest, AnAcademysYesOpensTheOptionsWindowAndAMineOnlyInforms)
{
    gebaeude(1, gebaeudetyp::Akademie);
    gebaeude(3, gebaeudetyp::Mine, 7);
    planeten().present();

    // A mine leads to no other window, so its box has a single Ok button and an empty title,
    // unlike the Yes/No box of factory and academy.
    platform().answer(Answer::Ok);
    planeten().Image1_MouseDown(3, Qt::LeftButton);
    EXPECT_EQ(letzteBox().text, "Gebäude: MINE\r\nStatus: Im Bau -  7 Runden");
    EXPECT_EQ(letzteBox().buttons, Buttons::Ok);
    EXPECT_EQ(letzteBox().title, "");
    EXPECT_EQ(letzteBox().icon, ui::Icon::Information);

    platform().answer(Answer::Yes, "Gebäude: AKADEMIE\r\nStatus: Einsatzbereit\r\nWollen Sie das Gebäude-Optionsfenster");
    planeten().Image1_MouseDown(1, Qt::LeftButton);
    EXPECT_EQ(letzteBox().title, "Gebäude-Info");
    EXPECT_TRUE(hausoption().isVisible());
    EXPECT_FALSE(planeten().isEnabled());
    // Closing by the window frame takes another way than the close button, and must hand control
    // back just the same.
    hausoption().closeByFrame();
    EXPECT_TRUE(planeten().isEnabled());
}

TEST_F(BauenTest, AnEmptySlotAnswersNoButton)
{
    planeten().present();
    // The empty slot shows its ground picture all the same.
    EXPECT_TRUE(hatBild(planeten().Image1[4]));
    // No answer is scripted here, since none of the three buttons may open a box over an empty
    // slot.
    for (Qt::MouseButton knopf : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        planeten().Image1_MouseDown(4, knopf);
    }
    EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(BauenTest, RightAndMiddleButtonDemolishAndTheLandAndStockLinesShowTheRefund)
{
    // Both buttons go through the same steps, so each pass first restores land, stock and
    // building; the pass before leaves 24 land, 600 Stahl and 300 Tritan behind.
    for (Qt::MouseButton knopf : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(knopf);
        Spielstand& s = state();
        s.Landbesitz[kFirma][kTard] = 12;
        s.Lager[kFirma][kTard][ware::Stahl] = 0;
        s.Lager[kFirma][kTard][ware::Tritan] = 0;
        gebaeude(5, gebaeudetyp::Fabrik, 3);
        planeten().present();

        // Refusing comes first, to show that the building is still there and the second click has
        // something to demolish.
        platform().answer(Answer::No, "Gebäude abreißen ?");
        planeten().Image1_MouseDown(5, knopf);
        EXPECT_EQ(s.Gebaeude[kFirma][kTard][5], gebaeudetyp::Fabrik);

        platform().answer(Answer::Yes);
        planeten().Image1_MouseDown(5, knopf);
        EXPECT_EQ(letzteBox().text, "Gebäude abreißen ?");
        EXPECT_EQ(letzteBox().buttons, Buttons::YesNo);
        EXPECT_EQ(s.Gebaeude[kFirma][kTard][5], 0);
        EXPECT_EQ(s.Bauzeit[kFirma][kTard][5], 0);
        EXPECT_EQ(s.Lager[kFirma][kTard][ware::Stahl], 600);
        EXPECT_EQ(s.Lager[kFirma][kTard][ware::Tritan], 300);
        // The factory stood on 12 Tsd. m², so 12 + 12 = 24.
        EXPECT_EQ(s.Landbesitz[kFirma][kTard], 24);
        // The credits once paid for a building are not refunded, only land and raw materials.
        EXPECT_EQ(s.Geldmittel[kFirma], 15000);
        EXPECT_EQ(text(planeten().Label1), "Sie besitzen 24Tsd. m² unbebaute Oberfläche");
        EXPECT_EQ(text(planeten().Label15), "Auf diesem Planeten:  600");
        // The tooltip names the building in the slot and has to go together with it.
        EXPECT_TRUE(planeten().Image1[5]->toolTip().isEmpty());
    }
}

// ---- Land on the planet screen ----

TEST_F(BauenTest, TheLeftButtonBuysAParcelAndTheRightOneSellsIt)
{
    Spielstand& s = state();
    // Exactly one parcel's price, 4 x 140, so the purchase must succeed and leave 0.
    s.Geldmittel[kFirma] = 560;
    planeten().present();
    planeten().Label6_MouseDown(Qt::LeftButton);
    EXPECT_EQ(s.Geldmittel[kFirma], 0);
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 16);
    EXPECT_EQ(text(planeten().Label1), "Sie besitzen 16Tsd. m² unbebaute Oberfläche");
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 0");

    // With 0 credits left the second purchase is refused, and the holding stays at 16.
    platform().answer(Answer::Ok, "Zuwenig Geld !");
    planeten().Label6_MouseDown(Qt::LeftButton);
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 16);

    // The middle button does nothing.
    planeten().Label6_MouseDown(Qt::MiddleButton);
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 16);

    // Selling brings back the full 560, so buying and selling a parcel leaves land and money where
    // they began.
    planeten().Label6_MouseDown(Qt::RightButton);
    EXPECT_EQ(s.Geldmittel[kFirma], 560);
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 12);
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 560");

    // Under one parcel nothing happens, without a word.
    s.Landbesitz[kFirma][kTard] = 3;
    planeten().Label6_MouseDown(Qt::RightButton);
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 3);
    EXPECT_EQ(s.Geldmittel[kFirma], 560);
}

// At the top of a range the trade is refused with a box that says why, and nothing changes.
TEST_F(BauenTest, LandTheMoneyOrTheHoldingCannotTakeIsRefusedWithTheReason)
{
    Spielstand& s = state();
    // 100 Credit below the top of the money a parcel of 560 does not sell.
    s.Geldmittel[kFirma] = 715827782;
    planeten().present();
    platform().answer(Answer::Ok);
    planeten().Label6_MouseDown(Qt::RightButton);
    // ASSERT, because letzteBox() in the next line needs a box to read.
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(letzteBox().text, "Eine Firma kann nicht mehr als 715827882 Credit besitzen. Es wurde kein Land verkauft.");
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 12);
    // 715827782 + 560 would be 460 above the limit of 715827882. The sale is dropped as a whole
    // instead of paying out the 100 that would still fit.
    EXPECT_EQ(s.Geldmittel[kFirma], 715827782);
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 715827782");

    // 32764 thousand m² cannot grow by another parcel.
    s.Geldmittel[kFirma] = 15000;
    // 32764 + 4 = 32768 is one more than the 16-bit holding can store, so without the refusal the
    // value would wrap.
    s.Landbesitz[kFirma][kTard] = 32764;
    platform().answer(Answer::Ok);
    planeten().Label6_MouseDown(Qt::LeftButton);
    ASSERT_EQ(platform().boxes.size(), 2u);
    EXPECT_EQ(letzteBox().text,
              "Eine Firma kann auf einem Planeten nicht mehr als 32767 Tsd. m² Land besitzen. Es wurde kein Land gekauft.");
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 32764);
    EXPECT_EQ(s.Geldmittel[kFirma], 15000);
}

TEST_F(BauenTest, KrellSellsNoLandEvenToARichCompany)
{
    Spielstand& s = state();
    s.Ansicht[kFirma] = "1 - KRELL";
    // At price 10 a parcel would cost 40 and the company has 15000, so the refusal can come only
    // from the planet and not from the money.
    s.Preis[1][0] = 10;
    planeten().present();
    platform().answer(Answer::Ok);
    planeten().Label6_MouseDown(Qt::LeftButton);
    EXPECT_EQ(letzteBox().text, "Auf diesem Planeten können Sie kein Land erwerben");
    EXPECT_EQ(s.Geldmittel[kFirma], 15000);
    EXPECT_EQ(s.Landbesitz[kFirma][1], 0);
}

// ---- The construction screen: buildings ----

TEST_F(BauenTest, TheBuildingsPanelShowsTheCatalogueVerbatim)
{
    Bauen& b = baumenue();
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Selvaran 2400 - Baumenü"));
    EXPECT_FALSE(b.Picture1->isHidden());
    EXPECT_TRUE(b.Picture2->isHidden());
    // The button carries the name of the panel now in view, not of the one a click would lead to.
    EXPECT_EQ(b.Command1->text(), QStringLiteral("Gebäude"));
    EXPECT_EQ(text(b.Label2), "Bau starten");
    EXPECT_EQ(text(b.Label3), "Schließen");
    const char* koepfe[] = {"Baukosten", "Rohstoffe", "Bauland", "Bauzeit"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text(b.Spaltenkopf[static_cast<std::size_t>(i)]), koepfe[i]);
    }
    // These label arrays start at 0 while the building types start at 1: row 0 is type 1, the
    // factory, and row 4 is type 5, the bar.
    EXPECT_EQ(text(b.Beschreibung[0]), "Fabrik - Bau von Raumschiffen");
    EXPECT_EQ(text(b.Bauzeit[0]), "4 Runden");
    EXPECT_EQ(text(b.Rohstoffe[1]), "400 Stahl  50 Tritan");
    EXPECT_EQ(text(b.Bauland[2]), "100 Tsd. m²");
    EXPECT_EQ(text(b.Beschreibung[4]), "Bar");
    // The description labels share one alignment and one left edge, so the rows stay in line even
    // with a text as short as "Bar".
    for (const QLabel* zeile : b.Beschreibung) {
        EXPECT_EQ(zeile->alignment(), b.Beschreibung[0]->alignment());
        EXPECT_EQ(zeile->x(), b.Beschreibung[0]->x());
    }
    EXPECT_EQ(text(b.Rohstoffe[4]), "200 Stahl  100 Tritan");
    EXPECT_EQ(text(b.Rohstoffe[5]), "300 Stahl  150 Tritan");
    EXPECT_EQ(text(b.Baukosten[5]), "2400 Credit");
    for (ui::ClickLabel* bild : b.Image3) {
        EXPECT_TRUE(hatBild(bild));
        EXPECT_EQ(bild->toolTip(), QStringLiteral("Dieses Gebäude auswählen"));
    }

    // Each click swaps the two panels; the second one returns to the buildings.
    b.Command1_Click();
    EXPECT_TRUE(b.Picture1->isHidden());
    EXPECT_FALSE(b.Picture2->isHidden());
    EXPECT_EQ(b.Command1->text(), QStringLiteral("Einheiten"));
    b.Command1_Click();
    EXPECT_EQ(b.Command1->text(), QStringLiteral("Gebäude"));
}

TEST_F(BauenTest, AConfirmedBarOrderSpendsTheMoneyAndRewritesThePlanetScreensLines)
{
    Spielstand& s = state();
    s.AutoLandkauf = true;
    // A bar needs 4 Tsd. m². With 3 in hand and automatic land purchase on, 1 is bought for 140,
    // which makes 3000 + 140 = 3140, exactly the money set below.
    s.Landbesitz[kFirma][kTard] = 3;
    s.Lager[kFirma][kTard][ware::Stahl] = 200;
    s.Lager[kFirma][kTard][ware::Tritan] = 100;
    s.Geldmittel[kFirma] = 3140;
    entwurf(2, "Kestrel", 5);
    Bauen& b = baumenue();
    // The design choice plays no part in the building order. It is made here so that the end of
    // the test can show that the order leaves it alone.
    b.Image2_Click(2);
    b.Image3_Click(4);

    // No must leave money, land and choice untouched, because the second Label2_Click orders the
    // same building without choosing it again.
    platform().answer(Answer::No);
    b.Label2_Click();
    EXPECT_EQ(letzteBox().title, "Bau bestätigen");
    EXPECT_EQ(letzteBox().buttons, Buttons::YesNo);
    EXPECT_EQ(letzteBox().text, "Grundpreis in Credit für dieses Gebäude:  3000\r\nNotwendiger Landkauf:  1 Tsd m²\r\n"
                                "Zusätzlich erforderlicher Stahl:  0\r\nZusätzlich erforderliches Tritan:  0\r\n\r\n"
                                "GESAMTPREIS FÜR GEBÄUDE   3140");
    EXPECT_EQ(s.Geldmittel[kFirma], 3140);
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 3);
    EXPECT_EQ(b.GewaehltesGebaeude, gebaeudetyp::Bar);

    platform().answer(Answer::Yes);
    b.Label2_Click();
    EXPECT_EQ(s.Geldmittel[kFirma], 0);
    // 3 owned plus 1 bought minus 4 built on leaves 0.
    EXPECT_EQ(s.Landbesitz[kFirma][kTard], 0);
    // All slots were free, so the bar goes into slot 1.
    EXPECT_EQ(s.Gebaeude[kFirma][kTard][1], gebaeudetyp::Bar);
    EXPECT_EQ(s.Bauzeit[kFirma][kTard][1], 3);
    // The planet screen is disabled behind this window but still has to show the new figures, as
    // it is not presented anew when the player returns.
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 0");
    EXPECT_EQ(text(planeten().Label1), "Sie besitzen 0T m² unbebaute Oberfläche dieses Planeten.");
    EXPECT_EQ(planeten().Image1[1]->toolTip(), QStringLiteral("BAR - Im Bau -  3 Runden"));
    // Both choices stay.
    EXPECT_EQ(b.GewaehltesGebaeude, gebaeudetyp::Bar);
    EXPECT_EQ(b.GewaehlterEntwurf, 2);
    EXPECT_EQ(b.Image3[4]->borderStyle(), 1);
}

TEST_F(BauenTest, OnlyTheLandStahlAndTritanRefusalsDropTheChosenBuilding)
{
    Spielstand& s = state();
    Bauen& b = baumenue();

    // Nothing chosen: no box at all.
    b.Label2_Click();
    EXPECT_TRUE(platform().boxes.empty());

    // Land and Tritan suffice for a mine, which needs 100 Tsd. m² and 400 Tritan. Of the 2000
    // Stahl it needs there are just 1500, so Stahl is the reason for the refusal.
    s.Landbesitz[kFirma][kTard] = 200;
    s.Lager[kFirma][kTard][ware::Stahl] = 1500;
    s.Lager[kFirma][kTard][ware::Tritan] = 1000;
    b.Image3_Click(2);
    platform().answer(Answer::Ok, "Zuwenig Stahl für Bau vorhanden");
    b.Label2_Click();
    // The dropped choice also loses its frame; number and frame have to change together.
    EXPECT_EQ(b.GewaehltesGebaeude, 0);
    EXPECT_EQ(b.Image3[2]->borderStyle(), 0);

    // Land and materials from above are enough for a factory, so the 100 credits alone cause this
    // refusal.
    s.Geldmittel[kFirma] = 100;
    b.Image3_Click(0);
    platform().answer(Answer::Ok, "Zu wenig Mittel");
    b.Label2_Click();
    // Too little money keeps the choice, and the Hephesto check below depends on it: the factory
    // is still chosen there without another click.
    EXPECT_EQ(b.GewaehltesGebaeude, gebaeudetyp::Fabrik);
    EXPECT_EQ(s.Gebaeude[kFirma][kTard][1], 0);

    // The planet comes before everything else.
    s.Ansicht[kFirma] = "5 - HEPHESTO";
    platform().answer(Answer::Ok, "Auf Hephesto können keine Gebäude errichtet werden");
    b.Label2_Click();
    EXPECT_EQ(b.GewaehltesGebaeude, gebaeudetyp::Fabrik);
}

TEST_F(BauenTest, ShowingTheScreenDropsTheSelectionBothChoicesAndEveryFrame)
{
    Spielstand& s = state();
    s.SchiffTyp[kFirma][1] = 9;
    s.SchiffOrt[kFirma][1] = "2 - TARD";
    s.SchiffReise[kFirma][1] = 2;
    s.AnzahlSchiffe[kFirma] = 1;
    entwurf(3, "Frachter", 1);
    planeten().present();
    planeten().Image3_Click(1);
    // Makes sure that something was selected, since the check after opening would otherwise pass
    // without proving anything.
    ASSERT_TRUE(planeten().Auswahl.irgendeine());

    // Uses bauen() and not baumenue(), so that choices and hover frame are set before the screen
    // opens. Opening it with Label5_Click is the step under test.
    Bauen& b = bauen();
    b.Image3_Click(1);
    b.Image2_Click(3);
    maus::rein(b.Label2);
    planeten().Label5_Click();
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    EXPECT_EQ(b.GewaehltesGebaeude, 0);
    EXPECT_EQ(b.GewaehlterEntwurf, 0);
    EXPECT_EQ(b.Image3[1]->borderStyle(), 0);
    EXPECT_EQ(b.Image2[3]->borderStyle(), 0);
    EXPECT_FALSE(b.Label2->highlighted());
}

TEST_F(BauenTest, HoverFramesFollowTheMouseOnlyWhileNothingIsChosen)
{
    Bauen& b = baumenue();
    b.Image3_MouseMove(2);
    EXPECT_EQ(b.Image3[2]->borderStyle(), 1);
    // Moving on takes the frame from the picture left behind, so just one building is framed at a
    // time.
    b.Image3_MouseMove(3);
    EXPECT_EQ(b.Image3[2]->borderStyle(), 0);
    EXPECT_EQ(b.Image3[3]->borderStyle(), 1);
    b.Image3_Click(0);
    // Once building 0 is chosen, moving over 5 frames nothing, and the hover frame left on 3
    // disappears.
    b.Image3_MouseMove(5);
    EXPECT_EQ(b.Image3[0]->borderStyle(), 1);
    EXPECT_EQ(b.Image3[3]->borderStyle(), 0);
    EXPECT_EQ(b.Image3[5]->borderStyle(), 0);

    // Buildings and designs keep separate choices: design 7 still takes a hover frame although a
    // building is already chosen.
    b.Image2_MouseMove(7);
    EXPECT_EQ(b.Image2[7]->borderStyle(), 1);
    b.Image2_Click(1);
    b.Image2_MouseMove(9);
    EXPECT_EQ(b.Image2[7]->borderStyle(), 0);
    EXPECT_EQ(b.Image2[9]->borderStyle(), 0);
    EXPECT_EQ(b.Image2[1]->borderStyle(), 1);

    // The buttons frame themselves while the mouse is over them.
    for (ui::ClickLabel* knopf : {b.Label2, b.Label3, b.Label5, b.Label8}) {
        maus::rein(knopf);
        EXPECT_TRUE(knopf->highlighted());
        maus::raus(knopf);
        EXPECT_FALSE(knopf->highlighted());
    }
}

TEST_F(BauenTest, EveryTextOfABuildingsRowChoosesItLikeItsPicture)
{
    Bauen& b = baumenue();
    // Row 3 is building type 4, hence the 4 expected in GewaehltesGebaeude below.
    const auto k = static_cast<std::size_t>(3);
    for (ui::ClickLabel* text : {b.Beschreibung[k], b.Baukosten[k], b.Rohstoffe[k], b.Bauland[k], b.Bauzeit[k]}) {
        // Drops the choice of the pass before. Without it the hover frame would not appear,
        // because frames follow the mouse only while nothing is chosen.
        b.rebuild();
        ASSERT_EQ(b.GewaehltesGebaeude, 0);
        maus::rein(text);
        EXPECT_EQ(b.Image3[k]->borderStyle(), 1);
        QTest::mouseClick(text, Qt::LeftButton);
        EXPECT_EQ(b.GewaehltesGebaeude, 4);
        // With row 3 chosen, moving over the text of row 1 must neither move the frame nor add a
        // second one.
        maus::rein(b.Beschreibung[1]);
        EXPECT_EQ(b.Image3[k]->borderStyle(), 1);
        EXPECT_EQ(b.Image3[1]->borderStyle(), 0);
    }
    // Another button than the left one chooses nothing, as on the picture.
    b.rebuild();
    QTest::mouseClick(b.Bauzeit[2], Qt::RightButton);
    QTest::mouseClick(b.Image3[2], Qt::RightButton);
    EXPECT_EQ(b.GewaehltesGebaeude, 0);
}

TEST_F(BauenTest, ClosingTheScreenByItsFrameHandsBackToThePlanetScreen)
{
    Bauen& b = baumenue();
    EXPECT_FALSE(planeten().isEnabled());
    // The frame's close button has to enable the planet screen just as Label3 does.
    b.closeByFrame();
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(planeten().isEnabled());
}

// ---- The construction screen: designs and the queue ----

TEST_F(BauenTest, TheUnitsPanelShowsTheDesignsAndTheQueue)
{
    Spielstand& s = state();
    // Designs 1 and 9 are filled, so slot 2 stands for an empty one with an empty caption.
    entwurf(1, "Frachter Alpha", 1);
    entwurf(9, "Station X", 7);
    // Queue places hold design numbers: place 2 names design 9, while the 0 in place 4 means free
    // and shows no picture.
    s.Produktion[kFirma][kTard][2] = 9.0;
    s.Produktion[kFirma][kTard][4] = 0.0;
    // A place naming an empty design slot (from an older saved game) still holds a factory's turn
    // until the production frees it: it stays in view, so that it can be taken out.
    s.Produktion[kFirma][kTard][5] = 3.0;
    Bauen& b = baumenue();
    EXPECT_EQ(text(b.Label4), "Produktion");
    EXPECT_EQ(text(b.Label5), "Zur Produktion ");
    EXPECT_EQ(text(b.Label8), "Design");
    // The label separates its lines with a plain \n, while entwurfText returns \r\n.
    EXPECT_EQ(text(b.Label10[1]), "Frachter Alpha\nStahl:  100. Tritan:  40");
    EXPECT_EQ(text(b.Label10[2]), "");
    for (int d = 1; d <= 13; ++d) {
        // An empty slot shows the empty design picture.
        EXPECT_TRUE(hatBild(b.Image2[static_cast<std::size_t>(d)])) << d;
    }
    for (int e = 1; e <= 6; ++e) {
        EXPECT_EQ(hatBild(b.Image4[static_cast<std::size_t>(e)]), e == 2 || e == 5) << e;
    }
}

TEST_F(BauenTest, ADoubleClickChoosesAndQueuesAndAnotherTakesTheEntryOutAgain)
{
    Spielstand& s = state();
    entwurf(4, "Kestrel", 5);
    entwurf(6, "Nova", 13);
    gebaeude(1, gebaeudetyp::Fabrik);
    gebaeude(2, gebaeudetyp::Fabrik);
    // One round short of completion, so it does not count: the queue has room for two entries, not
    // three.
    gebaeude(3, gebaeudetyp::Fabrik, 1);
    Bauen& b = baumenue();

    // A double click does two things in one: it chooses the design and queues it, as Image2_Click
    // followed by Label5_Click does for design 6.
    b.Image2_DblClick(4);
    EXPECT_EQ(b.GewaehlterEntwurf, 4);
    EXPECT_EQ(s.Produktion[kFirma][kTard][1].zahl(), 4);
    EXPECT_TRUE(hatBild(b.Image4[1]));
    b.Image2_Click(6);
    b.Label5_Click();
    EXPECT_EQ(s.Produktion[kFirma][kTard][2].zahl(), 6);

    // Both places are taken, so the third attempt is refused with the number of finished
    // factories.
    platform().answer(Answer::Ok);
    b.Label5_Click();
    EXPECT_EQ(letzteBox().text, "Sie haben  2 fertiggebaute Fabrik(en) auf diesem Planeten. So können also maximal  2 "
                                "Einheiten pro Runde bauen");

    // Taking out place 1 moves design 6 up from place 2 and leaves that place free; the pictures
    // have to follow the numbers.
    b.Image4_DblClick(1);
    EXPECT_EQ(s.Produktion[kFirma][kTard][1].zahl(), 6);
    EXPECT_EQ(s.Produktion[kFirma][kTard][2].zahl(), 0);
    EXPECT_TRUE(hatBild(b.Image4[1]));
    EXPECT_FALSE(hatBild(b.Image4[2]));

    // An empty design slot adds nothing, without a word.
    b.Image2_DblClick(8);
    EXPECT_EQ(s.Produktion[kFirma][kTard][2].zahl(), 0);
}

TEST_F(BauenTest, OnlyAFactoryUnderConstructionLeavesNoRoomInTheQueue)
{
    entwurf(1, "Frachter", 1);
    gebaeude(1, gebaeudetyp::Fabrik, 2);
    Bauen& b = baumenue();
    platform().answer(Answer::Ok);
    // The design is valid, which leaves the missing finished factory as the reason for the box. An
    // empty design would have been passed over silently.
    b.Image2_DblClick(1);
    EXPECT_EQ(letzteBox().text, "Sie haben  0 fertiggebaute Fabrik(en) auf diesem Planeten. So können also maximal  0 "
                                "Einheiten pro Runde bauen");
    EXPECT_EQ(state().Produktion[kFirma][kTard][1].zahl(), 0);
}

TEST_F(BauenTest, TheDesignerOpensOnTheChosenSlotAndHandsBackWhileThePlanetScreenWaits)
{
    gebaeude(1, gebaeudetyp::Fabrik);
    planeten().present();
    platform().answer(Answer::Yes);
    planeten().Image1_MouseDown(1, Qt::LeftButton);
    Bauen& b = bauen();

    // Without a chosen slot nothing happens.
    b.Label8_Click();
    EXPECT_TRUE(b.isVisible());

    b.Image2_Click(5);
    b.Label8_Click();
    Design& design = app().design();
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(design.isVisible());
    // The designer receives the company and the chosen slot, even when that slot holds no design
    // yet, as here.
    EXPECT_EQ(design.firma(), kFirma);
    EXPECT_EQ(design.slot(), 5);
    // The construction screen is hidden now, but the planet screen stays disabled until that
    // screen itself is closed.
    EXPECT_FALSE(planeten().isEnabled());

    design.Command5_Click();
    EXPECT_FALSE(design.isVisible());
    EXPECT_TRUE(b.isVisible());
    // Coming back shows the construction screen anew, which drops the chosen slot and its frame
    // but keeps the units panel in view.
    EXPECT_EQ(b.GewaehlterEntwurf, 0);
    EXPECT_EQ(b.Image2[5]->borderStyle(), 0);
    EXPECT_FALSE(b.Picture2->isHidden());
    EXPECT_EQ(b.Command1->text(), QStringLiteral("Einheiten"));
    EXPECT_FALSE(planeten().isEnabled());

    b.Label3_Click();
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_TRUE(planeten().isVisible());
}

// ---- The building options window ----

TEST_F(BauenTest, TheOptionsWindowShowsAndStoresTheCompanysOwnChoices)
{
    Spielstand& s = state();
    // Presented directly and not through a building, since the window shows the settings of the
    // company whose turn it is.
    Hausoption& h = hausoption();
    h.present();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Selvaran 2400 - Gebäudeoptionen"));
    EXPECT_EQ(text(h.AkademieKopf), "Akademie");
    EXPECT_EQ(text(h.LaborKopf), "Labor");
    EXPECT_EQ(text(h.Label3), "Schließen");
    EXPECT_EQ(text(h.Label1[1]), "Ausbildung zum Fähnrich (3 Punkte)");
    EXPECT_EQ(text(h.Label1[4]), "Ausbildung zum Captain (10 Punkte)");
    EXPECT_EQ(text(h.Label4[1]), "Forschen nach Rumpftypen und Antriebtypen (10 Punkte)");
    EXPECT_EQ(text(h.Label4[2]), "Forschen nach Geschützen  (7 Punkte)");
    EXPECT_EQ(text(h.Label4[4]), "Forschung nach Panzerung und Spezialmodulen (7 Punkte)");
    EXPECT_EQ(text(h.AkademieText), "Jede Akademie erzeugt 1 Ausbildungspunkt pro Runde. Einstellungen gelten für "
                                    "sämtliche Akademien und alle Planeten.");
    EXPECT_EQ(text(h.LaborText), "Jedes Labor erzeugt 1 Forschungspunkt pro Runde. Einstellungen gelten für "
                                 "sämtliche Labors und alle Planeten.");
    // The lines are numbered 1 to 4, like the stored option, so the framed label's index is the
    // option itself.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(h.Label1[static_cast<std::size_t>(i)]->borderStyle(), i == 1 ? 1 : 0);
        EXPECT_EQ(h.Label4[static_cast<std::size_t>(i)]->borderStyle(), i == 1 ? 1 : 0);
    }

    // Points already collected must survive a change of the training or research goal.
    s.AkademiePunkte[kFirma] = 5;
    s.Forschungspunkte[kFirma] = 6;
    h.Label1_Click(2);
    h.Label4_Click(4);
    EXPECT_EQ(s.AkademieOption[kFirma], 2);
    EXPECT_EQ(s.LaborOption[kFirma], 4);
    EXPECT_EQ(s.AkademiePunkte[kFirma], 5);
    EXPECT_EQ(s.Forschungspunkte[kFirma], 6);
    EXPECT_EQ(h.Label1[1]->borderStyle(), 0);
    EXPECT_EQ(h.Label1[2]->borderStyle(), 1);
    EXPECT_EQ(h.Label4[4]->borderStyle(), 1);
    // Company 2 keeps its option 1, so a click writes to the current player alone.
    EXPECT_EQ(s.AkademieOption[2], 1);

    h.Label3_Click();
    EXPECT_FALSE(h.isVisible());

    // Another company sees its own choices; the first one's come back with it.
    s.AktuellerSpieler = 2;
    h.present();
    EXPECT_EQ(h.Label1[1]->borderStyle(), 1);
    EXPECT_EQ(h.Label1[2]->borderStyle(), 0);
    s.AktuellerSpieler = kFirma;
    h.present();
    EXPECT_EQ(h.Label1[2]->borderStyle(), 1);
    EXPECT_EQ(h.Label4[4]->borderStyle(), 1);

    maus::rein(h.Label3);
    EXPECT_TRUE(h.Label3->highlighted());
    maus::raus(h.Label3);
    EXPECT_FALSE(h.Label3->highlighted());
}

TEST_F(BauenTest, TheOptionsWindowsCloseButtonHandsBackToThePlanetScreen)
{
    // A laboratory still under construction already leads to the options window, like the factory
    // that leads to the construction screen.
    gebaeude(2, gebaeudetyp::Labor, 1);
    planeten().present();
    platform().answer(Answer::Yes, "Gebäude: LABOR\r\nStatus: Im Bau -  1 Runden");
    planeten().Image1_MouseDown(2, Qt::LeftButton);
    // Without an open window the close button below would prove nothing.
    ASSERT_TRUE(hausoption().isVisible());
    hausoption().Label3_Click();
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_TRUE(planeten().isVisible());
}

} // namespace
