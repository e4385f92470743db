/*
 * Rnd uses up the scripted fractions before it asks the engine, and zahl builds on Rnd, so a
 * script steers whole numbers too.
 */
#include "core/Random.h"

#include "core/Zahlen.h"

#include <chrono>

Random::Random() : engine_(0x5e1fa7a2400ULL) {}

void Random::seed(std::uint64_t value) { engine_.seed(value); }

void Random::seedFromClock()
{
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

double Random::Rnd()
{
    ++draws_;
    if (!scripted_.empty()) {
        double f = scripted_.front();
        scripted_.pop_front();
        return f;
    }
    if (strict_) {
        ++unscripted_;
    }
    // The shift leaves 53 bits, which a double holds exactly, so the largest result is just below
    // 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Random::zahl(int n) { return static_cast<int>(zahlen::Int(n * Rnd())); }

void Random::script(const std::vector<double>& fractions)
{
    scripted_.insert(scripted_.end(), fractions.begin(), fractions.end());
}
