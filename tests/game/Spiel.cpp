/*
 * Drives a game through the screens' own click handlers and writes straight into the game state
 * where a test needs a fixed position. A test calls neuesSpiel first, then places units, hostility
 * and scripted chance, and calls turn last, because the turn works on what was set up. Player
 * companies, slots and planets count from 1, widget rows and buttons from 0.
 */
#include "tests/game/Spiel.h"

#include "core/Einheitenslot.h"
#include "core/Produktion.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Start.h"
#include "system/Wahl.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

void Spiel::neuesSpiel(const std::vector<std::string>& namen, int vorgabe, const std::vector<int>& charakter)
{
    app().run();
    Start& start = app().start();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(start.isVisible());
    start.Label3_Click(static_cast<int>(namen.size()) - 1);
    for (std::size_t i = 0; i < namen.size(); ++i) {
        start.Text1[i]->setText(QString::fromStdString(namen[i]));
    }
    start.Label2_Click(vorgabe);
    start.Command1_Click();

    Wahl& wahl = app().wahl();
    if (!charakter.empty()) {
        ASSERT_TRUE(wahl.isVisible());
        ASSERT_FALSE(wahl.Picture5->isHidden());
        for (std::size_t i = 0; i < charakter.size(); ++i) {
            EXPECT_EQ(wahl.windowTitle().toStdString(), namen[i] + ", wählen Sie Ihre Charakteroptionen !");
            // Option 4 is button index 3. Label10 confirms it, and the next pass expects the
            // following company's name in the title.
            wahl.Option1[static_cast<std::size_t>(charakter[i] - 1)]->setChecked(true);
            wahl.Label10_Click();
        }
    }
    EXPECT_FALSE(wahl.isVisible());
    EXPECT_FALSE(start.isVisible());
}

int Spiel::einheitGeben(int firma, const std::string& ort, int design)
{
    const int slot = SlotBelegen(state(), firma);
    EinheitAusDesign(state(), firma, design, slot, ort);
    return slot;
}

int Spiel::einheitAufReise(int firma, const std::string& ort, const std::string& ziel)
{
    const int slot = einheitGeben(firma, ort);
    state().SchiffZiel[firma][slot] = ziel;
    state().ReiseSpeed[firma][slot] = 2;
    return slot;
}

void Spiel::fremdeEinheitenAbziehen(bool slotsLeeren)
{
    for (int seite : {partei::Alien, 3, 4, partei::Piraten, partei::Militaer}) {
        for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
            // Without a place the unit is off the route, but its type still occupies the slot.
            state().SchiffOrt[seite][slot].clear();
            if (slotsLeeren) {
                state().SchiffTyp[seite][slot] = einheitentyp::Frei;
            }
        }
    }
}

void Spiel::friedlich(int firma)
{
    for (int seite = partei::ErsteFirma; seite <= partei::Militaer; ++seite) {
        if (seite != firma) {
            // Only the others' stance toward the company changes, not its own toward them.
            state().Feindschaft[seite][firma] = -1.0f;
        }
    }
}

void Spiel::hoechsteWuerfe()
{
    constexpr double kHoechste = 0.999;
    random().script(std::vector<double>(20000, kHoechste));
}

void Spiel::reiseBefehl(int symbol, int planet)
{
    Planeten& p = app().planeten();
    p.Image3_Click(symbol);
    ASSERT_TRUE(p.Label9->isVisibleTo(&p));
    p.Label9_Click();
    ASSERT_TRUE(p.List2->isVisibleTo(&p));
    // Planet 3 is row 2. Setting the row only selects it, so the click handler follows.
    p.List2->setCurrentRow(planet - 1);
    p.List2_Click();
}

void Spiel::turn() { app().planeten().Command1_Click(); }
