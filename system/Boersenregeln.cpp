/*
 * Books trades and ship purchases directly in the game state and reports the outcome, so the
 * window only has to show it. Goods move one unit at a time between Geldmittel and Lager, with a
 * callback after each. The indices are not checked here; callers must pass a valid company,
 * planet, good and ship.
 */
#include "system/Boersenregeln.h"

#include "core/Geldgrenze.h"
#include "core/Spielstand.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <limits>

namespace boersenregeln {

namespace {

constexpr std::int32_t kHoechstwert = std::numeric_limits<std::int32_t>::max();

} // namespace

std::string warenzeile(const Spielstand& s, int firma, int planet, int ware)
{
    return std::string(kWarenzeile[static_cast<std::size_t>(ware)]) + zahlen::Str(static_cast<long long>(s.Preis[planet][ware])) +
           " Credit. Sie besitzen " + zahlen::Str(static_cast<long long>(s.Lager[firma][planet][ware])) + " Einheiten";
}

int losgroesse(int tasten) { return tasten == kShift ? kGrossesLos : kLos; }

int warenKaufen(Spielstand& s, int firma, int planet, int ware, int menge, const std::function<void()>& gebucht)
{
    std::int32_t& geld = s.Geldmittel[firma];
    std::int32_t& lager = s.Lager[firma][planet][ware];
    const std::int32_t preis = s.Preis[planet][ware];
    // `geld` and `lager` are references, so each test sees the unit just booked: with 120 Credit
    // and a price of 50, two units are bought and 20 Credit remain.
    int gekauft = 0;
    // A store already at the top of its range (from a saved game) takes no more.
    while (gekauft < menge && geld >= preis && lager < kHoechstwert) {
        geldgrenze::addieren(geld, -preis);
        zahlen::addieren(lager, 1);
        ++gekauft;
        gebucht();
    }
    return gekauft;
}

Warenverkauf warenVerkaufen(Spielstand& s, int firma, int planet, int ware, int menge,
                            const std::function<void()>& gebucht)
{
    std::int32_t& geld = s.Geldmittel[firma];
    std::int32_t& lager = s.Lager[firma][planet][ware];
    const std::int32_t preis = s.Preis[planet][ware];
    Warenverkauf verkauf;
    // Inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // batch of 500 with 120 in store gives 120, and only their price is tested against the limit;
    // long long keeps the product from overflowing.
    const long long stueck = std::clamp<long long>(lager, 0, std::max(menge, 0));
    if (!geldgrenze::nimmtAuf(geld, stueck * preis)) {
        verkauf.obergrenze = true;
        return verkauf;
    }
    while (verkauf.verkauft < menge && lager >= 1) {
        geldgrenze::addieren(geld, preis);
        zahlen::addieren(lager, -1, 0);
        ++verkauf.verkauft;
        gebucht();
    }
    return verkauf;
}

std::string verkaufAbsage(const Warenverkauf& verkauf)
{
    return verkauf.obergrenze ? geldgrenze::absage("Es wurde nichts verkauft.") : std::string{};
}

Schiffskauf schiffKaufen(Spielstand& s, int firma, int schiff)
{
    const Standardschiff& angebot = kStandardschiffe[static_cast<std::size_t>(schiff)];
    // Room comes first, so a full location is reported even to a company that is also short of
    // money.
    if (!platzAmOrt(s, firma)) {
        return Schiffskauf::KeinPlatz;
    }
    if (s.Geldmittel[firma] < angebot.preis) {
        return Schiffskauf::ZuWenigGeld;
    }
    // The charge follows the delivery because a free slot can still be lacking here; the company
    // then keeps its money.
    if (einheitLiefern(s, firma, s.Ansicht[firma], angebot.klasse) == 0) {
        return Schiffskauf::KeinPlatz;
    }
    geldgrenze::addieren(s.Geldmittel[firma], -angebot.preis);
    return Schiffskauf::Gekauft;
}

} // namespace boersenregeln
