/*
 * Drives the new-game dialog as a player would and checks what it leaves in its controls, in the
 * game state and on the screens that follow. A test gets the dialog from start(), changes it by
 * clicks on the preset labels, the player-count labels or single options, and then calls
 * Command1_Click to begin the game. Results are read from state(), from the planet and
 * character-option screens, and from platform(), which records help calls, message boxes and
 * quits. Answers and callbacks have to be given to platform() before the click that needs them.
 */
#include "start/Start.h"

#include "core/StartWerte.h"
#include "planet/Planeten.h"
#include "system/Wahl.h"
#include "tests/support/GameTest.h"
#include "ui/ClickLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <vector>

namespace {

class StartTest : public GameTest {
protected:
    // Presents the dialog before handing it out, so a test that calls this inside a loop has it
    // presented again for each case.
    Start& start()
    {
        Start& s = app().start();
        s.present();
        return s;
    }

    // The indexes of the framed labels of a row.
    template <std::size_t N>
    static std::vector<int> gerahmt(const std::array<ui::ClickLabel*, N>& labels)
    {
        // The positions come out in ascending order, so comparing with a one-element vector proves
        // two things at once: that label is framed, and no other is.
        std::vector<int> result;
        for (std::size_t i = 0; i < N; ++i) {
            if (labels[i]->borderStyle() == 1) {
                result.push_back(static_cast<int>(i));
            }
        }
        return result;
    }

    // Every option of the dialog as ticked / chosen, in the order Check1..Check4, Option1..Option7.
    static std::vector<bool> optionen(Start& d)
    {
        // Positions 0 to 3 are the check boxes and 4 to 10 the option buttons. For "Einfach",
        // positions 0, 1, 3, 5 and 7 are true: Check1, Check2, Check4, Option2 and Option4.
        return {d.Check1->isChecked(),  d.Check2->isChecked(),  d.Check3->isChecked(),  d.Check4->isChecked(),
                d.Option1->isChecked(), d.Option2->isChecked(), d.Option3->isChecked(), d.Option4->isChecked(),
                d.Option5->isChecked(), d.Option6->isChecked(), d.Option7->isChecked()};
    }
};

TEST_F(StartTest, FirstStateIsEinfachWithOnePlayer)
{
    Start& d = start();
    EXPECT_EQ(gerahmt(d.Label2), std::vector<int>{1});
    // The index in Label3 is the number of players less one, so 0 means a single player.
    EXPECT_EQ(gerahmt(d.Label3), std::vector<int>{0});
    EXPECT_TRUE(d.Text1[0]->isVisible());
    EXPECT_EQ(d.Text1[0]->text(), QStringLiteral("Spieler1"));
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(d.Text1[i]->isVisible());
    }
    EXPECT_EQ(optionen(d), (std::vector<bool>{true, true, false, true, false, true, false, true, false, false, false}));
    EXPECT_EQ(d.Option2->text(), QStringLiteral("15.000 ,- Startkapital"));
    EXPECT_EQ(d.Option4->text(), QStringLiteral("Gegnerlevel niedrig"));
    EXPECT_EQ(d.Label2[4]->text(), QStringLiteral("Custom"));
}

TEST_F(StartTest, LoadingTheDialogFillsTheNewGameValues)
{
    start();
    const Spielstand& s = state();
    EXPECT_EQ(s.Preis[3][0], 175);
    EXPECT_EQ(s.Preis[1][0], 0);
    EXPECT_EQ(s.Preis[6][6], 40);
    EXPECT_EQ(s.Feindschaft[5][6], 10.0f);
    EXPECT_EQ(s.Feindschaft[1][1], -1.0f);
    EXPECT_EQ(s.DesignName[2][3], "Firestorm (Takt. Bomber)");
    EXPECT_EQ(s.DesignRumpf[2][3], 7);
    EXPECT_EQ(s.DesignAusstattung[2][3][5], "250 kg Schacht");
    // Counts the entries set for one company and compares the total with the length of the start
    // list. A number listed twice there would make the total fall short, so the list has to be
    // free of duplicates.
    int erforscht = 0;
    for (int t = 0; t <= 150; ++t) {
        erforscht += s.Erforscht[3][t] ? 1 : 0;
    }
    EXPECT_EQ(erforscht, static_cast<int>(kStartForschung.size()));
    // Filling in the values does not yet mark a new game as pending.
    EXPECT_FALSE(s.NeuesSpielAusstehend);
}

TEST_F(StartTest, AssThenSpielstartSetsHighLevelAndSmallCapital)
{
    Start& d = start();
    d.Label2_Click(3);
    EXPECT_EQ(gerahmt(d.Label2), std::vector<int>{3});
    d.Command1_Click();
    const Spielstand& s = state();
    // Preset 3 ticks Option1 and Option6; here they show up as a capital of 10000 and opponent
    // level 3.
    EXPECT_EQ(s.Gegnerlevel, 3);
    EXPECT_EQ(s.Ruf[0], 180.0f);
    // Companies are numbered from 1. All four get the chosen capital, the computer's as well,
    // although only one player takes part.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.Geldmittel[i], 10000);
        EXPECT_EQ(s.GeldLetzteRunde[i], 10000);
        EXPECT_EQ(s.Aktienwert[i], 100);
    }
    EXPECT_FALSE(s.AutoLandkauf);
    EXPECT_FALSE(s.AutoRohstoffkauf);
    EXPECT_EQ(s.FirmenName[1], "Spieler1");
    // Without character options the planet screen takes over at once and runs the new game's steps.
    EXPECT_FALSE(s.NeuesSpielAusstehend);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_TRUE(platform().help.empty());
}

TEST_F(StartTest, TwentyThousandGivesEveryCompanyShareValue150)
{
    Start& d = start();
    // With Check4 ticked the character options would come up first; without it the planet screen
    // follows directly.
    d.Check4->setChecked(false);
    // The three capital options exclude each other, so this click also takes the tick from
    // Option2, the 15.000 of the starting preset.
    d.Option3->click();
    d.Command1_Click();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(state().Aktienwert[i], 150);
        EXPECT_EQ(state().Geldmittel[i], 20000);
    }
}

TEST_F(StartTest, AnOptionChangedByHandFramesCustom)
{
    // Each control changed by hand from the "Einfach" preset.
    for (int control = 0; control < 11; ++control) {
        Start& d = start();
        // Going back to preset 1 in every pass moves the frame away from "Custom"; otherwise the
        // frame left by the previous control would let the check pass.
        d.Label2_Click(1);
        switch (control) {
        case 0: d.Check1->click(); break;
        case 1: d.Check2->click(); break;
        case 2: d.Check3->click(); break;
        case 3: d.Check4->click(); break;
        case 4: d.Option1->click(); break;
        case 5: d.Option3->click(); break;
        case 6: d.Option5->click(); break;
        case 7: d.Option6->click(); break;
        case 8: d.Option7->click(); break;
        // Option4 and Option2 are already ticked in preset 1, so a click on them there would
        // change nothing. These two cases first take a preset in which another option of the same
        // group is ticked.
        case 9: d.Label2_Click(2); d.Option4->click(); break;   // back to low from "Veteran"
        case 10: d.Label2_Click(3); d.Option2->click(); break;  // 15.000 from "Ass"
        }
        EXPECT_EQ(gerahmt(d.Label2), std::vector<int>{4}) << "control " << control;
    }
}

TEST_F(StartTest, PresetsFrameOnlyThemselvesAndSetTheirOptions)
{
    Start& d = start();
    struct Fall {
        int vorgabe;
        std::vector<bool> optionen;
    };
    // Each row ticks exactly one of positions 4 to 6, the capital, and one of positions 7 to 10,
    // the opponent level.
    const Fall faelle[] = {
        {0, {true, true, true, false, false, false, true, false, false, false, true}},
        {1, {true, true, false, true, false, true, false, true, false, false, false}},
        {2, {false, true, false, true, false, true, false, false, true, false, false}},
        {3, {false, false, false, false, true, false, false, false, false, true, false}},
    };
    for (const Fall& f : faelle) {
        // The click also flips Check3. Before presets 2 and 3 it leaves the box ticked, so those
        // presets have to untick it to match their row.
        d.Check3->click();   // frames "Custom" first
        d.Label2_Click(f.vorgabe);
        EXPECT_EQ(gerahmt(d.Label2), std::vector<int>{f.vorgabe});
        EXPECT_EQ(optionen(d), f.optionen) << "preset " << f.vorgabe;
    }
}

TEST_F(StartTest, CustomChangesNoOption)
{
    Start& d = start();
    d.Label2_Click(3);
    // "Ass" with Check2 ticked matches none of the four presets, so if "Custom" applied any of
    // them the comparison below would notice.
    d.Check2->click();
    const std::vector<bool> vorher = optionen(d);
    d.Label2_Click(4);
    EXPECT_EQ(gerahmt(d.Label2), std::vector<int>{4});
    EXPECT_EQ(optionen(d), vorher);
}

TEST_F(StartTest, PlayerCountShowsNameBoxesAndHiddenNamesAreNotUsed)
{
    Start& d = start();
    d.Label2_Click(1);
    d.Label3_Click(2);
    EXPECT_EQ(gerahmt(d.Label3), std::vector<int>{2});
    // The number of players is not part of a preset, so changing it leaves the preset's frame
    // where it was.
    EXPECT_EQ(gerahmt(d.Label2), std::vector<int>{1});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.Text1[i]->isVisible(), i <= 2) << i;
    }
    // The count reaches the game state with the click itself, before the game is started: index 2
    // gives 3 players.
    EXPECT_EQ(state().Spieleranzahl, 3);
    // Box 1 belongs to company 2. Its text is set while the box is shown, and the box is then
    // hidden by going back to one player.
    d.Text1[1]->setText(QStringLiteral("Zweite"));
    d.Label3_Click(0);
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(d.Text1[i]->isVisible()) << i;
    }
    d.Check4->setChecked(false);
    d.Command1_Click();
    EXPECT_EQ(state().Spieleranzahl, 1);
    EXPECT_EQ(state().FirmenName[1], "Spieler1");
    // Company 2 is the computer's: it gets a name of its own, not the hidden box's.
    EXPECT_NE(state().FirmenName[2], "Zweite");
}

TEST_F(StartTest, MissingOrQuotedNamesAreRefused)
{
    // An empty name, one of blanks only and one with quotation marks all meet the same refusal.
    for (QString falsch : {QString(), QStringLiteral("   "), QStringLiteral("Die \"Firma\"")}) {
        Start& d = start();
        d.Label3_Click(1);
        d.Text1[1]->setText(falsch);
        platform().answer(ui::Answer::Ok, "Bitte geben Sie jedem Spieler einen Namen (ohne Anführungszeichen).");
        d.Command1_Click();
        EXPECT_FALSE(state().NeuesSpielAusstehend);
        // The refusal comes before any capital is handed out, so a rejected start leaves the money
        // untouched.
        EXPECT_EQ(state().Geldmittel[1], 0);
        EXPECT_TRUE(d.isVisible());
        // The dialog is disabled while the character options are open; after a refusal it has to
        // be usable again so the name can be corrected.
        EXPECT_TRUE(d.isEnabled());
        EXPECT_FALSE(app().wahl().isVisible());
    }
}

TEST_F(StartTest, ARankOrACharacterTheSavedGameLacksIsRefusedWithTheReason)
{
    struct Fall {
        QString name;
        std::string meldung;
    };
    // The expected text differs by reason, so a name refused for the wrong reason fails too.
    const Fall faelle[] = {
        {QStringLiteral("Captain"), "\"Captain\" ist ein Pilotenrang und kann kein Firmenname sein."},
        {QString::fromUtf8("Łódź Transport"), "enthält Zeichen, die im Spielstand nicht gespeichert werden können"},
        {QString(QChar(0x81)), "enthält Zeichen, die im Spielstand nicht gespeichert werden können"},
    };
    for (const Fall& f : faelle) {
        Start& d = start();
        d.Label3_Click(1);
        d.Text1[1]->setText(f.name);
        platform().answer(ui::Answer::Ok, f.meldung);
        d.Command1_Click();
        EXPECT_FALSE(state().NeuesSpielAusstehend) << f.meldung;
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.isEnabled());
    }
}

// Enter in a name box is "SPIELSTART", with its checks: a name that cannot be taken is refused, a good
// one starts the game.
TEST_F(StartTest, EnterInANameBoxStartsTheGameAsSpielstartDoes)
{
    Start& d = start();
    d.Label3_Click(1);
    d.Check4->setChecked(false);
    d.Text1[1]->setText(QStringLiteral("Captain"));
    platform().answer(ui::Answer::Ok, "\"Captain\" ist ein Pilotenrang");
    QTest::keyClick(d.Text1[1], Qt::Key_Return);
    EXPECT_FALSE(state().NeuesSpielAusstehend);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.isEnabled());

    d.Text1[1]->setText(QStringLiteral("Orbis"));
    // The first attempt used the main Return key in the second box; this one uses the keypad's
    // Enter in the first, so both keys and both boxes are covered.
    QTest::keyClick(d.Text1[0], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(state().FirmenName[1], "Spieler1");
    EXPECT_EQ(state().FirmenName[2], "Orbis");
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
}

TEST_F(StartTest, TheDialogOpensReadyToTypeTheFirstName)
{
    Start& d = start();
    // QApplication::focusWidget() looks in the active window and returns null without one, so the
    // dialog has to be activated before the keys are sent.
    QApplication::setActiveWindow(&d);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Orbis"));
    // The box starts out with "Spieler1". Only the typed word remains, so typing has to replace
    // the default name rather than add to it.
    EXPECT_EQ(d.Text1[0]->text(), QStringLiteral("Orbis"));
}

TEST_F(StartTest, NameBoxesTakeNoMoreThanTwentyLetters)
{
    Start& d = start();
    for (QLineEdit* feld : d.Text1) {
        EXPECT_EQ(feld->maxLength(), 20);
    }
}

TEST_F(StartTest, TutorialPresetOpensTheHelpAndSkipsTheCharacterOptions)
{
    Start& d = start();
    d.Label2_Click(0);
    // The help comes up in front of the planet screen, not behind it.
    bool planetenschirmDa = false;
    // The visibility is noted at the moment the help appears; a check after the click could not
    // tell which of the two came first.
    platform().whenHelpShown = [&] { planetenschirmDa = app().planeten().isVisible(); };
    d.Command1_Click();
    EXPECT_EQ(platform().help, std::vector<std::string>{"tutorial.hlp"});
    EXPECT_TRUE(planetenschirmDa);
    EXPECT_EQ(state().Gegnerlevel, 0);
    EXPECT_EQ(state().Ruf[0], 115.0f);
    EXPECT_EQ(state().Geldmittel[1], 20000);
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_FALSE(d.isVisible());
}

TEST_F(StartTest, WithCharacterOptionsTheTutorialOpensAfterTheLastChoiceInFrontOfThePlanetScreen)
{
    Start& d = start();
    // No preset ticks both Check3 and Check4, so the tutorial together with the character options
    // has to be set by hand.
    d.Check3->setChecked(true);
    d.Check4->setChecked(true);
    d.Command1_Click();
    EXPECT_TRUE(platform().help.empty());
    bool planetenschirmDa = false;
    platform().whenHelpShown = [&] { planetenschirmDa = app().planeten().isVisible(); };
    // With a single player this first confirmation is also the last, and it releases the help that
    // was held back until now.
    app().wahl().Label10_Click();
    EXPECT_EQ(platform().help, std::vector<std::string>{"tutorial.hlp"});
    EXPECT_TRUE(planetenschirmDa);
}

TEST_F(StartTest, EachHumanCompanyChoosesItsCharacterOption)
{
    Start& d = start();
    d.Label3_Click(1);
    d.Text1[1]->setText(QStringLiteral("Beta"));
    d.Command1_Click();
    EXPECT_FALSE(d.isEnabled());
    Wahl& w = app().wahl();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Picture5->isHidden());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Spieler1, wählen Sie Ihre Charakteroptionen !"));
    w.closeByFrame();    // a company cannot skip its choice
    EXPECT_TRUE(w.isVisible());
    w.Label10_Click();   // keeps "Händler"
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Beta, wählen Sie Ihre Charakteroptionen !"));
    // The second company starts from the first option again, not from whatever the company before
    // it had chosen.
    EXPECT_TRUE(w.Option1[0]->isChecked());
    w.Option1[3]->click();
    w.Label10_Click();
    const Spielstand& s = state();
    // The stored value is the option's index plus one: index 0 gives 1 and index 3 gives 4.
    // Company 3 is the computer's and stays empty.
    EXPECT_EQ(s.Spezialgebiet[1], 1.0);
    EXPECT_EQ(s.Spezialgebiet[2], 4.0);
    EXPECT_TRUE(s.Spezialgebiet[3].leer());
    // The goods go only to company 1, which kept "Händler"; company 2 chose otherwise and has none
    // in the same place.
    EXPECT_EQ(s.Lager[1][2][1], 200);
    EXPECT_EQ(s.Lager[1][2][2], 100);
    EXPECT_EQ(s.Lager[1][2][5], 50);
    EXPECT_EQ(s.Lager[1][2][6], 0);
    EXPECT_EQ(s.Lager[2][2][1], 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
}

TEST_F(StartTest, ClosingByTheFrameAsksAndNoKeepsEveryChoice)
{
    Start& d = start();
    d.Label2_Click(2);
    d.Label3_Click(3);
    const std::vector<bool> vorher = optionen(d);
    platform().answer(ui::Answer::No, "Wollen Sie das Programm wirklich beenden ?");
    d.closeByFrame();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(platform().quits, 0);
    EXPECT_EQ(optionen(d), vorher);
    EXPECT_EQ(gerahmt(d.Label2), std::vector<int>{2});
    EXPECT_EQ(gerahmt(d.Label3), std::vector<int>{3});
    // Has to be an ASSERT, since the next line reads the first box and would run past the end of
    // an empty list.
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].buttons, ui::Buttons::YesNo);

    platform().answer(ui::Answer::Yes, "Wollen Sie das Programm wirklich beenden ?");
    d.closeByFrame();
    EXPECT_EQ(platform().quits, 1);
}

TEST_F(StartTest, ClosingForAnyOtherReasonAsksNothing)
{
    Start& d = start();
    // A plain close() takes a different path from closeByFrame(): no question is raised.
    d.close();
    EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(StartTest, SpielstandLadenOpensTheFileDialog)
{
    Start& d = start();
    platform().fileName("");
    d.Command5_Click();
    ASSERT_EQ(platform().fileFilters.size(), 1u);
    EXPECT_EQ(platform().fileFilters[0], "Selvaran Saves (*.svs)|*.svs");
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(state().NeuesSpielAusstehend);
}

} // namespace

namespace {

TEST_F(StartTest, NewGameStepsUseTheSpielstartChoicesEvenWhenThePlanetScreenExistedBefore)
{
    Start& d = start();
    // If the planet screen took over names or player count on creation, it would hold the values
    // from before the entries below, and the checks on state() would fail.
    app().planeten();   // created early, as a cancelled load may do
    d.Label3_Click(1);
    d.Text1[0]->setText(QStringLiteral("Alpha"));
    d.Text1[1]->setText(QStringLiteral("Beta"));
    d.Check4->setChecked(false);
    d.Command1_Click();
    const Spielstand& s = state();
    EXPECT_EQ(s.Spieleranzahl, 2);
    EXPECT_EQ(s.FirmenName[1], "Alpha");
    EXPECT_EQ(s.FirmenName[2], "Beta");
    // The new game's steps copy each human company's name into its own pilot pool; company 3, run
    // by the computer, gets no such entry.
    EXPECT_EQ(s.PilotPool[1][2][30], "Alpha");
    EXPECT_EQ(s.PilotPool[2][2][30], "Beta");
    EXPECT_EQ(s.PilotPool[3][2][30], "");
    // Only the presence of a name is checked for the computer's companies, not which one it is.
    for (int i = 3; i <= 4; ++i) {
        EXPECT_FALSE(s.FirmenName[i].empty()) << i;
    }
    EXPECT_FALSE(s.NeuesSpielAusstehend);
}

} // namespace
