#pragma once

#include <array>
#include <cstdint>
#include <string>

class Random;
struct Spielstand;

// Rules of the presidential election that need no widget. Five candidates run: the incumbent (0) and
// the companies 1..4. Each weighs its reputation less a fifth of its recent losses; 100 ballots are
// drawn one by one, each going to a candidate with the chance of its weight in the total; whoever
// has more ballots than every other candidate wins.
namespace wahlregeln {

inline constexpr int kKandidaten = 5;
inline constexpr int kAmtsinhaber = 0;
inline constexpr int kStimmzettel = 100;
// The pause before each ballot of the visible count (milliseconds).
inline constexpr int kTakt = 200;
// What a human winner who plays on as president receives.
inline constexpr std::int32_t kAmtsantritt = 20000;

// The weights of the candidates; 32 bits each, their total is taken in 64.
using Gewichte = std::array<std::int32_t, kKandidaten>;
// The ballots each candidate has received.
using Balken = std::array<int, kKandidaten>;

// A candidate's weight: CInt(reputation − losses / 5), halves to even, never below 0 and at most the
// largest 32-bit number.
std::int32_t gewicht(float ruf, int verluste);
// The weights of the five candidates from the state.
Gewichte gewichte(const Spielstand& s);

// One ballot: always one draw. The candidate it goes to, or -1 when every weight is 0.
int stimmzettel(const Gewichte& gewichte, Random& zufall);

enum class Ausgang {
    Amtsinhaber,   // the incumbent stays
    Mensch,        // a human company won
    Computer,      // a computer company won: the game is lost for everybody
    Gleichstand,   // no candidate is ahead of all others: nothing changes
};
struct Ergebnis {
    Ausgang ausgang;
    int sieger;    // the candidate ahead of all others, -1 on a tie
};
// The outcome of a finished count; companies 1..spieleranzahl are human.
Ergebnis ergebnis(const Balken& balken, int spieleranzahl);

// A whole election without a screen: the weights, 100 ballots into `balken`, the outcome.
Ergebnis wahl(const Spielstand& s, Random& zufall, Balken& balken);

// A human winner plays on as president: no more elections, and the money for taking office.
void praesidentWerden(Spielstand& s, int firma);

// The messages of the outcome.
inline constexpr const char* kAmtsinhaberBleibt = "Der bisherige Präsident bleibt eine weitere Periode im Amt";
inline constexpr const char* kGewonnenTitel = "Gewonnen ! Weiterspielen ?";
inline constexpr const char* kAbschied = "Toll gemacht ! Bis zum nächsten Mal !";
inline constexpr const char* kAnAlle = "An alle Spieler";
// The question to a human winner, starting with its name.
std::string siegerText(const std::string& name);
// The message when computer company `firma` won; company 4's begins with "GAME OVER".
std::string niederlageText(int firma);

} // namespace wahlregeln
