#include "core/Flotten.h"
#include "core/Random.h"
#include "core/Spielstand.h"

#include <benchmark/benchmark.h>

#include <memory>

// One generation of every computer side with one human company: the military, the pirates, three
// computer companies and the aliens.
static void BM_FlottenErzeugen(benchmark::State& state)
{
    auto s = std::make_unique<Spielstand>();
    s->Spieleranzahl = 1;
    s->Gegnerlevel = 2;
    s->Runde = 10;
    Random random;
    random.seed(2400);
    for (auto _ : state) {
        FlottenErzeugen(*s, random);
        benchmark::DoNotOptimize(s->SchiffOrt[6][1].data());
    }
}
BENCHMARK(BM_FlottenErzeugen)->Unit(benchmark::kMicrosecond);
