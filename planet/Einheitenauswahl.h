#pragma once

#include <array>
#include <cstdint>

// The selection on the planet screen's 30 unit icons: the border style of each icon, 1 = selected.
// Which unit an icon shows is the game state's SlotSchiff (0 = the icon shows none). The icon widgets
// draw these marks; rules and other screens read them here, never from a widget.
class Einheitenauswahl {
public:
    static constexpr int kSymbole = 30;

    // True when icon 1..30 is selected; false for any other number.
    bool gewaehlt(int symbol) const;
    // The border style of icon 1..30 (0 outside).
    int rahmen(int symbol) const;
    void setzen(int symbol, bool an);
    // A click flips the mark: 0 becomes 1, anything else 0.
    void umschalten(int symbol);
    // Drops every mark.
    void aufheben();
    bool irgendeine() const;

private:
    static bool gueltig(int symbol) { return symbol >= 1 && symbol <= kSymbole; }

    std::array<std::uint8_t, kSymbole + 1> rahmen_{};
};
