#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

// The game's one source of chance. Rnd() gives a fraction in [0, 1); a die of N is
// Int(N * Rnd()) + 1. Tests script the exact fractions that the next draws return.
class Random {
public:
    Random();

    // Seeds the generator; the planet screen's first load does this once per program.
    void seed(std::uint64_t value);
    void seedFromClock();

    // A fraction in [0, 1) from 53 random bits, or the next scripted fraction.
    double Rnd();

    // A whole number from 0 to n - 1: Int(n * Rnd()).
    int zahl(int n);
    // A whole number from 1 to n: Int(n * Rnd()) + 1.
    int wuerfel(int n) { return zahl(n) + 1; }

    // Queues fractions that the next draws return before the generator is asked again.
    void script(const std::vector<double>& fractions);
    // When strict, a draw with an empty script counts as an unscripted draw (see below).
    void setStrict(bool strict) { strict_ = strict; }
    std::size_t scriptedLeft() const { return scripted_.size(); }
    std::size_t draws() const { return draws_; }
    std::size_t unscriptedDraws() const { return unscripted_; }

private:
    std::mt19937_64 engine_;
    std::deque<double> scripted_;
    std::size_t draws_ = 0;
    std::size_t unscripted_ = 0;
    bool strict_ = false;
};
