#include "tests/game/Gefechtsprobe.h"

#include "core/Spielstand.h"
#include "core/Typen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

void befundeMelden(const Gefechtsergebnis& ergebnis)
{
    for (const std::string& befund : ergebnis.befunde) {
        ADD_FAILURE() << befund;
    }
}

// A few random battles in the normal run; many through tools/battles.sh.
class BattleStress : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(BattleStress, EveryBattleEndsAndHandsBackToTheHost)
{
    const Gefechtsergebnis ergebnis = gefechtSpielen(zufallsgefecht(GetParam()));
    befundeMelden(ergebnis);
    EXPECT_FALSE(ergebnis.ende.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BattleStress, ::testing::Values(1, 2, 3, 5, 8, 13, 21, 34),
                         [](const ::testing::TestParamInfo<std::uint64_t>& lauf) {
                             return "Seed" + std::to_string(lauf.param);
                         });

void einheit(Spielstand& s, int seite, int slot, int typ, int gefecht, int reise)
{
    s.SchiffTyp[seite][slot] = static_cast<std::uint8_t>(typ);
    s.SchiffOrt[seite][slot] = s.Ansicht[1];
    s.SchiffName[seite][slot] = "Einheit " + std::to_string(slot);
    s.SchiffGefecht[seite][slot] = static_cast<std::uint8_t>(gefecht);
    s.SchiffReise[seite][slot] = static_cast<std::uint8_t>(reise);
    if (seite >= partei::ErsteFirma && seite <= partei::LetzteFirma) {
        s.AnzahlSchiffe[seite] = std::max<std::uint8_t>(s.AnzahlSchiffe[seite], static_cast<std::uint8_t>(slot));
    }
}

void grundstand(Spielstand& s, int menschen)
{
    s.Spieleranzahl = static_cast<std::uint8_t>(menschen);
    s.AktuellerSpieler = 1;
    s.Gegnerlevel = 1;
    s.FirmenName = {"Alien", "Nova AG", "Orbital GmbH", "Sternfracht", "Kolonial KG", "Piraten-Clan", "Militär"};
    s.Ansicht[1] = "nav f";
    s.KampfModus = kampfmodus::Begegnung;
}

TEST(BattleStressCase, AWarshipAndAFreighterOfSpeedZeroLeaveAStationOutOfRange)
{
    Gefechtsaufbau aufbau;
    aufbau.aufbauen = [](Spielstand& s) {
        grundstand(s, 1);
        einheit(s, 1, 1, 5, 5, 3);
        einheit(s, 1, 2, 11, 0, 2);
        einheit(s, partei::Militaer, 1, einheitentyp::Station, 0, 0);
        s.SchiffAusstattung[partei::Militaer][1][1] = "Laser";
        s.Feindschaft[1][partei::Militaer] = 10;
        s.Feindschaft[partei::Militaer][1] = 10;
    };
    aufbau.verhalten[1] = {0, 100, 100};
    const Gefechtsergebnis ergebnis = gefechtSpielen(aufbau);
    befundeMelden(ergebnis);
    EXPECT_EQ(ergebnis.ende, "Karte oder Planet");
}

TEST(BattleStressCase, ASecondCompanyOfSpeedZeroRetreatsWhileAPirateHostileToTheHostStays)
{
    Gefechtsaufbau aufbau;
    aufbau.aufbauen = [](Spielstand& s) {
        grundstand(s, 2);
        einheit(s, 1, 1, 5, 5, 3);
        einheit(s, 2, 1, 11, 0, 2);
        einheit(s, partei::Piraten, 1, 29, 0, 0);
        s.Feindschaft[1][partei::Piraten] = 10;
        s.Feindschaft[partei::Piraten][1] = 10;
        s.Feindschaft[2][partei::Piraten] = 10;
    };
    // The second company retreats at once; the host ends a few rounds without action, then leaves.
    aufbau.verhalten[1] = {6, 100, 100};
    aufbau.verhalten[2] = {0, 100, 100};
    const Gefechtsergebnis ergebnis = gefechtSpielen(aufbau);
    befundeMelden(ergebnis);
    EXPECT_EQ(ergebnis.ende, "Karte oder Planet");
    EXPECT_GE(ergebnis.runden, 6);
}

// Every human unit is a ground unit, and the pirate facing them carries no weapon: nobody can harm
// anybody. The host ends a few rounds without action, then retreats: nothing of it can travel, the retreat
// completes at once, and the host has left the battle.
TEST(BattleStressCase, GroundUnitsFacingAHarmlessEnemyEndTheBattleByTheirRetreat)
{
    Gefechtsaufbau aufbau;
    aufbau.aufbauen = [](Spielstand& s) {
        grundstand(s, 1);
        s.Ansicht[1] = "3 - CORRENA";
        einheit(s, 1, 1, einheitentyp::Bodeneinheiten[0], 2, 0);
        einheit(s, 1, 2, einheitentyp::Bodeneinheiten[1], 4, 0);
        einheit(s, partei::Piraten, 1, 29, 3, 0);
        s.Feindschaft[1][partei::Piraten] = 10;
        s.Feindschaft[partei::Piraten][1] = 10;
    };
    aufbau.verhalten[1] = {4, 100, 100};
    const Gefechtsergebnis ergebnis = gefechtSpielen(aufbau);
    befundeMelden(ergebnis);
    EXPECT_EQ(ergebnis.ende, "Karte oder Planet");
    EXPECT_EQ(ergebnis.runden, 5);
}

// Four human companies facing a pirate that neither fires nor moves: the second, third and fourth
// retreat in their first rounds, one after another, and the host orders its own retreat last, while
// theirs are still under way. Each of the three leaves a freighter of combat speed 0 behind that goes
// only when its retreat is complete, and every completion hands the turn back to the host; the host's
// ships of combat speed 1 need several passes to reach the edge.
Gefechtsaufbau rueckzugNacheinander()
{
    Gefechtsaufbau aufbau;
    aufbau.aufbauen = [](Spielstand& s) {
        grundstand(s, 4);
        einheit(s, 1, 1, 5, 1, 3);
        einheit(s, 1, 2, 5, 1, 3);
        einheit(s, partei::Piraten, 1, 29, 0, 0);
        for (int firma = 1; firma <= 4; ++firma) {
            if (firma > 1) {
                einheit(s, firma, 1, 5, 8, 3);
                einheit(s, firma, 2, 11, 0, 2);
            }
            s.Feindschaft[firma][partei::Piraten] = 10;
            s.Feindschaft[partei::Piraten][firma] = 10;
        }
    };
    // Rounds 1 to 3 are the other companies' first; the host's second round is round 4.
    aufbau.verhalten[1] = {4, 100, 100};
    for (int firma = 2; firma <= 4; ++firma) {
        aufbau.verhalten[static_cast<std::size_t>(firma)] = {0, 100, 100};
    }
    return aufbau;
}

TEST(BattleStressCase, FourCompaniesRetreatOneAfterAnotherTheHostLast)
{
    const Gefechtsergebnis ergebnis = gefechtSpielen(rueckzugNacheinander());
    befundeMelden(ergebnis);
    EXPECT_EQ(ergebnis.ende, "Karte oder Planet");
    // Each company played exactly the round in which it ordered its retreat; the host one more.
    EXPECT_EQ(ergebnis.runden, 5);
}

// Company 1 hosts at "3 - CORRENA" with one ship that has a single hit point left; company 2 is there with
// two ships (company 3 with one, when `dritteFirma`), and a pirate with a laser, hostile to all,
// comes at them. The companies end their rounds without action. Once the pirate has destroyed the host's
// ship, company 2 retreats: its ships leave one after another, and the battle goes on while a human
// company is left in it. Company 3 fights on and takes its way out later.
Gefechtsaufbau gastZiehtNachDemVerlustDesGastgebersAb(bool dritteFirma)
{
    Gefechtsaufbau aufbau;
    aufbau.aufbauen = [dritteFirma](Spielstand& s) {
        grundstand(s, dritteFirma ? 3 : 2);
        s.Ansicht[1] = "3 - CORRENA";
        einheit(s, 1, 1, 1, 2, 3);
        s.Schaden[1][1] = 13;
        einheit(s, 2, 1, 11, 2, 3);
        einheit(s, 2, 2, 11, 2, 3);
        if (dritteFirma) {
            einheit(s, 3, 1, 11, 2, 3);
        }
        einheit(s, partei::Piraten, 1, 29, 4, 0);
        s.SchiffAusstattung[partei::Piraten][1][1] = "Laser";
        for (int firma = 1; firma <= s.Spieleranzahl; ++firma) {
            s.Feindschaft[firma][partei::Piraten] = 10;
            s.Feindschaft[partei::Piraten][firma] = 10;
        }
    };
    aufbau.verhalten[1] = {kZwangsrunde, 0, 100};
    aufbau.verhalten[2] = {kZwangsrunde, 0, 100};
    aufbau.verhalten[2].rueckzugOhneGastgeber = true;
    aufbau.verhalten[3] = {30, 100, 100};
    return aufbau;
}

TEST(BattleStressCase, AGuestRetreatsAfterTheHostHasLostEverything)
{
    for (const bool dritteFirma : {false, true}) {
        SCOPED_TRACE(dritteFirma ? "mit dritter Firma" : "ohne dritte Firma");
        const Gefechtsergebnis ergebnis = gefechtSpielen(gastZiehtNachDemVerlustDesGastgebersAb(dritteFirma));
        befundeMelden(ergebnis);
        EXPECT_EQ(ergebnis.ende, "Karte oder Planet");
        EXPECT_EQ(ergebnis.gastRueckzuege, 1);
        EXPECT_EQ(ergebnis.gastRueckzuegeMitDritter, dritteFirma ? 1 : 0);
        // The third company played on after company 2 had left, until its own way out.
        if (dritteFirma) {
            EXPECT_GT(ergebnis.runden, 30);
        }
    }
}

// Company 2's only ship faces a heavy pirate with a short gun, which comes close to fire and outlasts a
// ramming. Company 2 rams the pirate as soon as it stands next to its ship: the company has nothing left
// on the field, and the screen goes on to the host, who fights on and takes its way out later.
Gefechtsaufbau letzteEinheitRammt()
{
    Gefechtsaufbau aufbau;
    aufbau.aufbauen = [](Spielstand& s) {
        grundstand(s, 2);
        einheit(s, 1, 1, 5, 3, 3);
        einheit(s, 2, 1, 11, 2, 3);
        einheit(s, partei::Piraten, 1, 33, 4, 0);
        s.SchiffAusstattung[partei::Piraten][1][1] = "Neutrinogeschütz";
        for (int firma = 1; firma <= 2; ++firma) {
            s.Feindschaft[firma][partei::Piraten] = 10;
            s.Feindschaft[partei::Piraten][firma] = 10;
        }
    };
    aufbau.verhalten[1] = {10, 100, 100};
    aufbau.verhalten[2] = {kZwangsrunde, 0, 100};
    aufbau.verhalten[2].rammtMitLetzterEinheit = true;
    return aufbau;
}

TEST(BattleStressCase, ACompanyRamsWithItsLastUnitWhileAnotherFightsOn)
{
    const Gefechtsergebnis ergebnis = gefechtSpielen(letzteEinheitRammt());
    befundeMelden(ergebnis);
    EXPECT_EQ(ergebnis.ende, "Karte oder Planet");
    EXPECT_EQ(ergebnis.letzteRammungen, 1);
    EXPECT_EQ(ergebnis.letzteRammungenMitAnderer, 1);
}

long umgebung(const char* name, long vorgabe)
{
    const char* wert = std::getenv(name);
    return wert != nullptr && *wert != '\0' ? std::strtol(wert, nullptr, 10) : vorgabe;
}

// Many random battles, started by tools/battles.sh and kept out of the normal run.
// SELVARAN_BATTLES_SEED and SELVARAN_BATTLES_COUNT choose the first seed and the number of battles;
// SELVARAN_BATTLES_LOG names a file that receives every battle's log.
TEST(LongBattles, ManySeeds)
{
    if (std::getenv("SELVARAN_BATTLES_COUNT") == nullptr) {
        GTEST_SKIP() << "runs through tools/battles.sh";
    }
    const auto erster = static_cast<std::uint64_t>(umgebung("SELVARAN_BATTLES_SEED", 1));
    const long anzahl = umgebung("SELVARAN_BATTLES_COUNT", 1000);
    const char* logDatei = std::getenv("SELVARAN_BATTLES_LOG");
    std::ofstream log;
    if (logDatei != nullptr && *logDatei != '\0') {
        log.open(logDatei);
    }
    int runden = 0;
    int befunde = 0;
    std::map<std::string, int> enden;
    // Battles that met the scenarios.
    int gastRueckzug = 0;
    int gastRueckzugMitDritter = 0;
    int letzteRammung = 0;
    int letzteRammungMitAnderer = 0;
    for (long i = 0; i < anzahl; ++i) {
        const std::uint64_t seed = erster + static_cast<std::uint64_t>(i);
        const Gefechtsergebnis ergebnis = gefechtSpielen(zufallsgefecht(seed));
        befundeMelden(ergebnis);
        runden += ergebnis.runden;
        befunde += static_cast<int>(ergebnis.befunde.size());
        ++enden[ergebnis.ende.empty() ? "keines" : ergebnis.ende];
        gastRueckzug += ergebnis.gastRueckzuege > 0 ? 1 : 0;
        gastRueckzugMitDritter += ergebnis.gastRueckzuegeMitDritter > 0 ? 1 : 0;
        letzteRammung += ergebnis.letzteRammungen > 0 ? 1 : 0;
        letzteRammungMitAnderer += ergebnis.letzteRammungenMitAnderer > 0 ? 1 : 0;
        if (log.is_open()) {
            log << "== Seed " << seed << "\n";
            for (const std::string& zeile : ergebnis.protokoll) {
                log << zeile << "\n";
            }
        }
    }
    std::printf("%ld Gefechte, %d Kampfrunden\n", anzahl, runden);
    for (const auto& [ende, zahl] : enden) {
        std::printf("Ende %s: %d\n", ende.c_str(), zahl);
    }
    std::printf("Befunde: %d\n", befunde);
    std::printf("Rückzug eines Gastes, nachdem der Gastgeber alles verloren hat: %d Gefechte, %d mit einer dritten "
                "Firma im Kampf\n",
                gastRueckzug, gastRueckzugMitDritter);
    std::printf("Rammen mit der letzten Einheit: %d Gefechte, %d mit einer weiteren Firma im Kampf\n", letzteRammung,
                letzteRammungMitAnderer);
    // Beside the random battles, and outside their figures: the retreats of four companies, the host last; a
    // guest's retreat after the host has lost everything, without and with a third company in the fight;
    // and a ramming that takes the rammer's last unit while another company fights on.
    const std::vector<std::pair<std::string, Gefechtsaufbau>> feste = {
        {"Rückzug von vier Firmen nacheinander", rueckzugNacheinander()},
        {"Rückzug eines Gastes ohne Gastgeber", gastZiehtNachDemVerlustDesGastgebersAb(false)},
        {"Rückzug eines Gastes ohne Gastgeber neben einer dritten Firma",
         gastZiehtNachDemVerlustDesGastgebersAb(true)},
        {"Rammen mit der letzten Einheit", letzteEinheitRammt()},
    };
    for (const auto& [name, aufbau] : feste) {
        const Gefechtsergebnis ergebnis = gefechtSpielen(aufbau);
        befundeMelden(ergebnis);
        if (log.is_open()) {
            log << "== " << name << "\n";
            for (const std::string& zeile : ergebnis.protokoll) {
                log << zeile << "\n";
            }
        }
        std::printf("%s: %d Kampfrunden, Ende %s\n", name.c_str(), ergebnis.runden, ergebnis.ende.c_str());
    }
}

} // namespace
