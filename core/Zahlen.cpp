/*
 * Formats numbers as message text and reduces doubles to whole numbers through the standard
 * library.
 */
#include "core/Zahlen.h"

#include <cmath>
#include <cstdio>

namespace zahlen {

std::string Str(long long value)
{
    std::string text = std::to_string(value);
    return value >= 0 ? " " + text : text;
}

std::string Str(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    // The game prints a fraction below one without its leading zero (".5", "-.5").
    if (text.rfind("0.", 0) == 0) {
        // 0.5 becomes " .5" in the end; a plain "0" has no point and stays.
        text.erase(0, 1);
    } else if (text.rfind("-0.", 0) == 0) {
        text.erase(1, 1);
    }
    return value >= 0 ? " " + text : text;
}

long long Int(double value) { return static_cast<long long>(std::floor(value)); }

// Relies on the default rounding mode: 2.5 gives 2, 3.5 gives 4.
long long runden(double value) { return static_cast<long long>(std::nearbyint(value)); }

} // namespace zahlen
