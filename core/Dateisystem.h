#pragma once

#include <optional>
#include <string>

// The game's own files on the disk: replacing a file safely, and the German reasons of failed system
// calls. Plain POSIX, no Qt.
namespace dateisystem {

// A German reason for a failed system call, by its errno.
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

// Writes `daten` to `pfad`: first into a new file beside it, which replaces `pfad` only when every
// byte is on the disk, so a failed write never damages the file that was there. On a fault the reason
// as the player reads it.
std::optional<std::string> ersetzen(const std::string& pfad, const std::string& daten);

} // namespace dateisystem
