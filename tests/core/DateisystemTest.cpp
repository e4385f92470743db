#include "core/Dateisystem.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "core/Zeichensatz.h"
#include "tests/support/Dateien.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kNeu = "1,1,0,#TRUE#,#TRUE#,1\r\nneu\r\n";
constexpr const char* kAlt = "die alte Datei\r\n";

// Replacing files in a folder of the test's own.
class Dateiersetzen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner_ = fs::temp_directory_path() / ("selvaran_dateisystem_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override
    {
        fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(ordner_);
    }

    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }

    std::set<std::string> dateien() const
    {
        std::set<std::string> namen;
        for (const auto& eintrag : fs::directory_iterator(ordner_)) {
            namen.insert(eintrag.path().filename().string());
        }
        return namen;
    }

    // Everything in the folder and its subfolders, by its path below it; links are not followed.
    std::set<std::string> alleEintraege() const
    {
        std::set<std::string> namen;
        for (const auto& eintrag : fs::recursive_directory_iterator(ordner_)) {
            namen.insert(eintrag.path().lexically_relative(ordner_).string());
        }
        return namen;
    }

    static unsigned rechte(const std::string& datei)
    {
        struct stat info {};
        EXPECT_EQ(::stat(datei.c_str(), &info), 0) << datei;
        return info.st_mode & 07777u;
    }

    fs::path ordner_;
};

// The real system calls, each written down as it happens: a sync by what it syncs.
class Protokoll : public dateisystem::Systemaufrufe {
public:
    ssize_t schreiben(int fd, const char* daten, std::size_t laenge) override
    {
        aufrufe.push_back("schreiben");
        return Systemaufrufe::schreiben(fd, daten, laenge);
    }
    int syncen(int fd) override
    {
        struct stat info {};
        ::fstat(fd, &info);
        aufrufe.push_back(S_ISDIR(info.st_mode) ? "Ordner syncen" : "Datei syncen");
        return Systemaufrufe::syncen(fd);
    }
    int umbenennen(const std::string& alt, const std::string& neu) override
    {
        aufrufe.push_back("umbenennen");
        umbenannt.emplace_back(alt, neu);
        return Systemaufrufe::umbenennen(alt, neu);
    }

    std::vector<std::string> aufrufe;
    // Each rename's old and new name.
    std::vector<std::pair<std::string, std::string>> umbenannt;
};

// The real system calls, except that one of them fails with an errno.
class Stoerung : public Protokoll {
public:
    Stoerung(std::string schritt, int fehler) : schritt_(std::move(schritt)), fehler_(fehler) {}

    ssize_t schreiben(int fd, const char* daten, std::size_t laenge) override
    {
        // The first write goes through, as when a disk fills up on the way.
        if (schritt_ == "schreiben" && !aufrufe.empty()) {
            errno = fehler_;
            return -1;
        }
        return Protokoll::schreiben(fd, daten, std::min<std::size_t>(laenge, 8));
    }
    int syncen(int fd) override
    {
        const int ergebnis = Protokoll::syncen(fd);
        if (aufrufe.back() == schritt_) {
            errno = fehler_;
            return -1;
        }
        return ergebnis;
    }
    int umbenennen(const std::string& alt, const std::string& neu) override
    {
        if (schritt_ == "umbenennen") {
            errno = fehler_;
            return -1;
        }
        return Protokoll::umbenennen(alt, neu);
    }

private:
    std::string schritt_;
    int fehler_;
};

TEST_F(Dateiersetzen, TheFileIsOnTheDiskBeforeTheRenameAndTheFolderAfterIt)
{
    dateiSchreiben(pfad("spiel.svs"), kAlt);
    Protokoll protokoll;
    ASSERT_FALSE(dateisystem::ersetzen(pfad("spiel.svs"), kNeu, protokoll));
    EXPECT_EQ(dateiInhalt(pfad("spiel.svs")), kNeu);
    ASSERT_GE(protokoll.aufrufe.size(), 4u);
    const std::vector<std::string> schluss(protokoll.aufrufe.end() - 3, protokoll.aufrufe.end());
    EXPECT_EQ(schluss, (std::vector<std::string>{"Datei syncen", "umbenennen", "Ordner syncen"}));
    EXPECT_TRUE(std::all_of(protokoll.aufrufe.begin(), protokoll.aufrufe.end() - 3,
                            [](const std::string& a) { return a == "schreiben"; }));
}

TEST_F(Dateiersetzen, ReplacingKeepsThePermissionBitsOfTheReplacedFile)
{
    for (const unsigned modus : {0444u, 0640u, 0600u, 0755u, 0604u}) {
        SCOPED_TRACE(modus);
        dateiSchreiben(pfad("spiel.svs"), kAlt);
        fs::permissions(pfad("spiel.svs"), static_cast<fs::perms>(modus));
        ASSERT_FALSE(dateisystem::ersetzen(pfad("spiel.svs"), kNeu));
        EXPECT_EQ(dateiInhalt(pfad("spiel.svs")), kNeu);
        EXPECT_EQ(rechte(pfad("spiel.svs")), modus);
        fs::remove(pfad("spiel.svs"));
    }
    // A new file gets what the user's file-creation mask leaves.
    const mode_t maske = ::umask(022);
    ::umask(maske);
    ASSERT_FALSE(dateisystem::ersetzen(pfad("neu.svs"), kNeu));
    EXPECT_EQ(rechte(pfad("neu.svs")), 0666u & ~static_cast<unsigned>(maske));
}

TEST_F(Dateiersetzen, EveryFailingStepKeepsThePreviousFileAndLeavesNoTemporaryFile)
{
    struct Fall {
        const char* schritt;
        int fehler;
        const char* meldung;
        bool ersetzt;   // the failure comes after the rename
    };
    const std::vector<Fall> faelle = {
        {"schreiben", ENOSPC, "Die Datei kann nicht geschrieben werden. Auf dem Datenträger ist kein Platz mehr.", false},
        {"schreiben", EFBIG, "Die Datei kann nicht geschrieben werden. ", false},
        {"schreiben", EIO, "Die Datei kann nicht geschrieben werden. ", false},
        {"Datei syncen", EIO, "Die Datei kann nicht geschrieben werden. ", false},
        {"Datei syncen", EDQUOT, "Die Datei kann nicht geschrieben werden. ", false},
        {"umbenennen", EACCES, "Die Datei kann nicht ersetzt werden. Der Zugriff wurde verweigert.", false},
        {"umbenennen", EBUSY, "Die Datei kann nicht ersetzt werden. ", false},
        {"Ordner syncen", EIO, "Die Datei wurde ersetzt, aber ihr Ordner kann nicht auf den Datenträger geschrieben werden. ", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.schritt) + " " + std::to_string(f.fehler));
        dateiSchreiben(pfad("spiel.svs"), kAlt);
        Stoerung stoerung(f.schritt, f.fehler);
        const auto fehler = dateisystem::ersetzen(pfad("spiel.svs"), kNeu, stoerung);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(*fehler, f.meldung + (std::string(f.meldung).ends_with(". ") ? dateisystem::systemGrund(f.fehler) : ""));
        EXPECT_EQ(dateiInhalt(pfad("spiel.svs")), f.ersetzt ? kNeu : kAlt);
        EXPECT_EQ(dateien(), std::set<std::string>{"spiel.svs"});
    }

    // A folder that cannot be synced at all, as on some file systems, is no fault.
    Stoerung ohneOrdnerSync("Ordner syncen", EINVAL);
    EXPECT_FALSE(dateisystem::ersetzen(pfad("spiel.svs"), kNeu, ohneOrdnerSync));
    EXPECT_EQ(dateiInhalt(pfad("spiel.svs")), kNeu);
}

TEST_F(Dateiersetzen, ATakenTemporaryNameIsPassedOver)
{
    dateiSchreiben(pfad("spiel.svs"), kAlt);
    // Names taken by what is no leftover of a save: folders, and the file of a save that is still
    // running (it holds its lock).
    std::set<std::string> vergeben;
    for (int n = 0; n < 16; ++n) {
        const std::string name = dateisystem::temporaerName(pfad("spiel.svs"), n);
        if (n != 3) {
            fs::create_directory(name);
        }
        vergeben.insert(fs::path(name).filename().string());
    }
    const int laufend = ::open(dateisystem::temporaerName(pfad("spiel.svs"), 3).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(laufend, 0);
    ASSERT_EQ(::flock(laufend, LOCK_EX), 0);

    EXPECT_FALSE(dateisystem::ersetzen(pfad("spiel.svs"), kNeu));
    ::close(laufend);
    EXPECT_EQ(dateiInhalt(pfad("spiel.svs")), kNeu);
    std::set<std::string> erwartet = vergeben;
    erwartet.insert("spiel.svs");
    EXPECT_EQ(dateien(), erwartet);
}

// Kills its own process in the middle of writing, as a power cut or a kill would.
class Abbruch : public dateisystem::Systemaufrufe {
public:
    ssize_t schreiben(int fd, const char* daten, std::size_t laenge) override
    {
        const ssize_t n = Systemaufrufe::schreiben(fd, daten, std::min<std::size_t>(laenge, 4));
        ::raise(SIGKILL);
        return n;
    }
};

TEST_F(Dateiersetzen, TheNextSaveRemovesTheLeftoversOfKilledSaves)
{
    dateiSchreiben(pfad("spiel.svs"), kAlt);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        Abbruch abbruch;
        dateisystem::ersetzen(pfad("spiel.svs"), kNeu, abbruch);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::string rest = "spiel.svs.tmp" + std::to_string(kind) + "-";
    const std::set<std::string> nachAbbruch = dateien();
    ASSERT_EQ(nachAbbruch.size(), 2u);
    EXPECT_TRUE(nachAbbruch.begin()->starts_with("spiel.svs") && std::next(nachAbbruch.begin())->starts_with(rest));
    EXPECT_EQ(dateiInhalt(pfad("spiel.svs")), kAlt);

    // More leftovers, one under a process id that is this process's own now (ids repeat), and names
    // that only look like the game's temporary names for this file: they are not the game's to remove.
    dateiSchreiben(dateisystem::temporaerName(pfad("spiel.svs"), 0), "halb");
    dateiSchreiben(dateisystem::temporaerName(pfad("spiel.svs"), 7), "halb");
    dateiSchreiben(pfad("spiel.svs.tmp12345-2"), "halb");
    const std::set<std::string> fremde = {"andere.svs.tmp1-0", "spiel.svs.tmp",      "spiel.svs.tmpx-1",
                                          "spiel.svs.tmp12-3.bak", "spiel.svs.tmp12-", "xspiel.svs.tmp1-1",
                                          "spiel.svs.tmp-1",   "spiel.svs.TMP1-1"};
    for (const std::string& name : fremde) {
        dateiSchreiben(pfad(name), "fremd");
    }

    EXPECT_FALSE(dateisystem::ersetzen(pfad("spiel.svs"), kNeu));
    EXPECT_EQ(dateiInhalt(pfad("spiel.svs")), kNeu);
    std::set<std::string> erwartet = fremde;
    erwartet.insert("spiel.svs");
    EXPECT_EQ(dateien(), erwartet);
}

TEST(Systemgrund, EveryErrorOfSavingAndLoadingHasAGermanSentence)
{
    struct Fall {
        int fehler;
        const char* satz;
    };
    const std::vector<Fall> faelle = {
        {ENOENT, "Die Datei oder ihr Ordner existiert nicht."},
        {EACCES, "Der Zugriff wurde verweigert."},
        {EPERM, "Der Zugriff wurde verweigert."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr."},
        {EDQUOT, "Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht."},
        {EISDIR, "Der Name gehört zu einem Ordner."},
        {ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
        {ENAMETOOLONG, "Der Dateiname ist zu lang."},
        {EIO, "Beim Zugriff auf den Datenträger trat ein Fehler auf."},
        {EEXIST, "Unter diesem Namen gibt es schon eine Datei oder einen Ordner."},
        {ELOOP, "Der Pfad enthält eine Verknüpfung, die im Kreis oder über zu viele andere Verknüpfungen führt."},
        {EMFILE, "Das Spiel hat zu viele Dateien zugleich geöffnet."},
        {ENFILE, "Im System sind zu viele Dateien zugleich geöffnet."},
        {EFBIG, "Die Datei wird größer, als das System einer Datei erlaubt."},
        {ETXTBSY, "Die Datei wird gerade von einem laufenden Programm benutzt."},
        {EBUSY, "Die Datei oder der Datenträger wird gerade benutzt."},
        {EXDEV, "Die Datei kann nicht auf einen anderen Datenträger umbenannt werden."},
        {ENOTEMPTY, "Unter diesem Namen steht ein Ordner, der nicht leer ist."},
        {EMLINK, "Die Datei oder ihr Ordner hat zu viele Verweise."},
        {ENXIO, "Hinter dem Namen steht ein Gerät, das nicht bereit ist."},
        {ENODEV, "Hinter dem Namen steht ein Gerät, das keine Dateien kennt."},
        {EOVERFLOW, "Die Datei ist zu groß, um sie zu lesen."},
        {ENOMEM, "Es ist nicht genug Arbeitsspeicher frei."},
        {EAGAIN, "Die Datei ist gerade nicht bereit."},
        {EINTR, "Der Vorgang wurde unterbrochen."},
        {EINVAL, "Der Datenträger lässt diesen Vorgang nicht zu."},
        {EOPNOTSUPP, "Der Datenträger unterstützt diesen Vorgang nicht."},
        {EBADF, "Die Datei ist nicht mehr geöffnet."},
        {ESTALE, "Die Datei auf dem Netzlaufwerk gibt es so nicht mehr."},
        {ETIMEDOUT, "Der Datenträger hat nicht rechtzeitig geantwortet."},
        {ENOTCONN, "Die Verbindung zum Datenträger ist unterbrochen."},
        {4095, "Das System hat den Vorgang abgelehnt (Fehlernummer 4095)."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(dateisystem::systemGrund(f.fehler), f.satz) << f.fehler;
    }
}

TEST_F(Dateiersetzen, ALinkLoopIsNamedWhenSavingAndLoading)
{
    fs::create_symlink("schleife", ordner_ / "schleife");
    const std::string satz = dateisystem::systemGrund(ELOOP);
    EXPECT_NE(satz.find("Verknüpfung"), std::string::npos) << satz;
    const auto speichern = dateisystem::ersetzen(pfad("schleife/spiel.svs"), kNeu);
    ASSERT_TRUE(speichern);
    EXPECT_NE(speichern->find(satz), std::string::npos) << *speichern;
    std::string daten;
    const auto laden = spielstanddatei::dateiLesen(pfad("schleife"), daten);
    ASSERT_TRUE(laden);
    EXPECT_EQ(laden->text(), "Die Datei kann nicht geöffnet werden. " + satz);
}

// A saved game of its own for each number: the state every load starts from, with that much money.
std::string gespeichertesSpiel(int nummer)
{
    auto s = std::make_unique<Spielstand>();
    Random zufall;
    spielstanddatei::grundlage(*s, zufall);
    s->Geldmittel[1] = 1000 + nummer;
    return spielstanddatei::schreiben(*s);
}

// The game started twice, both saving to the same file (the autosave): saves of several processes at
// once, each saving its own game many times. Every save succeeds, the file is always one whole game,
// and no temporary file stays.
TEST_F(Dateiersetzen, SavesOfSeveralProcessesToOneFileAllSucceedAndTheFileIsAlwaysOneWholeGame)
{
    constexpr int kProzesse = 3;
    constexpr int kSpeicherungen = 300;
    std::vector<std::string> spiele;
    for (int k = 0; k < kProzesse; ++k) {
        spiele.push_back(gespeichertesSpiel(k));
    }
    const std::string ziel = pfad(spielstanddatei::kAutoDatei);
    // The processes start together when the pipe closes.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> kinder;
    for (int k = 0; k < kProzesse; ++k) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::close(start[1]);
            char zeichen = 0;
            static_cast<void>(::read(start[0], &zeichen, 1));
            // The exit status counts the failed saves and the times the file was no whole game.
            int fehler = 0;
            for (int n = 0; n < kSpeicherungen; ++n) {
                if (dateisystem::ersetzen(ziel, spiele[static_cast<std::size_t>(k)])) {
                    ++fehler;
                }
                std::string daten;
                if (spielstanddatei::dateiLesen(ziel, daten) ||
                    std::find(spiele.begin(), spiele.end(), daten) == spiele.end()) {
                    ++fehler;
                }
            }
            ::_exit(std::min(fehler, 255));
        }
        kinder.push_back(kind);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves or broken files of process " << kind;
    }
    auto geladen = std::make_unique<Spielstand>();
    Random zufall;
    const auto fehler = spielstanddatei::laden(ziel, *geladen, zufall);
    EXPECT_FALSE(fehler) << fehler->text();
    EXPECT_EQ(dateien(), std::set<std::string>{spielstanddatei::kAutoDatei});
}

// A save under a name that is a link writes the file the link stands for, through any chain of links,
// each relative one read from its own folder. The links stay, the file keeps its permissions, its
// temporary file is beside it, and nothing else is left behind.
TEST_F(Dateiersetzen, ASaveToALinkReplacesTheFileItStandsForAndTheLinkStays)
{
    struct Fall {
        const char* wie;
        std::vector<std::pair<std::string, std::string>> links;   // where, and what it says
        std::string datei;                                        // the file the saved name stands for
        bool vorhanden;
    };
    const std::string absolut = (ordner_ / "andere" / "echt.svs").string();
    const std::vector<Fall> faelle = {
        {"beside its file", {{"spiele/auto.svs", "echt.svs"}}, "spiele/echt.svs", true},
        {"absolute, into another folder", {{"spiele/auto.svs", absolut}}, "andere/echt.svs", true},
        {"relative, into another folder", {{"spiele/auto.svs", "../andere/echt.svs"}}, "andere/echt.svs", true},
        {"a chain of links", {{"spiele/auto.svs", "kette.svs"}, {"spiele/kette.svs", "../andere/echt.svs"}},
         "andere/echt.svs", true},
        // The second link lies in a linked folder: its ".." is the real folder's parent.
        {"a link in a linked folder",
         {{"zeiger", "andere/tief"},
          {"spiele/auto.svs", "../zeiger/weiter.svs"},
          {"andere/tief/weiter.svs", "../echt.svs"}},
         "andere/echt.svs", true},
        {"dangling: the file it points to is created", {{"spiele/auto.svs", "../andere/neu.svs"}}, "andere/neu.svs",
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "spiele");
        fs::create_directories(ordner_ / "andere" / "tief");
        std::set<std::string> erwartet = {"spiele", "andere", "andere/tief", f.datei};
        for (const auto& [wo, text] : f.links) {
            fs::create_symlink(text, ordner_ / wo);
            erwartet.insert(wo);
        }
        if (f.vorhanden) {
            dateiSchreiben(ordner_ / f.datei, kAlt);
            fs::permissions(ordner_ / f.datei, static_cast<fs::perms>(0640));
        }

        Protokoll protokoll;
        const auto fehler = dateisystem::ersetzen(pfad("spiele/auto.svs"), kNeu, protokoll);
        ASSERT_FALSE(fehler) << *fehler;
        EXPECT_EQ(dateiInhalt(ordner_ / f.datei), kNeu);
        if (f.vorhanden) {
            EXPECT_EQ(rechte(pfad(f.datei)), 0640u);
        }
        for (const auto& [wo, text] : f.links) {
            ASSERT_TRUE(fs::is_symlink(ordner_ / wo)) << wo;
            EXPECT_EQ(fs::read_symlink(ordner_ / wo).string(), text) << wo;
        }
        ASSERT_EQ(protokoll.umbenannt.size(), 1u);
        const fs::path ordnerDerDatei = (ordner_ / f.datei).parent_path();
        EXPECT_TRUE(fs::equivalent(fs::path(protokoll.umbenannt[0].first).parent_path(), ordnerDerDatei))
            << protokoll.umbenannt[0].first;
        EXPECT_TRUE(fs::equivalent(fs::path(protokoll.umbenannt[0].second).parent_path(), ordnerDerDatei))
            << protokoll.umbenannt[0].second;
        EXPECT_EQ(alleEintraege(), erwartet);
    }

    // Links in a circle: the sentence for a link loop, and the links stay as they were.
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    fs::create_symlink("schleife.svs", ordner_ / "schleife.svs");
    fs::create_symlink("b.svs", ordner_ / "a.svs");
    fs::create_symlink("a.svs", ordner_ / "b.svs");
    for (const char* name : {"schleife.svs", "a.svs"}) {
        SCOPED_TRACE(name);
        const auto fehler = dateisystem::ersetzen(pfad(name), kNeu);
        ASSERT_TRUE(fehler);
        EXPECT_NE(fehler->find(dateisystem::systemGrund(ELOOP)), std::string::npos) << *fehler;
        EXPECT_EQ(dateien(), (std::set<std::string>{"schleife.svs", "a.svs", "b.svs"}));
        EXPECT_TRUE(fs::is_symlink(ordner_ / name));
    }
}

// Names as long as the folder takes them (255 bytes here), of one-byte and of two-byte letters: each
// saves and loads. The temporary name fits as well, cut at a letter, and the clean-up after a killed
// save still takes only the leftovers of that name, not those of a name that begins the same.
TEST_F(Dateiersetzen, TheLongestNamesTheFolderTakesAreSavedAndLoaded)
{
    const std::size_t laengste = static_cast<std::size_t>(::pathconf(ordner_.c_str(), _PC_NAME_MAX));
    ASSERT_GE(laengste, 255u);
    const std::string endung = ".svs";
    const std::string umlaut = "ä";
    std::string umlaute;
    while (umlaute.size() + umlaut.size() + endung.size() <= laengste) {
        umlaute += umlaut;
    }
    // Of one-byte letters the longest and one nine bytes shorter (255 and 246 here); of two-byte letters,
    // alone and after a one-byte letter, so that the cut of the temporary name falls inside a letter.
    const std::vector<std::string> namen = {
        std::string(laengste - 9 - endung.size(), 's') + endung, std::string(laengste - endung.size(), 's') + endung,
        umlaute + endung, "a" + umlaute + endung,
    };
    const std::string spiel = gespeichertesSpiel(1);
    for (const std::string& name : namen) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), laengste);
        const auto fehler = dateisystem::ersetzen(pfad(name), spiel);
        ASSERT_FALSE(fehler) << *fehler;
        auto geladen = std::make_unique<Spielstand>();
        Random zufall;
        const auto laden = spielstanddatei::laden(pfad(name), *geladen, zufall);
        EXPECT_FALSE(laden) << laden->text();
        EXPECT_TRUE(dateiInhalt(pfad(name)) == spiel);
        EXPECT_EQ(dateien(), std::set<std::string>{name});
        for (const int nummer : {0, 99}) {
            const std::string temporaer = fs::path(dateisystem::temporaerName(pfad(name), nummer)).filename().string();
            EXPECT_LE(temporaer.size(), laengste) << temporaer;
            EXPECT_TRUE(zeichensatz::istUtf8(temporaer)) << temporaer;
        }
        fs::remove(pfad(name));
    }

    // Two names that differ only in their last letters leave leftovers under names that begin alike.
    const std::string erster = std::string(laengste - 5, 'k') + "1.svs";
    const std::string zweiter = std::string(laengste - 5, 'k') + "2.svs";
    std::vector<std::string> reste;
    for (const std::string& name : {erster, zweiter}) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            Abbruch abbruch;
            dateisystem::ersetzen(pfad(name), kNeu, abbruch);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const std::string kennung = ".tmp" + std::to_string(kind) + "-";
        for (const std::string& datei : dateien()) {
            if (datei.find(kennung) != std::string::npos) {
                reste.push_back(datei);
            }
        }
    }
    ASSERT_EQ(reste.size(), 2u);
    ASSERT_EQ(dateien(), (std::set<std::string>{reste[0], reste[1]}));
    ASSERT_FALSE(dateisystem::ersetzen(pfad(erster), kNeu));
    EXPECT_EQ(dateien(), (std::set<std::string>{erster, reste[1]}));
    ASSERT_FALSE(dateisystem::ersetzen(pfad(zweiter), kNeu));
    EXPECT_EQ(dateien(), (std::set<std::string>{erster, zweiter}));
}

} // namespace
