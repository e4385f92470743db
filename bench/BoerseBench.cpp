#include "app/App.h"
#include "core/Spielstand.h"
#include "planet/Planeten.h"
#include "system/Boerse.h"
#include "ui/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFirma = 1;
constexpr int kTard = 2;
constexpr int kNahrungsmittel = 3;

// A Shift-click on a goods line of the exchange, opened over the planet screen: 500 units bought one
// by one, the planet screen's money line rewritten after each, then the six goods lines.
void BM_FuenfhundertKaufen(benchmark::State& state)
{
    App app(std::make_unique<ui::ScriptedPlatform>());
    Spielstand& s = app.state();
    s.Spieleranzahl = 1;
    s.AktuellerSpieler = kFirma;
    s.FirmenName[kFirma] = "Eins";
    s.Ansicht[kFirma] = "2 - TARD";
    s.VorigeAnsicht[kFirma] = "2 - TARD";
    s.Preis[kTard][kNahrungsmittel] = 12;
    app.planeten().present();
    app.planeten().Label4_Click(0);
    Boerse& boerse = app.boerse();
    for (auto _ : state) {
        state.PauseTiming();
        s.Geldmittel[kFirma] = 1000000;
        s.Lager[kFirma][kTard][kNahrungsmittel] = 0;
        state.ResumeTiming();
        boerse.Label1_MouseDown(kNahrungsmittel, Qt::LeftButton, Qt::ShiftModifier);
    }
    if (s.Lager[kFirma][kTard][kNahrungsmittel] != 500) {
        state.SkipWithError("the click did not buy 500 units");
    }
}
BENCHMARK(BM_FuenfhundertKaufen)->Unit(benchmark::kMillisecond);

} // namespace
