/*
 * Checks the rules behind the planet screen directly on the game state, without opening a window.
 * Icons and slots are separate numbers: symboleBelegen() fills SlotSchiff from the current view,
 * and a selection marks icons, so it has to run before anything that works on a selection. Random
 * draws can be scripted and counted, which makes the choice of company names exact.
 */
#include "core/Random.h"
#include "core/Spielstand.h"
#include "planet/Einheitenauswahl.h"
#include "planet/Planetenregeln.h"
#include "tests/support/Ausgangslage.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

constexpr int kFirma = 1;

class Planetenregeln : public ::testing::Test {
protected:
    // The state is large: it lives on the heap.
    std::unique_ptr<Spielstand> stand_ = std::make_unique<Spielstand>();
    // Has to stay below stand_: members are initialised in the order of their declaration, and the
    // reference is bound to the object stand_ already owns.
    Spielstand& s = *stand_;
    Random random;

    // The speed is written after the unit is placed, so the value given here is the one that
    // holds. The default of 2 makes a traveller, 0 a ground unit.
    void einheit(int slot, const std::string& ort, int reise = 2)
    {
        einheitStellen(s, kFirma, slot, ort, 9);
        s.SchiffReise[kFirma][slot] = static_cast<std::uint8_t>(reise);
    }
};

// Die fraction that gives row r of the 20 names.
double zeile(int r) { return (r - 1 + 0.5) / 20.0; }

// zeile() aims at the middle of a row's twentieth, so rounding cannot tip it into the next: row 2
// gives 1.5 / 20 = 0.075.
TEST_F(Planetenregeln, OneHumanCompanyGetsThreeDifferentComputerNames)
{
    s.Spieleranzahl = 1;
    // The current player and the selection are leftovers that setting up a new game must reset.
    s.AktuellerSpieler = 3;
    s.SchiffeGewaehlt = true;
    s.FirmenName[1] = "Vantor Corp.";
    // Company 2 draws the human's name first, company 3 the name company 2 took.
    random.script({zeile(2), zeile(5), zeile(5), zeile(1), zeile(20)});
    planetenregeln::neuesSpielEinrichten(s, random);
    EXPECT_EQ(s.FirmenName[2], "KLT enterprises");
    EXPECT_EQ(s.FirmenName[3], "Q.w.");
    EXPECT_EQ(s.FirmenName[4], "K. Brask AG");
    // All five draws are used for three names: rows 2 and 5 are each refused once as already
    // taken, which leaves rows 5, 1 and 20 for companies 2, 3 and 4.
    EXPECT_EQ(random.scriptedLeft(), 0u);
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_FALSE(s.SchiffeGewaehlt);
    EXPECT_EQ(s.FirmenName[0], "Alien");
    EXPECT_EQ(s.FirmenName[5], "Piraten-Clan");
    EXPECT_EQ(s.FirmenName[6], "Militär");
}

TEST_F(Planetenregeln, FourHumanCompaniesKeepTheirNamesAndWaitAsPilotsOnTard)
{
    s.Spieleranzahl = 4;
    const char* namen[] = {"", "Anna", "Bert", "Cora", "Dirk"};
    for (int i = 1; i <= 4; ++i) {
        s.FirmenName[i] = namen[i];
    }
    planetenregeln::neuesSpielEinrichten(s, random);
    // With four human companies there is no name to choose, so the random source must not be
    // touched.
    EXPECT_EQ(random.draws(), 0u);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.FirmenName[i], namen[i]);
        EXPECT_EQ(s.PilotPool[i][2][30], namen[i]);
    }
}

TEST_F(Planetenregeln, ComputerNamesComeFromTheTable)
{
    s.Spieleranzahl = 1;
    s.FirmenName[1] = "Spieler1";
    planetenregeln::neuesSpielEinrichten(s, random);
    std::set<std::string> namen;
    for (int i = 2; i <= 4; ++i) {
        namen.insert(s.FirmenName[i]);
        bool imKatalog = false;
        // The search starts at 1, so a name found only at index 0 would not count.
        for (std::size_t r = 1; r < planetenregeln::kFirmennamen.size(); ++r) {
            imKatalog = imKatalog || planetenregeln::kFirmennamen[r] == s.FirmenName[i];
        }
        EXPECT_TRUE(imKatalog) << s.FirmenName[i];
    }
    // A set keeps equal names once, so three entries mean three different names.
    EXPECT_EQ(namen.size(), 3u);
    // Only human companies get a pilot entry; company 2 is played by the computer here.
    EXPECT_TRUE(s.PilotPool[2][2][30].empty());
}

TEST_F(Planetenregeln, IconsShowTheThirtyLowestSlotsAtTheViewInSlotOrder)
{
    s.Ansicht[kFirma] = "2 - TARD";
    for (int slot = 1; slot <= 34; ++slot) {
        // Slots 3 and 7 are elsewhere, which leaves 32 units for 30 icons.
        einheit(slot, slot == 3 || slot == 7 ? "nav a" : "2 - TARD");
    }
    EXPECT_EQ(planetenregeln::symboleBelegen(s, kFirma), 30);
    int erwartet = 0;
    for (int k = 1; k <= 30; ++k) {
        // Moves on at least one slot and then past 3 and 7: icon 3 shows slot 4, icon 6 slot 8 and
        // icon 30 slot 32.
        do {
            ++erwartet;
        } while (erwartet == 3 || erwartet == 7);
        EXPECT_EQ(s.SlotSchiff[k], erwartet) << "icon " << k;
    }
}

TEST_F(Planetenregeln, IconsBeyondTheUnitsShownMapToNoUnit)
{
    s.Ansicht[kFirma] = "2 - TARD";
    for (int k = 1; k <= 30; ++k) {
        // A stale value in each icon shows that the unused ones are really cleared to 0.
        s.SlotSchiff[k] = 77;
    }
    einheit(4, "2 - TARD");
    einheit(5, "2 - TARD");
    // The place still reads TARD, but type 0 alone makes the slot free.
    s.SchiffTyp[kFirma][5] = 0;  // a free slot
    EXPECT_EQ(planetenregeln::symboleBelegen(s, kFirma), 1);
    EXPECT_EQ(s.SlotSchiff[1], 4);
    for (int k = 2; k <= 30; ++k) {
        EXPECT_EQ(s.SlotSchiff[k], 0) << "icon " << k;
    }
}

TEST_F(Planetenregeln, AnArrivedUnitLosesItsDestination)
{
    s.Ansicht[kFirma] = "3 - CORRENA";
    einheit(1, "3 - CORRENA");
    s.SchiffZiel[kFirma][1] = "3 - CORRENA";
    einheit(2, "3 - CORRENA");
    s.SchiffZiel[kFirma][2] = "6 - RIMON";
    // Filling the icons also clears a destination that equals the view. Unit 2 stands on the same
    // planet but is bound for another, so its order stays.
    planetenregeln::symboleBelegen(s, kFirma);
    EXPECT_EQ(s.SchiffZiel[kFirma][1], "");
    EXPECT_EQ(s.SchiffZiel[kFirma][2], "6 - RIMON");
}

TEST_F(Planetenregeln, AuctionVisitsPerTurnFallWithTheOpponentLevel)
{
    for (int level = 0; level <= 3; ++level) {
        s.Gegnerlevel = static_cast<std::uint8_t>(level);
        // Reset by hand for each level, as for a new turn. The allowance is 6 - level: six visits
        // at level 0, three at level 3.
        s.AuktionBesuche = 0;
        for (int versuch = 1; versuch <= 6 - level; ++versuch) {
            EXPECT_TRUE(planetenregeln::auktionsbesuch(s)) << "level " << level << " try " << versuch;
        }
        // A refused attempt counts too, so every later one is refused.
        EXPECT_FALSE(planetenregeln::auktionsbesuch(s)) << "level " << level;
        EXPECT_FALSE(planetenregeln::auktionsbesuch(s)) << "level " << level;
    }
    EXPECT_EQ(planetenregeln::auktionsAbsage(3), "Sie können das Auktionshaus nur 3 mal pro Runde besuchen");
}

TEST_F(Planetenregeln, TheVisitCountNeverWrapsToAFreshAllowance)
{
    s.Gegnerlevel = 3;
    for (int versuch = 0; versuch < 300; ++versuch) {
        planetenregeln::auktionsbesuch(s);
    }
    // The count stops at 255. An eight-bit count that wrapped would be back at 0 after 256 calls
    // and allow visits again.
    EXPECT_EQ(s.AuktionBesuche, 255);
    EXPECT_FALSE(planetenregeln::auktionsbesuch(s));
}

TEST_F(Planetenregeln, InfoLineColourFollowsTheDamagePoints)
{
    using planetenregeln::Farbe;
    // The values sit on both sides of each limit: 0 is grey, 1 to 5 green, 6 to 12 yellow, and
    // from 13 on red.
    const struct {
        int schaden;
        Farbe farbe;
    } faelle[] = {{0, {224, 224, 224}}, {1, {0, 255, 0}}, {4, {0, 255, 0}}, {5, {0, 255, 0}},
                  {6, {255, 255, 0}},   {12, {255, 255, 0}}, {13, {255, 0, 0}}, {200, {255, 0, 0}}};
    for (const auto& f : faelle) {
        EXPECT_EQ(planetenregeln::schadensfarbe(f.schaden), f.farbe) << f.schaden;
    }
}

TEST_F(Planetenregeln, InfoLineNamesUnitPilotExperienceAndDestination)
{
    einheit(1, "2 - TARD");
    s.SchiffName[kFirma][1] = "Rhino";
    // Without a pilot the line falls back to "Rekrut" with experience 0, and after the call the
    // experience field no longer counts as empty.
    EXPECT_EQ(planetenregeln::einheitenInfo(s, kFirma, 1), "Rhino [Rekrut Erf. 0]");
    EXPECT_FALSE(s.PilotErfahrung[kFirma][1].leer());

    s.SchiffPilot[kFirma][1] = "Leutnant";
    s.PilotErfahrung[kFirma][1] = 5;
    s.SchiffZiel[kFirma][1] = "4 - ARKTURUS";
    EXPECT_EQ(planetenregeln::einheitenInfo(s, kFirma, 1), "Rhino [Leutnant Erf. 5] (Ziel: 4 - ARKTURUS)");
}

TEST_F(Planetenregeln, AllShipsSelectsTheTravellersOrNothing)
{
    s.Ansicht[kFirma] = "2 - TARD";
    einheit(1, "2 - TARD", 3);
    einheit(2, "2 - TARD", 0);  // a ground unit
    einheit(3, "2 - TARD", 2);
    planetenregeln::symboleBelegen(s, kFirma);
    Einheitenauswahl auswahl;
    // Marks the ground unit first, to show that selecting all ships also takes off marks that do
    // not belong to a traveller.
    auswahl.setzen(2, true);

    planetenregeln::alleSchiffe(s, auswahl, kFirma);
    EXPECT_TRUE(auswahl.gewaehlt(1));
    EXPECT_FALSE(auswahl.gewaehlt(2));
    EXPECT_TRUE(auswahl.gewaehlt(3));
    EXPECT_FALSE(auswahl.gewaehlt(4));

    // Every traveller selected, a ground unit selected by hand: everything goes.
    auswahl.setzen(2, true);
    planetenregeln::alleSchiffe(s, auswahl, kFirma);
    EXPECT_FALSE(auswahl.irgendeine());

    // With nothing selected the next call starts over and selects the travellers again.
    planetenregeln::alleSchiffe(s, auswahl, kFirma);
    EXPECT_TRUE(auswahl.gewaehlt(1));
    EXPECT_FALSE(auswahl.gewaehlt(2));
}

} // namespace
