#include "core/Flotten.h"
#include "core/Preise.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/RundenEreignisse.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"
#include "core/Zugende.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kSchiffe = 100;
constexpr int kDurchgaenge = 4;

// A game in progress: company 1 has 100 ships spread along the route, each under way to a place a few
// steps off, and a finished workshop on every planet.
std::unique_ptr<Spielstand> spielMitFlotte(int menschen)
{
    auto s = std::make_unique<Spielstand>();
    startwerteLaden(*s);
    Spieleinstellungen e;
    e.spieleranzahl = menschen;
    e.namen = {"Eins", "Zwei", "Drei", "Vier"};
    spielStarten(*s, e);
    s->Runde = 10;
    s->AktuellerSpieler = static_cast<std::uint8_t>(menschen);
    // A workshop, a mine, a bar and a laboratory on every planet, and a factory building design 4.
    for (int planet = 1; planet <= grenzen::Planeten; ++planet) {
        s->Gebaeude[1][planet][1] = gebaeudetyp::Werkstatt;
        s->Gebaeude[1][planet][2] = gebaeudetyp::Mine;
        s->Gebaeude[1][planet][3] = gebaeudetyp::Bar;
        s->Gebaeude[1][planet][4] = gebaeudetyp::Labor;
        s->Gebaeude[1][planet][5] = gebaeudetyp::Fabrik;
        s->Produktion[1][planet][1] = 4;
    }
    return s;
}

void flotteAufstellen(Spielstand& s)
{
    for (int slot = 1; slot <= kSchiffe; ++slot) {
        const int von = 1 + slot % kRoutenorte;
        const int nach = 1 + (slot * 7) % kRoutenorte;
        s.SchiffTyp[1][slot] = 1;
        s.SchiffOrt[1][slot] = routenOrt(von);
        s.SchiffZiel[1][slot] = routenOrt(nach);
        s.ReiseSpeed[1][slot] = static_cast<std::uint8_t>(1 + slot % 4);
        s.Schaden[1][slot] = static_cast<std::int16_t>(slot % 3);
    }
    s.AktuellerSpieler = s.Spieleranzahl;
}

// One round end and the first company's turn without battles: fleets, prices, the round counter, the
// per-turn events, four movement passes of 100 ships and the income test.
void BM_RundenendeUndZugbeginn(benchmark::State& state)
{
    const int menschen = static_cast<int>(state.range(0));
    auto s = spielMitFlotte(menschen);
    Random zufall;
    zufall.seed(2400);
    std::string log;
    for (auto _ : state) {
        state.PauseTiming();
        flotteAufstellen(*s);
        log.clear();
        state.ResumeTiming();

        FlottenErzeugen(*s, zufall);
        PreiseAendern(*s, zufall);
        zugende::RundeWeiterzaehlen(*s, zufall, zugende::Knopf::Planet);
        log = RundenEreignisse(*s, zufall, [](const std::string&, const std::string&) { return false; });
        zugende::Reiseschritte schritte{};
        for (int i = 0; i < kDurchgaenge; ++i) {
            zugende::Bewegungsdurchgang(*s, 1, schritte, zugende::Knopf::Planet, log);
        }
        zugende::Einkommenstest(*s, zufall, 1, zugende::Knopf::Planet);
        benchmark::DoNotOptimize(s->SchiffOrt[1][1].data());
    }
}
BENCHMARK(BM_RundenendeUndZugbeginn)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The four movement passes alone.
void BM_Bewegungsdurchgaenge(benchmark::State& state)
{
    auto s = spielMitFlotte(1);
    Random zufall;
    zufall.seed(2400);
    FlottenErzeugen(*s, zufall);
    std::string log;
    for (auto _ : state) {
        state.PauseTiming();
        flotteAufstellen(*s);
        log.clear();
        state.ResumeTiming();
        zugende::Reiseschritte schritte{};
        for (int i = 0; i < kDurchgaenge; ++i) {
            zugende::Bewegungsdurchgang(*s, 1, schritte, zugende::Knopf::Planet, log);
        }
        benchmark::DoNotOptimize(s->AnzahlKampfOrte);
    }
}
BENCHMARK(BM_Bewegungsdurchgaenge)->Unit(benchmark::kMicrosecond);

} // namespace
