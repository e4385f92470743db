#pragma once

#include <cstdint>
#include <limits>
#include <string>

// Number helpers with the conversions the game's rules are written in.
namespace zahlen {

// A number as the game writes it into messages: a non-negative number gets one leading blank.
std::string Str(long long value);
// A single-precision number in its shortest form (7 significant digits), with the same leading blank.
std::string Str(float value);

// Int: the whole part towards minus infinity.
long long Int(double value);

// The rounding of the game's conversions to whole numbers: halves go to the even number.
long long runden(double value);

// Clamps a value into [lo, hi].
template <typename T>
T begrenzt(T value, T lo, T hi)
{
    return value < lo ? lo : (value > hi ? hi : value);
}

// Adds to a stored number and keeps the result within [lo, hi], by default the range of its type, so
// that long play or a value from a saved game never makes it wrap.
template <typename T>
void addieren(T& wert, long long um, long long lo = std::numeric_limits<T>::min(),
              long long hi = std::numeric_limits<T>::max())
{
    wert = static_cast<T>(begrenzt<long long>(static_cast<long long>(wert) + um, lo, hi));
}

} // namespace zahlen
