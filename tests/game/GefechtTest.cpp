#include "tests/game/Spiel.h"

#include "battle/War.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Zugwechsel.h"
#include "system/Sol.h"

#include <string>

namespace {

// A whole battle in a game: company 2's freighter travels from "3 - CORRENA" toward "4 - ARKTURUS"
// and meets a well-armed pirate at "nav e", the first step of its way. The player only ends his
// combat rounds; the pirate's rounds decide the battle.
class GefechtTest : public Spiel {
protected:
    void SetUp() override
    {
        Spiel::SetUp();
        neuesSpiel({"Orion Handel", "Kaltwerk"}, 3);
        fremdeEinheitenAbziehen(true);
        Spielstand& s = state();
        s.SchiffTyp[partei::Piraten][1] = 29;
        s.SchiffOrt[partei::Piraten][1] = "nav e";
        s.SchiffGefecht[partei::Piraten][1] = 4;
        for (int e = 1; e <= grenzen::Ausstattung; ++e) {
            s.SchiffAusstattung[partei::Piraten][1][e] = e <= 3 ? "Phaser" : "";
            s.Munition[partei::Piraten][1][e] = 0;
        }
        s.Feindschaft[partei::Piraten][2] = 10;
        s.Feindschaft[2][partei::Piraten] = 10;
        schiff = einheitAufReise(2, "3 - CORRENA", "4 - ARKTURUS");
        // Every draw from here on is the same in every run.
        random().seed(2400);
    }

    War& war() { return app().war(); }
    int schiff = 0;
};

TEST_F(GefechtTest, DiePiratenBeiNavEEntscheidenDenKampf)
{
    Spielstand& s = state();
    int runden = 0;
    bool gezeigt = false;
    platform().answer(ui::Answer::Ok, "Ihre Staffel wurde eliminiert");
    platform().onWait([&](QWidget& w) {
        ASSERT_EQ(&w, static_cast<QWidget*>(&war()));
        gezeigt = true;
        EXPECT_EQ(war().windowTitle().toStdString(), "nav e ( Kaltwerk )");
        // The player ends round after round; the pirate approaches and fires until the freighter is lost.
        constexpr int kHoechstens = 200;
        while (war().isVisible() && s.KampfModus != kampfmodus::Keiner && runden < kHoechstens) {
            ASSERT_EQ(s.AktuellerSpieler, 2);
            war().Command2_Click();
            ++runden;
        }
    });

    turn();
    ASSERT_TRUE(gezeigt);
    EXPECT_GT(runden, 1);
    // The squadron was eliminated: the freighter's slot is free and the battle screen is gone.
    EXPECT_EQ(s.SchiffTyp[2][schiff], 0);
    EXPECT_EQ(s.SchiffOrt[2][schiff], "");
    EXPECT_EQ(s.KampfModus, kampfmodus::Keiner);
    EXPECT_FALSE(war().isVisible());
    EXPECT_GT(s.Feindschaft[2][partei::Piraten], 10);
    // The turn went on: company 2 has its own screen.
    EXPECT_EQ(s.AktuellerSpieler, 2);
    EXPECT_TRUE(app().planeten().isVisible() || app().sol().isVisible());
    EXPECT_FALSE(app().zugwechsel().laeuft());
}

} // namespace
