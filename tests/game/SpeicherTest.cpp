#include "tests/game/Spiel.h"

#include "battle/War.h"
#include "core/Spielstanddatei.h"
#include "planet/Planeten.h"
#include "system/Sol.h"
#include "system/Wahl.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <fstream>
#include <memory>

namespace {

class SpeicherTest : public Spiel {
protected:
    void SetUp() override
    {
        Spiel::SetUp();
        ASSERT_TRUE(ordner.isValid());
        neuesSpiel({"Nova"}, 3);
        friedlich(1);
        schiff = einheitGeben(1, "2 - TARD");
        hoechsteWuerfe();
        turn();
    }

    std::string pfad(const char* name) { return QDir(ordner.path()).filePath(QString::fromUtf8(name)).toStdString(); }

    // "Info & Option" on the planet screen.
    Wahl& infoOeffnen()
    {
        app().planeten().Label4_Click(3);
        Wahl& wahl = app().wahl();
        EXPECT_TRUE(wahl.isVisible());
        EXPECT_TRUE(wahl.Picture3->isVisibleTo(&wahl));
        EXPECT_FALSE(app().planeten().isEnabled());
        return wahl;
    }

    QTemporaryDir ordner;
    int schiff = 0;
};

TEST_F(SpeicherTest, SavedGameLoadsBackOverTheRunningOneAndADamagedFileChangesNothing)
{
    Spielstand& s = state();
    Planeten& planeten = app().planeten();
    ASSERT_EQ(s.Runde, 1);
    s.Geldmittel[1] = 9876;

    Wahl& wahl = infoOeffnen();
    platform().fileName(pfad("runde1.svs"));
    wahl.Command4_Click();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pfad("runde1.svs"))));
    EXPECT_EQ(platform().fileFilters.back(), "Selvaran Saves (*.svs)|*.svs");
    EXPECT_TRUE(wahl.isVisible());
    wahl.Label8_Click();
    EXPECT_FALSE(wahl.isVisible());
    ASSERT_TRUE(planeten.isVisible());
    EXPECT_TRUE(planeten.isEnabled());

    // Play goes on: the ship leaves, the round ends.
    reiseBefehl(1, 3);
    hoechsteWuerfe();
    turn();
    ASSERT_EQ(s.Runde, 2);
    ASSERT_EQ(s.SchiffOrt[1][schiff], "3 - CORRENA");
    const std::int32_t geld = s.Geldmittel[1];

    // A file cut off half-way is refused with a message; the running game stays as it is.
    QFile ganz(QString::fromStdString(pfad("runde1.svs")));
    ASSERT_TRUE(ganz.open(QIODevice::ReadOnly));
    const QByteArray inhalt = ganz.readAll();
    QFile halb(QString::fromStdString(pfad("halb.svs")));
    ASSERT_TRUE(halb.open(QIODevice::WriteOnly));
    halb.write(inhalt.left(inhalt.size() / 2));
    halb.close();
    infoOeffnen();
    platform().fileName(pfad("halb.svs"));
    platform().answer(ui::Answer::Ok, "Der Spielstand konnte nicht geladen werden.");
    wahl.Command5_Click();
    EXPECT_EQ(s.Runde, 2);
    EXPECT_EQ(s.Geldmittel[1], geld);
    EXPECT_EQ(s.SchiffOrt[1][schiff], "3 - CORRENA");
    EXPECT_TRUE(wahl.isVisible());

    // The good file brings round 1 back, on the planet screen of the company whose turn it is.
    platform().fileName(pfad("runde1.svs"));
    wahl.Command5_Click();
    EXPECT_EQ(s.Runde, 1);
    EXPECT_EQ(s.Geldmittel[1], 9876);
    EXPECT_EQ(s.SchiffOrt[1][schiff], "2 - TARD");
    EXPECT_FALSE(wahl.isVisible());
    ASSERT_TRUE(planeten.isVisible());
    EXPECT_TRUE(planeten.isEnabled());
    EXPECT_EQ(planeten.Label12->text().toStdString(), "Nova");
    EXPECT_EQ(planeten.Label13->text().toStdString(), "Geldmittel 9876");
    EXPECT_TRUE(planeten.Command2->isVisibleTo(&planeten));

    // And the loaded game plays on.
    hoechsteWuerfe();
    turn();
    EXPECT_EQ(s.Runde, 2);
    EXPECT_TRUE(planeten.isVisible());
}

TEST_F(SpeicherTest, TheRoundEndAutosavesIntoTheDataFolderWhileTheBoxIsTicked)
{
    // The folder the program was started in is never written to.
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    const QString autoDatei = QString::fromStdString(platform().dataFolder()) + QStringLiteral("/sv24auto.svs");
    // The box is ticked when the program starts: the first round end has saved already.
    EXPECT_TRUE(app().wahl().Check3->isChecked());
    EXPECT_TRUE(QFile::exists(autoDatei));
    ASSERT_TRUE(QFile::remove(autoDatei));

    Wahl& wahl = infoOeffnen();
    wahl.Check3->click();
    wahl.Label8_Click();
    hoechsteWuerfe();
    turn();
    EXPECT_FALSE(QFile::exists(autoDatei));

    infoOeffnen();
    wahl.Check3->click();
    wahl.Label8_Click();
    hoechsteWuerfe();
    turn();
    EXPECT_TRUE(QFile::exists(autoDatei));
    EXPECT_FALSE(QFile::exists(QStringLiteral("sv24auto.svs")));
    QDir::setCurrent(vorher);
}

TEST_F(SpeicherTest, LoadingAGameKeepsTheOptionsOfTheRunningProgram)
{
    // Saved while every option has its start value, then every option switched.
    Wahl& wahl = infoOeffnen();
    platform().fileName(pfad("optionen.svs"));
    wahl.Command4_Click();
    for (QCheckBox* box : {wahl.Check1, wahl.Check2, wahl.Check3}) {
        box->click();
    }
    wahl.Label8_Click();
    app().planeten().Check1->click();

    infoOeffnen();
    platform().fileName(pfad("optionen.svs"));
    wahl.Command5_Click();
    ASSERT_FALSE(wahl.isVisible());
    const Einstellungen& e = app().einstellungen();
    EXPECT_FALSE(e.Hintergrundmusik);
    EXPECT_FALSE(e.Kampfmusik);
    EXPECT_FALSE(e.AutoSpeichern);
    EXPECT_TRUE(e.GeschwNichtAnpassen);
    EXPECT_TRUE(app().planeten().Check1->isChecked());
    infoOeffnen();
    for (QCheckBox* box : {wahl.Check1, wahl.Check2, wahl.Check3}) {
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    }
}

// A load shows the loaded game only: where its current company looks at the system, the map shows it,
// and the planet screen behind the map (and behind a battle entered right after) keeps nothing of the
// game before, neither the company nor its planet, money or news.
TEST_F(SpeicherTest, ALoadedGameOnTheMapLeavesNothingOfTheGameBeforeBehindIt)
{
    Spielstand& s = state();
    Planeten& planeten = app().planeten();
    Sol& sol = app().sol();
    // The game before: "Nova" at "2 - TARD" with 7777 credits and a line of news.
    s.Geldmittel[1] = 7777;
    planeten.present();
    planeten.meldungenAnhaengen("Nachricht aus dem vorigen Spiel");
    ASSERT_EQ(planeten.Label12->text().toStdString(), "Nova");

    // The loaded game: company 2, "Kaltwerk", has its turn at the navigation point "nav d".
    auto geladen = std::make_unique<Spielstand>(s);
    geladen->Spieleranzahl = 2;
    geladen->AktuellerSpieler = 2;
    geladen->FirmenName[2] = "Kaltwerk";
    geladen->Ansicht[2] = "nav d";
    geladen->VorigeAnsicht[2] = "nav d";
    geladen->Geldmittel[2] = 12345;
    std::ofstream(pfad("karte.svs"), std::ios::binary) << spielstanddatei::schreiben(*geladen);

    const auto nichtsVomSpielDavor = [&](const char* wo) {
        for (const QLabel* zeile : {planeten.Label12, planeten.Label2, planeten.Label13}) {
            for (const char* davor : {"Nova", "2 - TARD", "7777"}) {
                EXPECT_FALSE(zeile->text().contains(QString::fromUtf8(davor))) << wo << ": " << zeile->text().toStdString();
            }
        }
        EXPECT_FALSE(planeten.Text1->toPlainText().contains(QStringLiteral("vorigen Spiel"))) << wo;
        EXPECT_FALSE(sol.Text1->toPlainText().contains(QStringLiteral("vorigen Spiel"))) << wo;
    };

    Wahl& wahl = infoOeffnen();
    sol.meldungenAnhaengen("Nachricht aus dem vorigen Spiel");
    platform().fileName(pfad("karte.svs"));
    wahl.Command5_Click();
    ASSERT_EQ(s.AktuellerSpieler, 2);
    EXPECT_FALSE(wahl.isVisible());
    ASSERT_TRUE(sol.isVisible());
    EXPECT_TRUE(sol.isEnabled());
    EXPECT_EQ(sol.Label1->text().toStdString(), "Kaltwerk");
    nichtsVomSpielDavor("behind the map");

    // The company looks at the battle field of its navigation point.
    app().war().present();
    ASSERT_TRUE(app().war().isVisible());
    nichtsVomSpielDavor("behind the battle field");
}

} // namespace
