/*
 * Drives the ship designer through its list selections and click methods and checks its labels,
 * its lists and the game state afterwards. A test opens a slot with oeffnen, changes hull, engine
 * or items on a draft, and then stores it (Command2), discards it (Command5) or leaves it open.
 * Draft and record are kept apart: the labels and entwurf() show the draft, while the Design
 * fields in state() change on storing or discarding. The expected figures rest on the start values
 * and start research that the fixture loads. Answers to message boxes are queued before the click
 * that raises them.
 */
#include "shipyard/Design.h"

#include "core/Produktion.h"
#include "core/StartWerte.h"
#include "planet/Bauen.h"
#include "system/Sol.h"
#include "tests/support/GameTest.h"
#include "ui/ClickList.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

constexpr int Firma = 1;
constexpr int Leer = 5;  // the start designs fill slots 1 to 4
// The designer writes no such text, so a summary label that still reads like this has not been
// written since it was marked. Comparing the figures before and after would miss a rewrite with
// equal values.
const std::string kUnveraendert = "unverändert";

class DesignTest : public GameTest {
protected:
    // The base class goes first, since state() and app() come from it. The current company is the
    // one whose slots the tests open; the test that goes on with a design of company 2 changes it
    // before opening.
    void SetUp() override
    {
        GameTest::SetUp();
        startwerteLaden(state());
        startForschungSetzen(state());
        state().AktuellerSpieler = Firma;
    }

    Design& design() { return app().design(); }

    static std::string text(const QLabel* label) { return label->text().toStdString(); }
    // Keeps the list order and the duplicates, so a comparison covers the sequence as well as the
    // number of pieces: two fitted lasers are two entries.
    static std::vector<std::string> eintraege(const QListWidget* liste)
    {
        std::vector<std::string> namen;
        for (int i = 0; i < liste->count(); ++i) {
            namen.push_back(liste->item(i)->text().toStdString());
        }
        return namen;
    }
    // Selects the entry of that text the way a click does.
    static void waehle(QListWidget* liste, const std::string& name)
    {
        // The whole text has to match, and of several equal entries the first is taken. On a
        // missing name the assertion ends this helper but not the test that called it, so the
        // clicks after it still run with the selection there was before.
        const auto treffer = liste->findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_FALSE(treffer.isEmpty()) << name;
        liste->setCurrentItem(treffer.front());
    }
    // The entry is selected first because List3_Click works on the selection. With a hull in the
    // draft the click fits the engine and writes its figures into Label8; without a hull it
    // changes nothing.
    void antrieb(const std::string& name)
    {
        waehle(design().List3, name);
        design().List3_Click();
    }
    // Selects once and clicks as often as asked. That works because fitting leaves the selection
    // in List2 in place; if it were cleared, each click after the first would do nothing. A
    // refused click is not reported here, so callers check the count or the lines.
    void einbauen(const std::string& name, int mal = 1)
    {
        waehle(design().List2, name);
        for (int i = 0; i < mal; ++i) {
            design().Command3_Click();
        }
    }
    // The three summary lines, which fitting and removing rewrite.
    std::string zeilen() { return text(design().Label5) + "|" + text(design().Label6) + "|" + text(design().Label9); }
    // Marks the summary lines so that a test sees whether they were rewritten.
    void zeilenMarkieren()
    {
        // Each of the three labels gets the mark, so zeilenMarkiert turns false as soon as a
        // single one of them has been written.
        for (QLabel* l : {design().Label5, design().Label6, design().Label9}) {
            l->setText(QString::fromStdString(kUnveraendert));
        }
    }
    bool zeilenMarkiert() { return zeilen() == kUnveraendert + "|" + kUnveraendert + "|" + kUnveraendert; }
};

TEST_F(DesignTest, AnEmptySlotShowsZerosNoPictureAndTheResearch)
{
    design().oeffnen(Firma, Leer);
    ASSERT_TRUE(design().isVisible());
    EXPECT_EQ(design().windowTitle().toStdString(), "Selvaran 2400 - Designer");
    EXPECT_TRUE(design().Image1->pixmap().isNull());
    EXPECT_EQ(text(design().Label4), "Panzerung:  0");
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  0 /  0|Waffenslots:  0 /  0|Stahl:  0\nTritan:  0");
    EXPECT_EQ(design().Text1->text().toStdString(), "");
    EXPECT_EQ(design().List1->count(), 0);
    // The eleven items and the three engines follow from the start research of the fixture, so a
    // change to that research shows up here.
    EXPECT_EQ(design().List2->count(), 11);
    EXPECT_EQ(eintraege(design().List3),
              (std::vector<std::string>{"Micro Drive", "Standard Fighter Engine", "Super Drive"}));
    EXPECT_EQ(design().List3->currentRow(), -1);

    // The text is held as a std::string because toStdString returns a temporary: a pointer into it
    // would dangle by the time the loop compares.
    struct Beschriftung {
        std::string ist;
        const char* soll;
    };
    for (const Beschriftung& b : {
             Beschriftung{design().Command1->text().toStdString(), " Rumpf wechseln"},
             Beschriftung{text(design().Label1), "Rumpftyp"},
             Beschriftung{text(design().Label3), "Bezeichnung"},
             Beschriftung{text(design().Label7), "Antrieb"},
             Beschriftung{text(design().Label2), "Ausstattung - Taste F1 für Infos"},
             Beschriftung{text(design().Kopf2), "Erforschte Technologien"},
             Beschriftung{text(design().Kopf1), "Schiffsausstattung"},
             Beschriftung{design().Command3->text().toStdString(), ">"},
             Beschriftung{design().Command4->text().toStdString(), "<"},
             Beschriftung{design().Command2->text().toStdString(), "Design Ok"},
             Beschriftung{design().Command5->text().toStdString(), "Design wegwerfen"},
         }) {
        EXPECT_EQ(b.ist, b.soll);
    }
}

TEST_F(DesignTest, ASlotOutsideOneToThirteenOpensNothing)
{
    // 0 and 14 are the nearest numbers outside the range 1 to 13, and -1 is a negative one.
    // Company 0 below is refused although its slot 3 is in range, so the company number is checked
    // as well.
    for (int slot : {0, 14, -1}) {
        design().oeffnen(Firma, slot);
        EXPECT_FALSE(design().isVisible()) << slot;
    }
    design().oeffnen(0, 3);
    EXPECT_FALSE(design().isVisible());
    // Showing the designer without a slot shows nothing either.
    design().present();
    EXPECT_FALSE(design().isVisible());
}

TEST_F(DesignTest, OpeningHidesTheSystemMap)
{
    // The map is shown first, so that its being hidden afterwards is the work of oeffnen and not
    // the state it started in.
    app().sol().show();
    design().oeffnen(Firma, Leer);
    EXPECT_FALSE(app().sol().isVisible());
}

TEST_F(DesignTest, StartDesignOneOpensWithItsHullAndIsStoredOnlyWithAnEngine)
{
    design().oeffnen(Firma, 1);
    EXPECT_FALSE(design().Image1->pixmap().isNull());
    EXPECT_EQ(text(design().Label4), "Panzerung:  12");
    // Reckoned from hull and items without an engine. The lasers take 4 places each and the
    // launcher 12, which leaves 10 of 30; the Stahl is 35 for the hull plus 4, 4 and 15, together
    // 58.
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  10 /  30|Waffenslots:  0 /  3|Stahl:  58\nTritan:  22");
    EXPECT_EQ(eintraege(design().List1), (std::vector<std::string>{"Laser", "Laser", "Arrow-Werfer"}));
    EXPECT_EQ(design().Text1->text().toStdString(), "Hellclaw (Abfangjäger)");
    // The stored record has 74 Stahl and 30 Tritan where the draft shows 58 and 22: opening a slot
    // does not write the draft back.
    EXPECT_EQ(state().DesignStahl[Firma][1], 74);
    EXPECT_EQ(state().DesignTritan[Firma][1], 30);
    EXPECT_EQ(state().DesignGefecht[Firma][1], 8);

    // The record has a combat speed of 8, but the draft has no engine until one is chosen from the
    // list. The check goes by the draft, so storing is refused and the record keeps its values.
    platform().answer(ui::Answer::Ok, "Schiff hat keinen Antrieb");
    design().Command2_Click();
    EXPECT_TRUE(design().isVisible());
    EXPECT_EQ(state().DesignGefecht[Firma][1], 8);
    EXPECT_EQ(state().DesignStahl[Firma][1], 74);

    antrieb("Standard Fighter Engine");
    EXPECT_EQ(text(design().Label8), "Leistung: 4000 mp\nGefechtsgeschw. in Verbindung mit diesem Rumpftyp:  11\n"
                                     "Reisegeschw. : 2\nPlatzbedarf: 10");
    // The engine takes 10 places, 12 Stahl and 8 Tritan: 10 - 10 leaves 0 places, 58 + 12 gives 70
    // and 22 + 8 gives 30.
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  0 /  30|Waffenslots:  0 /  3|Stahl:  70\nTritan:  30");
    design().Command2_Click();
    EXPECT_FALSE(design().isVisible());
    EXPECT_TRUE(app().bauen().isVisible());
    EXPECT_EQ(state().DesignGefecht[Firma][1], 11);
    // The draft has no free place left, so not even one cargo block of 50 fits and the stored
    // cargo space is 0.
    EXPECT_EQ(state().DesignFracht[Firma][1], 0);
    EXPECT_EQ(state().DesignStahl[Firma][1], 70);
    EXPECT_EQ(state().DesignTritan[Firma][1], 30);
}

TEST_F(DesignTest, HullChangesFromAnEmptySlotAskNothing)
{
    design().oeffnen(Firma, Leer);
    antrieb("Micro Drive");  // no hull yet: nothing happens
    EXPECT_EQ(text(design().Label8), "");
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  0 /  0|Waffenslots:  0 /  0|Stahl:  0\nTritan:  0");

    std::vector<std::string> panzerung;
    // The hulls come round in the order 1, 3, 7, 9 and then 1 again. Five changes therefore end on
    // hull 1, and the first and the last armour value agree. Hulls 7 and 9 share the value 30.
    for (int i = 0; i < 5; ++i) {
        design().Command1_Click();
        EXPECT_FALSE(design().Image1->pixmap().isNull());
        panzerung.push_back(text(design().Label4));
    }
    EXPECT_EQ(panzerung, (std::vector<std::string>{"Panzerung:  14", "Panzerung:  19", "Panzerung:  30", "Panzerung:  30",
                                                   "Panzerung:  14"}));
    EXPECT_EQ(design().entwurf().rumpf, 1);
    // With an engine and no items the change still asks nothing.
    antrieb("Micro Drive");
    design().Command1_Click();
    // A change of hull takes the engine out, 0 meaning none, and empties its line. The combat
    // speed in that line is given for one hull, so it would be wrong beside another.
    EXPECT_EQ(design().entwurf().antrieb, 0);
    EXPECT_EQ(text(design().Label8), "");
    // The record stays empty until the design is stored.
    EXPECT_EQ(state().DesignRumpf[Firma][Leer], 0);
}

TEST_F(DesignTest, TheHullQuestionComesWithItemsAndCancelKeepsEverything)
{
    design().oeffnen(Firma, 1);
    antrieb("Micro Drive");
    // List2_Click fills the item line in Label10 without fitting the laser: the list of fitted
    // items stays at three. The hull change below thus has an item line to clear.
    waehle(design().List2, "Laser");
    design().List2_Click();
    const std::string vorher = zeilen();

    platform().answer(ui::Answer::Cancel, "Bei Wechseln des Rumpfes werden die Schiffsdaten zurückgesetzt");
    design().Command1_Click();
    // Asserted rather than expected, because boxes[0] is read next and that access is invalid on
    // an empty list.
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(design().entwurf().rumpf, 1);
    EXPECT_EQ(design().List1->count(), 3);
    EXPECT_EQ(zeilen(), vorher);

    platform().answer(ui::Answer::Ok, "Bei Wechseln des Rumpfes");
    design().Command1_Click();
    // Hull 3 comes after hull 1. The draft starts over from the bare hull: its 40 places and 4
    // weapon slots are all free, and 45 Stahl and 24 Tritan are the cost of the hull alone.
    EXPECT_EQ(design().entwurf().rumpf, 3);
    EXPECT_EQ(design().List1->count(), 0);
    EXPECT_EQ(design().List2->selectedItems().size(), 0);
    EXPECT_EQ(design().List3->selectedItems().size(), 0);
    EXPECT_EQ(text(design().Label8), "");
    EXPECT_EQ(text(design().Label10), "");
    EXPECT_EQ(text(design().Label4), "Panzerung:  19");
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  40 /  40|Waffenslots:  4 /  4|Stahl:  45\nTritan:  24");
    // The record keeps the stored design.
    EXPECT_EQ(state().DesignRumpf[Firma][1], 1);
    EXPECT_EQ(state().DesignAusstattung[Firma][1][1], "Laser");
}

TEST_F(DesignTest, FittingKeepsTheSelectionSoTheSameItemFitsAgainUntilRefusedSilently)
{
    design().oeffnen(Firma, Leer);
    design().Command1_Click();  // hull 1: 30 space, 3 weapon slots
    // A launcher takes 12 places and one weapon slot, so two of them leave 30 - 24 = 6 places and
    // 1 slot. The third is refused for space although a slot is still free.
    einbauen("Arrow-Werfer", 2);
    EXPECT_EQ(eintraege(design().List1), (std::vector<std::string>{"Arrow-Werfer", "Arrow-Werfer"}));
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  6 /  30|Waffenslots:  1 /  3|Stahl:  65\nTritan:  21");
    // The third does not fit: nothing changes, and the lines are written anew.
    zeilenMarkieren();
    design().Command3_Click();
    EXPECT_EQ(design().List1->count(), 2);
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  6 /  30|Waffenslots:  1 /  3|Stahl:  65\nTritan:  21");
    EXPECT_EQ(design().List2->currentItem()->text().toStdString(), "Arrow-Werfer");
    // A double-click fits like the button: the missile takes the exact rest of the space.
    waehle(design().List2, "Arrow-Rakete");
    design().List2_DblClick();
    // The missile takes 6 places and the last weapon slot. The cost goes from 65 to 70 Stahl and
    // from 21 to 22 Tritan.
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  0 /  30|Waffenslots:  0 /  3|Stahl:  70\nTritan:  22");
    // Nothing selected: nothing happens, the lines stay as they are.
    design().List2->setCurrentRow(-1);
    // Marked again, because an empty selection ends differently from a refusal for space: the
    // refusal writes the lines anew, the empty selection leaves them alone.
    zeilenMarkieren();
    design().Command3_Click();
    EXPECT_TRUE(zeilenMarkiert());
}

TEST_F(DesignTest, FullWeaponSlotsRefuseAWeaponWhileTheLaserTurretFits)
{
    // Set before oeffnen, since waehle looks for the items in the list that the opened designer
    // shows.
    state().Erforscht[Firma][52] = true;
    design().oeffnen(Firma, Leer);
    design().Command1_Click();
    design().Command1_Click();  // hull 3: 40 space, 4 weapon slots
    // Four blasters fill the four weapon slots. They and the turret together take 24 places, so
    // one blaster takes at most 6 and a fifth would have room among the 40: it is the slots that
    // refuse it. The turret needs no slot and still goes in.
    einbauen("Magnet-Impuls-Blaster", 5);
    EXPECT_EQ(design().List1->count(), 4);
    einbauen("Laserturm");
    EXPECT_EQ(design().List1->count(), 5);
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  16 /  40|Waffenslots:  0 /  4|Stahl:  67\nTritan:  32");
}

TEST_F(DesignTest, TenItemsBringTheLimitBoxWhichLeavesTheLines)
{
    state().Erforscht[Firma][52] = true;
    design().oeffnen(Firma, Leer);
    for (int i = 0; i < 4; ++i) {
        design().Command1_Click();  // 1, 3, 7, 9
    }
    // Turrets need no weapon slot, and hull 9 has 130 places, so ten of them reach the limit on
    // items before slots or space run out.
    einbauen("Laserturm", 10);
    ASSERT_EQ(design().List1->count(), 10);
    zeilenMarkieren();
    platform().answer(ui::Answer::Ok, "Maximale Extraanzahl überschritten");
    design().Command3_Click();
    EXPECT_EQ(platform().boxes.back().buttons, ui::Buttons::Ok);
    EXPECT_TRUE(zeilenMarkiert());
    EXPECT_EQ(design().List1->count(), 10);

    // Taking out the first entry brings the count down to 9. The next item is then appended as the
    // tenth, at index 9, which shows that the limit counts the fitted items and not the clicks.
    design().List1->setCurrentRow(0);
    design().Command4_Click();
    einbauen("Tritanpanzerung");
    EXPECT_EQ(design().List1->count(), 10);
    EXPECT_EQ(design().List1->item(9)->text().toStdString(), "Tritanpanzerung");
}

TEST_F(DesignTest, RemovingTakesTheSelectedEntryAndLeavesNothingSelected)
{
    design().oeffnen(Firma, 1);
    const std::string vorher = zeilen();
    einbauen("Tritanpanzerung");
    // Rows 0 to 2 hold the three items of the start design, and a new item is appended, so row 3
    // is its place.
    design().List1->setCurrentRow(3);
    design().List1_DblClick();
    EXPECT_EQ(zeilen(), vorher);

    design().List1->setCurrentRow(1);
    design().Command4_Click();
    EXPECT_EQ(eintraege(design().List1), (std::vector<std::string>{"Laser", "Arrow-Werfer"}));
    // Row 1 was the second laser. Its removal gives back 4 places and one weapon slot, 10 + 4 = 14
    // and 0 + 1 = 1, and lowers the cost from 58 to 54 Stahl and from 22 to 20 Tritan.
    EXPECT_EQ(zeilen(), "Freier Frachtraum:  14 /  30|Waffenslots:  1 /  3|Stahl:  54\nTritan:  20");
    // If the selection moved on to a neighbour instead, a second click would take out another item
    // unasked.
    EXPECT_EQ(design().List1->selectedItems().size(), 0);
    // A second "<" finds nothing selected: nothing changes, the lines are not written.
    zeilenMarkieren();
    design().Command4_Click();
    EXPECT_EQ(design().List1->count(), 2);
    EXPECT_TRUE(zeilenMarkiert());
}

TEST_F(DesignTest, EveryOpeningStartsWithoutItemOrEngineLineAndAHullChangeEmptiesThem)
{
    design().oeffnen(Firma, Leer);
    waehle(design().List2, "Laser");
    design().List2_Click();
    EXPECT_EQ(text(design().Label10), " 4 Platz,  4 Stahl,  2 Tritan");
    // Closes the designer while the item line is still filled, so that the next opening has
    // something to clear.
    design().Command5_Click();
    // The next company opens the designer on one of its own slots.
    state().AktuellerSpieler = 2;
    design().oeffnen(2, 2);
    EXPECT_EQ(text(design().Label10), "");
    EXPECT_EQ(text(design().Label8), "");
    waehle(design().List2, "Laser");
    design().List2_Click();
    platform().answer(ui::Answer::Ok);
    design().Command1_Click();
    EXPECT_EQ(text(design().Label10), "");
}

TEST_F(DesignTest, DesignOkRefusesNamesASaveCannotKeepWithTheReasonAndPutsTheCursorIntoTheName)
{
    design().oeffnen(Firma, Leer);
    design().Command1_Click();
    antrieb("Micro Drive");
    struct Fall {
        const char* name;
        const char* meldung;
    };
    // Each name fails for its own reason: nothing entered, quotation marks, a letter outside
    // Windows-1252, a character of four UTF-8 bytes, and U+009D, a control character whose byte
    // Windows-1252 leaves unassigned. The last three share one message, which repeats the name as
    // entered.
    for (const Fall& f : {Fall{"", "Schiff hat noch keinen Namen"},
                          Fall{"Der \"Blitz\"", "Bitte geben Sie dem Schiff einen Namen (ohne Anführungszeichen)."},
                          Fall{"Jäger Ω", "Der Name \"Jäger Ω\" enthält Zeichen, die im Spielstand nicht gespeichert "
                                          "werden können. Bitte wählen Sie einen anderen Namen."},
                          Fall{"\xF0\x9F\x98\x80", "Der Name \"\xF0\x9F\x98\x80\" enthält Zeichen, die im Spielstand "
                                                   "nicht gespeichert werden können. Bitte wählen Sie einen anderen "
                                                   "Namen."},
                          Fall{"Nova\xC2\x9D", "Der Name \"Nova\xC2\x9D\" enthält Zeichen, die im Spielstand nicht "
                                               "gespeichert werden können. Bitte wählen Sie einen anderen Namen."}}) {
        design().Text1->setText(QString::fromUtf8(f.name));
        // The focus is moved from the name to the OK button, as a real click would do. Otherwise
        // the check on focusWidget would hold without the designer setting the focus.
        design().Text1->clearFocus();
        design().Command2->setFocus();
        platform().answer(ui::Answer::Ok, f.meldung);
        design().Command2_Click();
        EXPECT_EQ(platform().boxes.back().text, f.meldung);
        EXPECT_TRUE(design().isVisible()) << f.name;
        EXPECT_EQ(design().focusWidget(), design().Text1) << f.name;
        EXPECT_EQ(state().DesignRumpf[Firma][Leer], 0) << f.name;
        EXPECT_EQ(state().DesignName[Firma][Leer], "") << f.name;
    }
    // Two blanks are accepted: the name is not empty, has no quotation marks and can be saved. It
    // is stored as typed, without trimming.
    design().Text1->setText(QStringLiteral("  "));
    design().Command2_Click();
    EXPECT_FALSE(design().isVisible());
    EXPECT_EQ(state().DesignName[Firma][Leer], "  ");
    EXPECT_EQ(state().DesignGefecht[Firma][Leer], 5);
}

TEST_F(DesignTest, AFrameCloseDoesNothing)
{
    design().oeffnen(Firma, 1);
    // The draft is first taken away from the record, to hull 3 with a new engine. A close that
    // stored it would therefore show in the record fields checked at the end.
    platform().answer(ui::Answer::Ok);
    design().Command1_Click();
    antrieb("Micro Drive");
    EXPECT_FALSE(design().windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "no close button that does nothing";
    const int beeps = platform().beeps;
    design().closeByFrame();
    EXPECT_TRUE(design().isVisible());
    EXPECT_EQ(platform().beeps, beeps + 1) << "a close the window system delivers anyway is answered";
    EXPECT_EQ(state().DesignRumpf[Firma][1], 1);
    EXPECT_EQ(state().DesignStahl[Firma][1], 74);
    EXPECT_EQ(state().DesignAusstattung[Firma][1][3], "Arrow-Werfer");
}

TEST_F(DesignTest, DesignOkWithoutHullEmptiesTheSlotWithoutAMessage)
{
    // Puts leftovers into a slot that has no hull, so that the test sees which fields are cleared
    // when the empty draft is stored.
    state().DesignName[Firma][Leer] = "Rest";
    state().DesignReise[Firma][Leer] = 2;
    state().DesignGefecht[Firma][Leer] = 4;
    state().DesignFracht[Firma][Leer] = 100;
    state().DesignAusstattung[Firma][Leer][1] = "Tritanpanzerung";
    design().oeffnen(Firma, Leer);
    design().Command2_Click();
    EXPECT_FALSE(design().isVisible());
    EXPECT_TRUE(app().bauen().isVisible());
    EXPECT_EQ(state().DesignName[Firma][Leer], "");
    EXPECT_EQ(state().DesignReise[Firma][Leer], 0);
    EXPECT_EQ(state().DesignGefecht[Firma][Leer], 0);
    // The cargo space is not among the cleared fields, so the 100 from above is still there.
    EXPECT_EQ(state().DesignFracht[Firma][Leer], 100);
    EXPECT_EQ(state().DesignAusstattung[Firma][Leer][1], "");
}

TEST_F(DesignTest, DiscardingEmptiesTheSlotAndItsQueuePlaces)
{
    // The queue is indexed by company, planet and place and holds slot numbers of designs: here
    // designs 3 and 4 in places 1 and 2 of planet 2.
    state().Produktion[Firma][2][1] = 3.0;
    state().Produktion[Firma][2][2] = 4.0;
    design().oeffnen(Firma, 3);
    design().Command5_Click();
    EXPECT_FALSE(design().isVisible());
    EXPECT_TRUE(app().bauen().isVisible());
    EXPECT_EQ(state().DesignRumpf[Firma][3], 0);
    EXPECT_EQ(state().DesignName[Firma][3], "");
    EXPECT_EQ(state().DesignStahl[Firma][3], 0);
    EXPECT_EQ(state().DesignAusstattung[Firma][3][5], "");
    EXPECT_EQ(state().Produktion[Firma][2][1].zahl(), 0);
    // Place 1 loses design 3 and becomes 0, while design 4 stays in place 2: the queue does not
    // close up.
    EXPECT_EQ(state().Produktion[Firma][2][2].zahl(), 4);
}

TEST_F(DesignTest, ProductionBuildsAUnitOfTheStoredDesign)
{
    design().oeffnen(Firma, Leer);
    for (int i = 0; i < 4; ++i) {
        design().Command1_Click();  // hull 9
    }
    antrieb("Micro Drive");
    einbauen("Tritanpanzerung");
    design().Text1->setText(QStringLiteral("Lastesel"));
    design().Command2_Click();
    ASSERT_FALSE(design().isVisible());

    constexpr int Planet = 2;
    // Index 1 is the Stahl and index 2 the Tritan in the store. 500 of each exceeds the cost of
    // the unit, so a shortage cannot keep it from being built.
    state().Lager[Firma][Planet][1] = 500;
    state().Lager[Firma][Planet][2] = 500;
    state().Produktion[Firma][Planet][1] = static_cast<double>(Leer);
    Produzieren(state(), Firma, Planet);
    int slot = 0;
    // The test does not presume which slot the new unit gets but looks for its name. The loop ends
    // at the first match, and a 0 afterwards means that no unit was built.
    for (int k = 1; k <= grenzen::Slots && slot == 0; ++k) {
        slot = state().SchiffName[Firma][k] == "Lastesel" ? k : 0;
    }
    ASSERT_NE(slot, 0);
    EXPECT_EQ(state().SchiffTyp[Firma][slot], 9);
    EXPECT_EQ(state().SchiffReise[Firma][slot], 2);
    EXPECT_EQ(state().SchiffGefecht[Firma][slot], 0);
    // 130 space less 5 for the engine and 16 for the armour leaves 109: two blocks of 50.
    EXPECT_EQ(state().Frachtraum[Firma][slot], 100);
    EXPECT_EQ(state().SchiffAusstattung[Firma][slot][1], "Tritanpanzerung");
    EXPECT_EQ(state().SchiffAusstattung[Firma][slot][2], "");
    // 80 + 7 + 0 Stahl and 20 + 5 + 21 Tritan left the store.
    EXPECT_EQ(state().Lager[Firma][Planet][1], 500 - 87);
    EXPECT_EQ(state().Lager[Firma][Planet][2], 500 - 46);
}

} // namespace

namespace {

TEST_F(DesignTest, F1OpensTheHelpAtItsPageOnTheDesigner)
{
    design().oeffnen(Firma, 1);
    QApplication::setActiveWindow(&design());
    // The key goes to a list inside the designer and not to the designer itself, so the help has
    // to be reached from a child control too.
    QTest::keyClick(design().List2, Qt::Key_F1);
    EXPECT_EQ(platform().help, std::vector<std::string>{"selvaran.hlp#designer"});
}

} // namespace
