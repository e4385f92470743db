/*
 * Drives the planet screen through its event handlers and checks what the player would see against
 * the game state. A test fills the state first, calls present() to build icons and pilot list from
 * it, and then clicks, picks a row or renames. Message boxes and name prompts are answered by
 * replies queued beforehand on the test platform, which also records their texts. Refused actions
 * are checked for the box they show and for leaving units, pool, money and selection as they were.
 */
#include "planet/Planeten.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace {

constexpr int kFirma = 1;
// The planet number in "2 - TARD", used for the pool and store of the place where the company
// stands.
constexpr int kTard = 2;
constexpr int kLinks = 1;
constexpr int kRechts = 2;

const char* const kVerschrottenFrage = "Gewählte Schiffe wirklich verschrotten ?";

// The planet screen of company 1 at "2 - TARD" with its pilots, renaming and scrapping.
class PlanetenEinheitenTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base class has to finish first, because the next line already works on the running
        // game's state.
        GameTest::SetUp();
        Spielstand& s = state();
        amZug(s, 1, kFirma, "Nova AG", "2 - TARD", 5000);
    }

    Planeten& planeten() { return app().planeten(); }

    // Unlike a bare unit, this one gets a travel speed and a hold of 100, so the info line and the
    // load bar have something to show.
    void einheit(int slot, int typ, const std::string& pilot = "", int erfahrung = 0)
    {
        Spielstand& s = state();
        einheitStellen(s, kFirma, slot, "2 - TARD", typ);
        s.SchiffName[kFirma][slot] = "Einheit " + std::to_string(slot);
        s.SchiffReise[kFirma][slot] = 3;
        s.Frachtraum[kFirma][slot] = 100;
        s.SchiffPilot[kFirma][slot] = pilot;
        s.PilotErfahrung[kFirma][slot] = erfahrung;
    }
    void platz(int k, const std::string& name, int erfahrung)
    {
        state().PilotPool[kFirma][kTard][k] = name;
        state().PoolErfahrung[kFirma][kTard][k] = static_cast<std::uint8_t>(erfahrung);
    }
    // The row has to exist, since the item is used without a check. Row 0 is the recruit and row k
    // is pool place k.
    std::string zeile(int row) { return planeten().List1->item(row)->text().toStdString(); }
    std::string text(const QLabel* label) { return label->text().toStdString(); }
    // Gives the texts of the boxes shown so far, oldest first. They add up over a test, so later
    // checks look at back() or at the number of boxes.
    std::vector<std::string> boxen()
    {
        std::vector<std::string> texte;
        for (const auto& b : platform().boxes) {
            texte.push_back(b.text);
        }
        return texte;
    }
};

TEST_F(PlanetenEinheitenTest, AssigningSwapsThePilotAndTheRowShowsItsPlace)
{
    einheit(1, 9, "Leutnant", 5);
    platz(1, "Fähnrich", 3);
    // Called after the state is complete, as the icons and the list are built from it here.
    planeten().present();
    planeten().Image3_Click(1);
    planeten().List1->setCurrentRow(1);
    planeten().Command4_Click();
    EXPECT_EQ(state().SchiffPilot[kFirma][1], "Fähnrich");
    EXPECT_EQ(state().PilotErfahrung[kFirma][1].zahl(), 3);
    EXPECT_EQ(zeile(1), "Leutnant");
    EXPECT_EQ(state().PoolErfahrung[kFirma][kTard][1], 5);

    // The row still stands for its place: choosing it again takes the Leutnant back.
    planeten().List1_DblClick();
    // The double click does the same as the button. Both swaps go through place 1, so the list
    // must have kept row 1 selected and pointing there.
    EXPECT_EQ(state().SchiffPilot[kFirma][1], "Leutnant");
    EXPECT_EQ(zeile(1), "Fähnrich");
    EXPECT_EQ(zeile(0), "Rekrut");
    // One row for the recruit and 30 for the pool places; free places keep their row, so row
    // numbers don't shift.
    EXPECT_EQ(planeten().List1->count(), 31);
}

TEST_F(PlanetenEinheitenTest, ARecruitForACaptainSendsHimToTheFirstFreePlace)
{
    einheit(1, 9, "Captain", 9);
    platz(1, "Fähnrich", 3);
    planeten().present();
    planeten().Image3_Click(1);
    planeten().List1->setCurrentRow(0);
    planeten().Command4_Click();
    EXPECT_EQ(state().SchiffPilot[kFirma][1], "");
    EXPECT_EQ(state().PilotErfahrung[kFirma][1].zahl(), 0);
    EXPECT_EQ(zeile(0), "Rekrut");
    EXPECT_EQ(zeile(1), "Fähnrich");
    // Place 1 is taken, so the Captain goes to place 2 and appears in the row of that number.
    EXPECT_EQ(zeile(2), "Captain");
}

TEST_F(PlanetenEinheitenTest, OnlyTheLowestSelectedIconGetsThePilot)
{
    einheit(1, 9, "Leutnant", 5);
    einheit(2, 9, "Leutnant", 6);
    einheit(3, 9, "Leutnant", 7);
    platz(1, "Captain", 8);
    planeten().present();
    planeten().Image3_Click(3);
    // Icon 3 was clicked first and 2 second, so the result shows that the number of the icon
    // decides and not the order of the clicks.
    planeten().Image3_Click(2);
    planeten().List1->setCurrentRow(1);
    planeten().Command4_Click();
    EXPECT_EQ(state().SchiffPilot[kFirma][2], "Captain");
    EXPECT_EQ(state().SchiffPilot[kFirma][3], "Leutnant");
    EXPECT_EQ(state().SchiffPilot[kFirma][1], "Leutnant");
    // The three pilots share a name, and the experience tells them apart: 6 belonged to unit 2.
    EXPECT_EQ(state().PoolErfahrung[kFirma][kTard][1], 6);
}

TEST_F(PlanetenEinheitenTest, WithoutSelectionOrRowTheAssignmentIsRefusedOrIgnored)
{
    einheit(1, 9, "Leutnant", 5);
    platz(1, "Fähnrich", 3);
    planeten().present();
    // No row chosen, or a free place chosen: nothing, no message.
    planeten().Image3_Click(1);
    planeten().Command4_Click();
    // Row 2 belongs to a free place, and choosing it is ignored just like having no row at all.
    planeten().List1->setCurrentRow(2);
    planeten().Command4_Click();
    EXPECT_TRUE(platform().boxes.empty());
    EXPECT_EQ(state().SchiffPilot[kFirma][1], "Leutnant");

    // A second click on a selected icon takes it out of the selection, which leaves a valid row
    // but no unit.
    planeten().Image3_Click(1);
    planeten().List1->setCurrentRow(1);
    platform().answer(ui::Answer::Ok);
    planeten().Command4_Click();
    EXPECT_EQ(boxen(), std::vector<std::string>{"Keine Einheit ausgewählt"});
    EXPECT_EQ(platform().boxes.back().icon, ui::Icon::Information);
    EXPECT_EQ(zeile(1), "Fähnrich");
    EXPECT_EQ(state().SchiffPilot[kFirma][1], "Leutnant");
}

TEST_F(PlanetenEinheitenTest, AFullPoolKeepsTheOfficerAboard)
{
    einheit(1, 9, "Commander", 4);
    einheit(2, 9, "", 2);
    // With all 30 places taken, the Commander has nowhere to go when a recruit is to replace him.
    for (int k = 1; k <= 30; ++k) {
        platz(k, "Fähnrich", 1);
    }
    planeten().present();
    planeten().Image3_Click(1);
    planeten().List1->setCurrentRow(0);
    platform().answer(ui::Answer::Ok);
    planeten().Command4_Click();
    EXPECT_EQ(boxen(), std::vector<std::string>{
                           "Im Pilotenpool dieses Planeten ist kein Platz frei. Der bisherige Pilot bleibt an Bord."});
    EXPECT_EQ(state().SchiffPilot[kFirma][1], "Commander");
    EXPECT_EQ(state().PilotErfahrung[kFirma][1].zahl(), 4);

    // A recruit for a recruit goes through.
    planeten().Image3_Click(1);
    // The clicks move the selection from unit 1 to unit 2, while the recruit row stays chosen in
    // the list.
    planeten().Image3_Click(2);
    planeten().Command4_Click();
    EXPECT_EQ(state().PilotErfahrung[kFirma][2].zahl(), 0);
    // Still the one box from the refusal, so the second assignment went through without a message.
    EXPECT_EQ(platform().boxes.size(), 1u);
}

TEST_F(PlanetenEinheitenTest, TheRightButtonRenamesAUnit)
{
    einheit(1, 9);
    state().SchiffName[kFirma][1] = "Rhino (Mittelschw. Frachter)";
    planeten().present();
    planeten().Image3_MouseDown(1, kLinks);
    // Icon 4 shows no unit, so even the right button must not open the name box; on icon 1 the
    // left button must not either.
    planeten().Image3_MouseDown(4, kRechts);
    EXPECT_TRUE(platform().inputPrompts.empty());

    platform().input("Sturmvogel");
    planeten().Image3_MouseDown(1, kRechts);
    EXPECT_EQ(platform().inputPrompts, std::vector<std::string>{"Neuer Name für diese Einheit:"});
    // The box starts with the current name, so the player can edit it.
    EXPECT_EQ(platform().inputDefaults, std::vector<std::string>{"Rhino (Mittelschw. Frachter)"});
    EXPECT_EQ(state().SchiffName[kFirma][1], "Sturmvogel");

    // A cancelled box keeps the name.
    platform().input("");
    planeten().Image3_MouseDown(1, kRechts);
    EXPECT_EQ(state().SchiffName[kFirma][1], "Sturmvogel");

    platform().input("Der \"Blitz\"");
    platform().answer(ui::Answer::Ok);
    planeten().Image3_MouseDown(1, kRechts);
    // The whole list is compared, which also proves that the successful and the cancelled renaming
    // showed no box.
    EXPECT_EQ(boxen(), std::vector<std::string>{"Bitte geben Sie der Einheit einen Namen (ohne Anführungszeichen)."});
    EXPECT_EQ(state().SchiffName[kFirma][1], "Sturmvogel");

    // A name a saved game would change is refused with the reason.
    platform().input("Jäger Ω");
    platform().answer(ui::Answer::Ok);
    planeten().Image3_MouseDown(1, kRechts);
    EXPECT_EQ(boxen().back(), "Der Name \"Jäger Ω\" enthält Zeichen, die im Spielstand nicht gespeichert werden "
                              "können. Bitte wählen Sie einen anderen Namen.");
    EXPECT_EQ(state().SchiffName[kFirma][1], "Sturmvogel");
}

TEST_F(PlanetenEinheitenTest, TheInfoLineShowsTheNewNameAtOnce)
{
    einheit(1, 9);
    einheit(2, 9);
    state().SchiffName[kFirma][1] = "Rhino (Mittelschw. Frachter)";
    planeten().present();
    // The mouse rests on the first icon, whose unit the info line shows, and its right button renames it.
    planeten().Image3_MouseMove(1);
    // Makes sure the line holds the old name before renaming; otherwise its absence later would
    // prove nothing.
    ASSERT_NE(text(planeten().Label8).find("Rhino (Mittelschw. Frachter)"), std::string::npos);
    platform().input("Sturmvogel");
    planeten().Image3_MouseDown(1, kRechts);
    EXPECT_NE(text(planeten().Label8).find("Sturmvogel"), std::string::npos);
    EXPECT_EQ(text(planeten().Label8).find("Rhino"), std::string::npos);

    // A name refused, or no new name, leaves the line as it is.
    const std::string zeile = text(planeten().Label8);
    platform().input("");
    planeten().Image3_MouseDown(1, kRechts);
    platform().input("Der \"Blitz\"");
    platform().answer(ui::Answer::Ok);
    planeten().Image3_MouseDown(1, kRechts);
    EXPECT_EQ(text(planeten().Label8), zeile);
}

TEST_F(PlanetenEinheitenTest, TheMoneyCodeWordShowsTheNewMoneyAtOnce)
{
    einheit(1, 9);
    state().SchiffName[kFirma][1] = "Rhino (Mittelschw. Frachter)";
    planeten().present();
    platform().input("geldschein");
    planeten().Image3_MouseDown(1, kRechts);
    EXPECT_EQ(state().Geldmittel[kFirma], 15000);
    // The label has to be refreshed by the renaming itself, as present() isn't called again.
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 15000");
    EXPECT_EQ(state().SchiffName[kFirma][1], "Rhino (Mittelschw. Frachter)");

    // The capital letter turns the code word into an ordinary name: the unit is renamed and the
    // money stays at 15000.
    platform().input("Geldschein");
    planeten().Image3_MouseDown(1, kRechts);
    EXPECT_EQ(state().Geldmittel[kFirma], 15000);
    EXPECT_EQ(state().SchiffName[kFirma][1], "Geldschein");
}

TEST_F(PlanetenEinheitenTest, ScrappingPaysEmptiesTheIconsAndEndsTheSelection)
{
    einheit(1, 3, "Commander", 4);
    einheit(2, 15);
    einheit(3, 9);
    // Cargo in a unit to be scrapped, next to a store of 500. The store must still hold 500
    // afterwards, because the cargo is lost and not unloaded.
    state().Fracht[kFirma][1][1] = 100;
    state().Lager[kFirma][kTard][1] = 500;
    platz(1, "Fähnrich", 1);
    planeten().present();
    planeten().Image3_Click(1);
    planeten().Image3_Click(2);
    ASSERT_FALSE(planeten().Image5->isHidden());
    // The button is visible and the bar has a range before scrapping, so the checks for hidden and
    // 0 at the end show a real change.
    ASSERT_GT(planeten().HScroll1->maximum(), 0);
    platform().answer(ui::Answer::Yes, kVerschrottenFrage);
    // The draws add 10 to the 250 of type 3 and 5 to the 100 of type 15.
    random().script({0.5, 0.25});
    planeten().Image5_Click();

    // 250 + 10 and 100 + 5.
    EXPECT_EQ(state().Geldmittel[kFirma], 5000 + 260 + 105);
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 5365");
    EXPECT_EQ(state().Lager[kFirma][kTard][1], 500);
    // Place 1 is taken by the Fähnrich, so the Commander gets place 2.
    EXPECT_EQ(state().PilotPool[kFirma][kTard][2], "Commander");
    for (int k : {1, 2}) {
        EXPECT_EQ(state().SlotSchiff[k], 0);
        EXPECT_TRUE(planeten().Image3[static_cast<std::size_t>(k)]->pixmap().isNull());
        // Both the picture and the frame that marks a selected icon have to go, or an empty field
        // would still look selected.
        EXPECT_EQ(planeten().Image3[static_cast<std::size_t>(k)]->borderStyle(), 0);
    }
    // The third unit keeps its icon until the screen is built again.
    EXPECT_EQ(state().SlotSchiff[3], 3);
    EXPECT_FALSE(state().SchiffeGewaehlt);
    // The flag in the state and the selection of the screen are kept separately and must both be
    // reset.
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    for (QWidget* w : {static_cast<QWidget*>(planeten().Image5), static_cast<QWidget*>(planeten().Label9),
                       static_cast<QWidget*>(planeten().Label16), static_cast<QWidget*>(planeten().Label17),
                       static_cast<QWidget*>(planeten().Label19)}) {
        EXPECT_TRUE(w->isHidden());
    }
    EXPECT_EQ(planeten().HScroll1->value(), 0);
    EXPECT_EQ(planeten().HScroll1->maximum(), 0);
    EXPECT_EQ(planeten().GesamtFrachtraum, 0);
}

TEST_F(PlanetenEinheitenTest, NoOrAFullPoolScrapsNothing)
{
    einheit(1, 3, "Commander", 4);
    einheit(2, 5, "Captain", 8);
    // Leaves one free place for two officers, so the pool is too small even though it isn't full.
    for (int k = 1; k <= 29; ++k) {
        platz(k, "Fähnrich", 1);
    }
    planeten().present();
    planeten().Image3_Click(1);
    planeten().Image3_Click(2);
    // The answer No ends the action before the pool is looked at; no further box needs a reply.
    platform().answer(ui::Answer::No, kVerschrottenFrage);
    planeten().Image5_Click();
    EXPECT_EQ(state().SchiffTyp[kFirma][1], 3);

    platform().answer(ui::Answer::Yes, kVerschrottenFrage);
    // Answers the box with the refusal, which follows the Yes to the question.
    platform().answer(ui::Answer::Ok, "nicht genug Platz");
    planeten().Image5_Click();
    EXPECT_EQ(platform().boxes.back().text, "Im Pilotenpool dieses Planeten ist nicht genug Platz für die Piloten der "
                                            "gewählten Einheiten. Es wurde nichts verschrottet.");
    EXPECT_EQ(state().Geldmittel[kFirma], 5000);
    EXPECT_EQ(state().SchiffTyp[kFirma][1], 3);
    EXPECT_EQ(state().SchiffTyp[kFirma][2], 5);
    EXPECT_EQ(state().SchiffPilot[kFirma][2], "Captain");
    EXPECT_EQ(state().PilotPool[kFirma][kTard][30], "");
    // The selection and the button stay, so the player can take out a unit and try again at once.
    EXPECT_TRUE(planeten().Auswahl.gewaehlt(1));
    EXPECT_FALSE(planeten().Image5->isHidden());
}

// The sum is checked against the limit before anything is changed. Here the money isn't cut off at
// the top as it is with the code word: a sum that doesn't fit whole refuses the scrapping.
TEST_F(PlanetenEinheitenTest, ScrappingTheMoneyCannotTakeInWholeIsRefusedWithABox)
{
    einheit(1, 3, "Commander", 4);
    einheit(2, 15);
    state().Geldmittel[kFirma] = 715827882 - 300;
    planeten().present();
    planeten().Image3_Click(1);
    planeten().Image3_Click(2);
    // 250 + 10 and 100 + 5 make 365, more than the 300 below the top.
    platform().answer(ui::Answer::Yes, kVerschrottenFrage);
    platform().answer(ui::Answer::Ok);
    // Scripted once for both attempts, as the refused one must not use the draws up.
    random().script({0.5, 0.25});
    planeten().Image5_Click();
    EXPECT_EQ(boxen().back(), "Eine Firma kann nicht mehr als 715827882 Credit besitzen. Es wurde nichts verschrottet.");
    EXPECT_EQ(state().Geldmittel[kFirma], 715827882 - 300);
    EXPECT_EQ(state().SchiffTyp[kFirma][1], 3);
    EXPECT_EQ(state().SchiffTyp[kFirma][2], 15);
    EXPECT_EQ(state().SchiffPilot[kFirma][1], "Commander");
    // The pilot must not have been moved to the pool before the refusal.
    EXPECT_EQ(state().PilotPool[kFirma][kTard][1], "");
    EXPECT_TRUE(planeten().Auswahl.gewaehlt(1));
    EXPECT_TRUE(planeten().Auswahl.gewaehlt(2));
    EXPECT_FALSE(planeten().Image5->isHidden());
    // The draws wait for the next try.
    EXPECT_EQ(random().scriptedLeft(), 2u);

    // With the money 365 below the top the same units are scrapped.
    state().Geldmittel[kFirma] = 715827882 - 365;
    platform().answer(ui::Answer::Yes, kVerschrottenFrage);
    // No new script is set: the same two draws give 365 again, which now reaches the limit
    // exactly, and a sum equal to the limit is allowed.
    planeten().Image5_Click();
    EXPECT_EQ(state().Geldmittel[kFirma], 715827882);
    EXPECT_EQ(state().SchiffTyp[kFirma][1], 0);
    EXPECT_EQ(state().SchiffTyp[kFirma][2], 0);
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 715827882");
}

} // namespace
