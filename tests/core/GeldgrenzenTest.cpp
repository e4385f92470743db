// Money and stores at the top of their 32-bit range: every rule that adds to them stops there instead
// of running over into the negative.
#include "core/Random.h"
#include "core/RundenEreignisse.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"
#include "core/Waffenstillstand.h"
#include "planet/Bauregeln.h"
#include "system/Bankregeln.h"
#include "system/Boersenregeln.h"
#include "system/Wahlregeln.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kOben = std::numeric_limits<std::int32_t>::max();
constexpr int kFirma = 1;
constexpr int kPlanet = 2;  // "2 - TARD", where every company starts

struct Fall {
    std::string name;
    // Puts the company at the top and sets up what the rule needs.
    std::function<void(Spielstand&)> vorbereiten;
    // Runs the rule.
    std::function<void(Spielstand&, Random&)> ausfuehren;
    // The value that must stay at the top.
    std::function<std::int32_t(const Spielstand&)> wert;
};

std::int32_t& geld(Spielstand& s) { return s.Geldmittel[kFirma]; }
std::int32_t& stahl(Spielstand& s) { return s.Lager[kFirma][kPlanet][ware::Stahl]; }

bool nein(const std::string&, const std::string&) { return false; }
bool ja(const std::string&, const std::string&) { return true; }

void fertigesGebaeude(Spielstand& s, int typ)
{
    s.Gebaeude[kFirma][kPlanet][1] = static_cast<std::uint8_t>(typ);
    s.Bauzeit[kFirma][kPlanet][1] = 0;
}

TEST(Geldgrenzen, EveryRuleThatAddsStopsAtTheTopOfTheRange)
{
    const std::vector<Fall> faelle = {
        {"income of a bar", [](Spielstand& s) { geld(s) = kOben; fertigesGebaeude(s, gebaeudetyp::Bar); },
         [](Spielstand& s, Random& r) { RundenEreignisse(s, r, nein); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"yield of a mine", [](Spielstand& s) { stahl(s) = kOben; fertigesGebaeude(s, gebaeudetyp::Mine); },
         [](Spielstand& s, Random& r) { RundenEreignisse(s, r, nein); },
         [](const Spielstand& s) { return s.Lager[kFirma][kPlanet][ware::Stahl]; }},
        {"payment of a cease-fire",
         [](Spielstand& s) {
             geld(s) = kOben;
             s.Feindschaft[kFirma][3] = 5;
         },
         [](Spielstand& s, Random& r) {
             // Company 3 offers, and pays (the last of five offers), 3000 Credit.
             r.script({2.5 / 20, 4.5 / 5, 29.5 / 30});
             WaffenstillstandAnbieten(s, r, kFirma, ja);
         },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"land sale", [](Spielstand& s) { geld(s) = kOben; s.Landbesitz[kFirma][kPlanet] = 5000; },
         [](Spielstand& s, Random&) { bauregeln::landVerkaufen(s, kFirma, kPlanet); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"share sale", [](Spielstand& s) { geld(s) = kOben; },
         [](Spielstand& s, Random&) { bankregeln::anteilVerkaufen(s, kFirma, kFirma); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"sale on the exchange", [](Spielstand& s) { geld(s) = kOben; stahl(s) = 50; },
         [](Spielstand& s, Random&) { boersenregeln::warenVerkaufen(s, kFirma, kPlanet, ware::Stahl, 10, [] {}); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"purchase on the exchange", [](Spielstand& s) { stahl(s) = kOben; geld(s) = 100000; },
         [](Spielstand& s, Random&) { boersenregeln::warenKaufen(s, kFirma, kPlanet, ware::Stahl, 10, [] {}); },
         [](const Spielstand& s) { return s.Lager[kFirma][kPlanet][ware::Stahl]; }},
        {"pulling down a building", [](Spielstand& s) { stahl(s) = kOben; fertigesGebaeude(s, gebaeudetyp::Fabrik); },
         [](Spielstand& s, Random&) { bauregeln::abreissen(s, kFirma, kPlanet, 1); },
         [](const Spielstand& s) { return s.Lager[kFirma][kPlanet][ware::Stahl]; }},
        {"taking office as president", [](Spielstand& s) { geld(s) = kOben; },
         [](Spielstand& s, Random&) { wahlregeln::praesidentWerden(s, kFirma); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto s = std::make_unique<Spielstand>();
        startwerteLaden(*s);
        startForschungSetzen(*s);
        Spieleinstellungen e;
        e.namen = {"Anna", "Bert", "Carla", "Dora"};
        spielStarten(*s, e);
        s->NeuesSpielAusstehend = false;
        f.vorbereiten(*s);
        Random zufall;
        zufall.seed(3);
        f.ausfuehren(*s, zufall);
        EXPECT_EQ(f.wert(*s), kOben);
    }
}

} // namespace
