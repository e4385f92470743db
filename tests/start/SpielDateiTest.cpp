/*
 * Tests saving, autosaving and loading through SpielSpeichern, AutoSpeichern and SpielLaden, from
 * the file dialog to the screen shown afterwards. The fixture starts a game and gives each test a
 * folder of its own; the file name and the box answers are queued on the platform before the call
 * that uses them. Contents are compared through spielstanddatei::schreiben, which turns a state
 * into the text of its file, so equal text stands for an equal saved game. The tests also cover
 * what must stay as it was after a cancelled dialog, a failed save or a refused file.
 */
#include "start/SpielDatei.h"

#include "core/Dateisystem.h"
#include "core/Spielstanddatei.h"
#include "core/StartWerte.h"
#include "core/Zeichensatz.h"
#include "planet/Planeten.h"
#include "planet/Planetenregeln.h"
#include "start/Start.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "tests/support/Dateien.h"
#include "tests/support/GameTest.h"
#include "tests/support/Invarianten.h"
#include "ui/Text.h"

#include <QLabel>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// First lines of the two failure boxes. The reason follows after a CR LF, so the tests compare the
// start of the text or append the reason themselves.
constexpr const char* kNichtGeladen = "Der Spielstand konnte nicht geladen werden.";
constexpr const char* kNichtGespeichert = "Der Spielstand konnte nicht gespeichert werden.";

// Saving and loading through the screens, with the dialogs answered by the scripted platform and the
// files in a folder of the test's own.
class SpielDateiTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The process number keeps test processes that run side by side out of each other's
        // folder. Numbers come round again, so a folder left by an earlier run is removed before
        // the new one is made.
        ordner_ = fs::temp_directory_path() / ("selvaran_spieldatei_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        startwerteLaden(state());
        startForschungSetzen(state());
        Spieleinstellungen e;
        // Names are given for four companies, but the number of players keeps its preset: the
        // autosave further down begins with 1.
        e.namen = {"Anna", "Bert", "Carla", "Dora"};
        spielStarten(state(), e);
    }
    void TearDown() override
    {
        GameTest::TearDown();
        fs::remove_all(ordner_);
    }

    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }

    // A two-company game in its second round, company 2 to play, looking at "3 - CORRENA".
    std::string zweiSpielerDatei()
    {
        // Works on a copy, so the running game keeps its own values. Two players, the view of
        // company 2 and the 12345 of money then tell a test that the file has really been loaded.
        auto s = std::make_unique<Spielstand>(state());
        s->Spieleranzahl = 2;
        s->AktuellerSpieler = 2;
        s->Runde = 1;
        s->FirmenName[2] = "Bert";
        s->Ansicht[2] = "3 - CORRENA";
        s->Geldmittel[2] = 12345;
        return spielstanddatei::schreiben(*s);
    }

    fs::path ordner_;
};

TEST_F(SpielDateiTest, CancelledSaveDialogDoesNothing)
{
    // An empty name is how the scripted platform reports a cancelled file dialog.
    platform().fileName("");
    SpielSpeichern(app());
    EXPECT_EQ(platform().fileFilters, std::vector<std::string>{"Selvaran Saves (*.svs)|*.svs"});
    EXPECT_TRUE(fs::is_empty(ordner_));
}

TEST_F(SpielDateiTest, SaveWritesTheGameUnderTheChosenNameWithTheSavedGamesEndingWhenItHasNone)
{
    struct Fall {
        const char* gewaehlt;
        const char* datei;
    };
    // This folder has a dot in its name, so a search for the ending that looked at the whole path
    // and not just at the file name would go wrong.
    fs::create_directories(pfad("alte.spiele"));
    // Only ".svs" counts as the ending, in any case of letters: a dot elsewhere in the name is part of it.
    for (const Fall& fall : {Fall{"mein1", "mein1.svs"}, Fall{"mein2.svs", "mein2.svs"}, Fall{"mein3.txt", "mein3.txt.svs"},
                             Fall{"alte.spiele/mein4", "alte.spiele/mein4.svs"}, Fall{"Spiel vom 12.3", "Spiel vom 12.3.svs"},
                             Fall{"spiel.v2", "spiel.v2.svs"}, Fall{"GROSS.SVS", "GROSS.SVS"}, Fall{"halb.Svs", "halb.Svs"}}) {
        platform().fileName(pfad(fall.gewaehlt));
        SpielSpeichern(app());
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both complete files on a
        // failure.
        EXPECT_TRUE(dateiInhalt(pfad(fall.datei)) == spielstanddatei::schreiben(state())) << fall.gewaehlt;
    }
    // Where the ending was added, no second file may remain under the name as it was chosen.
    for (const char* ohneEndung : {"mein1", "mein3.txt", "alte.spiele/mein4", "Spiel vom 12.3", "spiel.v2"}) {
        EXPECT_FALSE(fs::exists(pfad(ohneEndung))) << ohneEndung;
    }
}

TEST_F(SpielDateiTest, ANameChosenForLoadingWithoutTheEndingOpensTheSavedGameWithIt)
{
    struct Fall {
        const char* gewaehlt;
        const char* datei;
    };
    for (const Fall& fall : {Fall{"mein1", "mein1.svs"}, Fall{"Spiel vom 12.3", "Spiel vom 12.3.svs"}}) {
        SCOPED_TRACE(fall.gewaehlt);
        dateiSchreiben(pfad(fall.datei), zweiSpielerDatei());
        // Set to 4 before each load, so that the 2 expected afterwards can come from the file
        // alone and not from the load before it.
        state().Spieleranzahl = 4;
        platform().fileName(pfad(fall.gewaehlt));
        EXPECT_TRUE(SpielLaden(app()));
        EXPECT_EQ(state().Spieleranzahl, 2);
    }

    // A file under the name as chosen is the one that is meant.
    dateiSchreiben(pfad("genau"), zweiSpielerDatei());
    // The file with the ending is no saved game and would be refused. A successful load therefore
    // proves that the exact name was tried first.
    dateiSchreiben(pfad("genau.svs"), "kein Spielstand\r\n");
    state().Spieleranzahl = 4;
    platform().fileName(pfad("genau"));
    EXPECT_TRUE(SpielLaden(app()));
    EXPECT_EQ(state().Spieleranzahl, 2);
}

TEST_F(SpielDateiTest, FailedSaveShowsTheReasonAndPlayGoesOn)
{
    // The folder "fehlt" does not exist, so the file cannot be created there.
    platform().fileName(pfad("fehlt/spiel.svs"));
    platform().answer(ui::Answer::Ok, kNichtGespeichert);
    SpielSpeichern(app());
    ASSERT_EQ(platform().boxes.size(), 1u);
    const std::string& text = platform().boxes[0].text;
    // rfind with start position 0 finds the text at the very beginning or not at all, so a result
    // of 0 means "starts with". The size check after it makes sure that a reason follows the line
    // break.
    EXPECT_EQ(text.rfind(std::string(kNichtGespeichert) + "\r\n", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string(kNichtGespeichert).size() + 2);
}

TEST_F(SpielDateiTest, ASaveBeyondTheFileSizeLimitFailsWithAMessageAndTheGameGoesOn)
{
    const std::string datei = pfad("spiel.svs");
    const std::string autoDatei = platform().dataFolder() + "/" + spielstanddatei::kAutoDatei;
    dateiSchreiben(datei, "die alte Datei\r\n");
    dateiSchreiben(autoDatei, "die alte Autosave-Datei\r\n");
    const std::string spiel = spielstanddatei::schreiben(state());
    // A limit below the saved game, as a desktop session or a container may set one.
    const rlim_t grenzwert = spiel.size() / 2;

    // The save and the autosave at a round end run in a child, under the limit and with the signal
    // the limit raises at its default, which ends a process.
    int rohr[2];
    // The pipe carries the child's report to the parent, because the boxes and the state the child
    // changes are in its own memory.
    ASSERT_EQ(::pipe(rohr), 0);
    // The limit holds for a whole process, and a lowered hard limit cannot be raised again without
    // privileges. A child keeps it away from the tests that follow.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(rohr[0]);
        ::signal(SIGXFSZ, SIG_DFL);
        // Soft and hard limit are the same. The limit concerns files, so the report can still be
        // written to the pipe.
        const rlimit grenze{grenzwert, grenzwert};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        platform().fileName(datei);
        // One answer for each of the two failing calls, the save and the autosave.
        platform().answer(ui::Answer::Ok, kNichtGespeichert);
        platform().answer(ui::Answer::Ok, kNichtGespeichert);
        SpielSpeichern(app());
        AutoSpeichern(app());
        std::string bericht;
        for (const auto& box : platform().boxes) {
            bericht += box.text + "\n";
        }
        // Compares with the text taken before the fork: two failed saves must leave the game in
        // memory as it was.
        bericht += spielstanddatei::schreiben(state()) == spiel ? "Spiel unverändert" : "Spiel verändert";
        const bool geschrieben = ::write(rohr[1], bericht.data(), bericht.size()) == static_cast<ssize_t>(bericht.size());
        ::_exit(geschrieben ? 0 : 1);
    }
    ::close(rohr[1]);
    std::string bericht;
    char puffer[4096];
    // The parent has closed its own writing end, so read returns 0 once the child has ended.
    // Reading comes before waitpid, because a child blocked on a full pipe would not end.
    for (ssize_t n = 0; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) {
        bericht.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // Shows whether SIGXFSZ ended the child. With the signal at its default the save has to deal
    // with it itself, or the process ends here instead of showing a message.
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The message of a failed save, as for a full disk, once for the save and once for the autosave.
    const std::string meldung = std::string(kNichtGespeichert) + "\r\nDie Datei kann nicht geschrieben werden. " +
                                dateisystem::systemGrund(EFBIG) + "\n";
    EXPECT_EQ(bericht, meldung + meldung + "Spiel unverändert");
    EXPECT_EQ(dateiInhalt(datei), "die alte Datei\r\n");
    EXPECT_EQ(dateiInhalt(autoDatei), "die alte Autosave-Datei\r\n");
    // One file in each folder: the failed save has left no partly written file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(autoDatei).parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SpielDateiTest, AutosaveRewritesTheFileInTheDataFolderAndNotInTheCurrentOne)
{
    const fs::path vorher = fs::current_path();
    // The test's own folder becomes the current one, so an autosave written to a relative path
    // would turn up there and be counted below. The old folder is restored before the checks.
    fs::current_path(ordner_);
    const fs::path daten = platform().dataFolder();
    AutoSpeichern(app());
    const std::string erste = dateiInhalt((daten / "sv24auto.svs").string());
    state().Runde = 1;
    AutoSpeichern(app());
    const std::string zweite = dateiInhalt((daten / "sv24auto.svs").string());
    fs::current_path(vorher);
    // The first line starts with the number of players, and its third field is the round. It goes
    // from 0 to 1 between the two autosaves, so the second one has replaced the file.
    EXPECT_EQ(erste.substr(0, erste.find("\r\n")), "1,1,0,#TRUE#,#TRUE#,1");
    EXPECT_EQ(zweite.substr(0, zweite.find("\r\n")), "1,1,1,#TRUE#,#TRUE#,1");
    EXPECT_EQ(std::distance(fs::directory_iterator(daten), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 0);
}

// The autosave kept in another folder through a link: the link stays, and the file it points to is
// the autosave. A name chosen in the dialog that takes the folder's longest name with its ending saves
// and loads.
TEST_F(SpielDateiTest, AnAutosaveThatIsALinkAndANameOfTheLongestLengthAreSavedAndLoaded)
{
    const fs::path link = fs::path(platform().dataFolder()) / spielstanddatei::kAutoDatei;
    fs::create_directories(link.parent_path());
    // The target does not exist yet: the autosave has to create it through the link. Writing a new
    // file and renaming it over the link would replace the link, which the next check would show.
    fs::create_symlink(pfad("woanders.svs"), link);
    state().Runde = 7;
    AutoSpeichern(app());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(dateiInhalt(pfad("woanders.svs")), spielstanddatei::schreiben(state()));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);

    // Four characters are left for ".svs". Where the folder allows 255, the name has 251 letters
    // and fills the limit with its ending, so a working file with a longer name beside it could
    // not be created.
    const std::string ohneEndung(static_cast<std::size_t>(::pathconf(ordner_.c_str(), _PC_NAME_MAX)) - 4, 'L');
    platform().fileName(pfad(ohneEndung));
    SpielSpeichern(app());
    EXPECT_TRUE(platform().boxes.empty());
    const std::string gespeichert = spielstanddatei::schreiben(state());
    // The round is changed after saving, so the 7 at the end has to come from the file.
    state().Runde = 8;
    platform().fileName(pfad(ohneEndung + ".svs"));
    ASSERT_TRUE(SpielLaden(app()));
    EXPECT_EQ(spielstanddatei::schreiben(state()), gespeichert);
    EXPECT_EQ(state().Runde, 7);
}

TEST_F(SpielDateiTest, CancelledLoadDialogDoesNothing)
{
    app().start().present();
    // The state as file text serves as the measure: any saved field that a cancelled dialog
    // touched would change it.
    const std::string vorher = spielstanddatei::schreiben(state());
    platform().fileName("");
    EXPECT_FALSE(SpielLaden(app()));
    EXPECT_EQ(platform().fileFilters, std::vector<std::string>{"Selvaran Saves (*.svs)|*.svs"});
    EXPECT_EQ(spielstanddatei::schreiben(state()), vorher);
    EXPECT_TRUE(app().start().isVisible());
}

TEST_F(SpielDateiTest, LoadingFromTheStartDialogShowsThePlanetScreenOfTheCurrentCompany)
{
    app().start().present();
    dateiSchreiben(pfad("zwei.svs"), zweiSpielerDatei());
    platform().fileName(pfad("zwei.svs"));
    app().start().Command5_Click();
    EXPECT_EQ(state().Spieleranzahl, 2);
    EXPECT_EQ(state().AktuellerSpieler, 2);
    EXPECT_EQ(state().Ansicht[2], "3 - CORRENA");
    EXPECT_EQ(state().Geldmittel[2], 12345);
    // The file was made with a new amount in Geldmittel alone, so it is the load that brings the
    // amount of the last round into line with it.
    EXPECT_EQ(state().GeldLetzteRunde[2], 12345);
    EXPECT_FALSE(state().NeuesSpielAusstehend);
    EXPECT_FALSE(app().start().isVisible());
    EXPECT_FALSE(app().wahl().isVisible());
    ASSERT_TRUE(app().planeten().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
    EXPECT_EQ(app().planeten().Label12->text(), QStringLiteral("Bert"));
    EXPECT_EQ(app().planeten().Label2->text(), QStringLiteral("3 - CORRENA"));
    EXPECT_TRUE(app().planeten().Label13->text().contains(QStringLiteral("12345"))) << ui::ss(app().planeten().Label13->text());
    // The computer fleets were built before the file replaced the units of the owners 1..6: the
    // aliens, which the file does not hold, take part.
    EXPECT_EQ(state().FirmenName[0], "Alien");
    // Counts the units of owner 0 that have both a type and a place. A unit with just one of the
    // two does not take part in the game.
    int aliens = 0;
    for (int j = 1; j <= 150; ++j) {
        aliens += state().SchiffTyp[0][j] != 0 && !state().SchiffOrt[0][j].empty() ? 1 : 0;
    }
    EXPECT_GT(aliens, 0);
}

TEST_F(SpielDateiTest, ALoadOverARunningGameGivesTheSameGameAsALoadAtTheStartDialog)
{
    dateiSchreiben(pfad("zwei.svs"), zweiSpielerDatei());
    constexpr std::uint64_t kSaat = 23;

    // At the start dialog.
    app().start().present();
    app().planeten();
    // The same seed is set before both loads, so that random draws during a load give the same
    // results and the two games can be compared field by field.
    random().seed(kSaat);
    platform().fileName(pfad("zwei.svs"));
    app().start().Command5_Click();
    ASSERT_EQ(state().Spieleranzahl, 2);
    // A copy, because the second load goes into the same state object.
    const auto amStart = std::make_unique<Spielstand>(state());

    // Over a running four-company game, from the information panel: company 3 holds 7 shares of
    // company 1, and much else differs from a new game.
    Spielstand& s = state();
    s.Spieleranzahl = 4;
    s.AktuellerSpieler = 3;
    // Company 1 keeps 93 of its shares and company 3 has the other 7, together 100. After the load
    // the 7 must be gone.
    s.Anteile[1][1] = 93;
    s.Anteile[3][1] = 7;
    s.Geldmittel[3] = 777;
    s.Erforscht[4][5] = true;
    // This and the lines after it spread odd values over research, prices, hostility, aliens and
    // routes. A load that left one of these fields as it was would differ from the load at the
    // start dialog.
    s.Preis[2][0] = 99;
    s.Feindschaft[0][3] = 42.0f;
    s.Runde = 60;
    s.FirmenName[0] = "Fremde";
    s.SchiffTyp[0][4] = 46;
    s.SchiffOrt[0][4] = "nav d";
    s.SchiffZiel[5][1] = "nav q";
    s.PraesidentGewaehlt = true;
    app().planeten().present();
    app().planeten().setEnabled(false);
    app().wahl().present();
    random().seed(kSaat);
    platform().fileName(pfad("zwei.svs"));
    ASSERT_TRUE(SpielLaden(app()));

    // The first check returns the differences as text, so a failure says what differs; the second
    // compares the two states with their own operator.
    EXPECT_EQ(invarianten::gespeicherteFelderVergleichen(*amStart, state()), std::vector<std::string>{});
    EXPECT_TRUE(state() == *amStart);
    EXPECT_EQ(state().Anteile[3][1], 0);
    EXPECT_EQ(state().Geldmittel[3], amStart->Geldmittel[3]);
    EXPECT_EQ(state().Preis[2][0], amStart->Preis[2][0]);
    EXPECT_EQ(state().FirmenName[0], "Alien");
    EXPECT_EQ(invarianten::pruefen(state()), std::vector<std::string>{});
}

TEST_F(SpielDateiTest, TheAuctionVisitsOfTheTurnAreKeptOverALoad)
{
    dateiSchreiben(pfad("zwei.svs"), zweiSpielerDatei());
    app().planeten().present();
    Spielstand& s = state();
    // Uses up the visits that the level of the opponents allows. The file is made from the same
    // game and has the same level, so the allowance is equal before and after the load.
    s.AuktionBesuche = static_cast<std::uint8_t>(planetenregeln::auktionsBesucheErlaubt(s.Gegnerlevel));
    s.KampfModus = 1;
    s.SchiffeGewaehlt = true;
    platform().fileName(pfad("zwei.svs"));
    ASSERT_TRUE(SpielLaden(app()));
    // A save and a load do not open the auction again within the turn.
    EXPECT_EQ(state().AuktionBesuche, planetenregeln::auktionsBesucheErlaubt(state().Gegnerlevel));
    EXPECT_FALSE(planetenregeln::auktionsbesuch(state()));
    // Nothing else of the running game carries over.
    EXPECT_EQ(state().KampfModus, 0);
    EXPECT_FALSE(state().SchiffeGewaehlt);
    EXPECT_EQ(state().Spieleranzahl, 2);
}

TEST_F(SpielDateiTest, LoadingDropsTheUnitSelectionOfTheRunningGame)
{
    Spielstand& s = state();
    s.SchiffTyp[1][1] = 9;
    s.SchiffOrt[1][1] = "2 - TARD";
    s.SchiffReise[1][1] = 2;
    s.AnzahlSchiffe[1] = 1;
    // Written before the unit is selected, so the selection belongs to the running game and not to
    // the file.
    dateiSchreiben(pfad("einheit.svs"), spielstanddatei::schreiben(s));
    Planeten& planeten = app().planeten();
    planeten.present();
    planeten.Image3_Click(1);
    ASSERT_TRUE(s.SchiffeGewaehlt);
    platform().fileName(pfad("einheit.svs"));
    EXPECT_TRUE(SpielLaden(app()));
    // The selection is kept in two places, the marks of the planet screen and the flag in the
    // state, and the load has to clear both. A mark left behind would refer to units of the old
    // game.
    EXPECT_FALSE(planeten.Auswahl.irgendeine());
    EXPECT_FALSE(state().SchiffeGewaehlt);
}

TEST_F(SpielDateiTest, LoadingFromTheInformationScreenHidesIt)
{
    app().planeten().present();
    // The planet screen is disabled while the information screen lies over it. The load therefore
    // has to enable it again besides hiding the other one, or it would be visible without taking
    // input.
    app().planeten().setEnabled(false);
    app().wahl().present();
    dateiSchreiben(pfad("zwei.svs"), zweiSpielerDatei());
    platform().fileName(pfad("zwei.svs"));
    EXPECT_TRUE(SpielLaden(app()));
    EXPECT_FALSE(app().wahl().isVisible());
    EXPECT_TRUE(app().planeten().isVisible());
    EXPECT_TRUE(app().planeten().isEnabled());
}

// A game whose current company looks at the system continues on the map, at the start dialog as over a
// running game: the planet screen has nothing of the loaded game to show and waits hidden.
TEST_F(SpielDateiTest, AGameOnTheMapIsLoadedOntoTheMapAlone)
{
    struct Fall {
        const char* name;
        bool ueberLaufendemSpiel;
    };
    for (const Fall& fall : {Fall{"at the start dialog", false}, Fall{"from the information screen", true}}) {
        SCOPED_TRACE(fall.name);
        // Each case needs an application without screens from the one before, so the fixture is
        // taken down and set up by hand. The pair stays balanced, because the framework calls
        // TearDown once more at the end.
        TearDown();
        SetUp();
        auto s = std::make_unique<Spielstand>(state());
        s->Spieleranzahl = 2;
        s->AktuellerSpieler = 2;
        s->FirmenName[2] = "Bert";
        // A view of this form is a place on the map and not a planet, and it is what sends the
        // load to the map screen.
        s->Ansicht[2] = "nav k";
        s->VorigeAnsicht[2] = "nav k";
        dateiSchreiben(pfad("karte.svs"), spielstanddatei::schreiben(*s));
        if (fall.ueberLaufendemSpiel) {
            app().planeten().present();
            app().planeten().setEnabled(false);
            app().wahl().present();
        } else {
            app().start().present();
        }
        platform().fileName(pfad("karte.svs"));
        ASSERT_TRUE(SpielLaden(app()));
        EXPECT_FALSE(app().start().isVisible());
        EXPECT_FALSE(app().wahl().isVisible());
        ASSERT_TRUE(app().sol().isVisible());
        EXPECT_TRUE(app().sol().isEnabled());
        EXPECT_EQ(app().sol().Label1->text(), QStringLiteral("Bert"));
        EXPECT_FALSE(app().planeten().isVisible());
        // The hidden planet screen already carries the name of the loaded company, so nothing of
        // the old game is left in it when it is shown.
        EXPECT_EQ(app().planeten().Label12->text(), QStringLiteral("Bert"));

        // The map hands back to the planet screen of the company's planet, rebuilt.
        state().VorigeAnsicht[2] = "3 - CORRENA";
        // Takes the company from the map to the place in VorigeAnsicht, which is why that was set
        // to a planet just before.
        app().sol().Label2_Click();
        ASSERT_TRUE(app().planeten().isVisible());
        EXPECT_TRUE(app().planeten().isEnabled());
        EXPECT_EQ(app().planeten().Label2->text(), QStringLiteral("3 - CORRENA"));
    }
}

TEST_F(SpielDateiTest, RefusedFileShowsWhatIsWrongAndLeavesTheStartDialogAsItWas)
{
    using Umformung = std::function<std::string(const std::string&)>;
    struct Fall {
        std::string name;
        int zeile;            // line to replace (1-based); 0 cuts the file after 100 lines, -1 does neither
        std::string text;
        std::string meldung;  // the second line of the box
        Umformung umformen = {};  // turns the whole file into another form; none when empty
    };
    // Builds a function that gives each line the ending neu. The ending is captured by value,
    // since the parameter is gone by the time the function runs.
    const auto zeilenenden = [](const std::string& neu) {
        return [neu](const std::string& d) {
            std::string ergebnis;
            for (const char c : d) {
                if (c == '\n') {
                    // Takes off the CR that stands before each LF in a saved game, so that neu
                    // replaces the whole line ending.
                    ergebnis.pop_back();
                    ergebnis += neu;
                } else {
                    ergebnis += c;
                }
            }
            return ergebnis;
        };
    };
    const std::string kFremd = "Die Datei hat fremde Zeilenenden: hier steht ein CR ohne LF, ein Spielstand endet jede Zeile "
                               "mit CR LF.";
    // The table runs from a file cut short to wrong values and wrong encodings. The text with a
    // NUL is built with its length of 22, because the NUL would otherwise end it after the first
    // character.
    const std::vector<Fall> faelle = {
        {"truncated", 0, "", "Zeile 101: Die Datei endet hier"},
        {"abc in a byte field", 3, "100,abc,1,1,0,0,", "Zeile 3: AkademiePunkte: \"abc\" ist keine Zahl."},
        {"player count 7", 1, "7,1,0,#TRUE#,#TRUE#,1", "Zeile 1: Spieleranzahl 7 liegt nicht zwischen 1 und 4."},
        {"unknown location", 4, "\"2 - TARD\",\"Erde\",45000", "Zeile 4: VorigeAnsicht: \"Erde\" ist kein Ort der Route."},
        {"huge company name", 524, "\"" + std::string(2'000'000, 'A') + "\"",
         "Zeile 524: Die Zeile ist zu lang für einen Spielstand."},
        {"NUL in a number field", 1, std::string("1\0,1,0,#TRUE#,#TRUE#,1", 22),
         "Zeile 1: Spieleranzahl: \"1\\x00\" ist keine Zahl."},
        {"UTF-16", -1, "", "Zeile 1: Die Datei ist UTF-16-Text; ein Spielstand ist Text in Windows-1252 oder UTF-8.",
         [](const std::string& d) {
             // The two bytes FF FE mark UTF-16 with the low byte first. Each byte of the file then
             // gets a zero byte after it.
             std::string utf16 = "\xFF\xFE";
             for (const char c : d) {
                 utf16 += c;
                 utf16 += '\0';
             }
             return utf16;
         }},
        {"lines ending in CR alone", -1, "", "Zeile 1: " + kFremd, zeilenenden("\r")},
        {"lines ending in CR CR LF", -1, "", "Zeile 1: " + kFremd, zeilenenden("\r\r\n")},
        {"company name outside Windows-1252", -1, "",
         "Zeile 524: FirmenName: \"Anna Ω\" enthält Zeichen, die im Spielstand nicht gespeichert werden können.",
         [](const std::string& d) {
             // The letter Ω has no byte in Windows-1252, so the file is first turned into UTF-8,
             // which the load accepts as well. The 6 is the length of the name with its two
             // quotation marks.
             std::string utf8 = zeichensatz::ausWindows1252(d);
             return utf8.replace(utf8.find("\"Anna\""), 6, "\"Anna Ω\"");
         }},
    };
    app().start().present();
    const std::string vorher = spielstanddatei::schreiben(state());
    const std::string gut = spielstanddatei::schreiben(state());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::istringstream ein(gut);
        std::string daten;
        std::string zeile;
        for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
            if (f.zeile == 0 && nummer > 100) {
                break;
            }
            // The replacement text has no CR and gets one here, so its line ends like the others
            // and the error found is the intended one.
            daten += (nummer == f.zeile ? f.text + "\r" : zeile) + "\n";
        }
        if (f.umformen) {
            daten = f.umformen(daten);
        }
        dateiSchreiben(pfad("kaputt.svs"), daten);
        // Emptied for each case, so that exactly one box is expected and boxes[0] belongs to this
        // file.
        platform().boxes.clear();
        platform().fileName(pfad("kaputt.svs"));
        platform().answer(ui::Answer::Ok, kNichtGeladen);
        EXPECT_FALSE(SpielLaden(app()));
        ASSERT_EQ(platform().boxes.size(), 1u);
        const std::string& text = platform().boxes[0].text;
        EXPECT_EQ(text.rfind(std::string(kNichtGeladen) + "\r\n" + f.meldung, 0), 0u) << text;
        // No control character of the file reaches the box: only its own line break.
        EXPECT_EQ(std::count_if(text.begin(), text.end(), zeichensatz::istSteuerzeichen), 2) << text;
        EXPECT_EQ(spielstanddatei::schreiben(state()), vorher);
        // The new game is still pending, so the start dialog can go on as though no file had been
        // chosen.
        EXPECT_TRUE(state().NeuesSpielAusstehend);
        EXPECT_TRUE(app().start().isVisible());
    }
}

TEST_F(SpielDateiTest, RefusedFileLeavesTheRunningGame)
{
    dateiSchreiben(pfad("zwei.svs"), zweiSpielerDatei());
    platform().fileName(pfad("zwei.svs"));
    ASSERT_TRUE(SpielLaden(app()));
    // The running game is moved away from the file it came from, so a state that was loaded again
    // or reset would not match the text taken next.
    state().Geldmittel[1] = 999;
    const std::string vorher = spielstanddatei::schreiben(state());

    platform().fileName(pfad("fehlt.svs"));
    platform().answer(ui::Answer::Ok, kNichtGeladen);
    EXPECT_FALSE(SpielLaden(app()));
    EXPECT_EQ(spielstanddatei::schreiben(state()), vorher);
    EXPECT_TRUE(app().planeten().isVisible());
}

} // namespace
