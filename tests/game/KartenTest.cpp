#include "tests/game/Spiel.h"

#include "battle/War.h"
#include "core/Route.h"
#include "planet/Planeten.h"
#include "system/Sol.h"
#include "ui/ClickList.h"

#include <QPlainTextEdit>
#include <QTest>

#include <functional>

namespace {

// Two companies at the system map: the row each one sees, and how the map's frame lets it go.
class KartenTest : public Spiel {
protected:
    void SetUp() override
    {
        Spiel::SetUp();
        neuesSpiel({"Orion Handel", "Kaltwerk"}, 3);
        fremdeEinheitenAbziehen();
        friedlich(1);
        friedlich(2);
    }

    Sol& sol() { return app().sol(); }
    Planeten& planeten() { return app().planeten(); }
    static int zeileVon(const std::string& ort) { return routenPosition(ort) - 1; }
    // The player clicks a row of the map's list.
    void klickeZeile(const std::string& ort)
    {
        ui::ClickList* liste = sol().List1;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeileVon(ort))).center());
    }
    void doppelklickeZeile(const std::string& ort)
    {
        klickeZeile(ort);
        ui::ClickList* liste = sol().List1;
        const QPoint mitte = liste->visualItemRect(liste->item(zeileVon(ort))).center();
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, mitte);
    }
    bool schliessknopf() { return sol().windowFlags().testFlag(Qt::WindowCloseButtonHint); }
    // A key pressed at the map: it goes to the control with the keyboard, or to the map itself.
    void tippeAmSchirm(char zeichen)
    {
        QWidget* ziel = sol().focusWidget() != nullptr ? sol().focusWidget() : &sol();
        QTest::keyClick(ziel, zeichen);
    }
};

TEST_F(KartenTest, TheMapOfTheNextCompanyShowsNoRowThePreviousOneChose)
{
    Spielstand& s = state();
    // Company 1 goes into space, chooses "nav d" and ends its turn on the map.
    planeten().Label14_Click();
    ASSERT_TRUE(sol().isVisible());
    klickeZeile("nav d");
    ASSERT_EQ(s.Ansicht[1], "nav d");
    sol().Command1_Click();
    ASSERT_EQ(s.AktuellerSpieler, 2);
    ASSERT_TRUE(planeten().isVisible());

    // Company 2 goes into space: nothing of company 1's choice shows.
    planeten().Label14_Click();
    ASSERT_TRUE(sol().isVisible());
    EXPECT_EQ(sol().List1->currentRow(), -1);
    EXPECT_TRUE(sol().List1->selectedItems().isEmpty());
    EXPECT_EQ(sol().Text1->toPlainText().toStdString(), "");
    klickeZeile("2 - TARD");
    EXPECT_EQ(s.Ansicht[2], "2 - TARD");
    sol().Command1_Click();

    // Company 1's turn starts on its map alone: no row of company 2 shows.
    ASSERT_EQ(s.AktuellerSpieler, 1);
    ASSERT_TRUE(sol().isVisible());
    EXPECT_EQ(sol().List1->currentRow(), -1);
    EXPECT_TRUE(sol().List1->selectedItems().isEmpty());
    EXPECT_EQ(sol().Text1->toPlainText().toStdString(), "");
}

TEST_F(KartenTest, WhereTheFrameCannotLeaveTheMapItShowsNoCloseButton)
{
    Spielstand& s = state();
    // On the map by "In den Weltraum": no planet to return to.
    planeten().Label14_Click();
    ASSERT_TRUE(sol().isVisible());
    EXPECT_FALSE(schliessknopf());

    // A turn ended there: the next company's turn starts on the planet screen; the one after on the
    // map alone, which the frame cannot leave either.
    sol().Command1_Click();
    ASSERT_EQ(s.AktuellerSpieler, 2);
    planeten().Command1_Click();
    ASSERT_EQ(s.AktuellerSpieler, 1);
    ASSERT_TRUE(sol().isVisible());
    ASSERT_FALSE(planeten().isVisible());
    EXPECT_FALSE(schliessknopf());
    sol().closeByFrame();
    EXPECT_TRUE(sol().isVisible());

    // A look at a navigation point where the company has a unit, and back to the map.
    einheitGeben(1, "nav d");
    doppelklickeZeile("nav d");
    ASSERT_TRUE(app().war().isVisible());
    app().war().Label1_Click();
    ASSERT_TRUE(sol().isVisible());
    EXPECT_FALSE(schliessknopf());

    // The battle field's "Schiffe verlegen" opens the map for a destination: its frame goes back.
    doppelklickeZeile("nav d");
    ASSERT_TRUE(app().war().isVisible());
    app().war().Label2_Click();
    ASSERT_TRUE(sol().isVisible());
    EXPECT_TRUE(schliessknopf());
    sol().closeByFrame();
    EXPECT_FALSE(sol().isVisible());
    EXPECT_TRUE(app().war().isVisible());
}

TEST_F(KartenTest, FromAPlanetTheFrameReturnsToItAsElsewhere)
{
    Spielstand& s = state();
    // The destination row of the planet screen opens the map in destination mode.
    const int slot = einheitGeben(1, "2 - TARD");
    planeten().present();
    planeten().Image3_Click(1);
    planeten().Label9_Click();
    planeten().List2->setCurrentRow(6);
    planeten().List2_Click();
    ASSERT_TRUE(sol().isVisible());
    EXPECT_TRUE(schliessknopf());
    klickeZeile("nav a");
    sol().closeByFrame();
    EXPECT_FALSE(sol().isVisible());
    EXPECT_TRUE(planeten().isVisible());
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_EQ(s.Ansicht[1], "2 - TARD");
    EXPECT_EQ(s.SchiffZiel[1][slot], "");
}

// However the map comes up, its list has the keys: a typed digit chooses that planet at once, before
// the player has clicked anything on the map.
TEST_F(KartenTest, TheListTakesTheKeysEveryTimeTheMapShows)
{
    struct Oeffnung {
        const char* was;
        std::function<void()> oeffnen;
    };
    // The company looks at a navigation point where it has a unit: the battle screen shows it.
    const auto navigationspunktAnsehen = [this] {
        einheitGeben(1, "nav d");
        planeten().Label14_Click();
        doppelklickeZeile("nav d");
        ASSERT_TRUE(app().war().isVisible());
    };
    const Oeffnung oeffnungen[] = {
        {"In den Weltraum", [this] { planeten().Label14_Click(); }},
        {"Systemansicht...! in the destination list",
         [this] {
             einheitGeben(1, "2 - TARD");
             planeten().present();
             planeten().Image3_Click(1);
             planeten().Label9_Click();
             planeten().List2->setCurrentRow(6);
             planeten().List2_Click();
         }},
        {"the next company's turn on its map",
         [this] {
             state().VorigeAnsicht[2].clear();
             planeten().Label14_Click();
             sol().Command1_Click();
             ASSERT_EQ(state().AktuellerSpieler, 2);
         }},
        {"Zurück from a look at a navigation point",
         [&] {
             navigationspunktAnsehen();
             app().war().Label1_Click();
         }},
        {"Schiffe verlegen on the battle field",
         [&] {
             navigationspunktAnsehen();
             app().war().Label2_Click();
         }},
    };
    for (const Oeffnung& oeffnung : oeffnungen) {
        SCOPED_TRACE(oeffnung.was);
        TearDown();
        SetUp();
        oeffnung.oeffnen();
        ASSERT_TRUE(sol().isVisible());
        EXPECT_EQ(sol().focusWidget(), sol().List1);
        tippeAmSchirm('4');
        EXPECT_EQ(sol().List1->currentRow(), zeileVon("4 - ARKTURUS"));
        EXPECT_EQ(state().Ansicht[state().AktuellerSpieler], "4 - ARKTURUS");
        EXPECT_EQ(sol().Text1->toPlainText().toStdString().rfind("PLANET ARKTURUS", 0), 0U);
    }
}

} // namespace
