/*
 * Drives whole ends of turn through RundeBeenden or a screen's own button and checks the game
 * state and the windows during and after them. The fixture starts from the quiet position of
 * ruhigeRunde, writes ships and pirates straight into the state arrays and queues the ends of the
 * coming battles. The call blocks while a battle is open, so what happens in between is caught by
 * BeimZeigen observers on the war, election and waiting screens. Observers and scripted battle
 * ends must therefore be in place before the call. One test uses the real Qt platform and drives
 * its window by timers instead.
 */
#include "start/Zugwechsel.h"

#include "battle/War.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Wait.h"
#include "system/Boerse.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/BeimZeigen.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sichtbar.h"
#include "tests/support/Maus.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"
#include "ui/QtPlatform.h"
#include "ui/Text.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zugende::Knopf;

// The fixture has the same name as the class it tests, so inside it and its tests that class has
// to be written ::Zugwechsel.
class Zugwechsel : public GameTest {
protected:
    void SetUp() override
    {
        // The base creates the App that state() reads, so it has to run before ruhigeRunde.
        GameTest::SetUp();
        ruhigeRunde(state(), 1);
    }

    // Writes one slot of a company directly, with unit type 1. AnzahlSchiffe stays as it is, so a
    // test that needs the ship listed on the planet screen sets that count itself.
    void schiff(int firma, int slot, const std::string& ort, const std::string& ziel = {}, int speed = 0)
    {
        state().SchiffTyp[firma][slot] = 1;
        state().SchiffOrt[firma][slot] = ort;
        state().SchiffZiel[firma][slot] = ziel;
        state().ReiseSpeed[firma][slot] = static_cast<std::uint8_t>(speed);
    }

    void piraten(int slot, const std::string& ort)
    {
        // ruhigeRunde sets every hostility to -1; with 5 the pirates fight when company 2's ships
        // share their place.
        state().Feindschaft[partei::Piraten][1] = 5;
        state().Feindschaft[partei::Piraten][2] = 5;
        state().SchiffTyp[partei::Piraten][slot] = 27;
        state().SchiffOrt[partei::Piraten][slot] = ort;
    }

    // The next `anzahl` battles of the end of turn are over as soon as they are shown.
    void kaempfeEnden(int anzahl)
    {
        // Each queued action serves one wait. A battle beyond the queue would be an unscripted
        // wait, which GameTest reports as a failure, so the number also bounds how many battles
        // may come.
        for (int i = 0; i < anzahl; ++i) {
            platform().onWait([](QWidget& war) { war.hide(); });
        }
    }

    ::Zugwechsel& zug() { return app().zugwechsel(); }
};

TEST_F(Zugwechsel, WithOneHumanCompanyEveryTurnEndsARound)
{
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(state().Runde, 4);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    // The computer sides were built anew.
    EXPECT_FALSE(state().SchiffOrt[partei::Militaer][1].empty());
    EXPECT_FALSE(app().wait().isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
    EXPECT_FALSE(zug().laeuft());
}

// The first call passes the turn from company 1 to 2 within round 3, the second wraps to company 1
// and opens round 4. AuktionBesuche and SchiffeGewaehlt belong to one turn, so they start afresh
// at the hand-over.
TEST_F(Zugwechsel, TheNextHumanCompanyFollowsBeforeTheRoundEnds)
{
    state().Spieleranzahl = 2;
    state().AuktionBesuche = 3;
    state().SchiffeGewaehlt = true;
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(state().AktuellerSpieler, 2);
    EXPECT_EQ(state().Runde, 3);
    EXPECT_EQ(state().AuktionBesuche, 0);
    EXPECT_FALSE(state().SchiffeGewaehlt);
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(state().Runde, 4);
}

TEST_F(Zugwechsel, TwentiethRoundHoldsTheElectionWithTheOtherScreensDisabled)
{
    state().Runde = 19;
    // The incumbent takes every ballot: the companies weigh nothing, whatever their drift.
    state().Ruf[0] = 100;
    for (int firma = 1; firma <= 4; ++firma) {
        state().Ruf[firma] = -100;
    }
    platform().answer(ui::Answer::Ok, "Der bisherige Präsident bleibt");
    // A building under construction shows whether the first company's events have run yet.
    state().Gebaeude[1][2][1] = gebaeudetyp::Fabrik;
    // The countdown loses one round per turn, so 3 in the observer and 2 after the call prove that
    // the election comes before the company's events.
    state().Bauzeit[1][2][1] = 3;
    int wahlen = 0;
    BeimZeigen beobachter(app().wahl(), [&] {
        ++wahlen;
        EXPECT_EQ(state().Runde, 20);
        EXPECT_EQ(state().AktuellerSpieler, 1);
        EXPECT_EQ(state().Bauzeit[1][2][1], 3);
        EXPECT_FALSE(app().wahl().Picture1->isHidden());
        EXPECT_TRUE(app().wahl().Picture2->isHidden());
        EXPECT_TRUE(app().wahl().Picture3->isHidden());
        EXPECT_TRUE(app().wahl().Picture5->isHidden());
        EXPECT_FALSE(app().planeten().isEnabled());
        EXPECT_FALSE(app().sol().isEnabled());
        EXPECT_FALSE(app().wait().isEnabled());
    });
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(wahlen, 1);
    EXPECT_FALSE(app().wahl().isVisible());
    EXPECT_EQ(state().Bauzeit[1][2][1], 2);
    EXPECT_TRUE(app().planeten().isEnabled());
    EXPECT_TRUE(app().sol().isEnabled());
    EXPECT_TRUE(app().wait().isEnabled());

    // Once a human company is president there are no more elections.
    state().Runde = 39;
    state().PraesidentGewaehlt = true;
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(state().Runde, 40);
    EXPECT_EQ(wahlen, 1);
}

TEST_F(Zugwechsel, AStandingFightIsFoughtOnceAndTwoAlternateEveryPass)
{
    // Company 1 ends its turn, company 2's ships stand where the pirates are.
    state().Spieleranzahl = 2;
    schiff(2, 1, "nav e");
    piraten(1, "nav e");
    std::vector<std::string> orte;
    BeimZeigen beobachter(app().war(), [&] {
        EXPECT_EQ(state().KampfModus, kampfmodus::Begegnung);
        // During a battle the view of the company on turn holds the battle's place; the check
        // after the call shows that it is put back to 2 - TARD.
        orte.push_back(state().Ansicht[2]);
    });
    kaempfeEnden(1);
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(orte, std::vector<std::string>{"nav e"});
    EXPECT_EQ(state().Ansicht[2], "2 - TARD");

    // Two places in every pass: each is fought again after the other one.
    orte.clear();
    // Company 1 ends its turn again so that company 2's start is played a second time. Hiding the
    // war screen leaves the units standing, so nav e and nav g both stay contested: four passes
    // over two places give eight battles.
    state().AktuellerSpieler = 1;
    schiff(2, 2, "nav g");
    piraten(2, "nav g");
    kaempfeEnden(8);
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(orte, (std::vector<std::string>{"nav e", "nav g", "nav e", "nav g", "nav e", "nav g", "nav e",
                                              "nav g"}));
}

// Each show spoils the shared values, and the next show still expects company 2 on turn. The end
// of turn thus has to work without the shared list of places and restore the player after every
// battle; relying on the list, it would stop after the first one.
TEST_F(Zugwechsel, WhatTheBattleDoesToSharedValuesCannotDerailTheTurn)
{
    state().Spieleranzahl = 2;
    state().AktuellerSpieler = 1;
    schiff(2, 1, "nav e");
    schiff(2, 2, "nav g");
    piraten(1, "nav e");
    piraten(2, "nav g");
    std::vector<std::string> orte;
    BeimZeigen beobachter(app().war(), [&] {
        orte.push_back(state().Ansicht[2]);
        EXPECT_EQ(state().AktuellerSpieler, 2);
        // The battle screen hands the round to other sides and uses the battle list as it likes.
        state().AktuellerSpieler = partei::Piraten;
        state().AnzahlKampfOrte = 0;
        state().KampfOrte[2].clear();
        // A second "TURN" while the battle runs does nothing.
        zug().RundeBeenden(Knopf::Planet);
    });
    kaempfeEnden(8);
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(orte.size(), 8u);
    EXPECT_EQ(state().AktuellerSpieler, 2);
    EXPECT_EQ(state().Runde, 3);
}

// On the desktop: a minimised battle window is still open, and the end of turn waits for the battle
// to be over before the ships move on.
TEST(ZugwechselAmBildschirm, MinimisingTheBattleWindowHoldsTheTurnUntilTheBattleIsOver)
{
    // This test builds its own App on the real Qt platform, so nothing is scripted and the window
    // has to be driven by timers while the call blocks.
    App app(std::make_unique<ui::QtPlatform>());
    Spielstand& s = app.state();
    ruhigeRunde(s, 2);
    s.SchiffTyp[2][1] = 1;
    s.SchiffOrt[2][1] = "nav e";
    s.Feindschaft[partei::Piraten][2] = 5;
    s.SchiffTyp[partei::Piraten][1] = 27;
    s.SchiffOrt[partei::Piraten][1] = "nav e";

    War& war = app.war();
    std::vector<std::string> schritte;
    bool gezeigt = false;
    BeimZeigen beobachter(war, [&] {
        // Restoring the minimised window may send another Show event; the flag keeps the steps
        // from being scheduled twice.
        if (gezeigt) {
            return;
        }
        gezeigt = true;
        // The Show event arrives before the end of turn starts waiting, so the steps go to the
        // event loop that runs during the wait. With war as context, a timer cannot fire once the
        // window is destroyed.
        QTimer::singleShot(10, &war, [&] {
            war.showMinimized();
            QTimer::singleShot(20, &war, [&] {
                const bool wartet = app.zugwechsel().laeuft() && s.KampfModus == kampfmodus::Begegnung &&
                                    !app.planeten().isEnabled() && s.AktuellerSpieler == 2;
                schritte.push_back(wartet ? "wartet" : "geht weiter");
                war.showNormal();
                QTimer::singleShot(10, &war, [&] {
                    schritte.push_back("Kampf vorbei");
                    war.hide();
                });
            });
        });
    });
    app.zugwechsel().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(schritte, (std::vector<std::string>{"wartet", "Kampf vorbei"}));
    EXPECT_FALSE(app.zugwechsel().laeuft());
}

TEST_F(Zugwechsel, EndingTheProgramDuringABattleStopsTheTurnAtOnce)
{
    state().Spieleranzahl = 2;
    schiff(2, 1, "nav e");
    schiff(2, 2, "nav g");
    piraten(1, "nav e");
    piraten(2, "nav g");
    // The money differs from the 10000 that ruhigeRunde stored for the last turn, so an income
    // test that did run would show up as 20000 in GeldLetzteRunde.
    state().Geldmittel[2] = 20000;
    int kaempfe = 0;
    BeimZeigen beobachter(app().war(), [&] {
        ++kaempfe;
        platform().quit();
    });
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(kaempfe, 1);
    // The income test of the end of the turn never ran.
    EXPECT_EQ(state().GeldLetzteRunde[2], 10000);
    EXPECT_FALSE(zug().laeuft());
    // Nothing starts any more.
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_EQ(kaempfe, 1);
    EXPECT_EQ(state().AktuellerSpieler, 2);
}

TEST_F(Zugwechsel, TurnOnThePlanetScreenLogsTheRepairOnceAfterTheEvents)
{
    state().Spieleranzahl = 2;
    schiff(2, 1, "2 - TARD");
    // Five points of damage cost 50, ten credits a point, which takes the 1000 credits to 950. The
    // workshop has to stand on planet 2, where the ship is.
    state().Schaden[2][1] = 5;
    state().Gebaeude[2][2][1] = gebaeudetyp::Werkstatt;
    state().Geldmittel[2] = 1000;
    state().GeldLetzteRunde[2] = 1000;
    app().planeten().meldungenAnhaengen("-> alte Meldung\r\n");
    app().planeten().Command1_Click();
    const QString log = app().planeten().Text1->toPlainText();
    EXPECT_FALSE(log.contains(QStringLiteral("alte Meldung")));
    EXPECT_EQ(log.count(QString::fromUtf8("-> Schiff repariert für  50,-")), 1);
    EXPECT_TRUE(app().planeten().Text1->isEnabled());
    EXPECT_EQ(state().Geldmittel[2], 950);
    EXPECT_EQ(state().AktuellerSpieler, 2);
    EXPECT_TRUE(app().planeten().isVisible());
}

TEST_F(Zugwechsel, IncomeTestComparesWithTheLastTurn)
{
    // A gain of 601 over the stored 10000 brings the reputation to 0.4, and the stored figure then
    // moves to 10601, so that the next turn is measured from there.
    state().Geldmittel[1] = 10601;
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_FLOAT_EQ(state().Ruf[1], 0.4f);
    EXPECT_EQ(state().GeldLetzteRunde[1], 10601);
}

TEST_F(Zugwechsel, FromTheSystemMapTheViewIsEmptiedAndTheMapComesBack)
{
    state().Spieleranzahl = 2;
    state().VorigeAnsicht[1] = "";
    state().Ansicht[2] = "";
    state().VorigeAnsicht[2] = "";
    schiff(2, 1, "nav e");
    piraten(1, "nav e");
    bool karteVersteckt = false;
    // The map must already be gone when the war screen appears, not only at the end, so its state
    // is taken at the Show event.
    BeimZeigen beobachter(app().war(), [&] { karteVersteckt = !app().sol().isVisible(); });
    app().sol().show();
    kaempfeEnden(1);
    zug().RundeBeenden(Knopf::Systemkarte);
    EXPECT_EQ(state().Ansicht[1], "");
    EXPECT_TRUE(karteVersteckt);
    EXPECT_EQ(state().Ansicht[2], "");
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_FALSE(app().wait().isVisible());

    // The first company returns to its planet: the map goes and the planet screen comes.
    state().VorigeAnsicht[1] = "3 - CORRENA";
    zug().RundeBeenden(Knopf::Systemkarte);
    EXPECT_EQ(state().Ansicht[1], "3 - CORRENA");
    EXPECT_FALSE(app().sol().isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
}

TEST_F(Zugwechsel, TurnOnTheMapLogsRepairsThereAndMarksTheRowsOfTheNewCompany)
{
    state().Spieleranzahl = 2;
    state().Ansicht[2] = "";
    state().VorigeAnsicht[2] = "";
    schiff(2, 1, "2 - TARD");
    // From nav c toward nav a at speed 1 the ship moves one place in the turn, to nav b, which is
    // the row the loop below expects to be marked.
    schiff(2, 2, "nav c", "nav a", 1);
    state().Schaden[2][1] = 3;
    state().Gebaeude[2][2][1] = gebaeudetyp::Werkstatt;
    Sol& sol = app().sol();
    sol.present();
    sol.Command1_Click();
    EXPECT_EQ(sol.Text1->toPlainText().count(QString::fromUtf8("-> Schiff repariert für  30,-")), 1);
    EXPECT_EQ(app().planeten().Text1->toPlainText().count(QStringLiteral("repariert")), 0);
    EXPECT_TRUE(sol.isVisible());
    for (int zeile = 0; zeile < sol.List1->count(); ++zeile) {
        const std::string ort = ui::ss(sol.List1->item(zeile)->text());
        EXPECT_EQ(!sol.Shape2[static_cast<std::size_t>(zeile)]->isHidden(), ort == "2 - TARD" || ort == "nav b")
            << ort;
    }
}

TEST_F(Zugwechsel, AtTheHandOverNothingOfThePreviousCompanyStaysOnTheScreen)
{
    struct Fall {
        Knopf knopf;
        const char* ansicht;   // the view of the company whose turn begins
    };
    const Fall faelle[] = {{Knopf::Planet, "3 - CORRENA"}, {Knopf::Planet, "nav k"},
                           {Knopf::Systemkarte, "3 - CORRENA"}, {Knopf::Systemkarte, "nav k"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.knopf == Knopf::Planet ? "TURN, " : "Turn, ") + f.ansicht);
        // Each case gets a fresh App, and TearDown reports unscripted waits of the case before.
        // References to screens must be fetched after SetUp, because the old App is destroyed
        // together with its screens.
        TearDown();
        SetUp();
        state().Spieleranzahl = 2;
        state().FirmenName[1] = "Erstfirma";
        state().FirmenName[2] = "Zweitwerk";
        state().Ansicht[2] = state().VorigeAnsicht[2] = f.ansicht;
        state().Besucht[2][3] = true;
        schiff(1, 1, "2 - TARD");
        state().SchiffName[1][1] = "Geheimfrachter";
        // The planet screen lists units only up to this count, and schiff does not raise it.
        state().AnzahlSchiffe[1] = 1;
        // Company 2 meets pirates on its way: the battle comes before its screen.
        schiff(2, 1, "nav e");
        piraten(1, "nav e");
        Planeten& planeten = app().planeten();
        planeten.present();
        planeten.Image3_MouseMove(1);
        // The ship's name has to be on the screen first, otherwise its absence after the hand-over
        // would prove nothing.
        ASSERT_TRUE(zeigt(sichtbareTexte(), "Geheimfrachter"));
        if (f.knopf == Knopf::Systemkarte) {
            planeten.Label14_Click();
        }
        std::vector<std::string> imKampf;
        BeimZeigen beobachter(app().war(), [&] { imKampf = sichtbareTexte(); });
        kaempfeEnden(1);
        zug().RundeBeenden(f.knopf);

        ASSERT_EQ(state().AktuellerSpieler, 2);
        EXPECT_FALSE(imKampf.empty());
        EXPECT_FALSE(zeigt(imKampf, "Erstfirma"));
        const std::vector<std::string> danach = sichtbareTexte();
        EXPECT_FALSE(zeigt(danach, "Erstfirma"));
        EXPECT_FALSE(zeigt(danach, "Geheimfrachter"));
        EXPECT_TRUE(zeigt(danach, "Zweitwerk"));
        EXPECT_TRUE(planeten.Label8->text().isEmpty());
    }
}

TEST_F(Zugwechsel, TheNextCompanySeesNoHoverFrameOfThePreviousOne)
{
    state().Spieleranzahl = 2;
    Planeten& planeten = app().planeten();
    planeten.present();
    // Frames the previous company left: the mouse went from "4000 m² kaufen" to "Börse" and on to
    // the end of the turn without the labels hearing it leave.
    maus::rein(planeten.Label6);
    maus::rein(planeten.Label4[0]);
    maus::rein(app().boerse().Label3);
    zug().RundeBeenden(Knopf::Planet);

    ASSERT_EQ(state().AktuellerSpieler, 2);
    EXPECT_FALSE(planeten.Label6->highlighted());
    EXPECT_FALSE(planeten.Label4[0]->highlighted());
    EXPECT_FALSE(app().boerse().Label3->highlighted());
}

TEST_F(Zugwechsel, AfterTurnANewCompanyInSpaceGetsTheSystemMap)
{
    state().Spieleranzahl = 2;
    state().Ansicht[2] = "nav k";
    state().VorigeAnsicht[2] = "nav k";
    zug().RundeBeenden(Knopf::Planet);
    EXPECT_FALSE(app().wait().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
}

// The reckoning of an end of turn takes no noticeable time: a waiting screen shown for it would only
// flash between the screens (and a window shown and hidden at once may stay behind as an empty box).
TEST_F(Zugwechsel, AnEndOfTurnThatAsksTheCompanyNothingShowsNoWaitingScreen)
{
    struct Fall {
        const char* name;
        int spieler;
        Knopf knopf;
        bool kampf;
    };
    const std::vector<Fall> faelle = {
        {"one company, the round ends", 1, Knopf::Planet, false},
        {"the next company takes over", 2, Knopf::Planet, false},
        {"from the system map", 2, Knopf::Systemkarte, false},
        {"a battle at the start of the next company's turn", 2, Knopf::Planet, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        state().Spieleranzahl = static_cast<std::uint8_t>(fall.spieler);
        if (fall.kampf) {
            schiff(2, 1, "nav e");
            piraten(1, "nav e");
            kaempfeEnden(1);
        }
        if (fall.knopf == Knopf::Systemkarte) {
            app().sol().show();
        } else {
            app().planeten().present();
        }
        int warten = 0;
        int kaempfe = 0;
        // Counting Show events catches a waiting screen that flashes up and is hidden again, which
        // the visibility check after the call would miss. The observers live inside the loop body
        // and are gone before the next TearDown destroys their widgets.
        BeimZeigen warteschirm(app().wait(), [&] { ++warten; });
        BeimZeigen kampfschirm(app().war(), [&] { ++kaempfe; });
        zug().RundeBeenden(fall.knopf);
        EXPECT_EQ(kaempfe, fall.kampf ? 1 : 0);
        EXPECT_EQ(warten, 0);
        EXPECT_FALSE(app().wait().isVisible());
        EXPECT_TRUE(app().planeten().isVisible() || app().sol().isVisible());
    }
}

// A question of the turn's events waits for the player: the waiting screen stands behind it from
// before it is asked until the company's screen comes.
TEST_F(Zugwechsel, AQuestionOfTheTurnsEventsIsAskedInFrontOfTheWaitingScreen)
{
    // Company 2 is hostile toward the computer company 3, and every draw names company 3: it offers
    // a cease-fire.
    state().Spieleranzahl = 2;
    state().Feindschaft[2][3] = 5;
    state().FirmenName[3] = "Orion AG";
    // 2.5 / 20 is 0.125, the middle of the third of twenty equal steps (0.10 to 0.15), so rounding
    // cannot move the draw to a neighbour. A thousand copies keep the script from running out.
    random().script(std::vector<double>(1000, 2.5 / 20));
    platform().answer(ui::Answer::No, "Waffenstillstand");
    app().planeten().present();
    std::vector<std::size_t> boxenBeimZeigen;
    // The number of boxes at each show gives the order: a single entry of 0 means that the waiting
    // screen came once and before the question was asked.
    BeimZeigen warteschirm(app().wait(), [&] { boxenBeimZeigen.push_back(platform().boxes.size()); });
    zug().RundeBeenden(Knopf::Planet);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(boxenBeimZeigen, std::vector<std::size_t>{0});
    EXPECT_FALSE(app().wait().isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_EQ(state().AktuellerSpieler, 2);
}

} // namespace
