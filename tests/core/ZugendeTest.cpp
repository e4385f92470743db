/*
 * Checks the end of a turn: ship movement with arrivals, repairs and encounters, then the income
 * test, the round counter and the election. The fixture builds a peaceful Spielstand, a test
 * changes the few fields it needs, calls the zugende functions and reads the results back from the
 * same state. The step counters live beside the state and are handed to every movement pass, so
 * they add up over a turn. Where chance matters, a scripted Random supplies the draws and makes
 * the outcome exact.
 */
#include "core/Zugende.h"

#include "core/Bewegung.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zugende::Knopf;

constexpr int kDurchgaenge = 4;
constexpr int kFirma = 1;

// Two human companies, everyone at peace except what a test sets.
class Zugende : public ::testing::Test {
protected:
    void SetUp() override
    {
        stand_ = std::make_unique<Spielstand>();
        s().Spieleranzahl = 2;
        s().AktuellerSpieler = 1;
        for (int a = 0; a <= 6; ++a) {
            for (int b = 0; b <= 6; ++b) {
                // -1 is peace. Both indices run from 0 to 6 so that the parties beside the
                // companies are covered too.
                s().Feindschaft[a][b] = -1;
            }
        }
        // Planet 2 counts as visited, so ships placed at or sent to "2 - TARD" earn no
        // first-arrival reputation.
        s().Besucht[kFirma][2] = true;
        schritte_.fill(0);
    }

    Spielstand& s() { return *stand_; }

    // Puts a unit of the company into a slot. The speed goes into both ReiseSpeed and SchiffReise,
    // and the defaults give a unit that stays where it is.
    void schiff(int slot, const std::string& ort, const std::string& ziel = {}, int speed = 0, int typ = 1)
    {
        s().SchiffTyp[kFirma][slot] = static_cast<std::uint8_t>(typ);
        s().SchiffOrt[kFirma][slot] = ort;
        s().SchiffZiel[kFirma][slot] = ziel;
        s().ReiseSpeed[kFirma][slot] = static_cast<std::uint8_t>(speed);
        s().SchiffReise[kFirma][slot] = static_cast<std::uint8_t>(speed);
    }

    // Only type and place are set; the opponent gets no destination or speed and serves as a fixed
    // meeting point.
    void gegner(int besitzer, int slot, const std::string& ort)
    {
        s().SchiffTyp[besitzer][slot] = 27;
        s().SchiffOrt[besitzer][slot] = ort;
    }

    // The four movement passes of a turn, without the battles between them.
    std::string zug(Knopf knopf = Knopf::Planet)
    {
        std::string log;
        for (int i = 0; i < kDurchgaenge; ++i) {
            // The same schritte_ goes into each pass; with fresh counters a ship could exceed its
            // steps for the turn. The log is one string for all passes, so a message written twice
            // would show up twice.
            zugende::Bewegungsdurchgang(s(), kFirma, schritte_, knopf, log);
        }
        return log;
    }

    std::unique_ptr<Spielstand> stand_;
    zugende::Reiseschritte schritte_{};
};

TEST_F(Zugende, ShipMovesAtMostItsStepsTowardItsDestination)
{
    schiff(1, "2 - TARD", "nav g", 2);       // position 5, destination 5 places ahead
    schiff(2, "3 - CORRENA", "1 - KRELL", 3); // destination behind: moves backward
    schiff(3, "nav a", "nav b", 4);           // arrives after one step and stays
    zug();
    // On the route "2 - TARD" is position 5 and "3 - CORRENA" position 7. Ship 1 goes 5 + 2 = 7,
    // ship 2 goes 7 - 3 = 4, which is "nav c".
    EXPECT_EQ(s().SchiffOrt[kFirma][1], "3 - CORRENA");
    EXPECT_EQ(s().SchiffOrt[kFirma][2], "nav c");
    EXPECT_EQ(s().SchiffOrt[kFirma][3], "nav b");
    EXPECT_EQ(schritte_[1], 2);
    EXPECT_EQ(schritte_[2], 3);
    // The counter holds steps made, not steps allowed: ship 3 has 4 but needs only 1.
    EXPECT_EQ(schritte_[3], 1);
}

TEST_F(Zugende, ShipWithoutStepsOrWithAPlaceOffTheRouteStays)
{
    // One reason to stay for each ship: no steps, a destination off the route, a location off the
    // route.
    schiff(1, "nav a", "nav c", 0);
    schiff(2, "nav a", "Nirgendwo", 3);
    schiff(3, "Nirgendwo", "nav c", 3);
    zug();
    EXPECT_EQ(s().SchiffOrt[kFirma][1], "nav a");
    EXPECT_EQ(s().SchiffOrt[kFirma][2], "nav a");
    EXPECT_EQ(s().SchiffOrt[kFirma][3], "Nirgendwo");
}

TEST_F(Zugende, TheRoundCountsOnAndStopsAtTheTopOfItsRange)
{
    Random zufall;
    // 32767 is the largest 16-bit signed value; the counter has to stay there instead of wrapping
    // to a negative round.
    for (const auto& [vorher, nachher] : {std::pair{0, 1}, std::pair{32766, 32767}, std::pair{32767, 32767}}) {
        s().Runde = static_cast<std::int16_t>(vorher);
        zugende::RundeWeiterzaehlen(s(), zufall, Knopf::Planet);
        EXPECT_EQ(s().Runde, nachher) << vorher;
    }
}

TEST_F(Zugende, FirstArrivalPaysReputationOnceByButton)
{
    // From "nav c" to "1 - KRELL" is 3 steps; "2 - TARD" is visited already.
    for (const auto& [knopf, ruf] : {std::pair{Knopf::Planet, 2.0f}, std::pair{Knopf::Systemkarte, 3.0f}}) {
        // Starts the second button from a fresh state; otherwise planet 1 would already be visited
        // and the reputation of the first run would remain.
        SetUp();
        schiff(1, "nav c", "1 - KRELL", 4);
        // This ship needs only 2 steps and ship 1 needs 3, so two ships reach the planet in the
        // same turn and only one arrival may pay.
        schiff(2, "nav b", "1 - KRELL", 4);
        schiff(3, "nav c", "2 - TARD", 4);
        zug(knopf);
        EXPECT_TRUE(s().Besucht[kFirma][1]);
        EXPECT_FLOAT_EQ(s().Ruf[kFirma], ruf);
    }
}

TEST_F(Zugende, WorkshopRepairsOnceAtTenCreditAPoint)
{
    schiff(1, "2 - TARD");
    s().Schaden[kFirma][1] = 5;
    s().Abgefeuert[kFirma][1][3] = 2;
    s().Gebaeude[kFirma][2][4] = gebaeudetyp::Werkstatt;
    s().Geldmittel[kFirma] = 1000;
    const std::string log = zug();
    // 5 points at 10 each cost 50, leaving 1000 - 50 = 950. The single message shows that the
    // later passes find nothing left to repair.
    EXPECT_EQ(log, "-> Schiff repariert für  50,-\r\n");
    EXPECT_EQ(s().Geldmittel[kFirma], 950);
    EXPECT_EQ(s().Schaden[kFirma][1], 0);
    // The repair also clears the count of shots fired, not just the damage.
    EXPECT_EQ(s().Abgefeuert[kFirma][1][3], 0);
}

TEST_F(Zugende, CompanyWithoutMoneyIsRepairedFree)
{
    schiff(1, "2 - TARD");
    s().Schaden[kFirma][1] = 7;
    s().Gebaeude[kFirma][2][1] = gebaeudetyp::Werkstatt;
    s().Geldmittel[kFirma] = 0;
    // The message still names the price, 7 * 10 = 70, but the money stays at 0 and does not go
    // negative.
    EXPECT_EQ(zug(), "-> Schiff repariert für  70,-\r\n");
    EXPECT_EQ(s().Geldmittel[kFirma], 0);
    EXPECT_EQ(s().Schaden[kFirma][1], 0);
}

TEST_F(Zugende, NoRepairAtAnUnfinishedWorkshopOrAwayFromAPlanet)
{
    schiff(1, "2 - TARD");
    schiff(2, "nav a");
    s().Schaden[kFirma][1] = 5;
    s().Schaden[kFirma][2] = 5;
    s().Abgefeuert[kFirma][2][1] = 1;
    s().Gebaeude[kFirma][2][1] = gebaeudetyp::Werkstatt;
    // Building time left over means the workshop is not finished yet, so ship 1 stays damaged
    // although it is at the right planet.
    s().Bauzeit[kFirma][2][1] = 1;
    s().Geldmittel[kFirma] = 1000;
    EXPECT_EQ(zug(), "");
    EXPECT_EQ(s().Schaden[kFirma][1], 5);
    EXPECT_EQ(s().Schaden[kFirma][2], 5);
    EXPECT_EQ(s().Abgefeuert[kFirma][2][1], 1);
    EXPECT_EQ(s().Geldmittel[kFirma], 1000);
}

// One encounter: who owns the opponent, its hostility toward the company, the type of the
// company's own unit, and whether a battle is expected.
struct Begegnungsfall {
    const char* name;
    int besitzer;
    float feindschaft;
    int typ;
    bool kampf;
};

class Begegnung : public Zugende, public ::testing::WithParamInterface<Begegnungsfall> {};

TEST_P(Begegnung, WhoMeetsWhom)
{
    const Begegnungsfall& fall = GetParam();
    schiff(1, "nav e", {}, 0, fall.typ);
    gegner(fall.besitzer, 7, "nav e");
    // The first index is the opponent and the second the company, so this is the opponent's
    // attitude; the other direction stays at peace.
    s().Feindschaft[fall.besitzer][kFirma] = fall.feindschaft;
    std::string log;
    zugende::Bewegungsdurchgang(s(), kFirma, schritte_, Knopf::Planet, log);
    EXPECT_EQ(s().AnzahlKampfOrte, fall.kampf ? 1 : 0);
    if (fall.kampf) {
        // The list counts from 1, so its first location is entry 1.
        EXPECT_EQ(s().KampfOrte[1], "nav e");
    }
}

// Pirates fight at 5 but not at 0, a computer company already at 0.5, and aliens even at -1.
// Company 2 is human because the fixture sets two human companies, so even 5 starts nothing. Own
// units of type 15 or 17 are passed over by pirates and military but not by aliens. The lambda
// turns the name into the test's suffix, which has to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Begegnung,
    ::testing::Values(Begegnungsfall{"PiratenFeindlich", partei::Piraten, 5, 1, true},
                      Begegnungsfall{"PiratenFriedlich", partei::Piraten, 0, 1, false},
                      Begegnungsfall{"BodeneinheitTrifftKeinePiraten", partei::Piraten, 5, 15, false},
                      Begegnungsfall{"BodeneinheitTrifftKeinMilitaer", partei::Militaer, 5, 17, false},
                      Begegnungsfall{"BodeneinheitTrifftAliens", partei::Alien, -1, 17, true},
                      Begegnungsfall{"AliensTrotzFrieden", partei::Alien, -1, 1, true},
                      Begegnungsfall{"ComputerfirmaStartwert", 3, -1, 1, false},
                      Begegnungsfall{"ComputerfirmaFeindlich", 3, 0.5f, 1, true},
                      Begegnungsfall{"MenschlicheFirmaNie", 2, 5, 1, false}),
    [](const ::testing::TestParamInfo<Begegnungsfall>& fall) { return std::string(fall.param.name); });

TEST_F(Zugende, BattleListHoldsEachLocationOnceInOrderOfContact)
{
    s().Feindschaft[partei::Piraten][kFirma] = 5;
    schiff(1, "nav f");
    schiff(2, "3 - CORRENA", "nav e", 1);   // moves into the pirates at "nav e"
    schiff(3, "nav f");
    schiff(4, "");                    // a free slot never meets anyone
    gegner(partei::Piraten, 1, "nav e");
    gegner(partei::Piraten, 2, "nav f");
    std::string log;
    zugende::Bewegungsdurchgang(s(), kFirma, schritte_, Knopf::Planet, log);
    ASSERT_EQ(s().AnzahlKampfOrte, 2);
    // "nav f" comes first through slot 1, "nav e" second through slot 2. Slot 3 stands at "nav f"
    // again and adds no entry.
    EXPECT_EQ(s().KampfOrte[1], "nav f");
    EXPECT_EQ(s().KampfOrte[2], "nav e");
    // The next pass starts with an empty list.
    s().SchiffOrt[partei::Piraten][1].clear();
    s().SchiffOrt[partei::Piraten][2].clear();
    zugende::Bewegungsdurchgang(s(), kFirma, schritte_, Knopf::Planet, log);
    EXPECT_EQ(s().AnzahlKampfOrte, 0);
}

TEST_F(Zugende, BattleListHasRoomForEveryRouteLocation)
{
    for (int pos = 1; pos <= kRoutenorte; ++pos) {
        schiff(pos, routenOrt(pos));
        // Aliens fight in spite of peace, so no hostility has to be set to get a battle at every
        // location.
        s().SchiffTyp[partei::Alien][pos] = einheitentyp::AlienSchiff;
        s().SchiffOrt[partei::Alien][pos] = routenOrt(pos);
    }
    std::string log;
    zugende::Bewegungsdurchgang(s(), kFirma, schritte_, Knopf::Planet, log);
    ASSERT_EQ(s().AnzahlKampfOrte, kRoutenorte);
    // Counting from 1, the last location sits at index kRoutenorte itself, so the array needs one
    // element more than there are locations.
    EXPECT_EQ(s().KampfOrte[kRoutenorte], "6 - RIMON");
}

// The change in money since last round and the button, with the reputation and share value
// expected afterwards.
struct Einkommensfall {
    const char* name;
    int zuwachs;
    Knopf knopf;
    float ruf;
    int aktien;
};

class Einkommen : public Zugende, public ::testing::WithParamInterface<Einkommensfall> {};

TEST_P(Einkommen, ChangesOfMoreThanSixHundredCount)
{
    const Einkommensfall& fall = GetParam();
    s().GeldLetzteRunde[kFirma] = 10000;
    s().Geldmittel[kFirma] = 10000 + fall.zuwachs;
    s().Aktienwert[kFirma] = 100;
    Random zufall;
    zufall.setStrict(true);
    // One draw is supplied. With it a gain moves the share value from 100 to 102 and a loss to 99.
    zufall.script({0.9});
    zugende::Einkommenstest(s(), zufall, kFirma, fall.knopf);
    EXPECT_FLOAT_EQ(s().Ruf[kFirma], fall.ruf);
    EXPECT_EQ(s().Aktienwert[kFirma], fall.aktien);
    // The amount kept for the next comparison is renewed even when the change was too small to
    // count.
    EXPECT_EQ(s().GeldLetzteRunde[kFirma], 10000 + fall.zuwachs);
    EXPECT_EQ(zufall.unscriptedDraws(), 0u);
    // An unchanged share value must leave the draw unused; a changed one must use it up.
    EXPECT_EQ(zufall.scriptedLeft(), fall.aktien == 100 ? 1u : 0u);
}

TEST_F(Zugende, ShareValueStopsAtTheTopOfItsSixteenBits)
{
    struct Fall {
        int zuwachs;
        std::int16_t vorher;
        std::int16_t nachher;
    };
    // The draw of 0.9 raises the value by 2, so 32766 would become 32768, one more than 16 signed
    // bits hold.
    for (const Fall& f : {Fall{601, 32766, 32767}, Fall{601, 32767, 32767}}) {
        s().GeldLetzteRunde[kFirma] = 10000;
        s().Geldmittel[kFirma] = 10000 + f.zuwachs;
        s().Aktienwert[kFirma] = f.vorher;
        Random zufall;
        zufall.script({0.9});
        zugende::Einkommenstest(s(), zufall, kFirma, Knopf::Planet);
        EXPECT_EQ(s().Aktienwert[kFirma], f.nachher) << f.zuwachs;
    }
}

// The limit itself does not count: 600 either way changes nothing, 601 does. A gain pays 0.4 from
// the planet screen and 0.3 from the map.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Einkommen,
    ::testing::Values(Einkommensfall{"Plus601Planet", 601, Knopf::Planet, 0.4f, 102},
                      Einkommensfall{"Plus601Karte", 601, Knopf::Systemkarte, 0.3f, 102},
                      Einkommensfall{"Plus600Nichts", 600, Knopf::Planet, 0.0f, 100},
                      Einkommensfall{"Minus600Nichts", -600, Knopf::Planet, 0.0f, 100},
                      Einkommensfall{"Minus601", -601, Knopf::Planet, -0.2f, 99}),
    [](const ::testing::TestParamInfo<Einkommensfall>& fall) { return std::string(fall.param.name); });

TEST_F(Zugende, AFallingShareValueStopsAtNothing)
{
    struct Fall {
        std::int16_t vorher;
        std::int16_t nachher;
    };
    // The loss of 1000 is past the limit of 600. From 0 the drop of 1 would lead to -1, so the
    // value stays at 0.
    for (const Fall f : {Fall{5, 4}, Fall{1, 0}, Fall{0, 0}}) {
        s().GeldLetzteRunde[kFirma] = 10000;
        s().Geldmittel[kFirma] = 9000;
        s().Aktienwert[kFirma] = f.vorher;
        Random zufall;
        zufall.script({0.9});   // the drop of 1
        zugende::Einkommenstest(s(), zufall, kFirma, Knopf::Planet);
        EXPECT_EQ(s().Aktienwert[kFirma], f.nachher) << f.vorher;
    }
}

TEST_F(Zugende, RoundEndCountsUpAndComputerReputationDrifts)
{
    // With one human company, companies 2, 3 and 4 are run by the computer and take one draw each,
    // in that order.
    s().Spieleranzahl = 1;
    s().AktuellerSpieler = 1;
    s().Runde = 7;
    s().Gegnerlevel = 2;
    s().Verluste[2] = 3;
    s().Verluste[3] = 0;
    Random zufall;
    zufall.setStrict(true);
    zufall.script({0.0, 0.999, 0.5});   // -2, +4 (Int(7 * 0.999) = 6), +1
    ASSERT_TRUE(zugende::rundeEndet(s()));
    zugende::RundeWeiterzaehlen(s(), zufall, Knopf::Planet);
    EXPECT_EQ(s().Runde, 8);
    EXPECT_EQ(s().AktuellerSpieler, 1);
    EXPECT_FLOAT_EQ(s().Ruf[2], -2.0f);
    EXPECT_FLOAT_EQ(s().Ruf[3], 4.0f);
    EXPECT_FLOAT_EQ(s().Ruf[4], 1.0f);
    // The human company's reputation does not drift.
    EXPECT_FLOAT_EQ(s().Ruf[1], 0.0f);
    EXPECT_EQ(s().Verluste[2], 2);
    // Losses go down by one a round, 3 to 2 for company 2, and do not fall below 0.
    EXPECT_EQ(s().Verluste[3], 0);
    EXPECT_EQ(zufall.unscriptedDraws(), 0u);

    // From the system map the losses stay.
    zufall.script({0.0, 0.0, 0.0});
    zugende::RundeWeiterzaehlen(s(), zufall, Knopf::Systemkarte);
    EXPECT_EQ(s().Verluste[2], 2);
}

TEST_F(Zugende, ElectionEveryTwentiethRoundUntilAHumanIsPresident)
{
    // Round 0 is a multiple of 20 as well, yet no election is due then.
    for (const auto& [runde, faellig] : {std::pair{0, false}, std::pair{19, false}, std::pair{20, true},
                                         std::pair{21, false}, std::pair{40, true}}) {
        s().Runde = static_cast<std::int16_t>(runde);
        EXPECT_EQ(zugende::wahlFaellig(s()), faellig) << runde;
    }
    s().Runde = 40;
    // Round 40 was due just above, so only the flag can make the answer false.
    s().PraesidentGewaehlt = true;
    EXPECT_FALSE(zugende::wahlFaellig(s()));
}

TEST_F(Zugende, RoundEndsAfterTheLastHumanCompany)
{
    // The fixture has two human companies: after company 1 another one still has its turn, after
    // company 2 none does.
    s().AktuellerSpieler = 1;
    EXPECT_FALSE(zugende::rundeEndet(s()));
    s().AktuellerSpieler = 2;
    EXPECT_TRUE(zugende::rundeEndet(s()));
}

} // namespace
