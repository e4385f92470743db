#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Spielstand;
class Random;

// The rules of the end of a turn that need no screen. A turn is ended from the planet screen ("TURN")
// or from the system map ("Turn"); the two differ in a few constants.
namespace zugende {

enum class Knopf { Planet, Systemkarte };

// The presidential election is held every this many rounds.
inline constexpr int kWahlAlle = 20;

// Route steps each ship slot 1..100 of the company whose turn begins has made in this turn.
using Reiseschritte = std::array<std::uint8_t, 101>;

// True when the turn that ends is the last human company's: the round ends.
bool rundeEndet(const Spielstand& stand);

// The close of a round after the fleets and prices: the round counter rises, company 1 takes over, and
// every computer company's reputation drifts by -2 .. Gegnerlevel + 2. From the planet screen the
// computer companies' recent losses also fall by one.
void RundeWeiterzaehlen(Spielstand& stand, Random& zufall, Knopf knopf);

// True when the round just begun holds the presidential election: every 20th round, as long as no
// human company has become president.
bool wahlFaellig(const Spielstand& stand);

// One movement pass of company `firma`: the battle list is emptied, then every ship slot 1..100 makes
// at most one route step toward its destination and is tested for contact. Ships at a planet are
// re-armed, and repaired at a finished workshop of the company there; the repair lines are appended
// to `log`.
void Bewegungsdurchgang(Spielstand& stand, int firma, Reiseschritte& schritte, Knopf knopf, std::string& log);

// The income test at the end of the turn: money more than 600 above the last turn's raises the
// company's reputation and share value, more than 600 below lowers them; then the money is remembered.
void Einkommenstest(Spielstand& stand, Random& zufall, int firma, Knopf knopf);

// The line the log gets for a repair that cost `kosten` Credit.
std::string reparaturZeile(int kosten);

} // namespace zugende
