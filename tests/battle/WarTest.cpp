/*
 * Plays the battle window through its handlers: selecting and moving units, choosing weapons,
 * retreating, switching between view, attack and standard mode, and leaving for the planet or the
 * map. Tests for a fight call kampf, which enters both sides, makes them enemies and sets up the
 * field; tests for the other modes set KampfModus before aufstellen. Each then acts through mouse
 * presses or button clicks and checks the field, the game state and the recorded boxes, beeps and
 * pauses. Answers to boxes have to be queued before the click that opens them.
 */
#include "tests/battle/BattleFixture.h"

#include "core/Typen.h"
#include "planet/Planeten.h"
#include "system/Sol.h"
#include "ui/Text.h"

#include <QTest>

namespace {

constexpr int kLinks = 1;
constexpr int kRechts = 2;

class WarTest : public BattleTest {
protected:
    // Host unit 1 (type 5) and a pirate, set up as a fight; the host unit stands in cell 85.
    void kampf()
    {
        einheit(1, 1, 5);
        einheit(5, 1, 29);
        // Hostility and units must be in the state before aufstellen builds the battle from them.
        // The fixed cell follows last, because the set-up picks its own, and the recorded sounds
        // are emptied so that a test starts from silence.
        feinde(1, 5);
        aufstellen();
        stellen(1, 1, kStart);
        platform().sounds.clear();
    }
    // Lists the entries in order and adds a star to selected ones, so one comparison covers both
    // the content and the preselection.
    std::vector<std::string> waffen()
    {
        std::vector<std::string> namen;
        for (int i = 0; i < war().List1.count(); ++i) {
            namen.push_back(ui::ss(war().List1.item(i)->text()) + (war().List1.item(i)->isSelected() ? "*" : ""));
        }
        return namen;
    }
    static constexpr int kStart = 85;  // column 5, row 4
};

TEST_F(WarTest, AuswahlZeigtRahmenReichweiteUndWaffen)
{
    einheit(1, 1, 5);
    auto& a = state().SchiffAusstattung[1][1];
    a[1] = "Laser";
    a[2] = "Arrow-Werfer";
    a[3] = "250 kg Bombe";
    a[4] = "ELOGM";
    a[5] = "Java-Rakete";
    state().Munition[1][1][2] = 4;
    state().Abgefeuert[1][1][2] = 2;
    state().Munition[1][1][5] = 2;
    state().Abgefeuert[1][1][5] = 1;
    kampf();
    // A combat value of 1 and no bonus give a budget of a single step. That is why the right
    // neighbour is framed below and the cell after it is not.
    state().SchiffGefecht[1][1] = 1;
    war().Image1_MouseDown(kStart, kLinks);
    EXPECT_EQ(war().feld().AuswahlFeld, kStart);
    EXPECT_TRUE(war().feld().Shape1.Visible);
    // The frame's position is in field units of 495 per cell: column 5 gives the left edge, and
    // row 4 plus the margin row gives the same value for the top.
    EXPECT_EQ(war().feld().Shape1.Left, 495 * 5);
    EXPECT_EQ(war().feld().Shape1.Top, 495 * 5);
    EXPECT_EQ(war().feld().Image1[kStart + 1].BorderStyle, 1);
    EXPECT_EQ(war().feld().Image1[kStart + 2].BorderStyle, 0);
    // Beams are preselected, while launchers and bombs wait for the player. The Java-Rakete is
    // missing because 2 - 1 - 1 leaves no shot, whereas the launcher has 4 - 2 - 1 = 1. ELOGM is
    // listed although the weapon catalogue does not know it.
    EXPECT_EQ(waffen(), (std::vector<std::string>{"Laser*", "Arrow-Werfer", "250 kg Bombe", "ELOGM"}));
    war().Check1.setChecked(true);
    // The box affects the preselection, so the unit is dropped and picked again to have the list
    // rebuilt. It adds the missile launcher and leaves the bomb alone.
    war().Image1_MouseDown(kStart, kRechts);
    war().Image1_MouseDown(kStart, kLinks);
    EXPECT_EQ(waffen(), (std::vector<std::string>{"Laser*", "Arrow-Werfer*", "250 kg Bombe", "ELOGM"}));
}

TEST_F(WarTest, GefeuerteEinheitHatKeineWaffenliste)
{
    state().SchiffAusstattung[1][1][1] = "Laser";
    kampf();
    war().feld().HatGefeuert[1][1] = true;
    war().Image1_MouseDown(kStart, kLinks);
    EXPECT_EQ(war().List1.count(), 0);
}

TEST_F(WarTest, RechteTasteHebtAuswahlAuf)
{
    kampf();
    war().Image1_MouseDown(kStart, kLinks);
    war().Image1_MouseDown(kStart, kRechts);
    EXPECT_EQ(war().feld().AuswahlFeld, 0);
    EXPECT_FALSE(war().feld().Shape1.Visible);
    // The marks must be gone from the whole field, not just around the unit, since a leftover
    // frame would look like a cell it can move to.
    for (int c = 1; c <= 300; ++c) {
        ASSERT_EQ(war().feld().Image1[c].BorderStyle, 0);
    }
}

TEST_F(WarTest, ZugDreiRechtsZweiRunter)
{
    kampf();
    war().Image1_MouseDown(kStart, kLinks);
    // From cell 85 to 128, three columns and two rows on.
    const int ziel = kStart + 3 + 40;
    ASSERT_EQ(war().feld().Image1[ziel].BorderStyle, 1);
    const int pausenVorher = platform().pauses;
    war().Image1_MouseDown(ziel, kLinks);
    // Pauses count the drawn stages, steps count the cost. The unit goes diagonally as long as
    // both directions remain, so three stages are enough, but the budget is charged 3 + 2 = 5. The
    // earlier count is subtracted because the set-up may have paused too.
    EXPECT_EQ(platform().pauses - pausenVorher, 3);
    EXPECT_EQ(war().feld().SchritteGenutzt[1][1], 5);
    EXPECT_EQ(war().feld().AuswahlFeld, ziel);
    EXPECT_EQ(war().feld().SlotSchiff[ziel], 1);
    EXPECT_EQ(war().feld().FeldBesitzer[ziel], 1);
    // The picture number is the unit's type when it faces right, and the direction flag of the
    // cell is false to match.
    EXPECT_EQ(war().feld().Image1[ziel].Bild, 5);
    EXPECT_FALSE(war().feld().Blickrichtung[ziel]);
    // The old cell must give up both picture and slot, or the unit would stand in two places.
    EXPECT_FALSE(war().feld().belegt(kStart));
    EXPECT_EQ(war().feld().SlotSchiff[kStart], 0);
    // The unit's marker line travels with it and sits 15 units below the cell's upper edge.
    EXPECT_EQ(war().feld().Line[1][1].X1, feld::links(ziel));
    EXPECT_EQ(war().feld().Line[1][1].Y1, feld::oben(ziel) + 15);
    EXPECT_TRUE(war().feld().Shape1.Visible);
    EXPECT_EQ(war().feld().Shape1.Top, feld::oben(ziel));
    for (int c = 1; c <= 300; ++c) {
        ASSERT_EQ(war().feld().Image1[c].BorderStyle, 0);
    }
    // The moved unit stays selected; a press on it does nothing.
    war().Image1_MouseDown(ziel, kLinks);
    EXPECT_EQ(war().feld().Image1[ziel - 1].BorderStyle, 0);
}

TEST_F(WarTest, ZugNachLinksZeigtSpiegelbild)
{
    kampf();
    war().Image1_MouseDown(kStart, kLinks);
    const int ziel = kStart - 2;
    war().Image1_MouseDown(ziel, kLinks);
    // Facing left uses the picture after the type's own, 6 for type 5, and the cell's direction
    // flag is set. The two belong together, as the picture alone is no longer the type.
    EXPECT_EQ(war().feld().Image1[ziel].Bild, 6);
    EXPECT_TRUE(war().feld().Blickrichtung[ziel]);
    EXPECT_EQ(war().feld().SchritteGenutzt[1][1], 2);
}

TEST_F(WarTest, UeberflogeneEinheitBleibtStehen)
{
    kampf();
    // The move costs 2 + 2 = 4 steps, so the combat value has to allow for that.
    state().SchiffGefecht[1][1] = 5;
    einheit(1, 2, 7);
    stellen(1, 2, kStart + 21);
    war().Image1_MouseDown(kStart, kLinks);
    const int ziel = kStart + 42;  // two right, two down: passes diagonally over cell kStart + 21
    // The middle cell is occupied and blocks the search for reachable cells, but the target can be
    // reached around it: two right, then two down. The drawn path still crosses the middle cell,
    // and its unit's picture has to be there again afterwards.
    ASSERT_EQ(war().feld().Image1[ziel].BorderStyle, 1);
    war().Image1_MouseDown(ziel, kLinks);
    EXPECT_EQ(war().feld().Image1[kStart + 21].Bild, 7);
    EXPECT_EQ(war().feld().Image1[ziel].Bild, 5);
}

TEST_F(WarTest, FremdeEinheitOhneAuswahlTutNichts)
{
    kampf();
    // The pirate was not moved by kampf, so its cell is looked up instead of being assumed.
    const int pirat = zelleVon(5, 1);
    war().Image1_MouseDown(pirat, kLinks);
    EXPECT_EQ(war().feld().AuswahlFeld, 0);
    EXPECT_TRUE(platform().boxes.empty());
    EXPECT_EQ(war().List2.count(), 0);
}

TEST_F(WarTest, RueckzugMitAlienWirdVerweigert)
{
    kampf();
    einheit(0, 3, 46);
    stellen(0, 3, 200);
    // One queued answer is enough: with an alien on the field the refusal comes straight away,
    // without the question whether to retreat. The count of one box below proves that.
    platform().answer(ui::Answer::Ok, "bioenergetisches Feld");
    war().Command1_Click();
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text,
              "Der Außerirdische sendet ein bioenergetisches Feld aus, das eine Flucht Ihrer Schiffe verhindert !");
    EXPECT_FALSE(war().feld().Zurueckgezogen[1]);
}

TEST_F(WarTest, RueckzugNeinAendertNichts)
{
    kampf();
    platform().answer(ui::Answer::No, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    EXPECT_FALSE(war().feld().Zurueckgezogen[1]);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    // Declining must leave no trace: no flag, no change of turn, no sound and the button still
    // offering the retreat.
    EXPECT_EQ(platform().beeps, 0);
    EXPECT_EQ(ui::ss(war().Command1.text()), "Rückzug");
}

TEST_F(WarTest, ModusWechsel)
{
    state().KampfModus = kampfmodus::Ansicht;
    einheit(1, 1, 5);
    aufstellen();
    // The same button leads from the view into the attack mode and from there back to the standard
    // mode. The way out by Label1 is hidden and the button that ends the round enabled only while
    // attacking.
    war().Command1_Click();
    EXPECT_EQ(state().KampfModus, kampfmodus::Angriff);
    EXPECT_FALSE(war().Label1.isVisible());
    EXPECT_TRUE(war().Command2.isEnabled());
    war().Command1_Click();
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_TRUE(war().Label1.isVisible());
    EXPECT_FALSE(war().Command2.isEnabled());
    // Without an own unit at the site the attack mode is refused.
    state().SchiffOrt[1][1] = "nav g";
    war().Command1_Click();
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
}

TEST_F(WarTest, ZurueckInDenStandardmodusGibtDenSchirmDemGastgeber)
{
    // The host opens fire in its view; the round passes to the second human company at the site.
    state().Spieleranzahl = 2;
    state().KampfModus = kampfmodus::Ansicht;
    // The two companies came from different places. If the turn stayed with company 2, leaving
    // would follow its own entry and not bring back the host's planet screen.
    state().VorigeAnsicht[1] = "3 - CORRENA";
    state().VorigeAnsicht[2] = "nav f";
    einheit(1, 1, 5);
    einheit(2, 1, 5);
    aufstellen();
    war().Command1_Click();
    // Ending the host's round passes the turn to company 2, which has a unit at the same place and
    // is human because the number of players is 2.
    war().Command2_Click();
    ASSERT_EQ(state().AktuellerSpieler, 2);
    ASSERT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
    // The second company switches back to the standard mode: the fight is over, and the screen and
    // the turn are the host's again.
    war().Command1_Click();
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    war().Label1_Click();
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_EQ(state().AktuellerSpieler, 1);
}

TEST_F(WarTest, AuswahlSetztRueckzugstitel)
{
    state().KampfModus = kampfmodus::Ansicht;
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    aufstellen();
    war().Command1_Click();
    stellen(1, 1, kStart);
    war().Image1_MouseDown(kStart, kLinks);
    EXPECT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
    // One point of hostility towards the pirates is enough to change the button. The title is
    // worked out when a unit is selected, so the unit is dropped and picked again.
    state().Feindschaft[1][5] = 1;
    war().Image1_MouseDown(kStart, kRechts);
    war().Image1_MouseDown(kStart, kLinks);
    EXPECT_EQ(ui::ss(war().Command1.text()), "Rückzug");
}

TEST_F(WarTest, VerlegungMarkieren)
{
    state().KampfModus = kampfmodus::Ansicht;
    einheit(1, 1, 5);
    einheit(1, 2, 15);
    // A unit that cannot travel may not be marked for moving elsewhere, so pressing it leaves its
    // frame off.
    state().SchiffReise[1][2] = 0;
    aufstellen();
    const int c1 = zelleVon(1, 1);
    const int c2 = zelleVon(1, 2);
    war().Image1_MouseDown(c2, kLinks);
    EXPECT_EQ(war().feld().Image1[c2].BorderStyle, 0);
    war().Image1_MouseDown(c1, kLinks);
    EXPECT_EQ(war().feld().Image1[c1].BorderStyle, 1);
    // The label for moving ships appears with the first marked unit and goes again with the last
    // one.
    EXPECT_FALSE(war().Label2.isHidden());
    war().Image1_MouseDown(c1, kLinks);
    EXPECT_EQ(war().feld().Image1[c1].BorderStyle, 0);
    EXPECT_TRUE(war().Label2.isHidden());
}

TEST_F(WarTest, ZurueckZumPlanetenOderZurKarte)
{
    state().KampfModus = kampfmodus::Ansicht;
    state().Ansicht[1] = "2 - TARD";
    state().VorigeAnsicht[1] = "2 - TARD";
    einheit(1, 1, 5, "2 - TARD");
    aufstellen();
    // Set so that leaving has something to reset: a ship selection may not outlive the battle
    // window.
    state().SchiffeGewaehlt = true;
    war().Label1_Click();
    EXPECT_FALSE(war().isVisible());
    EXPECT_FALSE(state().SchiffeGewaehlt);
    // The host came from a planet, so the planet screen takes over and the map stays closed. In
    // the second half the place is open space, and leaving leads to the map.
    EXPECT_FALSE(app().sol().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());

    state().Ansicht[1] = "nav f";
    state().VorigeAnsicht[1] = "";
    aufstellen();
    war().Label1_Click();
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
}

TEST_F(WarTest, SchiffeVerlegenOeffnetDieKarte)
{
    state().KampfModus = kampfmodus::Ansicht;
    einheit(1, 1, 5);
    aufstellen();
    war().Image1_MouseDown(zelleVon(1, 1), kLinks);
    war().Label2_Click();
    // The place is stored as the view to return to. Unlike leaving by Label1, this keeps the
    // selection flag and the frames, because the marked ships are what the map is to move.
    EXPECT_EQ(state().VorigeAnsicht[1], "nav f");
    EXPECT_EQ(state().KampfModus, kampfmodus::Ansicht);
    EXPECT_TRUE(state().SchiffeGewaehlt);
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_EQ(war().feld().Image1[zelleVon(1, 1)].BorderStyle, 1);
}

TEST_F(WarTest, MarkerBlinkenNurImAngriff)
{
    kampf();
    einheit(1, 2, 5);
    stellen(1, 2, 120);
    // Only markers of units that can still fire blink. The first tick hides the line of unit 1
    // while that of unit 2 stays, and the second tick brings it back.
    war().feld().HatGefeuert[1][2] = true;
    war().Timer2_Timer();
    EXPECT_FALSE(war().feld().Line[1][1].Visible);
    EXPECT_TRUE(war().feld().Line[1][2].Visible);
    war().Timer2_Timer();
    EXPECT_TRUE(war().feld().Line[1][1].Visible);
    state().KampfModus = kampfmodus::Keiner;
    war().Timer2_Timer();
    war().Timer2_Timer();
    EXPECT_TRUE(war().feld().Line[1][1].Visible);
}

TEST_F(WarTest, WaehrendEinesZugesWerdenDrueckeIgnoriert)
{
    kampf();
    war().Image1_MouseDown(kStart, kLinks);
    // The lock counts for as long as this object lives, here to the end of the test. Meanwhile
    // neither a press nor the end of the round gets through.
    War::Sperre sperre(war());
    war().Image1_MouseDown(kStart, kRechts);
    EXPECT_EQ(war().feld().AuswahlFeld, kStart);
    war().Command2_Click();
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(platform().beeps, 0);
}

TEST_F(WarTest, WaffenlisteUndRaketenhakenRuhenWaehrendDesZuges)
{
    state().SchiffAusstattung[1][1][1] = "Laser";
    state().SchiffAusstattung[1][1][2] = "Arrow-Rakete";
    state().Munition[1][1][2] = 4;
    kampf();
    war().Image1_MouseDown(kStart, kLinks);
    ASSERT_EQ(waffen(), (std::vector<std::string>{"Laser*", "Arrow-Rakete"}));
    QListWidget& liste = war().List1;
    bool geklickt = false;
    // The player clicks the missile entry and the missile box while the unit is on its way.
    platform().whilePausing = [&] {
        // The move may pause several times. Without the flag the clicks would be repeated and
        // could cancel each other out.
        if (!geklickt) {
            geklickt = true;
            // The click goes to the viewport, which is the part of a list widget that receives the
            // mouse and to which the entry's rectangle refers.
            QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(liste.item(1)).center());
            QTest::keyClick(&liste, Qt::Key_Space);
            QTest::mouseClick(&war().Check1, Qt::LeftButton);
        }
    };
    war().Image1_MouseDown(kStart + 1, kLinks);
    // If the move never paused, nothing was clicked and the checks below would prove nothing.
    ASSERT_TRUE(geklickt);
    EXPECT_EQ(zelleVon(1, 1), kStart + 1);
    EXPECT_EQ(waffen(), (std::vector<std::string>{"Laser*", "Arrow-Rakete"}));
    EXPECT_FALSE(war().Check1.isChecked());

    // Once the move is over the same clicks count.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(liste.item(1)).center());
    QTest::mouseClick(&war().Check1, Qt::LeftButton);
    // The entry changes to selected with this single click. Had the click during the move been
    // stored up, the second one would have switched it off again.
    EXPECT_EQ(waffen(), (std::vector<std::string>{"Laser*", "Arrow-Rakete*"}));
    EXPECT_TRUE(war().Check1.isChecked());
}

TEST_F(WarTest, FensterSchliessenImKampfTutNichts)
{
    kampf();
    // Closing by the window frame is ignored in a fight, so the battle cannot be left that way.
    war().closeByFrame();
    EXPECT_TRUE(war().isVisible());
}

} // namespace
