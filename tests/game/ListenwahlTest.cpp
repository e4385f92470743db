/*
 * Acts on four click lists (the designer's engines and researched items, the system map, the
 * destinations of the planet screen) with simulated keys, clicks and drags, and checks which acts
 * change the game's choice. The fixture's helpers either play the player, stand for code that
 * changes a list, or open a screen in a known state and return its list. The tests walk through
 * tables of cases and call TearDown and SetUp before each case, so no choice carries over from the
 * one before. Two of them follow a choice further, into the stored design and onto the planet
 * screen.
 */
#include "core/StartWerte.h"
#include "core/Werftentwurf.h"
#include "core/Werftkatalog.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "system/Sol.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"
#include "ui/ClickList.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kFirma = 1;
constexpr int kLeer = 5;   // the start designs fill slots 1 to 4
constexpr int kEinheit = 1;

// The lists whose click chooses, each on its screen: what the player does to it and what the game has
// chosen afterwards.
class ListenwahlTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the lines below write into the game that state() returns.
        GameTest::SetUp();
        startwerteLaden(state());
        startForschungSetzen(state());
        amZug(state(), 2, kFirma, "Nova AG", "2 - TARD", 5000);
        // Typed letters start a new search each time rather than adding to the last one.
        interval_ = QApplication::keyboardInputInterval();
        // This setting belongs to the whole application, not to one test, so the old value is kept
        // in interval_ for TearDown.
        QApplication::setKeyboardInputInterval(0);
    }
    void TearDown() override
    {
        // The tests run TearDown and SetUp in turn within one body. Putting the value back here
        // means the next SetUp saves the original interval again and not the 0 set by the last
        // one.
        QApplication::setKeyboardInputInterval(interval_);
        GameTest::TearDown();
    }

    // ---- The player ----
    static QPoint mitte(ui::ClickList* liste, int row) { return liste->visualItemRect(liste->item(row)).center(); }
    // visualItemRect gives the place of a row in viewport coordinates, so the mouse events go to
    // the viewport and not to the list around it. Keys, in contrast, go to the list itself.
    static void klick(ui::ClickList* liste, int row)
    {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte(liste, row));
    }
    // The button goes down on the first row, the pointer visits each row on the way, and the
    // button comes up on the last: from 0 to 2 it moves over 0, 1 and 2. It only drags downwards;
    // with `von` greater than `bis` the loop makes no move at all.
    static void ziehen(ui::ClickList* liste, int von, int bis)
    {
        QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, mitte(liste, von));
        for (int row = von; row <= bis; ++row) {
            QTest::mouseMove(liste->viewport(), mitte(liste, row));
        }
        QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, mitte(liste, bis));
    }
    static void taste(ui::ClickList* liste, Qt::Key key) { QTest::keyClick(liste, key); }
    // Qt begins a new search only when more time than the interval has passed since the last key.
    // Two keys within the same millisecond would still be joined, and typing 4 and then 6 on the
    // map would search for "46" instead of going to row 10 and then on to row 22.
    static void tippen(ui::ClickList* liste, char zeichen)
    {
        // Longer than the search interval of 0 ms: each letter is a search of its own.
        QTest::qSleep(2);
        QTest::keyClick(liste, zeichen);
    }
    // ---- Code ----
    static void setzen(ui::ClickList* liste, int row) { liste->setCurrentRow(row); }
    // The event is delivered directly and handled before sendEvent returns, so the case does not
    // depend on which window the platform has made active.
    static void fokus(ui::ClickList* liste)
    {
        QFocusEvent ein(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(liste, &ein);
    }

    // ---- The screens ----
    Design& design() { return app().design(); }
    Planeten& planeten() { return app().planeten(); }
    Sol& sol() { return app().sol(); }

    // The designer on an empty slot with hull 1, "Micro Drive" clicked.
    ui::ClickList* antriebe()
    {
        // The click on row 0 makes a real choice before the act under test. The cases count from
        // there: Down ends on row 1, and an act that must not choose has to leave "Micro Drive" in
        // the design.
        design().oeffnen(kFirma, kLeer);
        design().Command1_Click();
        klick(design().List3, 0);
        return design().List3;
    }
    // The design keeps the engine as a number. The catalogue turns it into the name, which can be
    // compared with the text of a row; a number without an entry gives an empty string.
    std::string gewaehlterAntrieb()
    {
        const werftkatalog::Antrieb* a = werftkatalog::antrieb(design().entwurf().antrieb);
        return a == nullptr ? std::string() : std::string(a->name);
    }
    // The designer on an empty slot with hull 1, "Laser" clicked.
    ui::ClickList* forschung()
    {
        design().oeffnen(kFirma, kLeer);
        design().Command1_Click();
        klick(design().List2, 0);
        return design().List2;
    }
    std::string teilzeile() { return design().Label10->text().toStdString(); }
    // The expected line depends on the payload of the draft at the moment of the call, so it has
    // to be asked for after the act, when the draft is the one the label describes.
    std::string teilzeileVon(const std::string& teil) { return Teilinfo(teil, design().entwurf().zuladung); }
    // The map of a company that came from "2 - TARD", whose row is chosen again.
    ui::ClickList* karte()
    {
        // The map opens with row 4 highlighted, which is why Down ends on row 5 and merely taking
        // the focus leaves row 4.
        sol().present();
        return sol().List1;
    }
    // The planet screen at "2 - TARD" with a unit bound for "6 - RIMON" selected and the destination
    // list open.
    ui::ClickList* ziele()
    {
        // The unit has to be placed before the screen is shown, and selected before the
        // destination list opens. Its old target "6 - RIMON" differs from what the cases choose,
        // so even Enter on row 1, where the list opens, makes a visible change.
        Spielstand& s = state();
        einheitStellen(s, kFirma, kEinheit, "2 - TARD", 9);
        s.SchiffReise[kFirma][kEinheit] = 3;
        s.SchiffZiel[kFirma][kEinheit] = "6 - RIMON";
        s.ReiseSpeed[kFirma][kEinheit] = 3;
        planeten().present();
        planeten().Image3_Click(1);
        planeten().Label9_Click();
        return planeten().List2;
    }
    std::string reiseziel() { return state().SchiffZiel[kFirma][kEinheit]; }
    // Choosing the planet the unit stands on cancels its order.
    static std::string zielVon(const std::string& planet) { return planet == "2 - TARD" ? std::string() : planet; }

    int interval_ = 0;
};

// The highlighted row is checked in every case, the choice afterwards. A row set by code moves the
// highlight just as a key does, so only the second check tells the two apart.
TEST_F(ListenwahlTest, WhatThePlayerHighlightsIsChosenAndWhatCodeChangesIsNot)
{
    struct Handlung {
        const char* was;
        std::function<void(ui::ClickList*)> tun;
        int zeile;           // the row highlighted afterwards
        bool vomSpieler;     // false: the game's choice stays as it was
    };
    // One list with its cases. `alsWahl` translates the text of a row into the form `gewaehlt`
    // returns: unchanged for engines and map, the part's info line for researched items, and an
    // empty target for the planet the unit stands on.
    struct Liste {
        const char* name;
        std::function<ui::ClickList*()> oeffnen;
        std::function<std::string()> gewaehlt;
        // What choosing an entry of that text makes the game show or keep.
        std::function<std::string(const std::string&)> alsWahl;
        std::vector<Handlung> handlungen;
    };
    const auto gleich = [](const std::string& eintrag) { return eintrag; };
    // The lambdas keep only `this` and ask for app() when they are called. The table can therefore
    // be built once, although every case below replaces the game.
    const std::vector<Liste> listen = {
        {"designer, engines", [this] { return antriebe(); }, [this] { return gewaehlterAntrieb(); }, gleich,
         {
             {"Down", [](ui::ClickList* l) { taste(l, Qt::Key_Down); }, 1, true},
             {"End", [](ui::ClickList* l) { taste(l, Qt::Key_End); }, 2, true},
             {"a typed letter", [](ui::ClickList* l) { tippen(l, 's'); }, 1, true},
             {"a drag from the first entry to the third", [](ui::ClickList* l) { ziehen(l, 0, 2); }, 2, true},
             {"a click", [](ui::ClickList* l) { klick(l, 2); }, 2, true},
             {"a row set by code", [](ui::ClickList* l) { setzen(l, 2); }, 2, false},
             {"the list taking the focus", [](ui::ClickList* l) { fokus(l); }, 0, false},
         }},
        {"designer, researched items", [this] { return forschung(); }, [this] { return teilzeile(); },
         [this](const std::string& teil) { return teilzeileVon(teil); },
         {
             {"Down", [](ui::ClickList* l) { taste(l, Qt::Key_Down); }, 1, true},
             {"Page Down", [](ui::ClickList* l) { taste(l, Qt::Key_PageDown); }, 10, true},
             {"a typed letter", [](ui::ClickList* l) { tippen(l, 'j'); }, 7, true},
             {"a drag from the first entry to the fourth", [](ui::ClickList* l) { ziehen(l, 0, 3); }, 3, true},
             {"a click", [](ui::ClickList* l) { klick(l, 4); }, 4, true},
             {"a row set by code", [](ui::ClickList* l) { setzen(l, 5); }, 5, false},
         }},
        {"system map", [this] { return karte(); }, [this] { return state().Ansicht[kFirma]; }, gleich,
         {
             {"Down", [](ui::ClickList* l) { taste(l, Qt::Key_Down); }, 5, true},
             {"Home", [](ui::ClickList* l) { taste(l, Qt::Key_Home); }, 0, true},
             {"a typed digit", [](ui::ClickList* l) { tippen(l, '4'); }, 10, true},
             {"typing 4 and then 6", [](ui::ClickList* l) { tippen(l, '4'); tippen(l, '6'); }, 22, true},
             {"a drag from 1 - KRELL to 3 - CORRENA", [](ui::ClickList* l) { ziehen(l, 0, 6); }, 6, true},
             {"a click", [](ui::ClickList* l) { klick(l, 7); }, 7, true},
             {"a row set by code", [](ui::ClickList* l) { setzen(l, 7); }, 7, false},
             {"the list taking the focus", [](ui::ClickList* l) { fokus(l); }, 4, false},
         }},
        {"planet screen, destinations", [this] { return ziele(); }, [this] { return reiseziel(); }, zielVon,
         {
             {"Down", [](ui::ClickList* l) { taste(l, Qt::Key_Down); }, 2, true},
             {"Up", [](ui::ClickList* l) { taste(l, Qt::Key_Up); }, 0, true},
             {"Enter on the row it opens with", [](ui::ClickList* l) { taste(l, Qt::Key_Return); }, 1, true},
             {"a typed digit", [](ui::ClickList* l) { tippen(l, '5'); }, 4, true},
             {"a drag from the first row to the fourth", [](ui::ClickList* l) { ziehen(l, 0, 3); }, 3, true},
             {"a click", [](ui::ClickList* l) { klick(l, 0); }, 0, true},
             {"a row set by code", [](ui::ClickList* l) { setzen(l, 3); }, 3, false},
         }},
    };
    for (const Liste& liste : listen) {
        for (const Handlung& h : liste.handlungen) {
            SCOPED_TRACE(std::string(liste.name) + ": " + h.was);
            // The test framework has already run SetUp once before the body and runs TearDown once
            // after it. Tearing down first keeps the pairs balanced.
            TearDown();
            SetUp();
            ui::ClickList* l = liste.oeffnen();
            ASSERT_TRUE(l->isVisible());
            // Read after opening, because opening may itself choose something, as the designer's
            // click on row 0 does.
            const std::string vorher = liste.gewaehlt();
            h.tun(l);
            // A wrong row ends the whole test, since the text read from that row next would say
            // nothing about the act.
            ASSERT_EQ(l->currentRow(), h.zeile);
            const std::string hervorgehoben = l->item(h.zeile)->text().toStdString();
            if (h.vomSpieler) {
                // Without this check an act on the entry already chosen would pass even if the
                // list ignored it.
                EXPECT_NE(liste.alsWahl(hervorgehoben), vorher) << "the act must change the choice";
                EXPECT_EQ(liste.gewaehlt(), liste.alsWahl(hervorgehoben));
            } else {
                EXPECT_EQ(liste.gewaehlt(), vorher);
            }
        }
    }
}

// The expected figures come from the catalogue, looked up by the engine's name, so the test holds
// when the engine's values change. The choice is followed twice: into the label while the designer
// is open, and into the company's design slot after OK.
TEST_F(ListenwahlTest, DesignOkStoresTheEngineTheKeysOrADragHighlighted)
{
    struct Fall {
        const char* was;
        std::function<void(ui::ClickList*)> tun;
        const char* antrieb;
    };
    const Fall faelle[] = {
        {"a click on Micro Drive and Down", [](ui::ClickList* l) { taste(l, Qt::Key_Down); }, "Standard Fighter Engine"},
        {"a drag from the first entry to the third", [](ui::ClickList* l) { ziehen(l, 0, 2); }, "Super Drive"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        f.tun(antriebe());
        const werftkatalog::Antrieb* a = werftkatalog::antrieb(werftkatalog::antriebsnummer(f.antrieb));
        ASSERT_NE(a, nullptr);
        // rfind with position 0 matches only at the start of the text, so the label may go on with
        // further lines.
        EXPECT_EQ(design().Label8->text().toStdString().rfind("Leistung: " + std::to_string(a->leistung) + " mp\n", 0), 0U);
        design().Text1->setText(QStringLiteral("Falke"));
        design().Command2_Click();
        EXPECT_FALSE(design().isVisible());
        EXPECT_EQ(state().DesignReise[kFirma][kLeer], a->reise);
    }
}

// Both ways lead to row 6, "3 - CORRENA": typing 3 searches for it before Enter, while the mouse
// clicks the row first and then double-clicks it.
TEST_F(ListenwahlTest, ADoubleClickOrEnterOnTheMapEntersTheRowThePlayerChose)
{
    for (const bool mitEnter : {false, true}) {
        SCOPED_TRACE(mitEnter ? "Enter" : "double-click");
        TearDown();
        SetUp();
        state().Besucht[kFirma][3] = true;
        ui::ClickList* l = karte();
        if (mitEnter) {
            tippen(l, '3');
            taste(l, Qt::Key_Return);
        } else {
            klick(l, 6);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, mitte(l, 6));
            QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, mitte(l, 6));
        }
        EXPECT_FALSE(sol().isVisible());
        EXPECT_TRUE(planeten().isVisible());
        EXPECT_EQ(state().Ansicht[kFirma], "3 - CORRENA");
        EXPECT_EQ(state().VorigeAnsicht[kFirma], "3 - CORRENA");
    }
}

} // namespace
