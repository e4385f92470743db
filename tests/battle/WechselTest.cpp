#include "tests/battle/BattleFixture.h"

#include "core/Typen.h"
#include "planet/Planeten.h"
#include "system/Sol.h"
#include "ui/Text.h"

#include <QObject>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

class WechselTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        QObject::connect(&war(), &QWidget::windowTitleChanged, [this](const QString& t) { titel.push_back(ui::ss(t)); });
    }
    // A hostile pirate with a laser, unable to move, stands right of company 1's ship in row 5.
    void piratMitLaserDaneben()
    {
        einheit(1, 1, 5);
        einheit(5, 1, 29);
        feinde(1, 5);
        state().SchiffAusstattung[5][1][1] = "Laser";
        state().SchiffGefecht[5][1] = 0;
        aufstellen();
        stellen(1, 1, feld::zelle(5, 5));
        stellen(5, 1, feld::zelle(6, 5));
    }

    // Company 1 ends its round beside a pirate, its last enemy; the military, which is not hostile
    // toward the company, destroys the pirate in its own round.
    void militaerZerstoertDenLetztenPiraten()
    {
        einheit(1, 1, 5);
        einheit(5, 1, 29);
        einheit(6, 1, 19);
        feinde(1, 5);
        feinde(5, 6);
        state().Feindschaft[6][1] = -1;
        state().SchiffAusstattung[6][1][1] = "Laser";
        state().SchiffGefecht[6][1] = 0;
        aufstellen();
        stellen(5, 1, feld::zelle(12, 5));
        stellen(6, 1, feld::zelle(13, 5));
        war().feld().Struktur[5][1] = 2;
        // The unarmed pirate drifts by 0; then the military's search and roll.
        random().script({0.0, 0.0, 0.0});
        war().Command2_Click();
    }

    // The host at "2 - TARD" with a warship and a ground unit, which cannot travel, and an unarmed
    // pirate that does not move. The host is hostile toward the pirate; the pirate toward the host only
    // when `piratFeindlich`.
    void hostMitBodeneinheitInTard(bool piratFeindlich)
    {
        const std::string tard = "2 - TARD";
        state().Ansicht[1] = tard;
        state().VorigeAnsicht[1] = tard;
        state().Ruf[1] = 3;
        einheit(1, 1, 5, tard);
        einheit(1, 2, 15, tard);
        state().SchiffReise[1][2] = 0;
        state().AnzahlSchiffe[1] = 2;
        einheit(5, 1, 29, tard);
        state().SchiffGefecht[5][1] = 0;
        state().Feindschaft[1][5] = 10;
        state().Feindschaft[5][1] = piratFeindlich ? 10 : 0;
        aufstellen();
    }

    // Company 1 hosts at "2 - TARD" with one ship; company 2 is there with two ships (and company 3 with one,
    // when `dritteFirma`), and a pirate with a laser, unable to move, is hostile to all. The pirate
    // destroys the host's ship in its round; then company 2 has the screen. The guests' ships stand near
    // the right edge, behind the host's ship in the pirate's search, and cannot be brought down in this
    // battle.
    void gastgeberVerliertAlles(bool dritteFirma)
    {
        const std::string tard = "2 - TARD";
        Spielstand& s = state();
        s.Spieleranzahl = static_cast<std::uint8_t>(dritteFirma ? 3 : 2);
        s.FirmenName[2] = "Orbital GmbH";
        s.FirmenName[3] = "Sternfracht";
        s.Ansicht[1] = tard;
        s.VorigeAnsicht[1] = tard;
        s.VorigeAnsicht[2] = "nav f";
        for (int firma = 1; firma <= 3; ++firma) {
            s.Ruf[firma] = 3;
        }
        einheit(1, 1, 5, tard);
        einheit(2, 1, 5, tard);
        einheit(2, 2, 5, tard);
        s.AnzahlSchiffe[2] = 2;
        if (dritteFirma) {
            einheit(3, 1, 5, tard);
            feinde(3, 5);
        }
        einheit(5, 1, 29, tard);
        s.SchiffAusstattung[5][1][1] = "Laser";
        s.SchiffGefecht[5][1] = 0;
        feinde(1, 5);
        feinde(2, 5);
        aufstellen();
        stellen(1, 1, feld::zelle(5, 5));
        stellen(5, 1, feld::zelle(6, 5));
        stellen(2, 1, feld::zelle(17, 12));
        stellen(2, 2, feld::zelle(18, 13));
        war().feld().Struktur[1][1] = 2;
        war().feld().Struktur[2][1] = 30000;
        war().feld().Struktur[2][2] = 30000;
        if (dritteFirma) {
            stellen(3, 1, feld::zelle(16, 11));
            war().feld().Struktur[3][1] = 30000;
        }
        war().Command2_Click();
        ASSERT_EQ(s.AktuellerSpieler, 2);
        if (dritteFirma) {
            war().Command2_Click();
            ASSERT_EQ(s.AktuellerSpieler, 3);
        }
        // The pirate's search, its roll (a hit that destroys the host's ship) and the two cries of the
        // ship, both silent.
        random().script({0.0, 0.0, 0.0, 0.0});
        war().Command2_Click();
        ASSERT_EQ(s.SchiffTyp[1][1], 0);
        ASSERT_EQ(s.AktuellerSpieler, 2);
        ASSERT_EQ(ui::ss(war().Command1.text()), "Rückzug");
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
    war().feld().SchritteGenutzt[1][1] = 4;
    war().feld().HatGefeuert[1][1] = true;
    war().feld().HatGefeuert[5][1] = true;
    state().Munition[1][1][1] = 4;
    state().Abgefeuert[1][1][1] = 5;
    state().Munition[1][1][2] = 0;
    state().Abgefeuert[1][1][2] = 0;
    state().Munition[1][1][3] = 4;
    state().Abgefeuert[1][1][3] = 2;
    war().Command2_Click();
    EXPECT_EQ(war().feld().SchritteGenutzt[1][1], 0);
    EXPECT_FALSE(war().feld().HatGefeuert[1][1]);
    EXPECT_FALSE(war().feld().HatGefeuert[5][1]);
    EXPECT_EQ(state().Abgefeuert[1][1][1], 3);
    EXPECT_EQ(state().Abgefeuert[1][1][2], 0);
    EXPECT_EQ(state().Abgefeuert[1][1][3], 2);
    EXPECT_EQ(war().feld().AuswahlFeld, 0);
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

TEST_F(WechselTest, AlleinGelasseneZweiteFirmaGibtDenSchirmAnDenGastgeber)
{
    state().Spieleranzahl = 2;
    state().VorigeAnsicht[1] = "3 - CORRENA";
    state().VorigeAnsicht[2] = "nav f";
    // The host's last unit is gone; only the second company's unit and the pirates are left.
    einheit(2, 1, 5);
    einheit(5, 1, 29);
    aufstellen();
    state().SchiffOrt[5][1] = "nav g";
    war().Command2_Click();
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    // "Zurück" goes to the host's planet, not to the second company's view in space.
    war().Label1_Click();
    EXPECT_TRUE(app().planeten().isVisible());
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

TEST_F(WechselTest, EinFriedlicherAlienIstKeineAndereFirma)
{
    einheit(1, 1, 5);
    einheit(0, 1, einheitentyp::AlienSchiff);
    state().SchiffGefecht[0][1] = 0;
    aufstellen();
    ASSERT_EQ(ui::ss(war().Command1.text()), "Rückzug");
    war().Command2_Click();
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
}

TEST_F(WechselTest, AsteroidenSindKeineAliens)
{
    // Asteroids at "nav i" stand in the cell map as the aliens' slot 99; the company is hostile toward
    // the aliens, but none is here.
    state().Ansicht[1] = "nav i";
    einheit(1, 1, 5, "nav i");
    einheit(5, 1, 29, "nav i");
    state().SchiffGefecht[5][1] = 0;
    state().Feindschaft[1][0] = 10;
    state().KampfModus = kampfmodus::Ansicht;
    aufstellen();
    war().Command1_Click();
    ASSERT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
    war().Command2_Click();
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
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
    EXPECT_TRUE(war().feld().Zurueckgezogen[1]);
    ASSERT_FALSE(titel.empty());
    EXPECT_EQ(titel.front(), "nav f ( Piraten-Clan )");
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_TRUE(platform().sounds.empty() || platform().sounds.back() != "withdraw.wav");
}

TEST_F(WechselTest, DerPiratSchiesstUndDerSchirmZeigtEs)
{
    piratMitLaserDaneben();
    war().feld().Struktur[1][1] = 20;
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
    EXPECT_EQ(war().feld().Image2.Top, -1000);
    EXPECT_NE(std::find(platform().sounds.begin(), platform().sounds.end(), "neutron.wav"), platform().sounds.end());
    EXPECT_GE(platform().pauses, 1);
    // The pirate turned toward the company's ship on its left; then the company has the screen.
    EXPECT_EQ(war().feld().Image1[feld::zelle(6, 5)].Bild, 30);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(platform().beeps, 1);
    EXPECT_EQ(random().scriptedLeft(), 0U);
}

// The mouse last showed the alien; its hit on the company's ship rewrites the whole information panel
// for the ship, as the mouse over the ship shows it, not the armour line alone under the alien's name.
TEST_F(WechselTest, NachDemTrefferDesAliensBeschreibtDieTafelDasGetroffeneSchiff)
{
    const int schiff = feld::zelle(5, 5);
    const int alien = feld::zelle(6, 5);
    einheit(1, 1, 5);
    state().SchiffName[1][1] = "Falke";
    einheit(partei::Alien, 1, einheitentyp::AlienSchiff);
    state().SchiffName[partei::Alien][1] = "Tyrelianer";
    state().SchiffAusstattung[partei::Alien][1][1] = "Laser";
    state().SchiffGefecht[partei::Alien][1] = 0;
    feinde(partei::Alien, 1);
    aufstellen();
    stellen(1, 1, schiff);
    stellen(partei::Alien, 1, alien);
    war().feld().Struktur[partei::Alien][1] = 50;
    war().feld().Struktur[1][1] = 50;
    state().Schaden[1][1] = 21;
    const auto tafel = [this] {
        const War& w = war();
        return ui::ss(w.Label3.text()) + "|" + ui::ss(w.Label4.text()) + "|" + ui::ss(w.Label5.text()) + "|" +
               ui::ss(w.Label6.text());
    };
    const auto besitzerfarbe = [this] { return war().Label4.palette().color(QPalette::WindowText); };
    war().Image1_MouseMove(alien);
    ASSERT_EQ(tafel(), "Tyrelianer|Alien|Panzerung\n 50 /  50|");

    // The alien's search takes the damaged ship at its sixth draw; then its roll (a hit) and the ship's
    // silence.
    random().script({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    war().Command2_Click();
    ASSERT_EQ(state().Schaden[1][1], 23);
    EXPECT_EQ(random().scriptedLeft(), 0U);
    EXPECT_EQ(tafel(), "Falke|Nova AG|Panzerung\n 27 /  50|[Rekrut Erf. 0]");
    EXPECT_EQ(besitzerfarbe(), QColor(0, 0, 255));

    const std::string geschossen = tafel();
    war().Image1_MouseMove(feld::zelle(12, 10));
    war().Image1_MouseMove(schiff);
    EXPECT_EQ(tafel(), geschossen);
    EXPECT_EQ(besitzerfarbe(), QColor(0, 0, 255));
}

TEST_F(WechselTest, DiePiratenEliminierenDieStaffelUndDieKarteFolgt)
{
    piratMitLaserDaneben();
    war().feld().Struktur[1][1] = 2;
    // Search, roll, and the two cries of the company's ship, both silent.
    random().script({0.0, 0.0, 0.0, 0.0});
    platform().answer(ui::Answer::Ok, "Ihre Staffel wurde eliminiert");
    war().Command2_Click();
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_FALSE(state().SchiffeGewaehlt);
    EXPECT_EQ(state().SchiffTyp[1][1], 0);
    EXPECT_EQ(platform().beeps, 0);
}

TEST_F(WechselTest, FaelltDerLetzteFeindWirdDerKampfZurAnsicht)
{
    militaerZerstoertDenLetztenPiraten();
    EXPECT_TRUE(war().isVisible());
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_FALSE(war().Command2.isVisible());
    EXPECT_TRUE(war().Label1.isVisible());
    EXPECT_EQ(ui::ss(war().Command1.text()), "Angriffsmodus /Standardmode");
    EXPECT_EQ(ui::ss(war().List2.item(war().List2.count() - 1)->text()), "Ziel zerstört");
    EXPECT_EQ(platform().beeps, 0);
}

TEST_F(WechselTest, ZiehtSichDerHostZurueckFolgtDieKarte)
{
    einheit(1, 1, 5);
    einheit(5, 1, 29);
    feinde(1, 5);
    state().Ruf[1] = 3;
    aufstellen();
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    // Speed 5 from columns 2 to 5: the ship reaches column 1 in its first pass and leaves.
    EXPECT_EQ(state().SchiffOrt[1][1], "nav e");
    EXPECT_FLOAT_EQ(state().Ruf[1], 2.25f);
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(state().AktuellerSpieler, 1);
}

TEST_F(WechselTest, EinRueckzugNimmtDieSchiffeOhneGefechtstempoMit)
{
    state().Ansicht[1] = "1 - KRELL";
    einheit(1, 1, 5, "1 - KRELL");
    einheit(1, 2, 5, "1 - KRELL");
    state().SchiffGefecht[1][2] = 0;
    einheit(5, 1, 29, "1 - KRELL");
    feinde(1, 5);
    state().Ruf[1] = 3;
    aufstellen();
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    // Without a destination the ship leaves "1 - KRELL" for "nav a"; the ship of combat speed 0
    // cannot move and leaves with it the same way when the retreat is complete. The battle is over.
    EXPECT_EQ(state().SchiffOrt[1][1], "nav a");
    EXPECT_EQ(state().SchiffOrt[1][2], "nav a");
    EXPECT_EQ(zelleVon(1, 2), 0);
    EXPECT_FALSE(war().feld().Zurueckgezogen[1]);
    EXPECT_FLOAT_EQ(state().Ruf[1], 2.25f);
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(platform().beeps, 0);
}

TEST_F(WechselTest, NurUnbeweglicheSchiffeZiehenSichGemeinsamZurueck)
{
    // A freighter of combat speed 0 and an unarmed pirate that cannot reach it: only the retreat ends it.
    einheit(1, 1, 11);
    state().SchiffGefecht[1][1] = 0;
    state().SchiffZiel[1][1] = "nav h";
    einheit(5, 1, 29);
    state().SchiffGefecht[5][1] = 0;
    feinde(1, 5);
    aufstellen();
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    EXPECT_EQ(state().SchiffOrt[1][1], "nav g");
    EXPECT_FALSE(war().isVisible());
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(state().AktuellerSpieler, 1);
}

TEST_F(WechselTest, DerGastgeberVerlaesstDenKampfUndSeineBodeneinheitBleibtAufIhremPlaneten)
{
    hostMitBodeneinheitInTard(true);
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    // The warship leaves for "nav c" in its first pass; the retreat completes in the next. The ground
    // unit stays at its planet, off the field, and the host has left the battle: the map follows, with
    // the reputation a host's retreat costs, although the pirate is still hostile.
    EXPECT_EQ(state().SchiffOrt[1][1], "nav c");
    EXPECT_EQ(state().SchiffOrt[1][2], "2 - TARD");
    EXPECT_EQ(state().SchiffTyp[1][2], 15);
    EXPECT_EQ(zelleVon(1, 2), 0);
    EXPECT_FALSE(war().feld().Zurueckgezogen[1]);
    EXPECT_FLOAT_EQ(state().Ruf[1], 2.25f);
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(state().AktuellerSpieler, 1);
}

TEST_F(WechselTest, NachDemRueckzugZeigtDerPlanetDieGebliebeneBodeneinheit)
{
    hostMitBodeneinheitInTard(false);
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    ASSERT_TRUE(app().sol().isVisible());
    // "Zurück" on the map leads to the planet, where the ground unit is the host's only unit.
    app().sol().Label2_Click();
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_EQ(state().SchiffOrt[1][2], "2 - TARD");
    EXPECT_EQ(state().SlotSchiff[1], 2);
    EXPECT_EQ(state().SlotSchiff[2], 0);
}

// Company 1 hosts at "2 - TARD" with one ship, company 2 has only a ground unit there, and a pirate
// with a laser is hostile to both. The pirate destroys the host's ship; company 2 retreats: nothing of
// it can leave, its retreat completes at once and it has left the battle. No human company is left in
// it, so the battle ends for the host, instead of handing it a screen with nothing of its own on it.
TEST_F(WechselTest, VerlaesstDieLetzteFirmaMitBodeneinheitenDenKampfIstDieStaffelEliminiert)
{
    const std::string tard = "2 - TARD";
    Spielstand& s = state();
    s.Spieleranzahl = 2;
    s.FirmenName[2] = "Orbital GmbH";
    s.Ansicht[1] = tard;
    s.VorigeAnsicht[1] = tard;
    einheit(1, 1, 5, tard);
    einheit(2, 1, 15, tard);
    s.SchiffReise[2][1] = 0;
    s.AnzahlSchiffe[2] = 1;
    einheit(5, 1, 29, tard);
    s.SchiffAusstattung[5][1][1] = "Laser";
    s.SchiffGefecht[5][1] = 0;
    feinde(1, 5);
    feinde(2, 5);
    aufstellen();
    stellen(1, 1, feld::zelle(5, 5));
    stellen(5, 1, feld::zelle(6, 5));
    stellen(2, 1, feld::zelle(17, 13));
    war().feld().Struktur[1][1] = 2;
    // The pirate's laser can never bring the ground unit down in this battle.
    war().feld().Struktur[2][1] = 30000;
    war().Command2_Click();
    ASSERT_EQ(s.AktuellerSpieler, 2);
    // Company 2 ends its round: the pirate's search, its roll (a hit that destroys the host's ship) and
    // the two cries of the ship, both silent.
    random().script({0.0, 0.0, 0.0, 0.0});
    war().Command2_Click();
    ASSERT_EQ(s.SchiffTyp[1][1], 0);
    ASSERT_EQ(s.AktuellerSpieler, 2);
    ASSERT_EQ(ui::ss(war().Command1.text()), "Rückzug");
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    platform().answer(ui::Answer::Ok, "Ihre Staffel wurde eliminiert");
    war().Command1_Click();
    EXPECT_TRUE(war().feld().Abgezogen[2]);
    EXPECT_EQ(s.SchiffOrt[2][1], tard);
    EXPECT_EQ(zelleVon(2, 1), 0);
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_EQ(s.KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_FALSE(s.SchiffeGewaehlt);
}

// The host has lost everything; company 2 retreats. Its ships leave one after another, and when the last
// has gone no human company is left in the battle: it ends for the host's squadron, and the host's planet
// follows. Nobody loses reputation by company 2's retreat.
TEST_F(WechselTest, ZiehtSichDerGastNachDemVerlustDesGastgebersZurueckEndetDerKampfOhneMenschen)
{
    gastgeberVerliertAlles(false);
    Spielstand& s = state();
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    platform().answer(ui::Answer::Ok, "Ihre Staffel wurde eliminiert");
    war().Command1_Click();
    EXPECT_EQ(s.SchiffOrt[2][1], "nav c");
    EXPECT_EQ(s.SchiffOrt[2][2], "nav c");
    EXPECT_TRUE(war().feld().Abgezogen[2]);
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_FALSE(app().sol().isVisible());
    EXPECT_EQ(s.KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_FLOAT_EQ(s.Ruf[1], 3.0f);
    EXPECT_FLOAT_EQ(s.Ruf[2], 3.0f);
}

// As above with a third company in the fight: company 2's retreat ends nothing for it. When company 2's
// ships have left, company 3 has the screen and fights on.
TEST_F(WechselTest, ZiehtSichDerGastNachDemVerlustDesGastgebersZurueckKaempftDieDritteFirmaWeiter)
{
    gastgeberVerliertAlles(true);
    Spielstand& s = state();
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    ASSERT_EQ(s.AktuellerSpieler, 3);
    const int beeps = platform().beeps;
    // Company 3 ends its round: the pirate plays, then company 2's ships leave in its retreat pass.
    war().Command2_Click();
    EXPECT_EQ(s.SchiffOrt[2][1], "nav c");
    EXPECT_EQ(s.SchiffOrt[2][2], "nav c");
    EXPECT_TRUE(war().isVisible());
    EXPECT_EQ(s.KampfModus, kampfmodus::Begegnung);
    EXPECT_EQ(s.AktuellerSpieler, 3);
    EXPECT_EQ(platform().beeps, beeps + 1);
    EXPECT_EQ(zelleVon(3, 1), feld::zelle(16, 11));
    EXPECT_TRUE(war().Command2.isVisible());
    for (int firma = 1; firma <= 3; ++firma) {
        EXPECT_FLOAT_EQ(s.Ruf[firma], 3.0f) << firma;
    }
}

// Company `rammer` rams the pirate next to its only ship while the other human company still fights. The
// rammer has nothing left on the field: the screen goes on to the next side in the fight, as after the
// end of its round, unless the ramming won the battle.
struct Rammfall {
    const char* name;
    int rammer;
    // The pirate is destroyed by the ramming (else it holds out).
    bool zielZerstoert;
    // A second pirate stands at the site, far away.
    bool weitererFeind;
    // Whose turn it is afterwards, and whether the fight goes on.
    int amZug;
    bool kampfGehtWeiter;
};

TEST_F(WechselTest, RammtEineFirmaMitIhrerLetztenEinheitGehtDerSchirmWeiter)
{
    const std::vector<Rammfall> faelle = {
        {"der Gastgeber rammt, die zweite Firma kämpft weiter", 1, false, false, 2, true},
        {"die zweite Firma rammt, nach den Piraten ist der Gastgeber dran", 2, false, false, 1, true},
        {"der Gastgeber zerstört das Ziel, ein Feind bleibt", 1, true, true, 2, true},
        {"der Gastgeber zerstört den letzten Feind", 1, true, false, 1, false},
    };
    for (const Rammfall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        Spielstand& s = state();
        s.Spieleranzahl = 2;
        s.FirmenName[2] = "Orbital GmbH";
        einheit(1, 1, 5);
        einheit(2, 1, 5);
        // Unarmed pirates that do not move.
        einheit(5, 1, 29);
        s.SchiffGefecht[5][1] = 0;
        if (f.weitererFeind) {
            einheit(5, 2, 29);
            s.SchiffGefecht[5][2] = 0;
        }
        feinde(1, 5);
        feinde(2, 5);
        aufstellen();
        const int rammer = feld::zelle(5, 5);
        const int ziel = feld::zelle(6, 5);
        const int andere = f.rammer == 1 ? 2 : 1;
        stellen(f.rammer, 1, rammer);
        stellen(andere, 1, feld::zelle(15, 12));
        stellen(5, 1, ziel);
        if (f.weitererFeind) {
            stellen(5, 2, feld::zelle(12, 2));
        }
        if (!f.zielZerstoert) {
            war().feld().Struktur[5][1] = 1000;
        }
        if (f.rammer == 2) {
            war().Command2_Click();
            ASSERT_EQ(s.AktuellerSpieler, 2);
        }
        const int beeps = platform().beeps;
        war().Image1_MouseDown(rammer, 1);
        ASSERT_EQ(war().feld().AuswahlFeld, rammer);
        war().List1.clearSelection();
        platform().answer(ui::Answer::Yes, "Feind rammen ?");
        war().Image1_MouseDown(ziel, 1);
        EXPECT_EQ(s.SchiffTyp[f.rammer][1], 0);
        EXPECT_EQ(s.SchiffTyp[5][1] == 0, f.zielZerstoert);
        EXPECT_TRUE(war().isVisible());
        EXPECT_EQ(s.AktuellerSpieler, f.amZug);
        if (f.kampfGehtWeiter) {
            EXPECT_EQ(s.KampfModus, kampfmodus::Begegnung);
            EXPECT_EQ(platform().beeps, beeps + 1);
            // The company at the screen has its ship on the field.
            EXPECT_NE(zelleVon(s.AktuellerSpieler, 1), 0);
        } else {
            EXPECT_EQ(s.KampfModus, kampfmodus::Keiner);
            EXPECT_EQ(platform().beeps, beeps);
            EXPECT_TRUE(war().Label1.isVisible());
        }
    }
}

// Every human unit is a ground unit, and the enemy cannot harm anybody: "Rückzug" ends the battle, the
// ground units stay at their planet with their damage, and the next battle there includes them.
TEST_F(WechselTest, NurBodeneinheitenGegenEinenHarmlosenFeindBeendenDenKampfMitDemRueckzug)
{
    const std::string tard = "2 - TARD";
    Spielstand& s = state();
    s.Ansicht[1] = tard;
    s.VorigeAnsicht[1] = tard;
    s.Ruf[1] = 3;
    for (int slot = 1; slot <= 2; ++slot) {
        einheit(1, slot, 15 + 2 * (slot - 1), tard);
        s.SchiffReise[1][slot] = 0;
    }
    s.AnzahlSchiffe[1] = 2;
    s.Schaden[1][2] = 7;
    einheit(5, 1, 29, tard);
    s.SchiffGefecht[5][1] = 0;
    feinde(1, 5);
    aufstellen();
    ASSERT_NE(zelleVon(1, 1), 0);
    ASSERT_NE(zelleVon(1, 2), 0);
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_EQ(s.KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_FLOAT_EQ(s.Ruf[1], 2.25f);
    for (int slot = 1; slot <= 2; ++slot) {
        EXPECT_EQ(s.SchiffOrt[1][slot], tard) << slot;
    }
    EXPECT_EQ(s.Schaden[1][2], 7);

    // A later battle at the planet: both ground units are on the field again and take their rounds.
    app().sol().hide();
    s.KampfModus = kampfmodus::Begegnung;
    aufstellen();
    EXPECT_FALSE(war().feld().Abgezogen[1]);
    EXPECT_NE(zelleVon(1, 1), 0);
    EXPECT_NE(zelleVon(1, 2), 0);
    const int beeps = platform().beeps;
    war().Command2_Click();
    EXPECT_EQ(s.AktuellerSpieler, 1);
    EXPECT_EQ(platform().beeps, beeps + 1);
    EXPECT_TRUE(war().isVisible());
    EXPECT_EQ(s.KampfModus, kampfmodus::Begegnung);
}

TEST_F(WechselTest, DerAbgeschlosseneRueckzugDerZweitenFirmaGibtDenZugAnDenGastgeber)
{
    state().Spieleranzahl = 2;
    state().FirmenName[2] = "Orbital GmbH";
    einheit(1, 1, 5);
    // The second company's only ship has combat speed 0; nobody is hostile toward it.
    einheit(2, 1, 11);
    state().SchiffGefecht[2][1] = 0;
    state().SchiffZiel[2][1] = "nav h";
    state().Feindschaft[2][5] = 10;
    einheit(5, 1, 29);
    state().SchiffGefecht[5][1] = 0;
    feinde(1, 5);
    aufstellen();
    war().Command2_Click();
    ASSERT_EQ(state().AktuellerSpieler, 2);
    ASSERT_EQ(ui::ss(war().Command1.text()), "Rückzug");
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    ASSERT_EQ(state().AktuellerSpieler, 1);
    // The host ends its round; the second company's retreat completes in its pass.
    titel.clear();
    war().Command2_Click();
    EXPECT_EQ(state().SchiffOrt[2][1], "nav g");
    EXPECT_FALSE(war().feld().Zurueckgezogen[2]);
    // The pirate is still hostile toward the host: the battle goes on for the host, at the screen.
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(state().KampfModus, kampfmodus::Begegnung);
    EXPECT_TRUE(war().isVisible());
    EXPECT_FALSE(war().Label1.isVisible());
    EXPECT_TRUE(war().Command2.isEnabled());
    EXPECT_EQ(ui::ss(war().Command1.text()), "Rückzug");
    ASSERT_FALSE(titel.empty());
    EXPECT_EQ(titel.back(), "nav f ( Nova AG )");
}

TEST_F(WechselTest, ZiehtSichDerGastgeberSelbstZurueckGehtSeinRueckzugNachDerRueckgabeWeiter)
{
    state().Spieleranzahl = 2;
    state().FirmenName[2] = "Orbital GmbH";
    state().Ruf[1] = 3;
    einheit(1, 1, 5);
    state().SchiffGefecht[1][1] = 1;
    // The second company's warship reaches the edge in one pass; its freighter of combat speed 0 goes
    // only when the retreat is complete.
    einheit(2, 1, 5);
    state().SchiffGefecht[2][1] = 8;
    einheit(2, 2, 11);
    state().SchiffGefecht[2][2] = 0;
    // An unarmed pirate that does not move, hostile toward both companies.
    einheit(5, 1, 29);
    state().SchiffGefecht[5][1] = 0;
    feinde(1, 5);
    feinde(2, 5);
    aufstellen();
    stellen(1, 1, 108);
    stellen(2, 1, 157);
    war().Command2_Click();
    ASSERT_EQ(state().AktuellerSpieler, 2);
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    ASSERT_EQ(state().AktuellerSpieler, 1);
    ASSERT_EQ(platform().beeps, 2);
    // The host orders its retreat while the second company's is under way. The second company's
    // retreat completes and hands the turn back to the host, whose ship of speed 1 in column 8 then
    // goes on retreating in its rounds until it has left the field.
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    EXPECT_EQ(state().SchiffOrt[2][2], "nav e");
    EXPECT_EQ(state().SchiffOrt[1][1], "nav e");
    EXPECT_FLOAT_EQ(state().Ruf[1], 2.25f);
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    // The host was never asked to play a round of its retreat.
    EXPECT_EQ(platform().beeps, 2);
}

TEST_F(WechselTest, OhneFeindDesGastgebersEndetDerAbgeschlosseneRueckzugInDerAnsicht)
{
    state().Spieleranzahl = 2;
    state().FirmenName[2] = "Orbital GmbH";
    einheit(1, 1, 5);
    einheit(2, 1, 11);
    state().SchiffGefecht[2][1] = 0;
    einheit(5, 1, 29);
    state().SchiffGefecht[5][1] = 0;
    state().Feindschaft[2][5] = 10;
    state().Feindschaft[5][2] = 10;
    aufstellen();
    war().Command2_Click();
    ASSERT_EQ(state().AktuellerSpieler, 2);
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    war().Command2_Click();
    EXPECT_EQ(zelleVon(2, 1), 0);
    EXPECT_EQ(state().AktuellerSpieler, 1);
    EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
    EXPECT_TRUE(war().Label1.isVisible());
    // Nothing of the company that retreated stays in the window's caption.
    EXPECT_EQ(war().windowTitle().toStdString().find("Orbital GmbH"), std::string::npos);
}

TEST_F(WechselTest, JedeRueckgabeAnDenGastgeberNenntIhnImTitel)
{
    // Two human companies at the site; each case ends the fight while the caption names another side.
    // Afterwards the screen and the turn are the host's, and so is the window's caption.
    struct Fall {
        const char* name;
        std::function<void()> spielen;
    };
    const std::vector<Fall> faelle = {
        {"Sieg in der Runde der zweiten Firma",
         [this] {
             einheit(1, 1, 5);
             einheit(2, 1, 7);
             state().SchiffAusstattung[2][1][1] = "Antimateriewaffe";
             einheit(5, 1, 29);
             state().SchiffGefecht[5][1] = 0;
             feinde(1, 5);
             feinde(2, 5);
             aufstellen();
             stellen(2, 1, feld::zelle(5, 4));
             stellen(5, 1, feld::zelle(7, 4));
             war().Command2_Click();
             ASSERT_EQ(war().windowTitle().toStdString(), "nav f ( Orbital GmbH )");
             war().Image1_MouseDown(feld::zelle(5, 4), 1);
             // Hit, no cheer, reputation, no victory sound.
             random().script({0.0, 0.6, 0.0, 0.9});
             war().Image1_MouseDown(feld::zelle(7, 4), 1);
             ASSERT_EQ(state().SchiffTyp[5][1], 0);
             EXPECT_FALSE(war().Command2.isEnabled());
         }},
        {"zurück in den Standardmodus in der Runde der zweiten Firma",
         [this] {
             state().KampfModus = kampfmodus::Ansicht;
             einheit(1, 1, 5);
             einheit(2, 1, 5);
             aufstellen();
             war().Command1_Click();
             war().Command2_Click();
             ASSERT_EQ(state().AktuellerSpieler, 2);
             ASSERT_EQ(war().windowTitle().toStdString(), "nav f ( Orbital GmbH )");
             war().Command1_Click();
         }},
        {"die zweite Firma allein auf dem Feld",
         [this] {
             einheit(2, 1, 5);
             einheit(5, 1, 29);
             aufstellen();
             state().SchiffOrt[5][1] = "nav g";
             war().Command2_Click();
         }},
        {"das Militär zerstört den letzten Feind des Gastgebers",
         [this] {
             militaerZerstoertDenLetztenPiraten();
             ASSERT_EQ(state().SchiffTyp[5][1], 0);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        state().Spieleranzahl = 2;
        state().FirmenName[2] = "Orbital GmbH";
        fall.spielen();
        EXPECT_TRUE(war().isVisible());
        EXPECT_EQ(state().KampfModus, kampfmodus::Keiner);
        EXPECT_EQ(state().AktuellerSpieler, 1);
        EXPECT_TRUE(war().Label1.isVisible());
        EXPECT_EQ(war().windowTitle().toStdString(), "nav f ( Nova AG )");
    }
}

TEST_F(WechselTest, DieRundenbremseKuerztKeinenRueckzug)
{
    // Five computer sides at the site that neither move nor fight; the host's ship of speed 1 needs
    // three retreat passes, between which the five play fifteen rounds.
    einheit(1, 1, 5);
    state().SchiffGefecht[1][1] = 1;
    for (int seite : {2, 3, 4, 5, 6}) {
        einheit(seite, 1, seite == 5 ? 29 : 19);
        state().SchiffGefecht[seite][1] = 0;
    }
    state().Feindschaft[5][1] = 10;
    aufstellen();
    stellen(1, 1, feld::zelle(5, 5));
    platform().answer(ui::Answer::Yes, "Alle Schiffe zurückziehen ?");
    war().Command1_Click();
    EXPECT_EQ(state().SchiffOrt[1][1], "nav e");
    EXPECT_FALSE(war().isVisible());
    EXPECT_TRUE(app().sol().isVisible());
}

} // namespace
