/*
 * Keeps money amounts inside a symmetric range whose triple still fits 32 bits, and words the
 * refusal when a sale would pass the top.
 */
#include "core/Geldgrenze.h"

#include "core/Zahlen.h"

namespace geldgrenze {

static_assert(kHoechstens == 715'827'882);
static_assert(std::int64_t{3} * kWenigstens >= std::numeric_limits<std::int32_t>::min());

std::int32_t begrenzt(long long betrag)
{
    return static_cast<std::int32_t>(zahlen::begrenzt<long long>(betrag, kWenigstens, kHoechstens));
}

void addieren(std::int32_t& geld, long long um) { zahlen::addieren(geld, um, kWenigstens, kHoechstens); }

// Widening first keeps the sum from wrapping in 32 bits: at 715827880, 2 more fit and 3 do not.
bool nimmtAuf(std::int32_t geld, long long erloes) { return static_cast<long long>(geld) + erloes <= kHoechstens; }

std::string absage(std::string_view folge)
{
    return "Eine Firma kann nicht mehr als" + zahlen::Str(static_cast<long long>(kHoechstens)) +
           " Credit besitzen. " + std::string(folge);
}

} // namespace geldgrenze
