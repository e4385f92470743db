/*
 * Runs the set-up of the battle screen and checks where units, stations, installations and
 * asteroids end up, and which buttons, music and messages go with it. Each test first fills the
 * game state, with the site in Ansicht and units whose place matches it, then calls aufstellen()
 * and reads the field. Modes and random draws must also be set before that call, because the
 * set-up uses them while it runs.
 */
#include "tests/battle/BattleFixture.h"

#include "core/Typen.h"
#include "system/Sol.h"
#include "ui/Text.h"

#include <set>

namespace {

using Aufstellung = BattleTest;

// The host's units go to columns 2 to 5 and the others to columns 10 to 18. The pirate in slot 2
// is at another site and must not appear.
TEST_F(Aufstellung, HostLinksAndereRechts)
{
    einheit(1, 1, 5);
    einheit(1, 2, 7);
    einheit(5, 1, 29);
    einheit(6, 3, 19);
    einheit(5, 2, 29, "nav g");
    aufstellen();
    for (auto [o, slot] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}) {
        const int c = zelleVon(o, slot);
        ASSERT_NE(c, 0);
        EXPECT_GE(feld::spalte(c), 2);
        EXPECT_LE(feld::spalte(c), 5);
        EXPECT_EQ(war().feld().Image1[c].Bild, state().SchiffTyp[o][slot]);
    }
    // The host's units are stacked in slot order: slot 1 in row 2, slot 2 in row 3.
    EXPECT_EQ(feld::zeile(zelleVon(1, 1)), 2);
    EXPECT_EQ(feld::zeile(zelleVon(1, 2)), 3);
    for (auto [o, slot] : std::vector<std::pair<int, int>>{{5, 1}, {6, 3}}) {
        const int c = zelleVon(o, slot);
        ASSERT_NE(c, 0);
        EXPECT_GE(feld::spalte(c), 10);
        EXPECT_LE(feld::spalte(c), 18);
        const int typ = state().SchiffTyp[o][slot];
        // Each of these types has two pictures, one for each way of facing, and the second has the
        // next number. The facing is drawn at random, so the test reads it from the field.
        EXPECT_EQ(war().feld().Image1[c].Bild, war().feld().Blickrichtung[c] ? typ + 1 : typ);
    }
    EXPECT_EQ(zelleVon(5, 2), 0);
    EXPECT_EQ(war().feld().KampfSpieler, 1);
    EXPECT_EQ(war().feld().Struktur[1][1], 25);
    EXPECT_EQ(war().feld().Struktur[5][1], 10);
    EXPECT_TRUE(war().feld().Line[1][1].Visible);
    // The marker is a level line, 80 wide and 15 below the upper edge of the cell.
    EXPECT_EQ(war().feld().Line[1][1].Y1, war().feld().Line[1][1].Y2);
    EXPECT_EQ(war().feld().Line[1][1].Y1, feld::oben(zelleVon(1, 1)) + 15);
    EXPECT_EQ(war().feld().Line[1][1].X2 - war().feld().Line[1][1].X1, 80);
}

// Damage and shots fired are cleared for owner 5 but kept for the player's company. Owner 0 keeps
// its damage as well.
TEST_F(Aufstellung, ComputerEinheitenStartenUnbeschaedigt)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    einheit(0, 2, 46);
    state().Schaden[1][1] = 7;
    state().Abgefeuert[1][1][2] = 1;
    state().Schaden[5][1] = 9;
    state().Abgefeuert[5][1][3] = 2;
    state().Schaden[0][2] = 4;
    aufstellen();
    EXPECT_EQ(state().Schaden[1][1], 7);
    EXPECT_EQ(state().Abgefeuert[1][1][2], 1);
    EXPECT_EQ(state().Schaden[5][1], 0);
    EXPECT_EQ(state().Abgefeuert[5][1][3], 0);
    EXPECT_EQ(state().Schaden[0][2], 4);
    // Hit points are the full 50 of the type; the damage of 4 is kept apart in Schaden.
    EXPECT_EQ(war().feld().Struktur[0][2], 50);
}

TEST_F(Aufstellung, StationUndRegierungssitzInZelle19)
{
    einheit(1, 1, 5, "2 - TARD");
    einheit(6, 1, 41, "2 - TARD");
    // Ansicht must be the same text as the place of the units, or none of them would be put on the
    // field.
    state().Ansicht[1] = "2 - TARD";
    aufstellen();
    EXPECT_EQ(zelleVon(6, 1), 19);
    EXPECT_EQ(war().feld().Struktur[6][1], 250);
    EXPECT_EQ(war().hintergrund, QStringLiteral("hintergrund_kampf_planet"));
}

TEST_F(Aufstellung, ZweiStationenStehenInZweiZellen)
{
    // Two stations at one site (from a saved game): the second takes the next free cell after 19.
    einheit(1, 1, 5);
    einheit(6, 1, einheitentyp::Station);
    einheit(6, 2, einheitentyp::Station);
    aufstellen();
    EXPECT_EQ(zelleVon(6, 1), 19);
    EXPECT_EQ(zelleVon(6, 2), 20);
}

TEST_F(Aufstellung, InstallationenAmPlaneten)
{
    state().Ansicht[1] = "4 - ARKTURUS";
    // The indexes are owner, planet and building place, the value is the kind of building. On the
    // field place 2 becomes slot 102 and place 5 slot 105, above the unit slots, which these tests
    // use up to 100.
    state().Gebaeude[1][4][2] = 3;
    state().Gebaeude[2][4][5] = 1;
    state().Spieleranzahl = 2;
    einheit(1, 1, 5, "4 - ARKTURUS");
    aufstellen();
    int eigene = 0;
    int fremde = 0;
    for (int c = 1; c <= feld::Zellen; ++c) {
        // The slot alone is not enough, since two owners can have a building at the same place.
        // Owner 2 has no unit here, and its building is still set up.
        if (war().feld().SlotSchiff[c] == 102 && war().feld().FeldBesitzer[c] == 1) {
            ++eigene;
            EXPECT_LE(feld::spalte(c), 5);
            EXPECT_EQ(war().feld().Image1[c].Bild, bild::gebaeude(3));
        }
        if (war().feld().SlotSchiff[c] == 105 && war().feld().FeldBesitzer[c] == 2) {
            ++fremde;
            EXPECT_GE(feld::spalte(c), 10);
        }
    }
    EXPECT_EQ(eigene, 1);
    EXPECT_EQ(fremde, 1);
    EXPECT_EQ(war().feld().Struktur[1][102], 180);
    EXPECT_EQ(war().feld().Struktur[2][105], 100);
    EXPECT_EQ(war().hintergrund, QStringLiteral("hintergrund_kampf_arkturus"));
}

TEST_F(Aufstellung, AsteroidenBeiNavI)
{
    state().Ansicht[1] = "nav i";
    einheit(1, 1, 5, "nav i");
    aufstellen();
    int asteroiden = 0;
    for (int c = 1; c <= feld::Zellen; ++c) {
        asteroiden += war().feld().Image1[c].Bild == bild::Asteroid ? 1 : 0;
    }
    // Number and cells of the asteroids are left to chance here, so only the bounds are checked,
    // and that none covers the player's unit.
    EXPECT_GE(asteroiden, 1);
    EXPECT_LE(asteroiden, 20);
    EXPECT_NE(war().feld().Image1[zelleVon(1, 1)].Bild, bild::Asteroid);
}

TEST_F(Aufstellung, VieleEinheitenWerdenAlleGestellt)
{
    // Three sides of 100 units each: every unit finds a cell and the set-up ends.
    state().Spieleranzahl = 1;
    feinde(1, 5);
    for (int slot = 1; slot <= 100; ++slot) {
        einheit(1, slot, 5);
        einheit(5, slot, 29);
        einheit(6, slot, 19);
    }
    aufstellen();
    std::set<int> zellen;
    for (int o : {1, 5, 6}) {
        for (int slot = 1; slot <= 100; ++slot) {
            // A cell holds one owner and one slot. If a later unit were put on top of an earlier
            // one, the earlier one would not be found and this would return 0.
            const int c = zelleVon(o, slot);
            ASSERT_NE(c, 0) << o << "/" << slot;
            zellen.insert(c);
        }
    }
    EXPECT_EQ(zellen.size(), 300u);
}

TEST_F(Aufstellung, KampfStartetMusikUndMeldung)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    // Fractions: two facing draws and columns come first; music then message are the last two.
    aufstellen();
    EXPECT_TRUE(war().isVisible());
    EXPECT_TRUE(war().Command2.isVisible());
    EXPECT_TRUE(war().Command2.isEnabled());
    EXPECT_FALSE(war().Label1.isVisible());
    EXPECT_EQ(ui::ss(war().Command1.text()), "Rückzug");
    EXPECT_EQ(ui::ss(war().windowTitle()), "nav f ( Nova AG )");
    const auto& musik = platform().battle.commands;
    ASSERT_EQ(musik.size(), 3u);
    // The player is closed before the new piece starts, and "play" is the last command.
    EXPECT_EQ(musik[0], "close");
    EXPECT_EQ(musik[2], "play");
    EXPECT_TRUE(platform().battle.fileName() == "battle1.mid" || platform().battle.fileName() == "battle2.mid");
    // The background music has to stop as well, or both pieces would sound together.
    ASSERT_FALSE(platform().background.commands.empty());
    EXPECT_EQ(platform().background.commands.back(), "stop");
    EXPECT_FALSE(state().MusikLaeuft);
    ASSERT_EQ(war().List3.count(), 1);
    const std::string meldung = ui::ss(war().List3.item(0)->text());
    EXPECT_TRUE(meldung == "Banditen auf 12 Uhr !" || meldung == "Haben Feindkontakt !" ||
                meldung == "Feindeinheit gesichtet !");
}

TEST_F(Aufstellung, KontaktmeldungNachWurf)
{
    einheit(1, 1, 5);
    // Host column, music, message.
    random().script({0.0, 0.0, 0.9});
    aufstellen();
    EXPECT_EQ(ui::ss(war().List3.item(0)->text()), "Feindeinheit gesichtet !");
    EXPECT_EQ(platform().sounds, std::vector<std::string>{"sight.wav"});
    EXPECT_EQ(platform().battle.fileName(), "battle1.mid");
}

TEST_F(Aufstellung, AnsichtOhneMusikUndMeldung)
{
    // The mode must be set before the set-up. In a plain view there is no music, sound or message,
    // although a foreign unit is present, and the button offers the attack mode instead of the
    // retreat.
    state().KampfModus = kampfmodus::Ansicht;
    einheit(1, 1, 5);
    einheit(0, 1, 46);
    aufstellen();
    EXPECT_TRUE(platform().battle.commands.empty());
    EXPECT_TRUE(platform().sounds.empty());
    EXPECT_EQ(war().List3.count(), 0);
    EXPECT_TRUE(war().Label1.isVisible());
    EXPECT_FALSE(war().Command2.isEnabled());
    EXPECT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
}

TEST_F(Aufstellung, AlienWarnung)
{
    einheit(1, 1, 5);
    einheit(0, 1, 46);
    // The foreign unit takes two draws more than the host alone, for facing and column, so the
    // message is now the fifth.
    random().script({0.0, 0.0, 0.0, 0.0, 0.5});
    aufstellen();
    EXPECT_EQ(platform().sounds, std::vector<std::string>{"alien.wav"});
}

TEST_F(Aufstellung, LeereAnsichtGibtAnDieSystemkarteZurueck)
{
    // With no site to show, the battle screen stays hidden and the system map appears in its
    // place.
    state().Ansicht[1] = "";
    aufstellen();
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
}

TEST_F(Aufstellung, NeueAufstellungRaeumtAltesFeld)
{
    einheit(1, 1, 5);
    einheit(1, 60, 5);
    aufstellen();
    // Cargo and container are put on the field by hand; the second set-up has to clear them, or
    // they would turn up in the next battle.
    war().feld().Feldladung[150][1] = 100;
    war().feld().Image1[150].Bild = bild::Container;
    const int alt = zelleVon(1, 60);
    ASSERT_TRUE(war().feld().Line[1][60].Visible);
    // The unit leaves the site between the two set-ups. Its old marker line must be hidden too, as
    // the new set-up no longer places it.
    state().SchiffOrt[1][60] = "nav g";
    aufstellen();
    EXPECT_EQ(war().feld().Feldladung[150][1], 0);
    EXPECT_FALSE(war().feld().Line[1][60].Visible);
    EXPECT_EQ(zelleVon(1, 60), 0);
    (void)alt;
}

} // namespace
