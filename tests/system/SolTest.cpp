/*
 * Drives the map of the star system: its list of places, the circling planets, the frame's close
 * button and the orders given to a fleet. Tests set the game state, show the map with present() or
 * rebuild(), call a handler or send an event, and read state and screens back. A click on a place
 * sets the company's view Ansicht; the ways back to the planet or battle screen restore it from
 * VorigeAnsicht. Derived fixtures add a fleet chosen on the planet screen, units marked on the
 * battle field, and a map with its clock stopped for checks on painting and the mouse.
 */
#include "system/Sol.h"

#include "battle/War.h"
#include "core/Route.h"
#include "core/StartWerte.h"
#include "planet/Planeten.h"
#include "system/Datenblatt.h"
#include "system/Sternkarte.h"
#include "tests/support/GameTest.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

class SolTest : public GameTest {
protected:
    // Companies 1 and 2 are human, so 3 and 4 belong to the computer. Later tests lean on the
    // starting values: company 1 has "2 - TARD" as its view to return to and has already reached
    // that planet.
    void SetUp() override
    {
        GameTest::SetUp();
        startwerteLaden(state());
        state().Spieleranzahl = 2;
        state().AktuellerSpieler = 1;
        state().FirmenName[1] = "Sternwerft";
        state().FirmenName[2] = "Orbital AG";
    }

    Sol& sol() { return app().sol(); }
    // Route positions count from 1, list rows from 0: "2 - TARD" is position 5 and row 4.
    int zeileVon(const std::string& ort) { return routenPosition(ort) - 1; }
    // A click on a row: the list selects it, then runs the click handler.
    void klickeZeile(const std::string& ort)
    {
        // Setting the row from code chooses nothing by itself, so the handler has to be called as
        // well.
        sol().List1->setCurrentRow(zeileVon(ort));
        sol().List1_Click();
    }
    // A list double-click: the platform's click comes first.
    void doppelklickeZeile(const std::string& ort)
    {
        klickeZeile(ort);
        sol().List1_DblClick();
    }
    std::string text1() { return sol().Text1->toPlainText().toStdString(); }
};

TEST_F(SolTest, ListHoldsTheRouteInOrderAndTheWindowItsCaption)
{
    EXPECT_EQ(sol().windowTitle().toStdString(), "Selvaran 2400 - Systemansicht");
    ASSERT_EQ(sol().List1->count(), 23);
    EXPECT_EQ(sol().List1->item(4)->text().toStdString(), "2 - TARD");
    for (int row = 0; row < 23; ++row) {
        EXPECT_EQ(sol().List1->item(row)->text().toStdString(), routenOrt(row + 1));
    }
}

TEST_F(SolTest, ChoosingARowMakesItTheViewAndShowsItsSheetOnSeparateLines)
{
    klickeZeile("nav b");
    EXPECT_EQ(state().Ansicht[1], "nav b");
    EXPECT_EQ(text1(), "Navigationspunkt b\nHier befindet sich ein Asteroidenfeld");
    // Two blocks mean two real lines in the text box, not a single one with a break sign inside.
    EXPECT_EQ(sol().Text1->document()->blockCount(), 2);
}

TEST_F(SolTest, ClickingAPlanetChoosesItsRow)
{
    sol().Planet_Click(4);
    EXPECT_EQ(state().Ansicht[1], "4 - ARKTURUS");
    // The row follows from the place's position on the route, 11, and not from the planet's number
    // 4.
    EXPECT_EQ(sol().List1->currentRow(), 10);
    EXPECT_EQ(text1().substr(0, 15), "PLANET ARKTURUS");
}

TEST_F(SolTest, NormalModeShowsTheCompanyAndTurnDestinationModeThePromptAndBackButton)
{
    sol().rebuild();
    EXPECT_EQ(sol().Label1->text().toStdString(), "Sternwerft");
    // isHidden reads the widget's own setting; isVisible would also depend on the window around it
    // being shown.
    EXPECT_FALSE(sol().Command1->isHidden());
    EXPECT_TRUE(sol().Label2->isHidden());

    state().SchiffeGewaehlt = true;
    sol().rebuild();
    EXPECT_EQ(sol().Label1->text().toStdString(), "Auf Bestimmungsort doppelklicken");
    EXPECT_TRUE(sol().Command1->isHidden());
    EXPECT_FALSE(sol().Label2->isHidden());
    EXPECT_EQ(sol().Label2->toolTip().toStdString(), "Abbrechen");
}

TEST_F(SolTest, MarkersShowReachedPlanetsAndRowsWithAUnitInSlotsUpTo100)
{
    // Planet 5 joins planet 2, which the starting values already count as reached. Shape1 counts
    // from 0, so planet i is found at i - 1.
    state().Besucht[1][5] = true;
    state().SchiffOrt[1][100] = "nav d";   // the type code is not looked at
    state().SchiffTyp[1][100] = 0;
    state().SchiffOrt[1][101] = "nav c";   // above the route slots: no marker
    state().SchiffTyp[1][101] = 1;
    state().SchiffOrt[2][1] = "nav a";     // another company's unit
    state().SchiffTyp[2][1] = 1;
    sol().rebuild();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(sol().Shape1[i - 1], i == 2 || i == 5) << i;
    }
    for (int row = 0; row < 23; ++row) {
        EXPECT_EQ(!sol().Shape2[row]->isHidden(), row == zeileVon("nav d")) << row;
    }
}

TEST_F(SolTest, EachShowingPutsThePlanetsOnTheirLineAtNewWholeNumberAngles)
{
    // Each draw becomes a whole angle from 0 to 9 by cutting off ten times its value: 0.05 gives
    // 0, 0.55 gives 5, and both 0.95 and 0.999 give 9. Entry 0 of the expected arrays is a filler,
    // since planets count from 1.
    random().script({0.0, 0.05, 0.15, 0.55, 0.95, 0.999});
    sol().rebuild();
    const int links[] = {0, 3024, 3348, 3564, 3888, 4212, 4680};
    const double winkel[] = {0, 0, 0, 1, 5, 9, 9};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FLOAT_EQ(sol().planetLinks(i), static_cast<float>(links[i])) << i;
        EXPECT_FLOAT_EQ(sol().planetOben(i), 3720.0F) << i;
        EXPECT_DOUBLE_EQ(sol().Umlaufwinkel[i], winkel[i]) << i;
        // The radius is the centre distance plus the sun's full width.
        const float halbePlanet = static_cast<float>(sol().Planet[i].width() * Sol::kTwipsProPixel) / 2.0F;
        // The planet's centre lies links + halbePlanet - (kSonneLinks + kSonneGroesse / 2) away
        // from the sun's centre. Adding one whole kSonneGroesse turns the minus half into a plus
        // half, which gives the sum below.
        EXPECT_FLOAT_EQ(sol().Umlaufradius[i],
                        static_cast<float>(links[i]) + halbePlanet - Sol::kSonneLinks + Sol::kSonneGroesse / 2.0F)
            << i;
    }
}

TEST_F(SolTest, ATickMovesEachPlanetAlongItsCircleAroundTheSun)
{
    // These draws give the start angles 0 to 5, so planet i begins at i - 1.
    random().script({0.0, 0.1, 0.2, 0.3, 0.4, 0.5});
    sol().present();
    const double speed[] = {0, 0.9, 0.7, 0.5, 0.3, 0.2, 0.1};
    sol().Timer1_Timer();
    const double cx = Sol::kSonneLinks + Sol::kSonneGroesse / 2.0;
    const double cy = Sol::kSonneOben + Sol::kSonneGroesse / 2.0;
    for (int i = 1; i <= 6; ++i) {
        // One tick adds the planet's speed divided by kTeilerProTick. The angle is in radians, as
        // cos and sin take it, and what runs on the circle is the picture's upper left corner, not
        // its centre.
        const double w = (i - 1) + speed[i] / Sol::kTeilerProTick;
        EXPECT_DOUBLE_EQ(sol().Umlaufwinkel[i], w) << i;
        // Positions come back as float, so a small tolerance is allowed. The pixel place is the
        // position in twips divided by kTwipsProPixel and rounded to the nearest whole number.
        EXPECT_NEAR(sol().planetLinks(i), cx + sol().Umlaufradius[i] * std::cos(w), 0.01) << i;
        EXPECT_NEAR(sol().planetOben(i), cy + sol().Umlaufradius[i] * std::sin(w), 0.01) << i;
        EXPECT_EQ(sol().Planet[i].x(), std::lround(sol().planetLinks(i) / Sol::kTwipsProPixel)) << i;
        EXPECT_EQ(sol().Planet[i].y(), std::lround(sol().planetOben(i) / Sol::kTwipsProPixel)) << i;
    }
}

TEST_F(SolTest, AnAngleReaching90StartsAgainFromZeroAndThePlanetWaitsOneStep)
{
    sol().present();
    // One tick first takes the planets from their line to their circles; only then does an
    // unchanged position mean that planet 1 has waited.
    sol().Timer1_Timer();
    const float links = sol().planetLinks(1);
    const float oben = sol().planetOben(1);
    // One step short of 90 for planet 1, whose speed is 0.9. The next tick reaches the limit, sets
    // the angle to 0 and leaves the picture where it is; the tick after that adds the first step
    // from 0. In radians, 90 is about 14.3 turns and not a quarter of one.
    sol().Umlaufwinkel[1] = 90.0 - 0.9 / Sol::kTeilerProTick;
    sol().Timer1_Timer();
    EXPECT_EQ(sol().Umlaufwinkel[1], 0.0);
    EXPECT_EQ(sol().planetLinks(1), links);
    EXPECT_EQ(sol().planetOben(1), oben);
    sol().Timer1_Timer();
    EXPECT_DOUBLE_EQ(sol().Umlaufwinkel[1], 0.9 / Sol::kTeilerProTick);
    EXPECT_NE(sol().planetLinks(1), links);
}

TEST_F(SolTest, TheAnimationRunsOnlyWhileTheMapIsShown)
{
    sol().present();
    EXPECT_TRUE(sol().Timer1.isActive());
    // 25 ms between ticks means up to 40 ticks a second.
    EXPECT_EQ(sol().Timer1.interval(), 25);
    sol().hide();
    EXPECT_FALSE(sol().Timer1.isActive());
    // A tick that arrives while hidden moves nothing and switches the timer off.
    sol().Timer1.start();
    const float links = sol().planetLinks(3);
    sol().Timer1_Timer();
    EXPECT_EQ(sol().planetLinks(3), links);
    EXPECT_FALSE(sol().Timer1.isActive());
}

TEST_F(SolTest, ThePlanetTheCompanyCameFromIsPreselectedOnlyOutsideABattleContext)
{
    struct Fall {
        int kampfModus;
        const char* vorige;
        int zeile;   // -1: nothing is chosen and no row shows
    };
    // Only the first two cases choose a row: VorigeAnsicht names a planet and KampfModus is 0. The
    // third has the planet but also the battle context, the fourth a navigation point, the fifth
    // no place at all.
    const Fall faelle[] = {{0, "3 - CORRENA", 6}, {0, "6 - RIMON", 22}, {1, "3 - CORRENA", -1},
                           {0, "nav c", -1},      {0, "", -1}};
    for (const Fall& f : faelle) {
        // A row left over from before, which the rebuild has to clear when nothing is to be
        // chosen.
        sol().List1->setCurrentRow(1);
        state().Ansicht[1] = "nav k";
        state().KampfModus = static_cast<std::uint8_t>(f.kampfModus);
        state().VorigeAnsicht[1] = f.vorige;
        sol().rebuild();
        if (f.zeile < 0) {
            EXPECT_EQ(sol().List1->currentRow(), -1) << f.vorige;
            EXPECT_TRUE(sol().List1->selectedItems().isEmpty()) << f.vorige;
            EXPECT_EQ(state().Ansicht[1], "nav k") << f.vorige;
        } else {
            EXPECT_EQ(sol().List1->currentRow(), f.zeile) << f.vorige;
            EXPECT_EQ(state().Ansicht[1], f.vorige);
        }
    }
}

TEST_F(SolTest, EveryShowingShowsTheCurrentCompanysOwnLocationOrNoRowNeverTheOneAnotherChose)
{
    struct Fall {
        const char* wie;
        int kampfModus;
        const char* vorige;   // company 2's view to return to
        const char* ansicht;  // company 2's view
        bool gewaehlt;        // the planet it came from is chosen again; otherwise no row shows
    };
    const Fall faelle[] = {
        {"come from a planet", 0, "3 - CORRENA", "nav k", true},
        {"looking at the system", 0, "", "", false},
        {"looking at a navigation point", 0, "nav h", "nav h", false},
        {"looking at the row company 1 chose", 0, "", "nav d", false},
        {"looking at a planet from space", 0, "", "2 - TARD", false},
        {"from the battle field at a navigation point", 1, "nav k", "nav k", false},
        {"from the battle field, come from a planet", 1, "3 - CORRENA", "nav k", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        // Each case gets a fresh game, so nothing from the case before can stand in the list or
        // the text box.
        TearDown();
        SetUp();
        // Company 1 chooses "nav d" on its map.
        state().Ansicht[1] = state().VorigeAnsicht[1] = "";
        sol().present();
        // A QListWidget receives its mouse events on the viewport, so the click is sent there and
        // passes through selection and handler as a player's does.
        QTest::mouseClick(sol().List1->viewport(), Qt::LeftButton, {},
                          sol().List1->visualItemRect(sol().List1->item(zeileVon("nav d"))).center());
        ASSERT_EQ(state().Ansicht[1], "nav d");
        ASSERT_EQ(text1(), "Navigationspunkt d");
        sol().hide();

        state().AktuellerSpieler = 2;
        state().KampfModus = static_cast<std::uint8_t>(f.kampfModus);
        state().VorigeAnsicht[2] = f.vorige;
        state().Ansicht[2] = f.ansicht;
        sol().present();
        // Company 2 sees a row only if it came from a planet outside the battle context, and that
        // planet then becomes its view. Otherwise its view stays as it was, and neither the row
        // nor the sheet of company 1 may show through.
        const std::string zeile = f.gewaehlt ? f.vorige : "";
        EXPECT_EQ(sol().List1->currentRow(), f.gewaehlt ? zeileVon(zeile) : -1);
        EXPECT_EQ(sol().List1->selectedItems().size(), f.gewaehlt ? 1 : 0);
        EXPECT_EQ(state().Ansicht[2], f.gewaehlt ? zeile : std::string(f.ansicht));
        EXPECT_EQ(state().Ansicht[1], "nav d");
        // The data sheet is that of the row chosen, or none.
        EXPECT_EQ(text1(), f.gewaehlt ? ui::lines(datenblatt::fuer(zeile)).toStdString() : std::string());
    }
}

TEST_F(SolTest, TheMapsLogOfATurnEndStaysWhenItShowsAgain)
{
    state().Spieleranzahl = 1;
    state().Ansicht[1] = "nav c";
    state().VorigeAnsicht[1] = "";
    sol().present();
    // A new showing removes an old data sheet, but a log written through these two calls has to
    // stay. The \r\n of the message reads back as a single \n.
    sol().meldungenLeeren();
    sol().meldungenAnhaengen("-> Schiff repariert\r\n");
    sol().present();
    EXPECT_EQ(text1(), "-> Schiff repariert\n");
    EXPECT_EQ(sol().List1->chosenRow(), -1);
}

TEST_F(SolTest, OnlyThePlayerChoosesARowNeverTheListTakingTheFocus)
{
    state().Ansicht[1] = "nav k";
    state().VorigeAnsicht[1] = "";
    sol().present();
    ASSERT_EQ(sol().List1->currentRow(), -1);
    // A Qt item view that gets the focus without a current item normally makes its first one
    // current. That must not count as a choice here, or the view would jump from "nav k" to the
    // first row.
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(sol().List1, &fokus);
    EXPECT_EQ(state().Ansicht[1], "nav k");
    EXPECT_EQ(text1(), "");
    // Rows set by code choose nothing either.
    sol().List1->setCurrentRow(zeileVon("nav c"));
    EXPECT_EQ(state().Ansicht[1], "nav k");
    // A key of the player that moves the selection chooses the row it lands on.
    QTest::keyClick(sol().List1, Qt::Key_Down);
    // "nav c" is row 3, so one step down lands on row 4.
    EXPECT_EQ(sol().List1->currentRow(), zeileVon("2 - TARD"));
    EXPECT_EQ(state().Ansicht[1], "2 - TARD");
    EXPECT_EQ(text1().substr(0, 11), "PLANET TARD");
}

TEST_F(SolTest, AtItsFirstShowingNoRowLooksChosenWhenTheListTakesTheFocus)
{
    state().Ansicht[1] = "nav k";
    state().VorigeAnsicht[1] = "";
    sol().present();
    // Here the focus arrives because the window becomes active, not through the Tab key as in the
    // test before. Neither a current nor a selected row may result.
    QFocusEvent fokus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(sol().List1, &fokus);
    EXPECT_EQ(sol().List1->currentItem(), nullptr);
    EXPECT_TRUE(sol().List1->selectedItems().isEmpty());
}

TEST_F(SolTest, ClosingTheMapByItsFrameLeavesAScreenToPlayOn)
{
    struct Fall {
        const char* wie;
        bool zielmodus;
        int kampfModus;
        const char* vorige;
        const char* danach;   // the screen in front afterwards
    };
    // In destination mode the close works like the back button: to the planet, or with KampfModus
    // 1 to the battle field. In normal mode it leads only to a planet the company came from; with
    // an empty view or a navigation point to return to, the map stays.
    const Fall faelle[] = {
        {"destination mode from the planet screen", true, 0, "2 - TARD", "Planeten"},
        {"destination mode from the battle field", true, 1, "nav f", "War"},
        {"normal mode, come from a planet", false, 0, "2 - TARD", "Planeten"},
        {"normal mode, looking at the system", false, 0, "", "Sol"},
        {"normal mode, come from a navigation point", false, 1, "nav f", "Sol"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        TearDown();
        SetUp();
        state().SchiffTyp[1][1] = 1;
        state().SchiffOrt[1][1] = "nav f";
        state().SchiffeGewaehlt = f.zielmodus;
        state().KampfModus = static_cast<std::uint8_t>(f.kampfModus);
        state().Ansicht[1] = state().VorigeAnsicht[1] = f.vorige;
        // Every way onto the map leaves the planet screen disabled behind it.
        app().planeten().show();
        app().planeten().setEnabled(false);
        sol().present();
        // Another row is chosen before the close. If the map gives way, the view has to return to
        // f.vorige; if it stays, "nav h" stands.
        klickeZeile("nav h");
        sol().closeByFrame();

        const std::string danach = f.danach;
        EXPECT_EQ(sol().isVisible(), danach == "Sol");
        EXPECT_EQ(app().planeten().isVisible() && app().planeten().isEnabled(), danach == "Planeten");
        EXPECT_EQ(app().war().isVisible(), danach == "War");
        EXPECT_EQ(state().Ansicht[1], danach == "Sol" ? std::string("nav h") : std::string(f.vorige));
        if (danach == "Sol") {
            EXPECT_TRUE(sol().isEnabled());
        }
    }
}

TEST_F(SolTest, TheFrameShowsItsCloseButtonExactlyWhereTheCloseLeavesTheMap)
{
    struct Fall {
        const char* wie;
        bool zielmodus;
        int kampfModus;
        const char* vorige;
        int firma;
        bool schliessbar;
    };
    const Fall faelle[] = {
        {"destination mode from the planet screen", true, 0, "2 - TARD", 1, true},
        {"destination mode from the battle field", true, 1, "nav f", 1, true},
        {"normal mode, come from a planet", false, 0, "2 - TARD", 1, true},
        {"normal mode, come from a planet never reached", false, 0, "5 - HEPHESTO", 1, false},
        {"normal mode, looking at the system", false, 0, "", 1, false},
        {"normal mode, come from a navigation point", false, 1, "nav f", 1, false},
        {"a computer company's turn", false, 0, "2 - TARD", 3, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        TearDown();
        SetUp();
        state().AktuellerSpieler = static_cast<std::uint8_t>(f.firma);
        // Company 3 has reached planet 2, so the last case stays open because the computer plays
        // it and not because the planet is out of reach.
        state().Besucht[3][2] = true;
        state().SchiffeGewaehlt = f.zielmodus;
        state().KampfModus = static_cast<std::uint8_t>(f.kampfModus);
        if (f.firma <= 4) {
            state().Ansicht[f.firma] = state().VorigeAnsicht[f.firma] = f.vorige;
        }
        app().planeten().show();
        app().planeten().setEnabled(false);
        sol().present();
        // The flag is read after the showing, after disabling and after enabling again, as it has
        // to follow each of these changes.
        EXPECT_EQ(sol().windowFlags().testFlag(Qt::WindowCloseButtonHint), f.schliessbar);
        // Disabled, during the election, the map cannot be left by its frame.
        sol().setEnabled(false);
        EXPECT_FALSE(sol().windowFlags().testFlag(Qt::WindowCloseButtonHint));
        sol().setEnabled(true);
        EXPECT_EQ(sol().windowFlags().testFlag(Qt::WindowCloseButtonHint), f.schliessbar);
        // A window system that keeps the close button anyway hears that the map stays.
        const int beeps = platform().beeps;
        sol().closeByFrame();
        EXPECT_EQ(sol().isVisible(), !f.schliessbar);
        // One beep for a close that is refused, none for one that works.
        EXPECT_EQ(platform().beeps, beeps + (f.schliessbar ? 0 : 1));
    }
}

TEST_F(SolTest, DuringAComputerCompanysTurnClicksChangeNothing)
{
    state().AktuellerSpieler = 3;
    state().Ansicht[3] = "nav g";
    // The unit would let company 3 enter "nav a", so the unchanged view shows the clicks being
    // turned away for the computer's turn and not for want of a unit.
    state().SchiffOrt[3][1] = "nav a";
    sol().List1->setCurrentRow(zeileVon("nav a"));
    sol().List1_Click();
    sol().List1_DblClick();
    sol().Planet_Click(2);
    sol().Planet_DblClick(2);
    EXPECT_EQ(state().Ansicht[3], "nav g");
    EXPECT_EQ(text1(), "");
    EXPECT_FALSE(app().war().isVisible());
}

TEST_F(SolTest, EnteringANavigationPointNeedsAUnitInARouteSlot)
{
    // Slot 101 lies just above the route slots, so this unit does not count although it stands at
    // the place. The refusal keeps the view the click has chosen and leaves KampfModus at 0.
    state().SchiffOrt[1][101] = "nav e";
    state().SchiffTyp[1][101] = 1;
    sol().present();
    platform().answer(ui::Answer::Ok, "Sie haben kein Schiff an diesem Ort");
    doppelklickeZeile("nav e");
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text, "Sie haben kein Schiff an diesem Ort");
    EXPECT_EQ(platform().boxes[0].icon, ui::Icon::None) << "the map's messages carry no icon";
    EXPECT_EQ(state().Ansicht[1], "nav e");
    EXPECT_TRUE(sol().isVisible());
    EXPECT_EQ(state().KampfModus, 0);
}

TEST_F(SolTest, EnteringANavigationPointShowsTheBattleScreenAsAView)
{
    // No type is set for this unit: as with the markers, slot and place decide.
    state().SchiffOrt[1][7] = "nav e";
    sol().present();
    doppelklickeZeile("nav e");
    EXPECT_EQ(state().KampfModus, 1);
    EXPECT_EQ(state().Ansicht[1], "nav e");
    // Entering a navigation point leaves the view to return to alone, so the way back still leads
    // to the planet.
    EXPECT_EQ(state().VorigeAnsicht[1], "2 - TARD");
    EXPECT_FALSE(sol().isVisible());
    EXPECT_FALSE(sol().Timer1.isActive());
    EXPECT_TRUE(app().war().isVisible());
}

TEST_F(SolTest, APlanetNeverReachedCannotBeEnteredWithTheHandlersOwnMessage)
{
    state().SchiffZiel[1][1] = "4 - ARKTURUS";   // on its way there is not enough
    state().SchiffOrt[1][1] = "nav g";
    sol().present();
    platform().answer(ui::Answer::Ok);
    doppelklickeZeile("4 - ARKTURUS");
    platform().answer(ui::Answer::Ok);
    sol().Planet_Click(4);
    sol().Planet_DblClick(4);
    ASSERT_EQ(platform().boxes.size(), 2u);
    // List and picture refuse with the same sentence, but the list's ends with a full stop and the
    // picture's does not. The comparison is exact, so the two texts have to stay apart.
    EXPECT_EQ(platform().boxes[0].text,
              "Mindestens eins Ihrer Schiffe muß diesen Planeten erreichen, bevor Sie sich dorthin begeben können.");
    EXPECT_EQ(platform().boxes[1].text,
              "Mindestens eins Ihrer Schiffe muß diesen Planeten erreichen, bevor Sie sich dorthin begeben können");
    EXPECT_TRUE(sol().isVisible());
    EXPECT_EQ(state().Ansicht[1], "4 - ARKTURUS");
}

TEST_F(SolTest, AReachedPlanetIsEnteredWithoutAUnitThere)
{
    // Starts from a battle context with no view to return to, so the 0 and the "2 - TARD" checked
    // below can only come from entering the planet.
    state().VorigeAnsicht[1] = "";
    state().KampfModus = 1;
    app().planeten().setEnabled(false);
    sol().present();
    sol().Planet_Click(2);
    sol().Planet_DblClick(2);
    EXPECT_EQ(state().KampfModus, 0);
    EXPECT_EQ(state().VorigeAnsicht[1], "2 - TARD");
    EXPECT_FALSE(sol().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
}

TEST_F(SolTest, TheBackButtonRestoresTheViewAndReturnsToThePlanet)
{
    // This flag puts the map in destination mode, the one in which Label2 is offered. The planet
    // screen is disabled as it is behind an open map, and the way back has to enable it again.
    state().SchiffeGewaehlt = true;
    app().planeten().setEnabled(false);
    sol().present();
    klickeZeile("nav h");
    EXPECT_EQ(state().Ansicht[1], "nav h");
    sol().Label2_Click();
    EXPECT_EQ(state().Ansicht[1], "2 - TARD");
    EXPECT_FALSE(sol().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
}

TEST_F(SolTest, TheBackButtonReturnsToTheBattleScreenAtANavigationPoint)
{
    state().SchiffeGewaehlt = true;
    state().KampfModus = 1;
    // The view to return to is a navigation point here, so the way back ends at the battle screen
    // instead of the planet.
    state().Ansicht[1] = state().VorigeAnsicht[1] = "nav f";
    sol().present();
    klickeZeile("1 - KRELL");
    sol().Label2_Click();
    EXPECT_EQ(state().Ansicht[1], "nav f");
    EXPECT_TRUE(app().war().isVisible());
}

// Three units of company 1 at Tard with travel speeds 2, 4 and 3; the planet screen selects the first
// and the third and opens the map through its destination row "Systemansicht...!".
class SolZielTest : public SolTest {
protected:
    void SetUp() override
    {
        SolTest::SetUp();
        // Entry 0 is a filler for slot 0. The unit in slot 2, the fastest, stays unselected; of
        // the two selected ones the slower, with 2, sets the fleet's speed.
        const int reise[] = {0, 2, 4, 3};
        for (int slot = 1; slot <= 3; ++slot) {
            state().SchiffTyp[1][slot] = 9;
            state().SchiffOrt[1][slot] = "2 - TARD";
            state().SchiffReise[1][slot] = static_cast<std::uint8_t>(reise[slot]);
        }
        state().AnzahlSchiffe[1] = 3;
        Planeten& planeten = app().planeten();
        // The screen is shown after the units exist and before the clicks, which select units by
        // their place on it.
        planeten.present();
        planeten.Image3_Click(1);
        planeten.Image3_Click(3);
    }

    // click() flips the box, so it is pressed only if its state differs from the wanted one. A
    // failing ASSERT ends this helper but not the test that called it, so checks further on may
    // fail in its wake.
    void zielModusOeffnen(bool eigeneGeschw)
    {
        Planeten& planeten = app().planeten();
        if (planeten.Check1->isChecked() != eigeneGeschw) {
            planeten.Check1->click();
        }
        planeten.List2->setCurrentRow(6);
        planeten.List2_Click();
        ASSERT_TRUE(sol().isVisible());
        ASSERT_TRUE(state().SchiffeGewaehlt);
    }
};

TEST_F(SolZielTest, DestinationModeWaitsForADoubleClickWithoutTurn)
{
    zielModusOeffnen(false);
    // The smaller of 2 and 3, from slots 1 and 3; the 4 of slot 2 takes no part.
    EXPECT_EQ(state().GesamtSpeed, 2);
    EXPECT_TRUE(sol().Command1->isHidden());
    EXPECT_FALSE(sol().Label2->isHidden());
    EXPECT_EQ(sol().Label1->text().toStdString(), "Auf Bestimmungsort doppelklicken");
    EXPECT_FALSE(app().planeten().isEnabled());
}

TEST_F(SolZielTest, AListDoubleClickGivesEachUnitItsOwnSpeedWhenTheBoxIsTicked)
{
    zielModusOeffnen(true);
    // The click within the double click moves the view to "nav k"; the order then has to put it
    // back to the planet.
    doppelklickeZeile("nav k");
    EXPECT_EQ(state().SchiffZiel[1][1], "nav k");
    EXPECT_EQ(state().SchiffZiel[1][2], "");
    EXPECT_EQ(state().SchiffZiel[1][3], "nav k");
    EXPECT_EQ(state().ReiseSpeed[1][1], 2);
    EXPECT_EQ(state().ReiseSpeed[1][3], 3);
    // Back on the planet the map was opened from, the selection still standing.
    EXPECT_EQ(state().Ansicht[1], "2 - TARD");
    EXPECT_FALSE(sol().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
    EXPECT_TRUE(state().SchiffeGewaehlt);
}

TEST_F(SolZielTest, AListDoubleClickSendsTheFleetAtItsSpeedWhenTheBoxIsClear)
{
    zielModusOeffnen(false);
    // The box is clear, so the unit in slot 3 keeps to the fleet's 2 although it could travel at
    // 3.
    doppelklickeZeile("5 - HEPHESTO");
    EXPECT_EQ(state().SchiffZiel[1][1], "5 - HEPHESTO");
    EXPECT_EQ(state().SchiffZiel[1][3], "5 - HEPHESTO");
    EXPECT_EQ(state().ReiseSpeed[1][1], 2);
    EXPECT_EQ(state().ReiseSpeed[1][3], 2);
}

TEST_F(SolZielTest, APlanetDoubleClickAlwaysSendsTheFleetAtItsSpeed)
{
    // The box is ticked, yet a planet picture pays no heed to it: slot 3 gets the fleet's 2, where
    // the list would have given it its own 3.
    zielModusOeffnen(true);
    sol().Planet_Click(1);
    sol().Planet_DblClick(1);
    EXPECT_EQ(state().SchiffZiel[1][1], "1 - KRELL");
    EXPECT_EQ(state().SchiffZiel[1][3], "1 - KRELL");
    EXPECT_EQ(state().ReiseSpeed[1][1], 2);
    EXPECT_EQ(state().ReiseSpeed[1][3], 2);
    EXPECT_EQ(state().Ansicht[1], "2 - TARD");
}

TEST_F(SolZielTest, EnteringANavigationPointDropsThePlanetScreensSelection)
{
    // The unit in slot 2 is what makes "nav d" open to company 1. The map is shown in normal mode
    // while the selection made in SetUp still stands on the planet screen, so there is something
    // for the entry to drop.
    state().SchiffOrt[1][2] = "nav d";
    app().planeten().setEnabled(false);
    state().SchiffeGewaehlt = false;
    sol().present();
    ASSERT_TRUE(app().planeten().Auswahl.irgendeine());
    doppelklickeZeile("nav d");
    EXPECT_FALSE(app().planeten().Auswahl.irgendeine());
    EXPECT_EQ(state().KampfModus, 1);
}

// Units marked on the battle field: company 1 has travel speeds 3 and 5 in slots 4 and 6, marked in
// cells 21 and 45; a third unit (slot 8) stands unmarked in cell 60, a pirate marked in cell 70.
class SolKampfTest : public SolTest {
protected:
    void SetUp() override
    {
        SolTest::SetUp();
        // The unmarked unit in slot 8 is the slowest, so a fleet speed of 1 would betray that it
        // had been counted. The marked ones alone give the smaller of 3 and 5, which is 3.
        const int reise[] = {3, 5, 1};
        const int einheiten[] = {4, 6, 8};
        for (int k = 0; k < 3; ++k) {
            state().SchiffTyp[1][einheiten[k]] = 1;
            state().SchiffReise[1][einheiten[k]] = static_cast<std::uint8_t>(reise[k]);
        }
        markieren(21, 1, 4, true);
        markieren(45, 1, 6, true);
        markieren(60, 1, 8, false);
        markieren(70, 5, 2, true);
        state().KampfModus = 1;
        state().SchiffeGewaehlt = true;
    }

    // Fills one cell of the battle field: the slot standing there, its owner, and a BorderStyle of
    // 1 as the mark. Owner and slot are needed together, since slot numbers repeat from company to
    // company.
    void markieren(int zelle, int besitzer, int slot, bool rahmen)
    {
        War& war = app().war();
        war.feld().SlotSchiff[zelle] = static_cast<std::uint8_t>(slot);
        war.feld().FeldBesitzer[zelle] = static_cast<std::uint8_t>(besitzer);
        war.feld().Image1[zelle].BorderStyle = rahmen ? 1 : 0;
    }

    // Puts the three units and both views at one place and shows the map. VorigeAnsicht matters
    // most: the click on a destination overwrites Ansicht, and the older view is what still tells
    // where the order comes from.
    void vonOrt(const std::string& ort, bool eigeneGeschw)
    {
        for (int slot : {4, 6, 8}) {
            state().SchiffOrt[1][slot] = ort;
        }
        state().Ansicht[1] = state().VorigeAnsicht[1] = ort;
        if (app().planeten().Check1->isChecked() != eigeneGeschw) {
            app().planeten().Check1->click();
        }
        sol().present();
    }
};

TEST_F(SolKampfTest, FromANavigationPointEveryOrderUsesTheSlowestMarkedUnitsSpeed)
{
    // The box is ticked, but from a navigation point it has no effect: slot 6 travels at 3, not at
    // its own 5.
    vonOrt("nav f", true);
    doppelklickeZeile("nav h");
    EXPECT_EQ(state().GesamtSpeed, 3);
    EXPECT_EQ(state().SchiffZiel[1][4], "nav h");
    EXPECT_EQ(state().SchiffZiel[1][6], "nav h");
    // Neither the unmarked unit nor the marked one of another owner may receive a destination.
    EXPECT_EQ(state().SchiffZiel[1][8], "");
    EXPECT_EQ(state().SchiffZiel[5][2], "");
    EXPECT_EQ(state().ReiseSpeed[1][4], 3);
    EXPECT_EQ(state().ReiseSpeed[1][6], 3);
    EXPECT_EQ(state().Ansicht[1], "nav f");
    EXPECT_FALSE(sol().isVisible());
    EXPECT_TRUE(app().war().isVisible());
}

TEST_F(SolKampfTest, FromAPlanetTheListMaySendEachUnitAtItsOwnSpeedButAPlanetPictureNever)
{
    vonOrt("3 - CORRENA", true);
    doppelklickeZeile("nav c");
    // The fleet speed is worked out all the same. From a planet, with the box ticked, the list
    // then gives slot 6 its own 5 instead.
    EXPECT_EQ(state().GesamtSpeed, 3);
    EXPECT_EQ(state().ReiseSpeed[1][4], 3);
    EXPECT_EQ(state().ReiseSpeed[1][6], 5);
    // The list order from the battle field also goes back to the battle screen.
    EXPECT_EQ(state().Ansicht[1], "3 - CORRENA");
    EXPECT_FALSE(sol().isVisible());
    EXPECT_TRUE(app().war().isVisible());

    // The battle screen's set-up has dropped the marks: the player marks the two units again.
    app().war().hide();
    markieren(21, 1, 4, true);
    markieren(45, 1, 6, true);
    vonOrt("3 - CORRENA", true);
    sol().Planet_Click(6);
    sol().Planet_DblClick(6);
    EXPECT_EQ(state().SchiffZiel[1][6], "6 - RIMON");
    EXPECT_EQ(state().ReiseSpeed[1][4], 3);
    EXPECT_EQ(state().ReiseSpeed[1][6], 3);
}

TEST_F(SolKampfTest, TheFleetSpeedStartsFromTenAndAStandingUnitHoldsEveryoneBack)
{
    // The search for the smallest speed starts at 10, so 12 and 15 leave it at 10. In the second
    // part 0 counts as a speed like any other: the smallest of 10, 12 and 0 is 0, and slot 4
    // stands still as well.
    state().SchiffReise[1][4] = 12;
    state().SchiffReise[1][6] = 15;
    vonOrt("nav f", false);
    doppelklickeZeile("nav a");
    EXPECT_EQ(state().GesamtSpeed, 10);
    EXPECT_EQ(state().ReiseSpeed[1][4], 10);

    app().war().hide();
    markieren(21, 1, 4, true);
    markieren(45, 1, 6, true);
    state().SchiffReise[1][6] = 0;
    vonOrt("nav f", false);
    doppelklickeZeile("nav a");
    EXPECT_EQ(state().GesamtSpeed, 0);
    EXPECT_EQ(state().ReiseSpeed[1][4], 0);
    EXPECT_EQ(state().ReiseSpeed[1][6], 0);
}

TEST_F(SolTest, TurnEndsTheTurnFromTheMapAndTheCompanyLooksAtItsViewToReturnTo)
{
    // With one human, the click leads straight through to company 1's next turn, so round, company
    // and view can be read as soon as it returns.
    state().Spieleranzahl = 1;
    state().Ansicht[1] = "nav c";
    state().VorigeAnsicht[1] = "";
    sol().present();
    sol().Command1_Click();
    EXPECT_EQ(state().Runde, 1);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(state().Ansicht[1], "");
    EXPECT_TRUE(sol().isVisible());
}

TEST_F(SolTest, ARepairDuringATurnEndedOnTheMapIsLoggedInTheMapsTextBox)
{
    state().Spieleranzahl = 1;
    state().VorigeAnsicht[1] = "";
    state().SchiffTyp[1][1] = 9;
    state().SchiffOrt[1][1] = "2 - TARD";
    state().Schaden[1][1] = 5;
    state().Gebaeude[1][2][1] = 6;   // a finished WERKSTATT
    state().Geldmittel[1] = 1000;
    sol().present();
    // Emptied first, so the text read at the end is the log alone. Five points of damage cost 50
    // here, and the exact comparison includes the two blanks before the sum.
    sol().Text1->clear();
    sol().Command1_Click();
    EXPECT_EQ(state().Schaden[1][1], 0);
    EXPECT_EQ(text1(), "-> Schiff repariert für  50,-\n");
}

TEST_F(SolTest, ShowingTheMapClosesBattleMusicAndStartsTheBackgroundOnce)
{
    sol().rebuild();
    EXPECT_EQ(platform().battle.commands, (std::vector<std::string>{"close"}));
    EXPECT_EQ(platform().background.commands, (std::vector<std::string>{"open", "play"}));
    // While the music runs, a second showing sends no command at all. Once the piece has ended,
    // "play" without another "open" is enough.
    EXPECT_TRUE(state().MusikLaeuft);
    platform().background.commands.clear();
    sol().rebuild();
    EXPECT_TRUE(platform().background.commands.empty());
    // A piece that has played to its end starts again.
    platform().background.setReachedEnd(true);
    sol().rebuild();
    EXPECT_EQ(platform().background.commands, (std::vector<std::string>{"play"}));
}

// Collects the regions the map widget is asked to paint.
class Malprotokoll : public QObject {
public:
    QRegion gemalt;
    int malungen = 0;

protected:
    // Passing the event on to the base class lets the widget paint as usual; returning true would
    // swallow the paint. The regions of several paints add up in gemalt.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            gemalt += static_cast<QPaintEvent*>(event)->region();
            ++malungen;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Shows the map with planets 2 and 5 reached, the planets on their orbits, and every paint it asked for done.
class SolMalTest : public SolTest {
protected:
    void SetUp() override
    {
        SolTest::SetUp();
        state().Besucht[1][2] = true;
        state().Besucht[1][5] = true;
        // Cut down to whole angles, these draws give 0, 1, 3, 5, 7 and 9, which spreads the
        // planets around the sun.
        random().script({0.0, 0.15, 0.35, 0.55, 0.75, 0.95});
        sol().present();
        // The ticks are the test's own; the first takes the planets from their line onto their orbits.
        sol().Timer1.stop();
        sol().Timer1_Timer();
        // Works off the paints still waiting, so a recorder installed later sees only what the
        // test's own ticks ask for.
        QCoreApplication::processEvents();
    }

    // Qt collects update requests and paints when events are processed, so a tick's painting can
    // be looked at only after this call.
    void malen() { QCoreApplication::processEvents(); }
};

TEST_F(SolMalTest, ATickPaintsOnlyTheOldAndNewPlacesOfThePlanetsThatMoved)
{
    std::array<QRect, 7> vorher{};
    for (int i = 1; i <= 6; ++i) {
        vorher[i] = sol().Picture1->flaeche(i);
    }
    // Planet 6 creeps: its picture stays on the same pixels for this one tick.
    sol().Umlaufgeschwindigkeit[6] = 0.001;
    Malprotokoll protokoll;
    sol().Picture1->installEventFilter(&protokoll);
    sol().Timer1_Timer();
    malen();
    sol().Picture1->removeEventFilter(&protokoll);

    ASSERT_GT(protokoll.malungen, 0);
    QRegion erlaubt;
    for (int i = 1; i <= 5; ++i) {
        const QRect nachher = sol().Picture1->flaeche(i);
        ASSERT_NE(nachher, vorher[i]) << i;
        // The old place is cleared and the new one drawn, the marker with its planet.
        EXPECT_EQ(protokoll.gemalt.intersected(vorher[i]), QRegion(vorher[i])) << i;
        EXPECT_EQ(protokoll.gemalt.intersected(nachher), QRegion(nachher)) << i;
        // united gives the bounding rectangle of the old and the new place, so painting both in
        // one piece is allowed. Anything outside these five rectangles is not.
        erlaubt += vorher[i].united(nachher);
    }
    EXPECT_EQ(sol().Picture1->flaeche(6), vorher[6]);
    EXPECT_EQ(protokoll.gemalt.subtracted(erlaubt), QRegion()) << "painted beyond the planets' places";
    // Planet 6 has kept its pixels, so its place must be left out of the painting altogether.
    EXPECT_FALSE(protokoll.gemalt.intersects(vorher[6]));
}

TEST_F(SolMalTest, ATickInWhichNoPlanetChangesItsPixelsPaintsNothing)
{
    // At speed 0 the tick still runs, but no picture changes its place, so not a single paint
    // event may reach the widget.
    for (int i = 1; i <= 6; ++i) {
        sol().Umlaufgeschwindigkeit[i] = 0.0;
    }
    Malprotokoll protokoll;
    sol().Picture1->installEventFilter(&protokoll);
    sol().Timer1_Timer();
    malen();
    sol().Picture1->removeEventFilter(&protokoll);
    EXPECT_EQ(protokoll.malungen, 0);
}

TEST_F(SolMalTest, ManyTicksPaintedPieceByPieceLeaveTheSamePictureAsAFreshPainting)
{
    // Painting after every tick matters: otherwise Qt would merge the requests, and a place one
    // tick failed to clear could be covered by a later one.
    for (int tick = 0; tick < 300; ++tick) {
        sol().Timer1_Timer();
        malen();
    }
    QScreen* bildschirm = sol().screen();
    ASSERT_NE(bildschirm, nullptr);
    // grabWindow reads what the many partial paints have left on the screen, while grab() has the
    // widgets paint themselves anew. Both images are brought to one pixel format so that only
    // their colours are compared.
    const QImage aufDemSchirm = bildschirm->grabWindow(sol().winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage frisch = sol().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(aufDemSchirm.size(), frisch.size());
    EXPECT_TRUE(aufDemSchirm == frisch) << "a planet or marker left a trail or a gap";
}

TEST_F(SolMalTest, TheMapDrawsEachPlanetAndTheMarkersOfReachedPlanetsWhereTheModelPutsThem)
{
    sol().Timer1_Timer();
    const QImage bild = sol().Picture1->grab().toImage();
    // The bare background at the map's own size is the reference: where a pixel differs from it,
    // something has been drawn.
    const QImage leer = app().pictures().get(QStringLiteral("hintergrund_sol"), sol().Picture1->size()).toImage();
    for (int i = 1; i <= 6; ++i) {
        const QPoint mitte = sol().Planet[i].center();
        EXPECT_NE(bild.pixel(mitte), leer.pixel(mitte)) << i;
        const QPoint marker = Sternkarte::markerNeben(sol().Planet[i]).center();
        // The comparison works both ways: a marker has to be there for planets 2 and 5 and must be
        // absent for the other four.
        EXPECT_EQ(bild.pixel(marker) != leer.pixel(marker), i == 2 || i == 5) << i;
    }
}

TEST_F(SolMalTest, AClickOnAPlanetPictureChoosesItAndAClickBesideItNothing)
{
    state().Ansicht[1] = "nav k";
    // The point chosen lies 40 pixels to the left of and above planet 4's picture. The loop makes
    // sure that no other planet happens to be there at these angles.
    const QRect weit = sol().Planet[4].adjusted(-40, -40, 40, 40);
    QPoint daneben = weit.topLeft();
    for (int i = 1; i <= 6; ++i) {
        ASSERT_FALSE(sol().Planet[i].contains(daneben)) << i;
    }
    QTest::mouseClick(sol().Picture1, Qt::LeftButton, {}, daneben);
    EXPECT_EQ(state().Ansicht[1], "nav k");
    QTest::mouseClick(sol().Picture1, Qt::RightButton, {}, sol().Planet[4].center());
    EXPECT_EQ(state().Ansicht[1], "nav k");

    QTest::mouseClick(sol().Picture1, Qt::LeftButton, {}, sol().Planet[4].center());
    EXPECT_EQ(state().Ansicht[1], "4 - ARKTURUS");
    EXPECT_EQ(sol().List1->currentRow(), 10);
}

TEST_F(SolMalTest, APressOnAPlanetAndAReleaseAfterItHasMovedAwayIsNoClick)
{
    state().Ansicht[1] = "nav k";
    const QPoint auf = sol().Planet[1].center();
    // Press and release hit the same spot, but after 30 ticks planet 1, the fastest, is no longer
    // under it. A click counts only if the planet is there at both ends.
    QTest::mousePress(sol().Picture1, Qt::LeftButton, {}, auf);
    for (int tick = 0; tick < 30; ++tick) {
        sol().Timer1_Timer();
    }
    ASSERT_FALSE(sol().Planet[1].contains(auf));
    QTest::mouseRelease(sol().Picture1, Qt::LeftButton, {}, auf);
    EXPECT_EQ(state().Ansicht[1], "nav k");
}

TEST_F(SolMalTest, ADoubleClickOnAReachedPlanetEntersIt)
{
    app().planeten().setEnabled(false);
    const QPoint mitte = sol().Planet[2].center();
    // The single click comes first, as it does in a player's double click. The clock is stopped,
    // so the planet stays under the same point for both.
    QTest::mouseClick(sol().Picture1, Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(sol().Picture1, Qt::LeftButton, {}, mitte);
    EXPECT_EQ(state().VorigeAnsicht[1], "2 - TARD");
    EXPECT_FALSE(sol().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
}

TEST_F(SolMalTest, TheMouseRestingOnAPlanetShowsItsName)
{
    for (int i : {1, 4, 6}) {
        const QPoint mitte = sol().Planet[i].center();
        // The tip event is sent by hand instead of waiting for the mouse to rest. It carries the
        // point twice, in the widget's coordinates and in those of the screen.
        QHelpEvent hilfe(QEvent::ToolTip, mitte, sol().Picture1->mapToGlobal(mitte));
        QCoreApplication::sendEvent(sol().Picture1, &hilfe);
        EXPECT_EQ(QToolTip::text().toStdString(), planetName(i)) << i;
    }
}

} // namespace
