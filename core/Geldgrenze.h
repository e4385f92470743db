#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The range of a company's money. A saved game keeps three times the money in a Long, so money stops at
// a third of that range, up and down: whatever play reaches, a save writes it whole and a load gives it
// back unchanged. Every change of money goes through `addieren`; the saved-game writer and reader keep
// to the same range.
namespace geldgrenze {

// The most money a company can hold: 715827882 Credit.
inline constexpr std::int32_t kHoechstens = std::numeric_limits<std::int32_t>::max() / 3;
// The deepest debt a company can have: -715827882 Credit.
inline constexpr std::int32_t kWenigstens = -kHoechstens;

// The amount taken into the range.
std::int32_t begrenzt(long long betrag);

// Adds to (or, with a negative amount, takes from) a company's money; the result stays within the range.
void addieren(std::int32_t& geld, long long um);

// True when the money can take in `erloes` whole without passing the top.
bool nimmtAuf(std::int32_t geld, long long erloes);

// The refusal of a sale the money cannot take in whole: why, then `folge`, the sentence that says what
// did not happen ("Es wurde nichts verkauft.").
std::string absage(std::string_view folge);

} // namespace geldgrenze
