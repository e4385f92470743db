#pragma once

#include <concepts>
#include <optional>

// A number that is empty until it is first set, as the game keeps a few fields (a company's character
// option, a production queue place, a pilot's experience). An empty value reads as 0 in arithmetic and
// comparisons; the saved game writes it as nothing, so leer() tells the two apart.
class Variante {
public:
    Variante() = default;
    // Numbers assign directly: v = 3.
    Variante(double wert) : wert_(wert) {}

    bool leer() const { return !wert_.has_value(); }
    // The value, 0 when empty.
    double zahl() const { return wert_.value_or(0.0); }
    operator double() const { return zahl(); }
    void leeren() { wert_.reset(); }
    // Two Varianten are equal when both are empty or both hold the same number. A template, so that
    // a comparison with a plain number still compares the value (an empty one as 0).
    template <std::same_as<Variante> V>
    friend bool operator==(const V& a, const V& b)
    {
        return a.wert_ == b.wert_;
    }
    // Adds to the value; an empty value counts as 0.
    Variante& operator+=(double d)
    {
        wert_ = zahl() + d;
        return *this;
    }
    Variante& operator-=(double d) { return *this += -d; }

private:
    std::optional<double> wert_;
};
