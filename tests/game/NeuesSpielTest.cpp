/*
 * Starts new games through the fixture's neuesSpiel and checks the state and the planet screen it
 * ends on, once for two companies with character options and once for a single company with the
 * tutorial preset.
 */
#include "tests/game/Spiel.h"

#include "core/Typen.h"
#include "core/Zahlen.h"
#include "ui/ClickLabel.h"
#include "planet/Planeten.h"
#include "start/Start.h"
#include "system/Sol.h"
#include "system/Wahl.h"

#include <QLabel>
#include <QPushButton>

#include <set>

namespace {

using NeuesSpielTest = Spiel;

std::string text(const QLabel* label) { return label->text().toStdString(); }

TEST_F(NeuesSpielTest, TwoPlayersWithCharacterOptionsReachTheFirstCompanysPlanetScreen)
{
    // Level 2 has to arrive as gegnerlevel::Mittel. The last list holds one option per company in
    // order: 3 makes the first a Forscher, 1 makes the second a Haendler.
    neuesSpiel({"Orion Handel", "Kaltwerk"}, 2, {3, 1});
    const Spielstand& s = state();
    Planeten& planeten = app().planeten();

    // Fatal, because the label checks below mean little if the game stopped on another screen.
    ASSERT_TRUE(planeten.isVisible());
    EXPECT_TRUE(planeten.isEnabled());
    EXPECT_FALSE(app().sol().isVisible());
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_EQ(s.Spieleranzahl, 2);
    EXPECT_EQ(s.Gegnerlevel, gegnerlevel::Mittel);
    EXPECT_EQ(s.Spezialgebiet[1], spezialgebiet::Forscher);
    EXPECT_EQ(s.Spezialgebiet[2], spezialgebiet::Haendler);

    EXPECT_EQ(text(planeten.Label12), "Orion Handel");
    EXPECT_EQ(text(planeten.Label2), "2 - TARD");
    EXPECT_EQ(text(planeten.Label13), "Geldmittel 15000");
    // The land is read from the state, company 1 on planet 2, so the test checks that the label
    // agrees with the game and not a fixed amount.
    EXPECT_EQ(text(planeten.Label1), "Sie besitzen" + zahlen::Str(static_cast<long long>(s.Landbesitz[1][2])) + "Tsd. m² unbebaute Oberfläche");
    // No unit yet: the icon heading and "Alle Schiffe" stay hidden.
    EXPECT_FALSE(planeten.Command2->isVisibleTo(&planeten));
    // isVisibleTo asks whether the label would show along with the planet screen, so it tests the
    // label's own hiding.
    EXPECT_FALSE(planeten.Label7->isVisibleTo(&planeten));

    // The two computer companies got two different names; the fixed sides theirs.
    EXPECT_FALSE(s.FirmenName[3].empty());
    EXPECT_FALSE(s.FirmenName[4].empty());
    EXPECT_NE(s.FirmenName[3], s.FirmenName[4]);
    EXPECT_EQ(s.FirmenName[5], "Piraten-Clan");
    EXPECT_EQ(s.FirmenName[6], "Militär");
    // Each company head waits as a pilot on "2 - TARD".
    EXPECT_EQ(s.PilotPool[1][2][30], "Orion Handel");
    EXPECT_EQ(s.PilotPool[2][2][30], "Kaltwerk");

    // The first computer fleets stand on the route: the military's station and seat of government at least.
    std::set<std::string> militaer;
    // Slots count from 1, and one without a place is skipped. The set merges units at the same
    // place, so the checks ask only whether at least one stands there.
    for (int slot = 1; slot <= 100; ++slot) {
        if (!s.SchiffOrt[partei::Militaer][slot].empty()) {
            militaer.insert(s.SchiffOrt[partei::Militaer][slot]);
        }
    }
    EXPECT_TRUE(militaer.count("nav f"));
    EXPECT_TRUE(militaer.count("5 - HEPHESTO"));
    EXPECT_EQ(platform().background.fileName(), "Marimba.mid");
}

TEST_F(NeuesSpielTest, TutorialPresetOpensTheHelpAndGoesStraightToThePlanetScreen)
{
    neuesSpiel({"Nova"}, 0);
    // The whole list is compared, so a second help request would fail as well as a missing one.
    EXPECT_EQ(platform().help, (std::vector<std::string>{"tutorial.hlp"}));
    ASSERT_TRUE(app().planeten().isVisible());
    EXPECT_EQ(text(app().planeten().Label12), "Nova");
    EXPECT_EQ(text(app().planeten().Label13), "Geldmittel 20000");
    EXPECT_EQ(state().Gegnerlevel, gegnerlevel::Tutorial);
}

} // namespace
