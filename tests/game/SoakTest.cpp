#include "tests/game/SoakLauf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Kurzlauf {
    std::uint64_t seed;
    int runden;
};

void berichten(const SoakErgebnis& ergebnis)
{
    std::printf("%s", ergebnis.zusammenfassung().c_str());
    std::fflush(stdout);
    for (const std::string& befund : ergebnis.befunde) {
        ADD_FAILURE() << befund;
    }
}

// The long scripted games in the normal test run: 50 rounds in all, split by seed so that each part
// stays well within its time limit also under the sanitizers. Each seed plays past the election round.
class ShortSoak : public ::testing::TestWithParam<Kurzlauf> {};

TEST_P(ShortSoak, PlaysItsRoundsWithoutAFinding)
{
    SoakEinstellung einstellung;
    einstellung.ersterSeed = GetParam().seed;
    einstellung.runden = GetParam().runden;
    const SoakErgebnis ergebnis = soakLaufen(einstellung);
    berichten(ergebnis);
    EXPECT_EQ(ergebnis.runden, GetParam().runden);
}

// Seed 8: four companies on "Einfach" with character options; seed 14: two companies on "Ass". In both
// a company wins the election of round 20 and plays on as president.
INSTANTIATE_TEST_SUITE_P(FiftyRounds, ShortSoak, ::testing::Values(Kurzlauf{8, 25}, Kurzlauf{14, 25}),
                         [](const ::testing::TestParamInfo<Kurzlauf>& lauf) {
                             return "Seed" + std::to_string(lauf.param.seed);
                         });

TEST(Soak, TheSeedAloneDecidesTheGame)
{
    SoakEinstellung einstellung;
    einstellung.ersterSeed = 11;
    einstellung.runden = 4;
    einstellung.fortschritt = false;
    const SoakErgebnis erstes = soakLaufen(einstellung);
    const SoakErgebnis zweites = soakLaufen(einstellung);
    EXPECT_TRUE(erstes.befunde.empty());
    EXPECT_EQ(erstes.runden, 4);
    EXPECT_EQ(erstes.fingerabdruck, zweites.fingerabdruck);
    EXPECT_EQ(erstes.aktionen, zweites.aktionen);
    EXPECT_EQ(erstes.boxen, zweites.boxen);
}

long umgebung(const char* name, long vorgabe)
{
    const char* wert = std::getenv(name);
    return wert != nullptr && *wert != '\0' ? std::strtol(wert, nullptr, 10) : vorgabe;
}

// The long soak, 1000 rounds over 20 seeds in one process, started by tools/soak.sh and kept out of
// the normal test run. SELVARAN_SOAK_SEED, SELVARAN_SOAK_SEEDS and SELVARAN_SOAK_ROUNDS choose the
// first seed, the number of seeds and the rounds; the same seed replays a finding.
TEST(LongSoak, ThousandRounds)
{
    if (std::getenv("SELVARAN_SOAK_ROUNDS") == nullptr) {
        GTEST_SKIP() << "runs through tools/soak.sh";
    }
    SoakEinstellung einstellung;
    einstellung.ersterSeed = static_cast<std::uint64_t>(umgebung("SELVARAN_SOAK_SEED", 1));
    einstellung.seeds = static_cast<int>(umgebung("SELVARAN_SOAK_SEEDS", 20));
    einstellung.runden = static_cast<int>(umgebung("SELVARAN_SOAK_ROUNDS", 1000));
    einstellung.spur = umgebung("SELVARAN_SOAK_TRACE", 0) != 0;
    const SoakErgebnis ergebnis = soakLaufen(einstellung);
    berichten(ergebnis);
    EXPECT_EQ(ergebnis.runden, einstellung.runden);
    // No growth: resident memory at the end within 10 % of that after 50 rounds. Under AddressSanitizer
    // freed memory waits in the sanitizer's quarantine and the figures say nothing about the game.
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool kSpeicherZaehlt = false;
#else
    constexpr bool kSpeicherZaehlt = true;
#endif
    constexpr long kMessrunde = 50;
    if (kSpeicherZaehlt && einstellung.runden > kMessrunde) {
        ASSERT_GT(ergebnis.rssNach50, 0);
        EXPECT_LE(ergebnis.rssAmEnde * 10, ergebnis.rssNach50 * 11)
            << "Resident nach 50 Runden " << ergebnis.rssNach50 << " kB, am Ende " << ergebnis.rssAmEnde << " kB";
    }
}

} // namespace
