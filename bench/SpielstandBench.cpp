#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "core/StartWerte.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// The largest game a file holds: four human companies and every unit slot of the owners 1..6 in use,
// each unit fully equipped and loaded, every pilot place and design slot filled.
std::unique_ptr<Spielstand> volleSpiel()
{
    auto s = std::make_unique<Spielstand>();
    startwerteLaden(*s);
    startForschungSetzen(*s);
    Spieleinstellungen e;
    e.spieleranzahl = 4;
    e.namen = {"Händler AG", "Söldner GmbH", "Forscher & Co.", "Bauherr int."};
    spielStarten(*s, e);
    for (int i = 1; i <= 4; ++i) {
        for (int p = 1; p <= 6; ++p) {
            for (int k = 1; k <= 30; ++k) {
                s->PilotPool[i][p][k] = "Fähnrich";
                s->PoolErfahrung[i][p][k] = static_cast<std::uint8_t>(k);
            }
            for (int k = 1; k <= 6; ++k) {
                s->Produktion[i][p][k] = k;
                s->Lager[i][p][k] = 1000 * k;
            }
        }
        for (int d = 1; d <= 13; ++d) {
            s->DesignName[i][d] = "Entwurf Nummer " + std::to_string(d);
            s->DesignRumpf[i][d] = static_cast<std::int16_t>(2 * ((d - 1) % 7) + 1);
            for (int k = 1; k <= 10; ++k) {
                s->DesignAusstattung[i][d][k] = "Magnet-Impuls-Blaster";
            }
        }
        for (int j = 1; j <= 150; ++j) {
            s->SchiffZiel[i][j] = "4 - ARKTURUS";
        }
    }
    for (int besitzer = 1; besitzer <= 6; ++besitzer) {
        s->FirmenName[besitzer] = besitzer == 6 ? "Militär" : (besitzer == 5 ? "Piraten-Clan" : s->FirmenName[besitzer]);
        for (int j = 1; j <= 150; ++j) {
            s->SchiffTyp[besitzer][j] = 7;
            s->SchiffName[besitzer][j] = "Firestorm (Takt. Bomber) " + std::to_string(j);
            s->SchiffOrt[besitzer][j] = "nav h";
            s->SchiffPilot[besitzer][j] = "Commander";
            s->PilotErfahrung[besitzer][j] = 37.5;
            s->SchiffGefecht[besitzer][j] = 3;
            s->Schaden[besitzer][j] = 250;
            s->Frachtraum[besitzer][j] = 100;
            for (int k = 1; k <= 10; ++k) {
                s->SchiffAusstattung[besitzer][j][k] = "Ionenkanone";
                s->Munition[besitzer][j][k] = 4;
                s->Abgefeuert[besitzer][j][k] = 1;
            }
            for (int k = 1; k <= 6; ++k) {
                s->Fracht[besitzer][j][k] = static_cast<std::int16_t>(10 * k);
            }
        }
    }
    return s;
}

// Turning the whole game into the file's text.
void BM_SpielstandSchreiben(benchmark::State& state)
{
    const auto s = volleSpiel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(spielstanddatei::schreiben(*s));
    }
}
BENCHMARK(BM_SpielstandSchreiben)->Unit(benchmark::kMillisecond);

// Reading the file's text back into a copy of a running game, checks and fix-ups included.
void BM_SpielstandLesen(benchmark::State& state)
{
    const auto s = volleSpiel();
    const std::string daten = spielstanddatei::schreiben(*s);
    auto ziel = std::make_unique<Spielstand>(*s);
    for (auto _ : state) {
        benchmark::DoNotOptimize(spielstanddatei::lesen(daten, *ziel));
    }
}
BENCHMARK(BM_SpielstandLesen)->Unit(benchmark::kMillisecond);

std::string benchDatei()
{
    return (std::filesystem::temp_directory_path() / ("selvaran_bench_" + std::to_string(::getpid()) + ".svs")).string();
}

// "Spiel speichern" as a whole: the text, the temporary file on the disk, the rename.
void BM_SpielSpeichern(benchmark::State& state)
{
    const auto s = volleSpiel();
    const std::string pfad = benchDatei();
    for (auto _ : state) {
        benchmark::DoNotOptimize(spielstanddatei::speichern(*s, pfad));
    }
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_SpielSpeichern)->Unit(benchmark::kMillisecond);

// "Spiel laden" as a whole: reading the file, checking it on a new game's state with its fleets,
// replacing the running game.
void BM_SpielLaden(benchmark::State& state)
{
    auto s = volleSpiel();
    const std::string pfad = benchDatei();
    spielstanddatei::speichern(*s, pfad);
    Random zufall;
    zufall.seed(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(spielstanddatei::laden(pfad, *s, zufall));
    }
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_SpielLaden)->Unit(benchmark::kMillisecond);

} // namespace
