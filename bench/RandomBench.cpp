/*
 * Times one wuerfel(100) call on a single generator that every iteration shares.
 */
#include "core/Random.h"

#include <benchmark/benchmark.h>

static void BM_Wuerfel(benchmark::State& state)
{
    Random random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.wuerfel(100));
    }
}
BENCHMARK(BM_Wuerfel);

BENCHMARK_MAIN();
