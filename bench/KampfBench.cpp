#include "app/App.h"
#include "battle/Aufstellung.h"
#include "battle/Kampffeld.h"
#include "battle/War.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "ui/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEinheiten = 100;
constexpr const char* kOrt = "nav e";

// A battle at a navigation point with 100 units of the host, the pirates and the military.
void grosseSchlacht(Spielstand& s)
{
    s.Spieleranzahl = 1;
    s.AktuellerSpieler = 1;
    s.KampfModus = kampfmodus::Begegnung;
    s.Ansicht[1] = kOrt;
    s.FirmenName = {"Alien", "Eins", "Zwei", "Drei", "Vier", "Piraten-Clan", "Militär"};
    for (int o : {1, 5, 6}) {
        for (int slot = 1; slot <= kEinheiten; ++slot) {
            s.SchiffTyp[o][slot] = static_cast<std::uint8_t>(o == 1 ? 5 : (o == 5 ? 29 : 19));
            s.SchiffOrt[o][slot] = kOrt;
            s.SchiffAusstattung[o][slot][1] = "Laser";
            s.SchiffAusstattung[o][slot][2] = "Tritanpanzerung";
        }
    }
}

// The set-up's placement and bookkeeping alone.
void BM_FeldAufstellen(benchmark::State& state)
{
    auto s = std::make_unique<Spielstand>();
    auto k = std::make_unique<Kampffeld>();
    Random random;
    random.seed(1);
    grosseSchlacht(*s);
    for (auto _ : state) {
        feldAufstellen(*s, random, *k);
        benchmark::DoNotOptimize(k->Struktur[1][1]);
    }
}
BENCHMARK(BM_FeldAufstellen)->Unit(benchmark::kMicrosecond);

// The whole set-up of the battle screen: placement, controls, music and contact message.
void BM_WarAufbauen(benchmark::State& state)
{
    App app(std::make_unique<ui::ScriptedPlatform>());
    grosseSchlacht(app.state());
    War& war = app.war();
    for (auto _ : state) {
        war.rebuild();
        benchmark::DoNotOptimize(war.feld().AuswahlFeld);
    }
}
BENCHMARK(BM_WarAufbauen)->Unit(benchmark::kMicrosecond);

} // namespace
