#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "system/Wahlregeln.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A new game of one human company at round 20: the incumbent, the human company and three computer
// companies with reputations and losses of their own.
std::unique_ptr<Spielstand> wahltag()
{
    auto s = std::make_unique<Spielstand>();
    startwerteLaden(*s);
    Spieleinstellungen e;
    e.spieleranzahl = 1;
    e.namen = {"Eins", "Zwei", "Drei", "Vier"};
    spielStarten(*s, e);
    s->Runde = 20;
    s->Ruf = {140.0f, 95.5f, 60.0f, 30.0f, 12.5f};
    s->Verluste = {0, 0, 12, 3, 51, 0, 0};
    return s;
}

// One election on the state: the weights, 100 ballots and the outcome, without a screen or pauses.
void BM_Wahl(benchmark::State& state)
{
    auto s = wahltag();
    Random zufall;
    wahlregeln::Balken balken{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(wahlregeln::wahl(*s, zufall, balken));
        benchmark::DoNotOptimize(balken);
    }
}
BENCHMARK(BM_Wahl);

} // namespace
