#include "tests/battle/BattleFixture.h"

#include "core/Typen.h"
#include "ui/Text.h"

#include <QObject>

#include <algorithm>

namespace {

class WechselTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        QObject::connect(&war(), &QWidget::windowTitleChanged, [this](const QString& t) { titel.push_back(ui::ss(t)); });
    }
    std::vector<std::string> titel;
};

TEST_F(WechselTest, PiratenSpielenUndDerSpielerIstWiederDran)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    feinde(1, 5);
    aufstellen();
    titel.clear();
    war().Command2_Click();
    EXPECT_EQ(titel, (std::vector<std::string>{"nav f ( Piraten-Clan )", "nav f ( Nova AG )"}));
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(platform().beeps, 1);
    EXPECT_EQ(state().KampfModus, kampfmodus::Begegnung);
    EXPECT_TRUE(war().Command2.isVisible());
}

TEST_F(WechselTest, AbwesendeSeitenWerdenUebersprungen)
{
    einheit(1, 1, 5);
    einheit(6, 1, 19);
    einheit(0, 1, 46);
    einheit(5, 1, 29, "nav g");
    aufstellen();
    titel.clear();
    war().Command2_Click();
    EXPECT_EQ(titel, (std::vector<std::string>{"nav f ( Militär )", "nav f ( Alien )", "nav f ( Nova AG )"}));
    EXPECT_EQ(platform().beeps, 1);
}

TEST_F(WechselTest, AllesFrischZuBeginnJederRunde)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    aufstellen();
    war().SchritteGenutzt[1][1] = 4;
    war().HatGefeuert[1][1] = true;
    war().HatGefeuert[5][1] = true;
    state().Munition[1][1][1] = 4;
    state().Abgefeuert[1][1][1] = 5;
    state().Munition[1][1][2] = 0;
    state().Abgefeuert[1][1][2] = 0;
    state().Munition[1][1][3] = 4;
    state().Abgefeuert[1][1][3] = 2;
    war().Command2_Click();
    EXPECT_EQ(war().SchritteGenutzt[1][1], 0);
    EXPECT_FALSE(war().HatGefeuert[1][1]);
    EXPECT_FALSE(war().HatGefeuert[5][1]);
    EXPECT_EQ(state().Abgefeuert[1][1][1], 3);
    EXPECT_EQ(state().Abgefeuert[1][1][2], 0);
    EXPECT_EQ(state().Abgefeuert[1][1][3], 2);
    EXPECT_EQ(war().AuswahlFeld, 0);
}

TEST_F(WechselTest, AlleinGelassenIstDerKampfVorbei)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    aufstellen();
    // The pirates left the site.
    state().SchiffOrt[5][1] = "nav g";
    war().Command2_Click();
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_TRUE(war().Label1.isVisible());
    EXPECT_FALSE(war().Command2.isVisible());
    EXPECT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
    EXPECT_EQ(platform().beeps, 0);
}

TEST_F(WechselTest, RueckzugstitelFolgtDerNeuenSeite)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    state().KampfModus = kampfmodus::Ansicht;
    aufstellen();
    war().Command1_Click();
    ASSERT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
    // Hostility on both sides: the pirates' round turns the caption into "Rückzug" and it stays.
    feinde(1, 5);
    war().Command2_Click();
    EXPECT_EQ(ui::ss(war().Command1.text()), "Rückzug");
}

TEST_F(WechselTest, RueckzugGibtDieRundeAb)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    feinde(1, 5);
    aufstellen();
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    random().script({0.9});
    titel.clear();
    war().Command1_Click();
    EXPECT_TRUE(war().Zurueckgezogen[1]);
    ASSERT_FALSE(titel.empty());
    EXPECT_EQ(titel.front(), "nav f ( Piraten-Clan )");
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_TRUE(platform().sounds.empty() || platform().sounds.back() != "withdraw.wav");
}

TEST_F(WechselTest, DerPiratSchiesstUndDerSchirmZeigtEs)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    feinde(1, 5);
    state().SchiffAusstattung[5][1][1] = "Laser";
    state().SchiffGefecht[5][1] = 0;
    aufstellen();
    stellen(1, 1, feld::zelle(5, 5));
    stellen(5, 1, feld::zelle(6, 5));
    war().Struktur[1][1] = 20;
    // The pirate's search, its roll (a hit) and the target's silence.
    random().script({0.0, 0.0, 0.0});
    war().Command2_Click();
    ASSERT_EQ(war().List2.count(), 2);
    EXPECT_EQ(ui::ss(war().List2.item(0)->text()), "Attackiert Nova AG");
    // Evasion 100 - 25 - 5 = 70 against the laser's 89.
    EXPECT_EQ(ui::ss(war().List2.item(1)->text()), "Laser  62% HIT");
    EXPECT_EQ(war().List2.currentRow(), 1);
    EXPECT_EQ(ui::ss(war().Label5.text()), "Panzerung\n 18 /  20");
    EXPECT_EQ(state().Schaden[1][1], 2);
    EXPECT_EQ(war().Image2.Top, -1000);
    EXPECT_NE(std::find(platform().sounds.begin(), platform().sounds.end(), "neutron.wav"), platform().sounds.end());
    EXPECT_GE(platform().pauses, 1);
    // The pirate turned toward the company's ship on its left; then the company has the screen.
    EXPECT_EQ(war().Image1[feld::zelle(6, 5)].Bild, 30);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(platform().beeps, 1);
    EXPECT_EQ(random().scriptedLeft(), 0U);
}

} // namespace
