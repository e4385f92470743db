/*
 * Plays single attacks on the battle screen by clicking cells, then checks the game state, the log
 * and the panel. kampf() builds the scene: it writes units and weapons into the game state, runs
 * the set-up, moves both units to fixed cells and selects the attacker, so that the next click on
 * the target attacks. Random draws and answers to message boxes must be queued before the click
 * that uses them, because the whole attack runs inside that click. A test changes equipment before
 * kampf(), but combat value, name and hostility after it, since kampf() overwrites them.
 */
#include "tests/battle/BattleFixture.h"

#include "core/Geldgrenze.h"
#include "core/Typen.h"
#include "ui/Text.h"

namespace {

constexpr int kLinks = 1;
// A row has 20 cells, 85 = 4 x 20 + 5. From here + 1 and + 2 lie in the same row, + 20 is the cell
// one row down and + 21 the diagonal neighbour.
constexpr int kStart = 85;  // column 5, row 4

class AngriffTest : public BattleTest {
protected:
    // The player's unit 1 (type 7, 30 hit points) against a pirate (type 29, 10 hit points), at war.
    void kampf(const std::vector<std::string>& waffen, int zielZelle = kStart + 2, int zielTyp = 29)
    {
        // einheit() writes only type, place, name, combat value and travel value. Ammunition,
        // damage or experience that a test stored beforehand is not touched by it.
        einheit(1, 1, 7);
        for (std::size_t k = 0; k < waffen.size(); ++k) {
            // Equipment slots count from 1. Munition and Abgefeuert use the same index, so
            // Munition[1][1][1] belongs to waffen[0].
            state().SchiffAusstattung[1][1][k + 1] = waffen[k];
        }
        einheit(5, 1, zielTyp);
        feinde(1, 5);
        aufstellen();
        // The set-up picks the cells itself, so the units can be put on their fixed cells only
        // after it has run.
        stellen(1, 1, kStart);
        stellen(5, 1, zielZelle);
        // The set-up plays a contact sound. Without this line it would stand in the list that
        // RaketenZaehlenSchuesse compares as a whole.
        platform().sounds.clear();
        // Selecting comes last: the marked range depends on where the units stand and on what the
        // attacker carries.
        war().Image1_MouseDown(kStart, kLinks);
    }
    // A lone laser fires without this step, as the first tests show; the tests with launchers,
    // rockets or bombs select their weapons before they attack.
    void alleWaffenWaehlen()
    {
        for (int i = 0; i < war().List1.count(); ++i) {
            war().List1.item(i)->setSelected(true);
        }
    }
    // Selects the player's unit anew, so that its range reflects what was put on the field.
    void neuWaehlen()
    {
        war().Image1_MouseDown(kStart, 2);
        war().Image1_MouseDown(kStart, kLinks);
    }
    // Returns the log of the latest attack from top to bottom. A second attack does not append to
    // the first, so a test can compare the whole list.
    std::vector<std::string> protokoll()
    {
        std::vector<std::string> zeilen;
        for (int i = 0; i < war().List2.count(); ++i) {
            zeilen.push_back(ui::ss(war().List2.item(i)->text()));
        }
        return zeilen;
    }
};

TEST_F(AngriffTest, TrefferUndFehlschussImProtokoll)
{
    // Evasion 100 - 25 + 15 - 10 (beam over two cells) = 80: 89 x 0.8 = 71.2 gives 71.
    kampf({"Laser"});
    // A shot hits when the draw lies below the chance: 0.5 is below 0.71 and hits, while the 0.8
    // further down misses.
    random().script({0.5});
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"Attackiere Piraten-Clan", "Laser  71% HIT"}));
    // Damage is counted up in Schaden and the hit points in Struktur stay as they are; the panel
    // shows the difference, 10 - 2 = 8.
    EXPECT_EQ(state().Schaden[5][1], 2);
    EXPECT_TRUE(war().feld().HatGefeuert[1][1]);
    EXPECT_EQ(war().List1.count(), 0);
    EXPECT_EQ(ui::ss(war().Label5.text()), "Panzerung\n 8 /  10");
    // The attack itself makes the target's side more hostile: feinde() had set 10, and one attack
    // adds 1.
    EXPECT_EQ(state().Feindschaft[5][1], 11.0f);

    // A unit that has fired cannot fire again, so the test lifts the flag by hand and selects the
    // unit anew to fill the weapon list, which is empty after a shot.
    war().feld().HatGefeuert[1][1] = false;
    neuWaehlen();
    random().script({0.8});
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"Attackiere Piraten-Clan", "Laser  71% MISS"}));
    EXPECT_EQ(state().Schaden[5][1], 2);
    // The range is marked again after firing.
    EXPECT_EQ(war().feld().Image1[kStart - 1].BorderStyle, 1);
}

// The panel showed the player's own ship when he fired: the hit rewrites it whole for the target, as
// the mouse over the target shows it.
TEST_F(AngriffTest, NachDemTrefferBeschreibtDieTafelDasZielGanz)
{
    kampf({"Laser"});
    // This has to follow kampf(), because einheit() names every unit after its slot.
    state().SchiffName[5][1] = "Korsar";
    // Joins the four labels into one string, so that a single label still describing the player's
    // own ship makes the comparison fail. The last part is empty for the pirate, who shows no
    // rank.
    const auto tafel = [this] {
        const War& w = war();
        return ui::ss(w.Label3.text()) + "|" + ui::ss(w.Label4.text()) + "|" + ui::ss(w.Label5.text()) + "|" +
               ui::ss(w.Label6.text());
    };
    war().Image1_MouseMove(kStart);
    ASSERT_EQ(tafel(), "Einheit 1|Nova AG|Panzerung\n 30 /  30|[Rekrut Erf. 0]");
    random().script({0.5});
    war().Image1_MouseDown(kStart + 2, kLinks);
    ASSERT_EQ(state().Schaden[5][1], 2);
    EXPECT_EQ(tafel(), "Korsar|Piraten-Clan|Panzerung\n 8 /  10|");
    EXPECT_EQ(war().Label4.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// Checks the chance at its lower and upper end and with a skilled pilot in between. The printed
// figure is rounded to the nearest whole number, 89.6 to 90, whereas the steps before it cut off
// the fraction.
TEST_F(AngriffTest, TrefferchanceNachPilotUndAusweichen)
{
    struct Fall {
        std::string pilot;
        double erfahrung;
        int zielGefecht;
        std::string zeile;
    };
    const std::vector<Fall> faelle = {
        // Int(89 x 1.15) = 102, x 1.1 = 112.2 gives 112; evasion 80: 89.6 gives 90.
        {"Commander", 5, 5, "Laser  90% HIT"},
        // Evasion 100 - 200 + 15 - 10 is negative: the chance is 0 and never hits.
        {"", 0, 40, "Laser  0% MISS"},
        // An experience from a saved game far beyond any battle: the chance tops out at 255.
        {"", 3.0e38, 5, "Laser  255% HIT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // Each case gets a fresh game. The order matters: the framework has called SetUp once
        // before the loop and calls TearDown once after it, so the calls stay paired.
        TearDown();
        SetUp();
        kampf({"Laser"});
        state().SchiffPilot[1][1] = f.pilot;
        state().PilotErfahrung[1][1] = f.erfahrung;
        // The combat value weighs five times in the evasion: 5 takes off 25 and 40 takes off 200.
        // It is set after kampf(), which resets it to 5.
        state().SchiffGefecht[5][1] = static_cast<std::uint8_t>(f.zielGefecht);
        state().Schaden[5][1] = 0;
        // A draw of 0.0 is the best possible shot. It hits at any chance above 0, and so proves
        // that a chance of 0% misses even then.
        random().script({0.0});
        war().Image1_MouseDown(kStart + 2, kLinks);
        EXPECT_EQ(protokoll().back(), f.zeile);
    }
}

TEST_F(AngriffTest, ZehnPanzerplattenHaltenEinenTrefferAus)
{
    for (int k = 1; k <= 10; ++k) {
        // The plates must be mounted before kampf(), as the set-up works out the hit points from
        // the equipment.
        state().SchiffAusstattung[5][1][k] = "Teflonpanzerung";
    }
    kampf({"Laser"}, kStart + 2, 11);
    // 32767 is the largest signed 16-bit number. The hit points stop there instead of wrapping
    // round to a negative value, which would let the first hit of 2 destroy the unit.
    EXPECT_EQ(war().feld().Struktur[5][1], 32767);
    random().script({0.0});
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_EQ(protokoll().back(), "Laser  71% HIT");
    EXPECT_EQ(state().Schaden[5][1], 2);
    EXPECT_EQ(state().SchiffTyp[5][1], 11) << "the unit is still there";
}

// Range is the straight-line distance between cells, so a diagonal neighbour at 1.41 is out of
// reach for a weapon of range 1. Two stabilisers carry the laser to 4 cells and one does not; the
// rocket falls short of 4 even with two.
TEST_F(AngriffTest, ReichweiteUndDiagonale)
{
    struct Fall {
        std::vector<std::string> waffen;
        int ziel;
        bool feuert;
    };
    const std::vector<Fall> faelle = {
        {{"Laser"}, kStart + 2, true},                  // distance 2 = range 2
        {{"Laser"}, kStart + 2 + 20, false},            // distance 2.24
        {{"Neutrinogeschütz"}, kStart + 1, true},
        {{"Neutrinogeschütz"}, kStart + 21, false},     // diagonal neighbour, 1.41
        {{"Laser", "Teilchenstabilisator", "Teilchenstabilisator"}, kStart + 4, true},
        {{"Laser", "Teilchenstabilisator"}, kStart + 4, false},
        {{"Arrow-Rakete", "Teilchenstabilisator", "Teilchenstabilisator"}, kStart + 4, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.waffen.front() + " -> " + std::to_string(f.ziel));
        TearDown();
        SetUp();
        if (f.waffen.front() == "Arrow-Rakete") {
            // Without ammunition the rocket would stay silent for that reason alone, and the case
            // would say nothing about its range.
            state().Munition[1][1][1] = 2;
        }
        kampf(f.waffen, f.ziel);
        alleWaffenWaehlen();
        // With draws of 0.99 a shot that is in range misses, so only the fired flag tells the
        // cases apart.
        random().script({0.99, 0.99});
        war().Image1_MouseDown(f.ziel, kLinks);
        EXPECT_EQ(war().feld().HatGefeuert[1][1], f.feuert);
        // Cases out of range leave their draws unused. The script is emptied so that they do not
        // reach the next case.
        random().script({});
        checkLeftOver_ = false;
    }
}

// Munition stays 0 here. The attack then neither counts a shot nor uses up the unit's turn.
TEST_F(AngriffTest, WerferOhneMunitionFeuertNie)
{
    kampf({"Arrow-Werfer"});
    alleWaffenWaehlen();
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_FALSE(war().feld().HatGefeuert[1][1]);
    EXPECT_EQ(state().Abgefeuert[1][1][1], 0);
}

TEST_F(AngriffTest, RaketenZaehlenSchuesse)
{
    state().Munition[1][1][1] = 4;
    kampf({"Arrow-Werfer", "Laser"});
    alleWaffenWaehlen();
    random().script({0.0, 0.99, 0.99});
    war().Image1_MouseDown(kStart + 2, kLinks);
    // Only the launcher in slot 1 counts a shot; the laser in slot 2 needs no ammunition and its
    // counter stays 0.
    EXPECT_EQ(state().Abgefeuert[1][1][1], 1);
    EXPECT_EQ(state().Abgefeuert[1][1][2], 0);
    EXPECT_EQ(platform().sounds, std::vector<std::string>{"rak.wav"});
    // One heading and one line for each of the two weapons.
    EXPECT_EQ(protokoll().size(), 3u);
}

TEST_F(AngriffTest, BombenNurGegenStehendeZiele)
{
    state().Munition[1][1][1] = 2;
    kampf({"250 kg Bombe"}, kStart + 1);
    alleWaffenWaehlen();
    war().Image1_MouseDown(kStart + 1, kLinks);
    // The target has the combat value 5 from einheit(), so it counts as moving and the bomb is
    // held back. The refused attack keeps the unit and its weapons selected: the second click
    // below fires without a new selection.
    EXPECT_FALSE(war().feld().HatGefeuert[1][1]);

    state().SchiffGefecht[5][1] = 0;
    random().script({0.0});
    war().Image1_MouseDown(kStart + 1, kLinks);
    EXPECT_TRUE(war().feld().HatGefeuert[1][1]);
    EXPECT_EQ(state().Abgefeuert[1][1][1], 1);
}

TEST_F(AngriffTest, RammenZerstoertDasZiel)
{
    // A second own unit keeps the squadron alive.
    einheit(1, 2, 5);
    // Ramming reaches the diagonal neighbour, which a weapon of range 1 does not. With 10 of its
    // 25 hit points gone the target has 15 left, fewer than the 30 that the rammer deals.
    kampf({}, kStart + 21, 5);
    state().Schaden[5][1] = 10;
    ASSERT_EQ(war().feld().Struktur[5][1], 25);
    platform().answer(ui::Answer::Yes, "Feind rammen ?");
    random().script({0.9, 0.9, 0.9, 0.9});
    war().Image1_MouseDown(kStart + 21, kLinks);
    EXPECT_EQ(state().SchiffTyp[1][1], 0);
    EXPECT_EQ(state().SchiffOrt[1][1], "");
    EXPECT_FALSE(war().feld().belegt(kStart));
    EXPECT_EQ(war().feld().SlotSchiff[kStart], 0);
    EXPECT_EQ(war().feld().FeldBesitzer[kStart], 0);
    // The selected unit no longer exists, so the selection must be dropped together with its cell.
    EXPECT_EQ(war().feld().AuswahlFeld, 0);
    EXPECT_EQ(state().SchiffTyp[5][1], 0);
    EXPECT_FALSE(war().feld().belegt(kStart + 21));
    EXPECT_FALSE(war().feld().HatGefeuert[1][1]);
}

// An unarmed attack two cells away writes its heading and nothing more: no question is asked and
// the turn is not used up.
TEST_F(AngriffTest, ZweiFelderEntferntWirdNichtGerammt)
{
    kampf({}, kStart + 2);
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_EQ(protokoll(), std::vector<std::string>{"Attackiere Piraten-Clan"});
    EXPECT_FALSE(war().feld().HatGefeuert[1][1]);
}

TEST_F(AngriffTest, OhneReisetempoKeinRammen)
{
    kampf({}, kStart + 1);
    // einheit() gives company units the travel value 3; at 0 a unit cannot ram even a direct
    // neighbour.
    state().SchiffReise[1][1] = 0;
    war().Image1_MouseDown(kStart + 1, kLinks);
    EXPECT_EQ(protokoll(), std::vector<std::string>{"Attackiere Piraten-Clan"});
    EXPECT_EQ(state().SchiffTyp[1][1], 7);
}

TEST_F(AngriffTest, LetzteEinheitRammt)
{
    kampf({}, kStart + 1, 5);
    platform().answer(ui::Answer::Yes, "Feind rammen ?");
    platform().answer(ui::Answer::Ok, "Ihre Staffel wurde eliminiert");
    war().Image1_MouseDown(kStart + 1, kLinks);
    EXPECT_FALSE(war().isVisible());
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    // The loss of the last own unit ends the battle first. The damage of 30 is booked, more than
    // the 25 hit points of type 5, yet the target keeps its slot.
    EXPECT_EQ(state().Schaden[5][1], 30);
    EXPECT_EQ(state().SchiffTyp[5][1], 5);
}

TEST_F(AngriffTest, FeindseligkeitsfrageEinmalProPartei)
{
    kampf({"Laser"});
    // feinde() has made both sides hostile, so this must follow kampf(). The first index is the
    // party attacked, the second the attacker; Angriffsbestaetigt has them the other way round.
    state().Feindschaft[5][1] = 0;
    platform().answer(ui::Answer::No, "nicht Ihnen nicht feindlich gesinnt");
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_FALSE(war().feld().HatGefeuert[1][1]);
    // A refusal is not stored, so the next click asks again. A yes is kept for the party and the
    // same click goes on to fire.
    EXPECT_FALSE(state().Angriffsbestaetigt[1][5]);
    platform().answer(ui::Answer::Yes, "Trotzdem angreifen ?");
    random().script({0.99});
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_TRUE(state().Angriffsbestaetigt[1][5]);
    EXPECT_TRUE(war().feld().HatGefeuert[1][1]);
}

TEST_F(AngriffTest, PiratErbringtPraemie)
{
    for (int soeldner : {0, 1}) {
        SCOPED_TRACE(soeldner);
        TearDown();
        SetUp();
        checkLeftOver_ = false;
        einheit(1, 2, 5);
        state().Spezialgebiet[1] = soeldner ? spezialgebiet::Soeldner : spezialgebiet::Haendler;
        state().Geldmittel[1] = 1000;
        kampf({"Antimateriewaffe"});
        // Hit, cheer 4 (none), no loot from a fighter, reputation, no victory sound.
        random().script({0.0, 0.6, 0.0, 0.9});
        war().Image1_MouseDown(kStart + 2, kLinks);
        // The bounty is 200 and doubles for a Soeldner: 1000 + 200 = 1200 or 1000 + 400 = 1400.
        EXPECT_EQ(state().Geldmittel[1], soeldner ? 1400 : 1200);
        EXPECT_EQ(protokoll().back(), soeldner ? "+ 400 Credit" : "+ 200 Credit");
        EXPECT_FLOAT_EQ(state().Ruf[1], 0.25f);
        EXPECT_EQ(state().PilotErfahrung[1][1].zahl(), 1);
        // The last hostile unit is gone: the battle is won and the screen becomes a view.
        EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
        EXPECT_TRUE(war().Label1.isVisible());
        EXPECT_FALSE(war().Command2.isEnabled());
        EXPECT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
    }
}

TEST_F(AngriffTest, DiePraemieHaeltDasGeldAnSeinerObergrenze)
{
    einheit(1, 2, 5);
    state().Geldmittel[1] = geldgrenze::kHoechstens - 100;
    kampf({"Antimateriewaffe"});
    random().script({0.0, 0.6, 0.0, 0.9});
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_EQ(state().Geldmittel[1], geldgrenze::kHoechstens);
    // Only 100 fits below the limit, but the log names the full bounty.
    EXPECT_EQ(protokoll().back(), "+ 200 Credit");
}

TEST_F(AngriffTest, NeutraleBleibenSiegTrotzdem)
{
    state().Spieleranzahl = 1;
    // A third party that is not hostile to the player stays on the field and does not keep the
    // battle going.
    einheit(3, 1, 9);
    kampf({"Antimateriewaffe"});
    random().script({0.0, 0.9, 0.0, 0.9});
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_TRUE(war().Label1.isVisible());
}

TEST_F(AngriffTest, ErfahrungEndetBei12)
{
    // A second pirate keeps the battle open after the kill, so no draw for a victory sound is
    // needed and three draws are enough.
    einheit(5, 2, 29);
    state().PilotErfahrung[1][1] = 12;
    kampf({"Antimateriewaffe"});
    random().script({0.0, 0.9, 0.0});
    war().Image1_MouseDown(kStart + 2, kLinks);
    EXPECT_EQ(state().SchiffTyp[5][1], 0);
    EXPECT_EQ(state().PilotErfahrung[1][1].zahl(), 12);
}

TEST_F(AngriffTest, FirmenchefVerloren)
{
    state().Spieleranzahl = 2;
    state().Ruf[2] = -30;
    einheit(2, 1, 1);
    einheit(2, 2, 1);
    // The pilot bears the name of company 2, which marks this unit as the one carrying the head of
    // that company.
    state().SchiffPilot[2][1] = "Orbital GmbH";
    state().Schaden[2][1] = 10;
    // The attack is confirmed beforehand, so that the only message box is the one about the loss.
    state().Angriffsbestaetigt[1][2] = true;
    kampf({"Antimateriewaffe"});
    stellen(2, 1, kStart + 1);
    // The target was moved next to the attacker after kampf() had selected it, so the range has to
    // be worked out again.
    neuWaehlen();
    platform().answer(ui::Answer::Ok, "Hoppla !");
    random().script({0.0, 0.9});
    war().Image1_MouseDown(kStart + 1, kLinks);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].title, "Rest in Peace Orbital GmbH");
    EXPECT_EQ(state().Ruf[2], 0.0f);
    EXPECT_EQ(state().SchiffTyp[2][1], 0);
}

// The seat of government always stands in cell 19, so the attacker goes to 18 beside it. kampf()
// cannot be used, as it places its units at another site.
TEST_F(AngriffTest, RegierungssitzBeendetDasSpiel)
{
    state().Ansicht[1] = "2 - TARD";
    einheit(6, 1, 41, "2 - TARD");
    einheit(1, 1, 7, "2 - TARD");
    state().SchiffAusstattung[1][1][1] = "1500 kg Bombe";
    state().Munition[1][1][1] = 2;
    state().SchiffGefecht[6][1] = 0;
    feinde(1, 6);
    aufstellen();
    stellen(1, 1, 18);
    // Set after the set-up, which clears the damage of this side. Of 250 hit points 50 remain, few
    // enough for one bomb.
    state().Schaden[6][1] = 200;
    war().Image1_MouseDown(18, kLinks);
    war().List1.item(0)->setSelected(true);
    platform().answer(ui::Answer::Ok, "Regierungssitz zu vernichten");
    random().script({0.0, 0.9});
    war().Image1_MouseDown(19, kLinks);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].title, "An Nova AG");
    EXPECT_EQ(platform().quits, 1);
    EXPECT_EQ(state().Schaden[6][1], 0);
}

TEST_F(AngriffTest, PiratenShuttleHinterlaesstLadung)
{
    einheit(1, 2, 5);
    kampf({"Antimateriewaffe"}, kStart + 2, 44);
    state().Frachtraum[5][1] = 200;
    // Hit, cheer none, good 3, amount Int((0.5 x 200 + 50) / 50) x 50 = 150, reputation, no sound.
    random().script({0.0, 0.9, 0.4, 0.5, 0.0, 0.9});
    state().SchiffGefecht[5][1] = 5;
    // One hit has to destroy the shuttle, so its hit points are lowered after the set-up has
    // filled them.
    war().feld().Struktur[5][1] = 10;
    war().Image1_MouseDown(kStart + 2, kLinks);
    // The container takes the cell in which the shuttle stood.
    EXPECT_EQ(war().feld().Image1[kStart + 2].Bild, bild::Container);
    EXPECT_EQ(war().feld().Feldladung[kStart + 2][3], 150);
    EXPECT_EQ(war().feld().Feldladung[kStart + 2][1], 0);
}

class AufnahmeTest : public AngriffTest {
protected:
    // Call it after kampf(), since the set-up clears all cargo on the field. Goods count from 1 to
    // 6, so entry 0 of the array is ignored.
    void container(int zelle, std::array<int, 7> ladung)
    {
        war().feld().Image1[zelle].Bild = bild::Container;
        for (int g = 1; g <= 6; ++g) {
            war().feld().Feldladung[zelle][g] = static_cast<std::int16_t>(ladung[g]);
        }
    }
};

TEST_F(AufnahmeTest, Meldungen)
{
    struct Fall {
        int frachtraum;
        std::array<int, 7> ladung;
        std::string meldung;
        int stahl;
        bool bleibt;
    };
    // Cargo is loaded in lots of 50. A hold of 50 takes half of 100 and leaves the container, a
    // hold of 40 takes nothing. Of 80 tons 50 are loaded and the cell is emptied all the same, so
    // the other 30 are gone.
    const std::vector<Fall> faelle = {
        {150, {0, 100, 0, 0, 0, 0, 0}, "Ladung aufgenommen", 100, false},
        {50, {0, 100, 0, 0, 0, 0, 0}, "Teil der Ladung aufgenommen, Frachtraum ist erschöpft", 50, true},
        {40, {0, 100, 0, 0, 0, 0, 0}, "Kein freier Frachtraum vorhanden", 0, true},
        {500, {0, 30, 30, 0, 0, 0, 0}, "Teil der Ladung aufgenommen, Frachtraum ist erschöpft", 0, true},
        {500, {0, 80, 0, 0, 0, 0, 0}, "Ladung aufgenommen", 50, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        TearDown();
        SetUp();
        kampf({"Laser"});
        state().Frachtraum[1][1] = static_cast<std::int16_t>(f.frachtraum);
        container(kStart + 21, f.ladung);
        neuWaehlen();
        platform().answer(ui::Answer::Ok, f.meldung);
        war().Image1_MouseDown(kStart + 21, kLinks);
        EXPECT_EQ(state().Fracht[1][1][1], f.stahl);
        ASSERT_FALSE(platform().boxes.empty());
        EXPECT_EQ(platform().boxes.back().icon, ui::Icon::Information);
        EXPECT_EQ(war().feld().belegt(kStart + 21), f.bleibt);
        if (!f.bleibt) {
            EXPECT_EQ(war().feld().Feldladung[kStart + 21][1], 0);
        }
    }
}

TEST_F(AufnahmeTest, ZweiFelderEntferntNicht)
{
    kampf({"Laser"});
    state().Frachtraum[1][1] = 100;
    // Two rows down is out of reach: nothing is loaded and no message appears.
    container(kStart + 40, {0, 100, 0, 0, 0, 0, 0});
    neuWaehlen();
    war().Image1_MouseDown(kStart + 40, kLinks);
    EXPECT_EQ(state().Fracht[1][1][1], 0);
    EXPECT_TRUE(platform().boxes.empty());
}

} // namespace
