#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A run of long scripted games (tests/game/SoakSpieler.h), one after the other in this process: each
// game gets its own application object and the next seed, and plays until it ends or has played its
// share of the rounds; the run goes on with further seeds until it has played all its rounds.
struct SoakEinstellung {
    std::uint64_t ersterSeed = 1;
    // The seeds the rounds are spread over: each game plays at most runden / seeds rounds (rounded up).
    int seeds = 1;
    int runden = 50;
    // Prints one line per round, so that a run stopped from outside still tells its seed and round.
    bool fortschritt = true;
    // Prints every scripted action.
    bool spur = false;
};

struct SoakErgebnis {
    int runden = 0;
    int spiele = 0;
    std::uint64_t letzterSeed = 0;
    // Every finding, each naming its seed and round.
    std::vector<std::string> befunde;
    std::uint64_t aktionen = 0;
    int speicherstaende = 0;
    int kaempfe = 0;
    // Message boxes and input boxes the game showed, by their text.
    std::map<std::string, int> boxen;
    std::map<std::string, int> eingaben;
    // Resident memory in kB after the game that completed round 50 (0 when the run is shorter) and at
    // the end, both taken between games and after freed heap pages went back to the system.
    long rssNach50 = 0;
    long rssAmEnde = 0;
    double sekunden = 0;
    // The saved-game bytes of every game's last state, hashed: the same seeds give the same value.
    std::uint64_t fingerabdruck = 0;

    // A few lines for the log of the run.
    std::string zusammenfassung() const;
};

SoakErgebnis soakLaufen(const SoakEinstellung& einstellung);

// Resident memory of this process in kB, after the heap's free pages went back to the system (so the
// figure follows what the program holds, not what the allocator keeps in reserve).
long residentKb();
