#include "app/App.h"
#include "core/Einheitenslot.h"
#include "core/Produktion.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"
#include "core/Zugende.h"
#include "planet/Planeten.h"
#include "start/Zugwechsel.h"
#include "system/Wahl.h"
#include "ui/ScriptedPlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMenschen = 4;
constexpr int kEinheiten = 100;
constexpr int kStartdesign = 4;
constexpr const char* kTard = "2 - TARD";

// Four human companies with 100 units each at "2 - TARD" and nobody hostile to anybody, so that an end
// of turn fights no battle.
void spielAufbauen(App& app)
{
    Spielstand& s = app.state();
    startwerteLaden(s);
    Spieleinstellungen e;
    e.spieleranzahl = kMenschen;
    e.namen = {"Eins", "Zwei", "Drei", "Vier"};
    spielStarten(s, e);
    app.planeten().present();
    for (int firma = 1; firma <= kMenschen; ++firma) {
        for (int slot = 1; slot <= kEinheiten; ++slot) {
            EinheitAusDesign(s, firma, kStartdesign, slot, kTard);
        }
        s.AnzahlSchiffe[firma] = kEinheiten;
    }
    // No autosave: the figure is the turn's work and its repaint, not a disk write.
    app.wahl().Check3->click();
}

void friedlich(Spielstand& s)
{
    for (int a = 0; a <= grenzen::Parteien; ++a) {
        for (int b = 0; b <= grenzen::Parteien; ++b) {
            s.Feindschaft[a][b] = -1.0F;
        }
    }
}

// The last company's "TURN" in a game of four human companies: the waiting screen, the round end
// (fleets, prices, round counter), company 1's per-turn events and movement passes, the hand-over and
// the planet screen rebuilt and painted for company 1.
void BM_ZugendeVierFirmenMitBildschirm(benchmark::State& state)
{
    App app(std::make_unique<ui::ScriptedPlatform>());
    spielAufbauen(app);
    Spielstand& s = app.state();
    for (auto _ : state) {
        state.PauseTiming();
        s.AktuellerSpieler = kMenschen;
        s.Runde = 5;
        friedlich(s);
        for (int firma = 1; firma <= kMenschen; ++firma) {
            s.Ansicht[firma] = kTard;
            s.VorigeAnsicht[firma] = kTard;
        }
        state.ResumeTiming();
        app.zugwechsel().RundeBeenden(zugende::Knopf::Planet);
        // The offscreen windows paint what the hand-over changed.
        QApplication::processEvents();
    }
    if (s.AktuellerSpieler != 1 || !app.planeten().isVisible()) {
        state.SkipWithError("the turn did not pass to company 1's planet screen");
    }
}
BENCHMARK(BM_ZugendeVierFirmenMitBildschirm)->Unit(benchmark::kMillisecond);

} // namespace
