#include "core/Dateisystem.h"

#include "core/Zeichensatz.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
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
// How many links a saved name may lead through before it counts as a circle, as the system counts.
constexpr int kLaengsteVerknuepfungskette = 40;
// The longest name of a file where the folder does not tell its own.
constexpr std::size_t kUeblicheNamenslaenge = 255;
// A temporary name too long for the folder keeps the beginning of the target's name and adds this
// sign and the whole name's hash in hexadecimal, so that the names of two targets that begin alike
// stay apart.
constexpr char kGekuerzt = '~';
constexpr int kHashStellen = 8;
// FNV-1a, 32 bits: its offset basis and prime.
constexpr std::uint32_t kHashAnfang = 2166136261u;
constexpr std::uint32_t kHashFaktor = 16777619u;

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

// The path up to the last part of its name, with its slash ("" for a bare name).
std::string_view vorDemNamen(std::string_view pfad)
{
    const std::size_t strich = pfad.rfind('/');
    return strich == std::string_view::npos ? std::string_view() : pfad.substr(0, strich + 1);
}

// The longest name of a file that the folder takes, in bytes.
std::size_t laengsterName(const std::string& ordner)
{
    const long grenze = ::pathconf(ordner.c_str(), _PC_NAME_MAX);
    return grenze > 0 ? static_cast<std::size_t>(grenze) : kUeblicheNamenslaenge;
}

// The file a saved name stands for: the name itself, or, when it is a link, the end of its chain of
// links, each relative link read from the folder the link lies in (the folders are left to the system,
// so ".." after a linked folder means what it means there). Where a link cannot be read, the name is
// left to the system calls that follow. ELOOP in `fehlerNummer` for a chain that runs in a circle.
std::string verknuepfungFolgen(const std::string& pfad, int& fehlerNummer)
{
    std::string ziel = pfad;
    std::array<char, PATH_MAX> verweis{};
    for (int schritt = 0; schritt <= kLaengsteVerknuepfungskette; ++schritt) {
        struct stat info {};
        if (::lstat(ziel.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return ziel;
        }
        const ssize_t laenge = ::readlink(ziel.c_str(), verweis.data(), verweis.size());
        if (laenge <= 0 || static_cast<std::size_t>(laenge) >= verweis.size()) {
            return ziel;
        }
        const std::string_view text(verweis.data(), static_cast<std::size_t>(laenge));
        ziel = text.starts_with('/') ? std::string(text) : std::string(vorDemNamen(ziel)).append(text);
    }
    fehlerNummer = ELOOP;
    return ziel;
}

// True when `name` still names the file open as `fd`: no other file has taken the name since.
bool nenntDieOffeneDatei(int fd, const std::string& name)
{
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(fd, &offen) == 0 && ::lstat(name.c_str(), &benannt) == 0 && benannt.st_dev == offen.st_dev &&
           benannt.st_ino == offen.st_ino;
}

bool nurZiffern(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The part of a temporary name for the file named `ziel` that comes before an ending of
// `endungslaenge` bytes: the whole name where name and ending fit into `grenze` bytes; otherwise the
// name's beginning, cut at the start of a letter, and the mark of the whole name. A name that does not
// fit by itself is left whole for the system to refuse.
std::string temporaerStamm(std::string_view ziel, std::size_t endungslaenge, std::size_t grenze)
{
    constexpr std::size_t kMarkenlaenge = 1 + kHashStellen;
    if (ziel.size() + endungslaenge <= grenze || ziel.size() > grenze || grenze < endungslaenge + kMarkenlaenge) {
        return std::string(ziel);
    }
    // A hash that is the same in every process and every version of the game.
    std::uint32_t hash = kHashAnfang;
    for (const char c : ziel) {
        hash = (hash ^ static_cast<unsigned char>(c)) * kHashFaktor;
    }
    // Cut before the letter that would be split.
    std::string stamm(ziel.substr(0, zeichensatz::zeichengrenze(ziel, grenze - endungslaenge - kMarkenlaenge)));
    stamm += kGekuerzt;
    constexpr const char* kZiffern = "0123456789abcdef";
    for (int stelle = kHashStellen - 1; stelle >= 0; --stelle) {
        stamm += kZiffern[(hash >> (4 * stelle)) & 0xF];
    }
    return stamm;
}

// True when `name` is one of the game's temporary names, of any process, for the file named `ziel` in
// the same folder: "<stamm>.tmp<digits>-<digits>", with the part before the ending as a save to
// `ziel` gives it for an ending of that length.
bool istTemporaerName(std::string_view name, std::string_view ziel, std::size_t grenze)
{
    const std::size_t strich = name.rfind('-');
    if (strich == std::string_view::npos || !nurZiffern(name.substr(strich + 1))) {
        return false;
    }
    const std::size_t punkt = name.rfind(kTemporaer, strich);
    if (punkt == std::string_view::npos) {
        return false;
    }
    const std::size_t prozess = punkt + kTemporaer.size();
    if (!nurZiffern(name.substr(prozess, strich - prozess))) {
        return false;
    }
    return name.substr(0, punkt) == temporaerStamm(ziel, name.size() - punkt, grenze);
}

// Removes what saves to `ziel` that were killed left behind: regular files under the game's temporary
// names for it that no running save holds locked (a running save holds its lock from before its name
// can be judged here until after its rename). Anything else under such a name stays, and so does every
// other file.
void resteEntfernen(const std::string& ziel)
{
    const std::string zielName(std::string_view(ziel).substr(vorDemNamen(ziel).size()));
    if (zielName.empty()) {
        return;
    }
    const std::size_t grenze = laengsterName(ordnerVon(ziel));
    std::error_code fehler;
    std::filesystem::directory_iterator eintraege(ordnerVon(ziel), fehler);
    for (; !fehler && eintraege != std::filesystem::directory_iterator(); eintraege.increment(fehler)) {
        const std::string name = eintraege->path().filename().string();
        if (!istTemporaerName(name, zielName, grenze)) {
            continue;
        }
        const std::string rest = eintraege->path().string();
        Deskriptor datei(::open(rest.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat offen {};
        if (datei.get() < 0 || ::fstat(datei.get(), &offen) != 0 || !S_ISREG(offen.st_mode) ||
            ::flock(datei.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        // Still the file that was locked, not one a new save has just created under the name.
        if (nenntDieOffeneDatei(datei.get(), rest)) {
            ::unlink(rest.c_str());
        }
    }
}

// Locks a temporary file the save has just created under `name`: the lock tells every other save that
// it is no leftover. False when the file went to another save's clean-up that saw it before the lock
// (that save holds it locked to remove it, or has removed the name already): the save takes a fresh
// name. Without locks on the file system the save goes on all the same.
bool sperren(int fd, const std::string& name)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        return errno != EWOULDBLOCK;
    }
    return nenntDieOffeneDatei(fd, name);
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
    const std::string_view ordner = vorDemNamen(pfad);
    const std::string endung = std::string(kTemporaer) + std::to_string(::getpid()) + "-" + std::to_string(nummer);
    const std::size_t grenze = laengsterName(ordnerVon(pfad));
    return std::string(ordner) + temporaerStamm(std::string_view(pfad).substr(ordner.size()), endung.size(), grenze) +
           endung;
}

std::optional<std::string> ersetzen(const std::string& pfad, const std::string& daten)
{
    Systemaufrufe aufrufe;
    return ersetzen(pfad, daten, aufrufe);
}

std::optional<std::string> ersetzen(const std::string& pfad, const std::string& daten, Systemaufrufe& aufrufe)
{
    dateigrenzeOhneSignal();
    // A link stays a link: the save replaces the file it stands for, in that file's folder.
    int fehlerNummer = 0;
    const std::string ziel = verknuepfungFolgen(pfad, fehlerNummer);
    if (fehlerNummer != 0) {
        return "Die Datei kann nicht angelegt werden. " + systemGrund(fehlerNummer);
    }
    resteEntfernen(ziel);

    // The permission bits of the file this one replaces (a save the player made read-only stays so).
    struct stat bisher {};
    const bool ersetzt = ::stat(ziel.c_str(), &bisher) == 0 && S_ISREG(bisher.st_mode);

    // A new name of our own, created exclusively and locked; a name that is taken (by a save that is
    // running, or by what is no file) is passed over, and so is a file lost to a clean-up before its lock.
    std::string temporaer;
    int fd = -1;
    fehlerNummer = EEXIST;
    for (int nummer = 0; nummer < kNamensversuche && fd < 0; ++nummer) {
        temporaer = temporaerName(ziel, nummer);
        fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            fehlerNummer = errno;
            if (fehlerNummer != EEXIST) {
                break;
            }
        } else if (!sperren(fd, temporaer)) {
            ::close(fd);
            fd = -1;
            fehlerNummer = EEXIST;
        }
    }
    if (fd < 0) {
        return "Die Datei kann nicht angelegt werden. " + systemGrund(fehlerNummer);
    }
    Deskriptor datei(fd);

    // The temporary file goes while the lock still keeps its name from every other save.
    const auto aufgeben = [&](int nummer, const char* was) {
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
    // The lock belongs to the open file, not to one descriptor: a second one holds it until the rename
    // and the folder are on the disk, while the first is closed before the rename so that a fault its
    // closing reports still stops the save.
    const Deskriptor sperre(::fcntl(datei.get(), F_DUPFD_CLOEXEC, 0));
    if (sperre.get() < 0 || !datei.schliessen()) {
        return aufgeben(errno, "Die Datei kann nicht geschrieben werden.");
    }
    if (aufrufe.umbenennen(temporaer, ziel) != 0) {
        return aufgeben(errno, "Die Datei kann nicht ersetzt werden.");
    }

    // The new name is on the disk only when the folder is: without this a power cut can bring back the
    // previous file, or none. A folder that cannot be opened or does not sync at all is left as it is.
    Deskriptor ordner(::open(ordnerVon(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
