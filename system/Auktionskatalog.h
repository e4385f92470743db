#pragma once

#include "system/Lieferung.h"

#include <array>
#include <cstdint>
#include <string_view>

// One offer of the ship auction: its title in capitals, the description shown under it, the start
// price, and the unit the winner receives (whose type code is also the offer's picture).
struct Auktionsangebot {
    std::string_view titel;
    std::string_view beschreibung;
    std::int16_t startpreis;
    Einheitenwerte klasse;
};

// The fifteen offers, numbered 1 to 15 (index 0 is unused).
inline constexpr int kAngebote = 15;
extern const std::array<Auktionsangebot, kAngebote + 1> Auktionskatalog;
