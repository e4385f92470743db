#include "core/Dateisystem.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dateisystem {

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
    case EDQUOT:
        return "Auf dem Datenträger ist kein Platz mehr.";
    case EISDIR:
        return "Der Name gehört zu einem Ordner.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang.";
    case EIO:
        return "Beim Zugriff auf den Datenträger trat ein Fehler auf.";
    default:
        return "Systemfehler " + std::to_string(fehlerNummer) + ".";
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

std::optional<std::string> ersetzen(const std::string& pfad, const std::string& daten)
{
    // A name of our own beside the target, so the rename stays on the same file system.
    static std::atomic<unsigned> zaehler{0};
    const std::string temporaer =
        pfad + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(zaehler.fetch_add(1));
    Deskriptor datei(::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (datei.get() < 0) {
        return "Die Datei kann nicht angelegt werden. " + systemGrund(errno);
    }
    const auto aufgeben = [&](int fehlerNummer, const char* was) {
        ::unlink(temporaer.c_str());
        return std::string(was) + " " + systemGrund(fehlerNummer);
    };
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(datei.get(), daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int fehlerNummer = errno;
            datei.schliessen();
            return aufgeben(fehlerNummer, "Die Datei kann nicht geschrieben werden.");
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::fdatasync(datei.get()) != 0) {
        const int fehlerNummer = errno;
        datei.schliessen();
        return aufgeben(fehlerNummer, "Die Datei kann nicht geschrieben werden.");
    }
    if (!datei.schliessen()) {
        return aufgeben(errno, "Die Datei kann nicht geschrieben werden.");
    }
    if (::rename(temporaer.c_str(), pfad.c_str()) != 0) {
        return aufgeben(errno, "Die Datei kann nicht ersetzt werden.");
    }
    return std::nullopt;
}

} // namespace dateisystem
