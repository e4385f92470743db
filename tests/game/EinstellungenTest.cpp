#include "app/Einstellungen.h"

#include "battle/War.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "core/Typen.h"
#include "core/Zugende.h"
#include "planet/Planeten.h"
#include "start/Zugwechsel.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>

#include <string>
#include <vector>

namespace {

constexpr int kInfo = 3;
constexpr const char* kKampfort = "nav f";
constexpr double kHoechsterWurf = 0.999;
constexpr std::size_t kWuerfe = 20000;

// Whether an information screen exists at all: it lives from its first use to the end of the program.
bool informationsschirmErzeugt()
{
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (qobject_cast<Wahl*>(fenster) != nullptr) {
            return true;
        }
    }
    return false;
}

// One human company at "2 - TARD" in a peaceful system; a unit of it and a pirate meet at "nav f".
class EinstellungenTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Spielstand& s = state();
        amZug(s, 1, 1, "Nova", "2 - TARD", 10000);
        s.Runde = 3;
        s.GeldLetzteRunde[1] = 10000;
        s.Besucht[1][2] = true;
        for (auto& zeile : s.Feindschaft) {
            zeile.fill(-1);
        }
        for (int planet = 1; planet <= grenzen::Planeten; ++planet) {
            for (int ware = 1; ware <= grenzen::Waren; ++ware) {
                s.Preis[planet][ware] = 20;
            }
        }
    }

    // The battle screen set up for an encounter of the company with a pirate.
    void kampfAufstellen()
    {
        Spielstand& s = state();
        einheitStellen(s, 1, 1, kKampfort, 5);
        s.SchiffGefecht[1][1] = 5;
        s.SchiffTyp[partei::Piraten][1] = 29;
        s.SchiffOrt[partei::Piraten][1] = kKampfort;
        s.Ansicht[1] = kKampfort;
        s.KampfModus = kampfmodus::Begegnung;
        app().war().present();
    }

    // The battle is over and the company, back on its planet with its unit, ends the round with "TURN";
    // true when that wrote the autosave file. The highest draws keep the new computer fleets away.
    bool rundeNachDemKampfBeenden()
    {
        app().war().hide();
        state().SchiffOrt[1][1] = state().VorigeAnsicht[1];
        state().Ansicht[1] = state().VorigeAnsicht[1];
        state().KampfModus = kampfmodus::Keiner;
        random().script(std::vector<double>(kWuerfe, kHoechsterWurf));
        app().zugwechsel().RundeBeenden(zugende::Knopf::Planet);
        EXPECT_EQ(state().Runde, 4);
        return QFile::exists(QString::fromStdString(autoDatei()));
    }

    std::string autoDatei() { return platform().dataFolder() + "/" + spielstanddatei::kAutoDatei; }

    // "Info & Option" on the planet screen: the information panel with the option boxes.
    Wahl& infoOeffnen()
    {
        app().planeten().present();
        app().planeten().Label4_Click(kInfo);
        return app().wahl();
    }
};

TEST_F(EinstellungenTest, ReadingTheOptionsCreatesNoInformationScreen)
{
    // The planet screen and the map keep the background music going, a battle's set-up plays battle
    // music and the round end saves: each of them asks for an option.
    app().planeten().present();
    EXPECT_FALSE(informationsschirmErzeugt());
    app().sol().present();
    EXPECT_FALSE(informationsschirmErzeugt());
    kampfAufstellen();
    EXPECT_EQ(platform().battle.commands.back(), "play");
    EXPECT_FALSE(informationsschirmErzeugt());
    EXPECT_TRUE(rundeNachDemKampfBeenden());
    EXPECT_FALSE(informationsschirmErzeugt());
}

TEST_F(EinstellungenTest, OptionsSwitchedOffHoldWithoutTheInformationScreen)
{
    Einstellungen& e = app().einstellungen();
    e.Hintergrundmusik = false;
    e.Kampfmusik = false;
    e.AutoSpeichern = false;

    // The first showing of the planet screen starts the piece whatever the option says; from then on
    // nothing keeps it going.
    app().planeten().present();
    const std::size_t gesendet = platform().background.commands.size();
    app().planeten().present();
    app().sol().present();
    EXPECT_EQ(platform().background.commands.size(), gesendet);
    EXPECT_FALSE(state().MusikLaeuft);
    kampfAufstellen();
    EXPECT_EQ(platform().battle.commands, (std::vector<std::string>{"close", "close", "close"}));
    EXPECT_FALSE(rundeNachDemKampfBeenden());
    EXPECT_FALSE(informationsschirmErzeugt());
}

// A check box that shows an option: where it sits and how its screen is brought up.
struct Kasten {
    const char* name;
    bool Einstellungen::*option;
    QCheckBox* (*box)(App& app);
    bool planetenschirm;
};

const Kasten kKaesten[] = {
    {"Hintergrundmusik", &Einstellungen::Hintergrundmusik, [](App& a) { return a.wahl().Check1; }, false},
    {"Kampfmusik", &Einstellungen::Kampfmusik, [](App& a) { return a.wahl().Check2; }, false},
    {"AutoSpeichern", &Einstellungen::AutoSpeichern, [](App& a) { return a.wahl().Check3; }, false},
    {"GeschwNichtAnpassen", &Einstellungen::GeschwNichtAnpassen, [](App& a) { return a.planeten().Check1; }, true},
};

class OptionsKasten : public EinstellungenTest, public ::testing::WithParamInterface<Kasten> {
protected:
    void zeigen()
    {
        if (GetParam().planetenschirm) {
            app().planeten().present();
            return;
        }
        if (app().wahl().isVisible()) {
            app().wahl().Label8_Click();
        }
        infoOeffnen();
    }
};

TEST_P(OptionsKasten, ShowsTheOptionAndAClickChangesIt)
{
    const Kasten& k = GetParam();
    bool& option = app().einstellungen().*k.option;
    zeigen();
    QCheckBox& box = *k.box(app());
    EXPECT_EQ(box.isChecked(), option);

    // An option changed while the screen is away shows at its next showing.
    option = !option;
    zeigen();
    EXPECT_EQ(box.isChecked(), option);

    const bool vorher = option;
    box.click();
    EXPECT_EQ(option, !vorher);
    EXPECT_EQ(box.isChecked(), option);
    box.click();
    EXPECT_EQ(option, vorher);
    EXPECT_EQ(box.isChecked(), option);
}

INSTANTIATE_TEST_SUITE_P(Boxes, OptionsKasten, ::testing::ValuesIn(kKaesten),
    [](const ::testing::TestParamInfo<Kasten>& param) { return std::string(param.param.name); });

} // namespace
