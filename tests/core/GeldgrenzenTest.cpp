// Money at the top of the range a saved game can hold, and stores at the top of their 32-bit range:
// every rule that adds to them stops there instead of running over; a sale the money cannot take in
// whole is refused and changes nothing.
#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/RundenEreignisse.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"
#include "core/Waffenstillstand.h"
#include "planet/Bauregeln.h"
#include "planet/Einheitenauswahl.h"
#include "planet/Einheitenregeln.h"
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

// Steel stores are 32-bit, so their top is the largest value of the type: one unit more would
// overflow. Money has its own, lower top, taken from the rule under test.
constexpr std::int32_t kLagerOben = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGeldOben = geldgrenze::kHoechstens;
constexpr int kFirma = 1;
constexpr int kPlanet = 2;  // "2 - TARD", where every company starts

// One row of the first test, run in the order prepare, run the rule, read the value. `oben`
// defaults to the money top, so only the rows that watch a store have to name `kLagerOben`.
struct Fall {
    std::string name;
    // Puts the company at the top and sets up what the rule needs.
    std::function<void(Spielstand&)> vorbereiten;
    // Runs the rule.
    std::function<void(Spielstand&, Random&)> ausfuehren;
    // The value that must stay at the top.
    std::function<std::int32_t(const Spielstand&)> wert;
    // That top.
    std::int32_t oben = kGeldOben;
};

// Both helpers return references, so a row can set the value through them. They need a mutable
// game; the read-only lambdas below therefore spell out the field.
std::int32_t& geld(Spielstand& s) { return s.Geldmittel[kFirma]; }
std::int32_t& stahl(Spielstand& s) { return s.Lager[kFirma][kPlanet][ware::Stahl]; }

bool nein(const std::string&, const std::string&) { return false; }
bool ja(const std::string&, const std::string&) { return true; }

// A remaining building time of 0 is what makes the building finished. It stands in place 1, the
// same place the demolition row later passes to `abreissen`.
void fertigesGebaeude(Spielstand& s, int typ)
{
    s.Gebaeude[kFirma][kPlanet][1] = static_cast<std::uint8_t>(typ);
    s.Bauzeit[kFirma][kPlanet][1] = 0;
}

// A hull-3 unit of the company in slot 1 at "2 - TARD", behind icon 1.
void einheitAmOrt(Spielstand& s)
{
    // Type and location together put the unit on the planet, and the location must be the planet's
    // full name. `SlotSchiff` then links icon 1 to slot 1; the selection works on icons, so
    // without the link it would not lead to this unit.
    s.SchiffTyp[kFirma][1] = 3;
    s.SchiffOrt[kFirma][1] = "2 - TARD";
    s.AnzahlSchiffe[kFirma] = 1;
    s.SlotSchiff[1] = 1;
}

// Scraps whatever stands behind icon 1, so `einheitAmOrt` must have run on the same game first.
// The selection is built anew on each call and carries nothing over from an earlier one.
einheitenregeln::Verschrottung ersteVerschrotten(Spielstand& s, Random& r)
{
    Einheitenauswahl auswahl;
    auswahl.setzen(1, true);
    return einheitenregeln::verschrotten(s, auswahl, kFirma, kPlanet, r);
}

// Gives each case a freshly started game, so no case sees the money or stock of another. Start
// values and research are loaded before the game is started with its four company names; the
// pending-new-game flag is cleared last, which leaves a game that is already running.
std::unique_ptr<Spielstand> neuesSpiel()
{
    auto s = std::make_unique<Spielstand>();
    startwerteLaden(*s);
    startForschungSetzen(*s);
    Spieleinstellungen e;
    e.namen = {"Anna", "Bert", "Carla", "Dora"};
    spielStarten(*s, e);
    s->NeuesSpielAusstehend = false;
    return s;
}

TEST(Geldgrenzen, EveryRuleThatAddsStopsAtTheTopOfTheRange)
{
    // Each row starts with its value already at the top, so the smallest addition is enough to
    // show an overflow. Rows that need something to sell, scrap or pull down set it up as well.
    const std::vector<Fall> faelle = {
        {"income of a bar", [](Spielstand& s) { geld(s) = kGeldOben; fertigesGebaeude(s, gebaeudetyp::Bar); },
         [](Spielstand& s, Random& r) { RundenEreignisse(s, r, nein); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"yield of a mine", [](Spielstand& s) { stahl(s) = kLagerOben; fertigesGebaeude(s, gebaeudetyp::Mine); },
         [](Spielstand& s, Random& r) { RundenEreignisse(s, r, nein); },
         [](const Spielstand& s) { return s.Lager[kFirma][kPlanet][ware::Stahl]; }, kLagerOben},
        {"payment of a cease-fire",
         [](Spielstand& s) {
             geld(s) = kGeldOben;
             // The hostility towards company 3 is set up first, because a cease-fire needs an
             // opponent to make it with.
             s.Feindschaft[kFirma][3] = 5;
         },
         [](Spielstand& s, Random& r) {
             // Company 3 offers, and pays (the last of five offers), 3000 Credit.
             r.script({2.5 / 20, 4.5 / 5, 29.5 / 30});
             WaffenstillstandAnbieten(s, r, kFirma, ja);
         },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"land sale", [](Spielstand& s) { geld(s) = kGeldOben; s.Landbesitz[kFirma][kPlanet] = 5000; },
         [](Spielstand& s, Random&) { bauregeln::landVerkaufen(s, kFirma, kPlanet); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"share sale", [](Spielstand& s) { geld(s) = kGeldOben; },
         [](Spielstand& s, Random&) { bankregeln::anteilVerkaufen(s, kFirma, kFirma); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"sale on the exchange", [](Spielstand& s) { geld(s) = kGeldOben; stahl(s) = 50; },
         [](Spielstand& s, Random&) { boersenregeln::warenVerkaufen(s, kFirma, kPlanet, ware::Stahl, 10, [] {}); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"purchase on the exchange", [](Spielstand& s) { stahl(s) = kLagerOben; geld(s) = 100000; },
         [](Spielstand& s, Random&) { boersenregeln::warenKaufen(s, kFirma, kPlanet, ware::Stahl, 10, [] {}); },
         [](const Spielstand& s) { return s.Lager[kFirma][kPlanet][ware::Stahl]; }, kLagerOben},
        {"pulling down a building", [](Spielstand& s) { stahl(s) = kLagerOben; fertigesGebaeude(s, gebaeudetyp::Fabrik); },
         [](Spielstand& s, Random&) { bauregeln::abreissen(s, kFirma, kPlanet, 1); },
         [](const Spielstand& s) { return s.Lager[kFirma][kPlanet][ware::Stahl]; }, kLagerOben},
        {"taking office as president", [](Spielstand& s) { geld(s) = kGeldOben; },
         [](Spielstand& s, Random&) { wahlregeln::praesidentWerden(s, kFirma); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"scrapping a unit",
         [](Spielstand& s) {
             geld(s) = kGeldOben;
             einheitAmOrt(s);
         },
         [](Spielstand& s, Random& r) { ersteVerschrotten(s, r); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
        {"the money code word",
         [](Spielstand& s) {
             geld(s) = kGeldOben;
             einheitAmOrt(s);
         },
         [](Spielstand& s, Random&) { einheitenregeln::umbenennen(s, kFirma, 1, "geldschein"); },
         [](const Spielstand& s) { return s.Geldmittel[kFirma]; }},
    };
    // The seed fixes the draws of rows that script none, so a run can be repeated. The check looks
    // only at the final value: a rule that caps the sum and one that refuses the deal both pass.
    // The last test of this suite tells booking and refusal apart for four of the sales.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto s = neuesSpiel();
        f.vorbereiten(*s);
        Random zufall;
        zufall.seed(3);
        f.ausfuehren(*s, zufall);
        EXPECT_EQ(f.wert(*s), f.oben);
    }
}

TEST(Geldgrenzen, MoneyStaysWithinWhatASavedGameHoldsBothWays)
{
    // Hides the outer `Fall` inside this test; here a row is a plain sum with its expected result.
    struct Fall {
        std::int32_t geld;
        // Wider than the money itself, so that amounts far outside 32 bits can be handed in.
        long long um;
        std::int32_t danach;
    };
    // Both limits are hit exactly and overshot by one: 715827872 + 10 gives 715827882, and + 11
    // gives the same. The 64-bit extremes are halved, which leaves room for the sum. The last two
    // rows show that sums inside the range, also across zero, come out unchanged.
    const Fall faelle[] = {
        {kGeldOben - 10, 10, kGeldOben},
        {kGeldOben - 10, 11, kGeldOben},
        {0, std::numeric_limits<std::int64_t>::max() / 2, kGeldOben},
        {geldgrenze::kWenigstens + 10, -10, geldgrenze::kWenigstens},
        {geldgrenze::kWenigstens + 10, -11, geldgrenze::kWenigstens},
        {0, std::numeric_limits<std::int64_t>::min() / 2, geldgrenze::kWenigstens},
        {kGeldOben, -1, kGeldOben - 1},
        {-5, 7, 2},
    };
    for (const Fall& f : faelle) {
        // `addieren` changes its first argument in place, so it works on a copy and the row stays
        // intact for the failure message.
        std::int32_t geld = f.geld;
        geldgrenze::addieren(geld, f.um);
        EXPECT_EQ(geld, f.danach) << f.geld << " + " << f.um;
    }
    // The rows above are written relative to the two limits and would follow a changed constant
    // without failing. These lines pin the actual numbers.
    EXPECT_EQ(kGeldOben, 715827882);
    EXPECT_EQ(geldgrenze::kWenigstens, -715827882);
}

// A sale a company starts is booked whole or not at all: with the money exactly its price below the top
// it is booked and the money stands at the top; one Credit more and it is refused and nothing changes.
TEST(Geldgrenzen, ASaleTheMoneyCannotTakeInWholeIsRefusedAndChangesNothing)
{
    // The four rules report their outcome in different types; each row translates its own into
    // this one. `Anders` catches every other result and matches neither expectation, so an
    // unforeseen outcome fails the test.
    enum class Ergebnis { Gebucht, Obergrenze, Anders };
    struct Verkauf {
        std::string name;
        // The exact proceeds of the prepared sale. The money is set from this number, so a wrong
        // value here shifts the boundary and fails the row.
        long long erloes;
        // Gives the company what it sells.
        std::function<void(Spielstand&)> vorbereiten;
        std::function<Ergebnis(Spielstand&, Random&)> verkaufen;
        // What the company sells from.
        std::function<long long(const Spielstand&)> bestand;
    };
    const std::vector<Verkauf> faelle = {
        {"a parcel of land at 100 a thousand m²", 400,
         [](Spielstand& s) {
             // Index 0 of the prices is land. At 100 a thousand m² the expected 400 pay for four
             // thousand.
             s.Preis[kPlanet][0] = 100;
             s.Landbesitz[kFirma][kPlanet] = 8;
         },
         [](Spielstand& s, Random&) {
             switch (bauregeln::landVerkaufen(s, kFirma, kPlanet)) {
             case bauregeln::Landverkauf::Verkauft:
                 return Ergebnis::Gebucht;
             case bauregeln::Landverkauf::Obergrenze:
                 return Ergebnis::Obergrenze;
             default:
                 return Ergebnis::Anders;
             }
         },
         [](const Spielstand& s) { return static_cast<long long>(s.Landbesitz[kFirma][kPlanet]); }},
        {"a share worth 101", 101, [](Spielstand& s) { s.Aktienwert[kFirma] = 101; },
         [](Spielstand& s, Random&) {
             // Seller and issuer are the same company here, so its own share value of 101 is the
             // price.
             switch (bankregeln::anteilVerkaufen(s, kFirma, kFirma)) {
             case bankregeln::Anteilverkauf::Verkauft:
                 return Ergebnis::Gebucht;
             case bankregeln::Anteilverkauf::Obergrenze:
                 return Ergebnis::Obergrenze;
             default:
                 return Ergebnis::Anders;
             }
         },
         [](const Spielstand& s) { return static_cast<long long>(s.Anteile[kFirma][kFirma]); }},
        {"a batch of 50 from a store of 30 at 12", 360,
         [](Spielstand& s) {
             s.Preis[kPlanet][ware::Stahl] = 12;
             stahl(s) = 30;
         },
         [](Spielstand& s, Random&) {
             // The callback is expected once per unit sold. The order is for 50 but the store
             // holds 30, so a full sale means 30 units, 30 calls and 30 * 12 = 360 Credit. A
             // refusal must show neither a unit nor a call, which rules out a partly booked batch.
             int gebucht = 0;
             const boersenregeln::Warenverkauf v =
                 boersenregeln::warenVerkaufen(s, kFirma, kPlanet, ware::Stahl, 50, [&gebucht] { ++gebucht; });
             if (v.obergrenze) {
                 return v.verkauft == 0 && gebucht == 0 ? Ergebnis::Obergrenze : Ergebnis::Anders;
             }
             return v.verkauft == 30 && gebucht == 30 ? Ergebnis::Gebucht : Ergebnis::Anders;
         },
         [](const Spielstand& s) { return static_cast<long long>(s.Lager[kFirma][kPlanet][ware::Stahl]); }},
        {"a hull-3 unit scrapped for 250 and a draw of 10", 260, einheitAmOrt,
         [](Spielstand& s, Random& r) {
             // The proceeds depend on a draw: 0.5 is to yield 10, and 250 + 10 makes the 260 of
             // this row. The rule must therefore know the draw before it can refuse, yet a refusal
             // may not use it up.
             r.script({0.5});
             const einheitenregeln::Verschrottung v = ersteVerschrotten(s, r);
             if (v.obergrenze) {
                 // The draw is left for the next try.
                 return !v.erfolgt && r.scriptedLeft() == 1 && r.draws() == 0 ? Ergebnis::Obergrenze : Ergebnis::Anders;
             }
             return v.erfolgt ? Ergebnis::Gebucht : Ergebnis::Anders;
         },
         [](const Spielstand& s) { return static_cast<long long>(s.SchiffTyp[kFirma][1]); }},
    };
    for (const Verkauf& f : faelle) {
        SCOPED_TRACE(f.name);
        {
            auto s = neuesSpiel();
            f.vorbereiten(*s);
            // Set after the preparation, so it has the last word on the money. For the batch of
            // 360 this is 715827522, which lands exactly on 715827882.
            geld(*s) = static_cast<std::int32_t>(kGeldOben - f.erloes);
            Random zufall;
            EXPECT_EQ(f.verkaufen(*s, zufall), Ergebnis::Gebucht);
            EXPECT_EQ(geld(*s), kGeldOben);
        }
        {
            auto s = neuesSpiel();
            f.vorbereiten(*s);
            // One Credit more, 715827523 for the same batch, would end at 715827883. A new game is
            // used because the booked sale above has already changed its own.
            const std::int32_t vorher = static_cast<std::int32_t>(kGeldOben - f.erloes + 1);
            geld(*s) = vorher;
            // Read after the preparation and before the attempt, so the comparison covers only
            // what the refused sale did.
            const long long bestand = f.bestand(*s);
            Random zufall;
            EXPECT_EQ(f.verkaufen(*s, zufall), Ergebnis::Obergrenze);
            EXPECT_EQ(geld(*s), vorher);
            EXPECT_EQ(f.bestand(*s), bestand);
        }
    }
}

} // namespace
