/*
 * Checks which acts on a list count as a click or a double-click of an entry. The fixture records
 * both signals in one sequence, so a test can check their order as well as their number. Mouse
 * events go to the list's viewport and keys to the list itself, while signale() hands over the
 * record and empties it between steps. Changes made by the player are expected to signal, and the
 * same changes made by code are not.
 */
#include "ui/ClickList.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A list of five entries on a window of its own, with every signal it gives written down.
class ClickListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is larger than the list, and the list tall enough to show all five entries
        // with free space below them, which the test of a press beside the entries relies on.
        fenster_.resize(300, 300);
        liste_ = new ui::ClickList(&fenster_);
        liste_->setGeometry(10, 10, 200, 200);
        for (const char* eintrag : {"Alpha", "Beta", "Bravo", "Gamma", "Delta"}) {
            liste_->addItem(QString::fromUtf8(eintrag));
        }
        QObject::connect(liste_, &ui::ClickList::entryClicked, [this](int row) { signale_.push_back({'K', row}); });
        QObject::connect(liste_, &ui::ClickList::entryDoubleClicked, [this](int row) { signale_.push_back({'D', row}); });
        fenster_.show();
        // Typed letters start a new search each time rather than adding to the last one.
        interval_ = QApplication::keyboardInputInterval();
        // With an interval above 0, typing 'd' and then 'a' could search for "da", which matches
        // no entry. The setting belongs to the whole application, so TearDown puts the old value
        // back for other tests.
        QApplication::setKeyboardInputInterval(0);
    }
    void TearDown() override { QApplication::setKeyboardInputInterval(interval_); }

    // visualItemRect answers in viewport coordinates, which is why the mouse helpers send their
    // events to the viewport.
    QPoint mitte(int row) { return liste_->visualItemRect(liste_->item(row)).center(); }
    void klick(int row, Qt::MouseButton knopf = Qt::LeftButton, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mouseClick(liste_->viewport(), knopf, tasten, mitte(row));
    }
    void doppelklick(int row)
    {
        // Qt delivers a double-click as press, release, double-click, release. This click supplies
        // the first two.
        klick(row);
        QTest::mouseDClick(liste_->viewport(), Qt::LeftButton, {}, mitte(row));
        QTest::mouseRelease(liste_->viewport(), Qt::LeftButton, {}, mitte(row));
    }
    void ziehen(int von, int bis)
    {
        QTest::mousePress(liste_->viewport(), Qt::LeftButton, {}, mitte(von));
        // The pointer passes over each row on the way, as in a real drag. The loop stops short of
        // bis, and the move after it lands there: from 0 to 2 the moves go to rows 0, 1 and 2.
        // With von equal to bis the loop does nothing.
        for (int row = von; row != bis; row += bis > von ? 1 : -1) {
            QTest::mouseMove(liste_->viewport(), mitte(row));
        }
        QTest::mouseMove(liste_->viewport(), mitte(bis));
        QTest::mouseRelease(liste_->viewport(), Qt::LeftButton, {}, mitte(bis));
    }
    void taste(int key, Qt::KeyboardModifiers tasten = {}) { QTest::keyClick(liste_, static_cast<Qt::Key>(key), tasten); }
    void tippen(char zeichen)
    {
        // A pause longer than the search interval of 0 ms: the letter starts a search of its own.
        QTest::qSleep(2);
        QTest::keyClick(liste_, zeichen);
    }
    // Each signal as its kind ('K' a click, 'D' a double-click) and its row.
    std::vector<std::pair<char, int>> signale()
    {
        std::vector<std::pair<char, int>> bisher;
        // The swap leaves signale_ empty, so each call returns only what came since the call
        // before.
        bisher.swap(signale_);
        return bisher;
    }
    // The row that shows as chosen: current and highlighted.
    int hervorgehoben() const { return liste_->chosenRow(); }

    QWidget fenster_;
    // The window is its parent and deletes it, so the fixture must not.
    ui::ClickList* liste_ = nullptr;
    std::vector<std::pair<char, int>> signale_;
    int interval_ = 0;
};

using Signale = std::vector<std::pair<char, int>>;

TEST_F(ClickListTest, EveryChangeThePlayerMakesIsOneClickOfTheEntryItHighlights)
{
    struct Fall {
        const char* was;
        int vorher;   // the row code makes current before the act
        std::function<void()> tun;
        int danach;
    };
    // Rows count from 0: Alpha, Beta, Bravo, Gamma, Delta. A drag gives one click, for the row it
    // ends on, and none for rows it crosses. All entries fit on one page, so Page Down goes to the
    // last. From Beta, 'b' moves on to Bravo.
    const std::vector<Fall> faelle = {
        {"a click", 1, [this] { klick(3); }, 3},
        {"a click on the entry already chosen", 3, [this] { klick(3); }, 3},
        {"a press dragged from the first entry to the third", 4, [this] { ziehen(0, 2); }, 2},
        {"a press dragged upwards", 0, [this] { ziehen(4, 1); }, 1},
        {"Down", 1, [this] { taste(Qt::Key_Down); }, 2},
        {"Up", 1, [this] { taste(Qt::Key_Up); }, 0},
        {"Home", 3, [this] { taste(Qt::Key_Home); }, 0},
        {"End", 1, [this] { taste(Qt::Key_End); }, 4},
        {"Page Down", 1, [this] { taste(Qt::Key_PageDown); }, 4},
        {"Page Up", 3, [this] { taste(Qt::Key_PageUp); }, 0},
        {"a typed letter", 0, [this] { tippen('g'); }, 3},
        {"the same letter again goes on to the next entry", 1, [this] { tippen('b'); }, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        liste_->setCurrentRow(f.vorher);
        // Setting the start row by code must give no signal; otherwise the one-click check below
        // would count it too.
        ASSERT_TRUE(signale().empty());
        f.tun();
        EXPECT_EQ(hervorgehoben(), f.danach);
        EXPECT_EQ(signale(), (Signale{{'K', f.danach}}));
    }
}

TEST_F(ClickListTest, AKeyThatMovesNothingIsNoClick)
{
    // At the first entry Up and Home have nowhere to go, and no entry starts with 'x'. At the last
    // entry the same holds for Down.
    liste_->setCurrentRow(0);
    taste(Qt::Key_Up);
    taste(Qt::Key_Home);
    tippen('x');
    liste_->setCurrentRow(4);
    taste(Qt::Key_Down);
    EXPECT_TRUE(signale().empty());
    EXPECT_EQ(hervorgehoben(), 4);
}

TEST_F(ClickListTest, TypedLettersSearchTheEntriesOnePerChange)
{
    liste_->setCurrentRow(0);
    // From Alpha, 'd' finds Delta at row 4, 'a' wraps round to Alpha at row 0, and 'b' finds Beta
    // at row 1.
    tippen('d');
    tippen('a');
    tippen('b');
    EXPECT_EQ(signale(), (Signale{{'K', 4}, {'K', 0}, {'K', 1}}));
}

TEST_F(ClickListTest, ChangesMadeByCodeAreNoClick)
{
    liste_->setCurrentRow(2);
    liste_->setCurrentItem(liste_->item(3));
    liste_->item(1)->setSelected(true);
    liste_->clearSelection();
    liste_->setCurrentRow(-1);
    liste_->clear();
    for (const char* eintrag : {"Alpha", "Beta", "Gamma"}) {
        liste_->addItem(QString::fromUtf8(eintrag));
    }
    liste_->model()->sort(0, Qt::DescendingOrder);
    // The refilled list has no current entry, and a Qt item view may make one current when it
    // gains focus. That must not pass for a click either.
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(liste_, &fokus);
    EXPECT_TRUE(signale().empty());
}

TEST_F(ClickListTest, ADoubleClickFollowsTheClickOfItsFirstPressAndEnterIsADoubleClickOfTheChosenEntry)
{
    liste_->setCurrentRow(0);
    doppelklick(2);
    EXPECT_EQ(signale(), (Signale{{'K', 2}, {'D', 2}}));
    taste(Qt::Key_Down);
    taste(Qt::Key_Return);
    // Key_Return is the main key and Key_Enter the one on the keypad; each gives its own
    // double-click of row 3, which Down has just chosen.
    taste(Qt::Key_Enter);
    EXPECT_EQ(signale(), (Signale{{'K', 3}, {'D', 3}, {'D', 3}}));
    // Without a chosen entry Enter is left to the window.
    liste_->setCurrentRow(-1);
    taste(Qt::Key_Return);
    EXPECT_TRUE(signale().empty());
}

TEST_F(ClickListTest, ADoubleClickLandingOnAnotherEntryIsAClickOfThatEntry)
{
    liste_->setCurrentRow(0);
    klick(1);
    // The double-click lands on row 3 though the first press was on row 1. It counts as a plain
    // click there, so no 'D' is expected.
    QTest::mouseDClick(liste_->viewport(), Qt::LeftButton, {}, mitte(3));
    QTest::mouseRelease(liste_->viewport(), Qt::LeftButton, {}, mitte(3));
    EXPECT_EQ(signale(), (Signale{{'K', 1}, {'K', 3}}));
    EXPECT_EQ(hervorgehoben(), 3);
}

TEST_F(ClickListTest, TheHighlightStaysOnAnEntryAndOnlyTheLeftButtonMovesIt)
{
    liste_->setCurrentRow(1);
    // Control with a click, Control with the space bar and the space bar alone keep it where it is.
    klick(1, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(hervorgehoben(), 1);
    taste(Qt::Key_Space, Qt::ControlModifier);
    taste(Qt::Key_Space);
    EXPECT_EQ(hervorgehoben(), 1);
    // Only the Control click signals; the two presses of the space bar add nothing.
    EXPECT_EQ(signale(), (Signale{{'K', 1}}));
    // A press beside the entries takes nothing off.
    const QPoint unten(20, liste_->viewport()->height() - 4);
    // Were there an entry at this point, the click would choose it and the checks below would test
    // something else.
    ASSERT_FALSE(liste_->indexAt(unten).isValid());
    QTest::mouseClick(liste_->viewport(), Qt::LeftButton, {}, unten);
    EXPECT_EQ(hervorgehoben(), 1);
    EXPECT_TRUE(signale().empty());
    // The right and the middle button choose nothing and move nothing.
    klick(3, Qt::RightButton);
    klick(4, Qt::MiddleButton);
    QTest::mouseDClick(liste_->viewport(), Qt::RightButton, {}, mitte(3));
    QTest::mouseRelease(liste_->viewport(), Qt::RightButton, {}, mitte(3));
    EXPECT_EQ(hervorgehoben(), 1);
    EXPECT_TRUE(signale().empty());
}

TEST_F(ClickListTest, AListOfSeveralSelectedEntriesKeepsItsTogglesAndGivesItsDoubleClick)
{
    liste_->setSelectionMode(QAbstractItemView::MultiSelection);
    // In this mode each click toggles its entry: 1 on, 3 on, 1 off, which leaves only 3 selected.
    klick(1);
    klick(3);
    klick(1);
    EXPECT_FALSE(liste_->item(1)->isSelected());
    EXPECT_TRUE(liste_->item(3)->isSelected());
    // Throws away the signals of the three toggling clicks, so the next check sees the
    // double-click alone.
    signale();
    doppelklick(3);
    EXPECT_EQ(signale(), (Signale{{'K', 3}, {'D', 3}}));
    taste(Qt::Key_Return);
    EXPECT_EQ(signale(), (Signale{{'D', 3}}));
}

} // namespace
