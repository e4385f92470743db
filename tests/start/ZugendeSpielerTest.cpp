// The end of a turn as the players meet it at the screen: one press ends one turn, the keyboard after
// a hand-over, what shows while the new company's battles are fought, and the relocation offer of a
// battle met at the end of a turn.

#include "start/Zugwechsel.h"

#include "battle/War.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Wait.h"
#include "system/Sol.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/BeimZeigen.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sichtbar.h"
#include "ui/Text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using zugende::Knopf;

bool zeigt(const std::string& was) { return ::zeigt(sichtbareTexte(), was); }

// The clicks as the window system delivers them, a press on a button taking the keyboard along where
// the button lets it: a single click, and the second press of a double-click.
void klick(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void doppelklick(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

void taste(QWidget* widget, int taste)
{
    const QString text = taste == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &druck);
    QKeyEvent loslassen(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &loslassen);
}

// A key pressed at `bildschirm`: it goes to the control with the keyboard, or to the screen itself.
void tasteAmSchirm(QWidget* bildschirm, int k)
{
    taste(bildschirm->focusWidget() != nullptr ? bildschirm->focusWidget() : bildschirm, k);
}

// Two human companies at "2 - TARD" in round 3, nobody hostile; company 1's turn.
class ZugendeSpieler : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Spielstand& s = state();
        ruhigeRunde(s, 2);
        s.FirmenName[1] = "Erstfirma";
        s.FirmenName[2] = "Zweitwerk";
    }

    void schiff(int firma, int slot, const std::string& ort, const std::string& ziel = {}, int speed = 0)
    {
        Spielstand& s = state();
        einheitStellen(s, firma, slot, ort, 1);
        s.SchiffZiel[firma][slot] = ziel;
        s.ReiseSpeed[firma][slot] = static_cast<std::uint8_t>(speed);
        s.SchiffReise[firma][slot] = static_cast<std::uint8_t>(speed > 0 ? speed : 1);
    }

    void piraten(int slot, const std::string& ort)
    {
        state().Feindschaft[partei::Piraten][1] = 5;
        state().Feindschaft[partei::Piraten][2] = 5;
        state().SchiffTyp[partei::Piraten][slot] = 27;
        state().SchiffOrt[partei::Piraten][slot] = ort;
    }

    // The fight at the battle site is over: the pirates there are gone, and the player ends his combat
    // round, which leaves the battle screen as a view of the site.
    void kampfGewinnen(const std::string& ort)
    {
        for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
            if (state().SchiffOrt[partei::Piraten][slot] == ort) {
                state().SchiffTyp[partei::Piraten][slot] = 0;
                state().SchiffOrt[partei::Piraten][slot].clear();
            }
        }
        app().war().Command2_Click();
        ASSERT_EQ(state().KampfModus, kampfmodus::Keiner);
        ASSERT_TRUE(app().war().Label1.isVisible());
    }

    // The screen company 1 ends its turn on, with its "TURN" or "Turn" button.
    QPushButton* zugKnopf(Knopf knopf)
    {
        if (knopf == Knopf::Planet) {
            app().planeten().present();
            return app().planeten().Command1;
        }
        // The map is the screen of both companies: they look at the system.
        for (int firma = 1; firma <= 2; ++firma) {
            state().Ansicht[firma].clear();
            state().VorigeAnsicht[firma].clear();
        }
        app().sol().present();
        return app().sol().Command1;
    }

    // A fresh game, on the screen and with the button company 1 ends its turn by.
    QPushButton* neuAn(Knopf knopf)
    {
        TearDown();
        SetUp();
        return zugKnopf(knopf);
    }

    void zeitVergeht(int ms) { platform().clock += ms; }
};

const Knopf kKnoepfe[] = {Knopf::Planet, Knopf::Systemkarte};

std::string name(Knopf knopf) { return knopf == Knopf::Planet ? "TURN" : "Turn"; }

TEST_F(ZugendeSpieler, ADoubleClickOnTurnEndsOneTurnAndTheNextSingleClickTheNext)
{
    for (const Knopf knopf : kKnoepfe) {
        SCOPED_TRACE(name(knopf));
        QPushButton* turn = neuAn(knopf);
        QWidget* bildschirm = turn->window();
        klick(turn);
        ASSERT_EQ(state().AktuellerSpieler, 2);
        ASSERT_TRUE(turn->isVisible());

        // The second click of the double-click and an impatient third one come within the double-click
        // time: the next company's turn stays, and its keys do not go to the button.
        zeitVergeht(80);
        doppelklick(turn);
        zeitVergeht(QApplication::doubleClickInterval() - 90);
        klick(turn);
        EXPECT_EQ(state().AktuellerSpieler, 2);
        EXPECT_EQ(state().Runde, 3);
        EXPECT_NE(bildschirm->focusWidget(), turn);

        // Later, a key ends nothing, and the next company's own click ends its turn, and only its turn.
        zeitVergeht(QApplication::doubleClickInterval());
        tasteAmSchirm(bildschirm, Qt::Key_Space);
        EXPECT_EQ(state().AktuellerSpieler, 2);
        klick(turn);
        EXPECT_EQ(state().AktuellerSpieler, 1);
        EXPECT_EQ(state().Runde, 4);
        zeitVergeht(1);
        klick(turn);
        EXPECT_EQ(state().Runde, 4);
    }
}

TEST_F(ZugendeSpieler, AClickThatArrivesWhileTheTurnIsBeingEndedDoesNotEndTheNextOne)
{
    for (const Knopf knopf : kKnoepfe) {
        SCOPED_TRACE(name(knopf));
        QPushButton* turn = neuAn(knopf);
        // Company 2 meets pirates; while the battle is fought the player clicks where "TURN" stood.
        schiff(2, 1, "nav e");
        piraten(1, "nav e");
        platform().onWait([&](QWidget& war) {
            const QPointF ort(2, 2);
            for (const QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(turn, new QMouseEvent(typ, ort, ort, turn->mapToGlobal(ort), Qt::LeftButton,
                                                                  typ == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                  : Qt::NoButton,
                                                                  Qt::NoModifier));
            }
            war.hide();
        });
        klick(turn);
        ASSERT_EQ(state().AktuellerSpieler, 2);
        ASSERT_TRUE(turn->isVisible());
        // The clicks reach the window once the next company's screen is there.
        QCoreApplication::sendPostedEvents(turn);
        EXPECT_EQ(state().AktuellerSpieler, 2);
        EXPECT_EQ(state().Runde, 3);
    }
}

TEST_F(ZugendeSpieler, AfterTurnTheNextCompanysSpaceEndsNoTurn)
{
    for (const Knopf knopf : kKnoepfe) {
        SCOPED_TRACE(name(knopf));
        QPushButton* turn = neuAn(knopf);
        QWidget* bildschirm = turn->window();
        // The player reaches the button with the keyboard and ends his turn.
        turn->setFocus(Qt::TabFocusReason);
        klick(turn);
        ASSERT_EQ(state().AktuellerSpieler, 2);
        ASSERT_TRUE(bildschirm->isVisible());

        // Long after the hand-over, the next company's first key.
        zeitVergeht(10 * QApplication::doubleClickInterval());
        EXPECT_NE(bildschirm->focusWidget(), turn);
        tasteAmSchirm(bildschirm, Qt::Key_Space);
        tasteAmSchirm(bildschirm, Qt::Key_Return);
        EXPECT_EQ(state().AktuellerSpieler, 2);
        EXPECT_EQ(state().Runde, 3);
    }
}

TEST_F(ZugendeSpieler, AShowingOfThePlanetScreenLeavesNoControlWithTheKeyboardThatActs)
{
    schiff(1, 1, "2 - TARD");
    Planeten& planeten = app().planeten();
    planeten.present();
    ASSERT_TRUE(planeten.Command2->isVisible());
    const std::vector<QWidget*> steuerelemente = {planeten.Command1, planeten.Command2, planeten.HScroll1};
    for (QWidget* steuerelement : steuerelemente) {
        steuerelement->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(planeten.focusWidget(), steuerelement);
        planeten.present();
        EXPECT_NE(planeten.focusWidget(), steuerelement) << ui::ss(steuerelement->objectName());
    }
}

TEST_F(ZugendeSpieler, NoScreenShowsThePreviousCompanyBetweenAndDuringTheNextCompanysBattles)
{
    Spielstand& s = state();
    s.Geldmittel[1] = 7654321;
    schiff(1, 1, "2 - TARD");
    s.SchiffName[1][1] = "Geheimfrachter";
    Planeten& planeten = app().planeten();
    planeten.present();
    const std::string geld1 = ui::ss(planeten.Label13->text());
    ASSERT_TRUE(zeigt("Erstfirma"));
    ASSERT_TRUE(zeigt(geld1));

    // Company 2 comes from its planet and meets pirates at two places on the route.
    schiff(2, 1, "nav e");
    schiff(2, 2, "nav g");
    piraten(1, "nav e");
    piraten(2, "nav g");
    std::vector<std::string> gesehen;
    const auto pruefen = [&](const std::string& wann) {
        gesehen.push_back(wann);
        EXPECT_FALSE(zeigt("Erstfirma")) << wann;
        EXPECT_FALSE(zeigt(geld1)) << wann;
        EXPECT_FALSE(zeigt("Geheimfrachter")) << wann;
    };
    BeimZeigen kampf(app().war(), [&] { pruefen("Kampf in " + s.Ansicht[2]); });
    BeimZeigen planet(planeten, [&] { pruefen("Planetenschirm fuer " + s.Ansicht[2]); });
    BeimZeigen karte(app().sol(), [&] { pruefen("Karte fuer " + s.Ansicht[2]); });

    // The first battle is won, and the player leaves the site with "Zurück".
    platform().onWait([&](QWidget&) {
        kampfGewinnen("nav e");
        app().war().Label1_Click();
        pruefen("nach Zurück");
    });
    // In the second one company 2's squadron is eliminated.
    platform().onWait([&](QWidget&) {
        pruefen("im zweiten Kampf");
        s.SchiffTyp[2][2] = 0;
        s.SchiffOrt[2][2].clear();
        s.KampfModus = kampfmodus::Keiner;
        app().war().zumPlaneten();
        pruefen("nach dem Ende der Staffel");
    });
    planeten.Command1_Click();

    EXPECT_EQ(s.AktuellerSpieler, 2);
    EXPECT_EQ(gesehen.front(), "Kampf in nav e");
    EXPECT_NE(std::find(gesehen.begin(), gesehen.end(), "Kampf in nav g"), gesehen.end());
    // At the end company 2's own planet screen shows.
    EXPECT_TRUE(planeten.isVisible());
    EXPECT_TRUE(zeigt("Zweitwerk"));
    EXPECT_FALSE(zeigt("Erstfirma"));
}

TEST_F(ZugendeSpieler, ABattleMetAtTheEndOfATurnOffersNoRelocationAndTheShipKeepsItsOrder)
{
    Spielstand& s = state();
    // Company 2's ship leaves its planet for "3 - CORRENA", two steps a turn, and meets pirates at "nav d".
    schiff(2, 1, "2 - TARD", "3 - CORRENA", 2);
    piraten(1, "nav d");
    War& war = app().war();
    bool gefochten = false;
    platform().onWait([&](QWidget&) {
        gefochten = true;
        EXPECT_EQ(s.SchiffOrt[2][1], "nav d");
        kampfGewinnen("nav d");
        int zelle = 0;
        for (int c = 1; c <= feld::Zellen; ++c) {
            if (war.feld().FeldBesitzer[c] == 2 && war.feld().SlotSchiff[c] == 1 && war.feld().belegt(c)) {
                zelle = c;
            }
        }
        ASSERT_NE(zelle, 0);
        // A press on the ship marks nothing and brings no "Schiffe verlegen".
        war.Image1_MouseDown(zelle, 1);
        EXPECT_EQ(war.feld().Image1[zelle].BorderStyle, 0);
        EXPECT_TRUE(war.Label2.isHidden());
        // Nor does the relocation start otherwise: the battle screen stays and the turn waits for it.
        war.Label2_Click();
        EXPECT_TRUE(war.isVisible());
        EXPECT_FALSE(app().sol().isVisible());
        EXPECT_FALSE(s.SchiffeGewaehlt);
        EXPECT_EQ(s.VorigeAnsicht[2], "2 - TARD");
        EXPECT_EQ(s.KampfModus, kampfmodus::Keiner);
        war.Label1_Click();
    });
    app().planeten().present();
    app().planeten().Command1_Click();

    EXPECT_TRUE(gefochten);
    // The ship went on under the order it had when the turn began.
    EXPECT_EQ(s.SchiffZiel[2][1], "3 - CORRENA");
    EXPECT_EQ(s.SchiffOrt[2][1], "3 - CORRENA");
    EXPECT_EQ(s.AktuellerSpieler, 2);
    EXPECT_EQ(s.Ansicht[2], "2 - TARD");
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
    EXPECT_FALSE(app().sol().isVisible());
    EXPECT_FALSE(war.isVisible());
}

} // namespace
