#include "core/Dateisystem.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dateisystem {

namespace {

// What comes between the target's name and the process id in a temporary file's name.
constexpr std::string_view kTemporaer = ".tmp";
// How many temporary names a save tries before it gives up.
constexpr int kNamensversuche = 100;
// The permission bits a replaced file hands on.
constexpr mode_t kRechte = 0777;

// A write beyond the process's file-size limit raises SIGXFSZ, which ends the process unless it is
// ignored; ignored, the write fails with EFBIG like a full disk. The game has no use for the signal.
// A handler someone else installed stays.
void dateigrenzeOhneSignal()
{
    struct sigaction bisher {};
    if (::sigaction(SIGXFSZ, nullptr, &bisher) == 0 && bisher.sa_handler == SIG_DFL) {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigemptyset(&ignorieren.sa_mask);
        ::sigaction(SIGXFSZ, &ignorieren, nullptr);
    }
}

// The folder a path names its file in.
std::string ordnerVon(const std::string& pfad)
{
    const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
    return ordner.empty() ? std::string(".") : ordner.string();
}

bool nurZiffern(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when `name` is one of the game's temporary names for the file named `ziel` in the same folder:
// "<ziel>.tmp<digits>-<digits>".
bool istTemporaerName(std::string_view name, std::string_view ziel)
{
    if (!name.starts_with(ziel) || !name.substr(ziel.size()).starts_with(kTemporaer)) {
        return false;
    }
    const std::string_view rest = name.substr(ziel.size() + kTemporaer.size());
    const std::size_t strich = rest.find('-');
    return strich != std::string_view::npos && nurZiffern(rest.substr(0, strich)) && nurZiffern(rest.substr(strich + 1));
}

// Removes what saves to `pfad` that were killed left behind: regular files under the game's temporary
// names for it that no running save holds locked. Anything else under such a name stays, and so does
// every other file.
void resteEntfernen(const std::string& pfad)
{
    const std::filesystem::path ziel(pfad);
    const std::string zielName = ziel.filename().string();
    if (zielName.empty()) {
        return;
    }
    std::error_code fehler;
    std::filesystem::directory_iterator eintraege(ordnerVon(pfad), fehler);
    for (; !fehler && eintraege != std::filesystem::directory_iterator(); eintraege.increment(fehler)) {
        const std::string name = eintraege->path().filename().string();
        if (!istTemporaerName(name, zielName)) {
            continue;
        }
        const std::string rest = eintraege->path().string();
        Deskriptor datei(::open(rest.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat offen {};
        struct stat benannt {};
        if (datei.get() < 0 || ::fstat(datei.get(), &offen) != 0 || !S_ISREG(offen.st_mode) ||
            ::flock(datei.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        // Still the file that was opened, not one a new save has just created under the name.
        if (::lstat(rest.c_str(), &benannt) == 0 && benannt.st_dev == offen.st_dev && benannt.st_ino == offen.st_ino) {
            ::unlink(rest.c_str());
        }
    }
}

} // namespace

std::string systemGrund(int fehlerNummer)
{
    switch (fehlerNummer) {
    case ENOENT:
        return "Die Datei oder ihr Ordner existiert nicht.";
    case EACCES:
    case EPERM:
        return "Der Zugriff wurde verweigert.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENOSPC:
        return "Auf dem Datenträger ist kein Platz mehr.";
    case EDQUOT:
        return "Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.";
    case EISDIR:
        return "Der Name gehört zu einem Ordner.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang.";
    case EIO:
        return "Beim Zugriff auf den Datenträger trat ein Fehler auf.";
    case EEXIST:
        return "Unter diesem Namen gibt es schon eine Datei oder einen Ordner.";
    case ELOOP:
        return "Der Pfad enthält eine Verknüpfung, die im Kreis oder über zu viele andere Verknüpfungen führt.";
    case EMFILE:
        return "Das Spiel hat zu viele Dateien zugleich geöffnet.";
    case ENFILE:
        return "Im System sind zu viele Dateien zugleich geöffnet.";
    case EFBIG:
        return "Die Datei wird größer, als das System einer Datei erlaubt.";
    case ETXTBSY:
        return "Die Datei wird gerade von einem laufenden Programm benutzt.";
    case EBUSY:
        return "Die Datei oder der Datenträger wird gerade benutzt.";
    case EXDEV:
        return "Die Datei kann nicht auf einen anderen Datenträger umbenannt werden.";
    case ENOTEMPTY:
        return "Unter diesem Namen steht ein Ordner, der nicht leer ist.";
    case EMLINK:
        return "Die Datei oder ihr Ordner hat zu viele Verweise.";
    case ENXIO:
        return "Hinter dem Namen steht ein Gerät, das nicht bereit ist.";
    case ENODEV:
        return "Hinter dem Namen steht ein Gerät, das keine Dateien kennt.";
    case EOVERFLOW:
        return "Die Datei ist zu groß, um sie zu lesen.";
    case ENOMEM:
        return "Es ist nicht genug Arbeitsspeicher frei.";
    case EAGAIN:
        return "Die Datei ist gerade nicht bereit.";
    case EINTR:
        return "Der Vorgang wurde unterbrochen.";
    case EINVAL:
        return "Der Datenträger lässt diesen Vorgang nicht zu.";
    case EOPNOTSUPP:
        return "Der Datenträger unterstützt diesen Vorgang nicht.";
    case EBADF:
        return "Die Datei ist nicht mehr geöffnet.";
    case ESTALE:
        return "Die Datei auf dem Netzlaufwerk gibt es so nicht mehr.";
    case ETIMEDOUT:
        return "Der Datenträger hat nicht rechtzeitig geantwortet.";
    case ENOTCONN:
        return "Die Verbindung zum Datenträger ist unterbrochen.";
    default:
        return "Das System hat den Vorgang abgelehnt (Fehlernummer " + std::to_string(fehlerNummer) + ").";
    }
}

Deskriptor::~Deskriptor()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool Deskriptor::schliessen()
{
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

ssize_t Systemaufrufe::schreiben(int fd, const char* daten, std::size_t laenge) { return ::write(fd, daten, laenge); }

int Systemaufrufe::syncen(int fd) { return ::fsync(fd); }

int Systemaufrufe::umbenennen(const std::string& alt, const std::string& neu) { return ::rename(alt.c_str(), neu.c_str()); }

std::string temporaerName(const std::string& pfad, int nummer)
{
    return pfad + std::string(kTemporaer) + std::to_string(::getpid()) + "-" + std::to_string(nummer);
}

std::optional<std::string> ersetzen(const std::string& pfad, const std::string& daten)
{
    Systemaufrufe aufrufe;
    return ersetzen(pfad, daten, aufrufe);
}

std::optional<std::string> ersetzen(const std::string& pfad, const std::string& daten, Systemaufrufe& aufrufe)
{
    dateigrenzeOhneSignal();
    resteEntfernen(pfad);

    // The permission bits of the file this one replaces (a save the player made read-only stays so).
    struct stat bisher {};
    const bool ersetzt = ::stat(pfad.c_str(), &bisher) == 0 && S_ISREG(bisher.st_mode);

    // A new name of our own, created exclusively; a name that is taken (by a save that is running, or
    // by what is no file) is passed over.
    std::string temporaer;
    int fd = -1;
    int fehlerNummer = EEXIST;
    for (int nummer = 0; nummer < kNamensversuche && fd < 0; ++nummer) {
        temporaer = temporaerName(pfad, nummer);
        fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        fehlerNummer = fd < 0 ? errno : 0;
        if (fd < 0 && fehlerNummer != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return "Die Datei kann nicht angelegt werden. " + systemGrund(fehlerNummer);
    }
    Deskriptor datei(fd);
    // Held while the file is written: it tells the next save that this file is no leftover. Without
    // locks on the file system the save goes on all the same.
    static_cast<void>(::flock(datei.get(), LOCK_EX | LOCK_NB));

    const auto aufgeben = [&](int nummer, const char* was) {
        if (datei.get() >= 0) {
            datei.schliessen();
        }
        ::unlink(temporaer.c_str());
        return std::string(was) + " " + systemGrund(nummer);
    };
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = aufrufe.schreiben(datei.get(), daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return aufgeben(errno, "Die Datei kann nicht geschrieben werden.");
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (ersetzt) {
        // Best effort: a file system without permission bits keeps its own.
        static_cast<void>(::fchmod(datei.get(), bisher.st_mode & kRechte));
    }
    // The bytes and the file's size and permissions are on the disk before the name points at them.
    if (aufrufe.syncen(datei.get()) != 0) {
        return aufgeben(errno, "Die Datei kann nicht geschrieben werden.");
    }
    if (!datei.schliessen()) {
        return aufgeben(errno, "Die Datei kann nicht geschrieben werden.");
    }
    if (aufrufe.umbenennen(temporaer, pfad) != 0) {
        return aufgeben(errno, "Die Datei kann nicht ersetzt werden.");
    }

    // The new name is on the disk only when the folder is: without this a power cut can bring back the
    // previous file, or none. A folder that cannot be opened or does not sync at all is left as it is.
    Deskriptor ordner(::open(ordnerVon(pfad).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (ordner.get() >= 0 && aufrufe.syncen(ordner.get()) != 0) {
        const int nummer = errno;
        if (nummer != EINVAL && nummer != EROFS) {
            return "Die Datei wurde ersetzt, aber ihr Ordner kann nicht auf den Datenträger geschrieben werden. " +
                   systemGrund(nummer);
        }
    }
    return std::nullopt;
}

} // namespace dateisystem
