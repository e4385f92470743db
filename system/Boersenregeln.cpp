#include "system/Boersenregeln.h"

#include "core/Spielstand.h"
#include "core/Zahlen.h"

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
    int gekauft = 0;
    // A store already at the top of its range (from a saved game) takes no more.
    while (gekauft < menge && geld >= preis && lager < kHoechstwert) {
        zahlen::addieren(geld, -preis);
        zahlen::addieren(lager, 1);
        ++gekauft;
        gebucht();
    }
    return gekauft;
}

int warenVerkaufen(Spielstand& s, int firma, int planet, int ware, int menge, const std::function<void()>& gebucht)
{
    std::int32_t& geld = s.Geldmittel[firma];
    std::int32_t& lager = s.Lager[firma][planet][ware];
    const std::int32_t preis = s.Preis[planet][ware];
    int verkauft = 0;
    while (verkauft < menge && lager >= 1 && geld <= kHoechstwert - preis) {
        zahlen::addieren(geld, preis);
        zahlen::addieren(lager, -1, 0);
        ++verkauft;
        gebucht();
    }
    return verkauft;
}

Schiffskauf schiffKaufen(Spielstand& s, int firma, int schiff)
{
    const Standardschiff& angebot = kStandardschiffe[static_cast<std::size_t>(schiff)];
    if (!platzAmOrt(s, firma)) {
        return Schiffskauf::KeinPlatz;
    }
    if (s.Geldmittel[firma] < angebot.preis) {
        return Schiffskauf::ZuWenigGeld;
    }
    if (einheitLiefern(s, firma, s.Ansicht[firma], angebot.klasse) == 0) {
        return Schiffskauf::KeinPlatz;
    }
    zahlen::addieren(s.Geldmittel[firma], -angebot.preis);
    return Schiffskauf::Gekauft;
}

} // namespace boersenregeln
