#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <sys/types.h>

// The game's own files on the disk: replacing a file safely, and the German reasons of failed system
// calls. Plain POSIX, no Qt.
namespace dateisystem {

// A German sentence for a failed system call, by its errno; an errno without one of its own says that
// the system refused, with the number.
std::string systemGrund(int fehlerNummer);

// Closes a file descriptor when it goes out of scope.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor();
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether closing succeeded.
    bool schliessen();

private:
    int fd_;
};

// The system calls that put a file's bytes on the disk and give it its name. A replacement goes
// through them; a test overrides one to see the order of the calls or to make one of them fail.
class Systemaufrufe {
public:
    virtual ~Systemaufrufe() = default;
    // As write(2), fsync(2) and rename(2): -1 and errno on a fault.
    virtual ssize_t schreiben(int fd, const char* daten, std::size_t laenge);
    virtual int syncen(int fd);
    virtual int umbenennen(const std::string& alt, const std::string& neu);
};

// The name of this process's temporary file number `nummer` for `pfad`, beside it so that the rename
// stays on the same file system: "<pfad>.tmp<process id>-<nummer>". Where that is longer than the
// folder takes a name, the name of `pfad` keeps only its beginning, cut at a letter, followed by "~"
// and eight hexadecimal digits of the whole name, so that the temporary name fits wherever the name
// itself does.
std::string temporaerName(const std::string& pfad, int nummer);

// Writes `daten` to `pfad`: first into a new temporary file beside it, which replaces `pfad` only
// when every byte is on the disk, so a failed write never damages the file that was there and leaves
// no temporary file. Where `pfad` is a link, the file at the end of its links is replaced, beside it
// in its own folder, and the links stay; a link to nothing gets the file it points to. The new file
// keeps the permission bits of the file it replaces, and the folder is synced after the rename.
// Leftovers of the game's own temporary files for that file (of a save that was killed) go first; the
// temporary file of a save that is running is locked from before any other save can see it until after
// its rename, so saves of several processes to one file never take each other's. A write beyond the
// process's file-size limit fails like a full disk, never by a signal. On a fault the reason as the
// player reads it.
std::optional<std::string> ersetzen(const std::string& pfad, const std::string& daten);
std::optional<std::string> ersetzen(const std::string& pfad, const std::string& daten, Systemaufrufe& aufrufe);

} // namespace dateisystem
