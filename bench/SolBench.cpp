#include "app/App.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "system/Sol.h"
#include "system/Sternkarte.h"
#include "ui/ScriptedPlatform.h"

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFirma = 1;

// Counts the paint events of the map picture, to make sure every measured tick was painted.
class Malzaehler : public QObject {
public:
    int malungen = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++malungen;
        }
        return QObject::eventFilter(watched, event);
    }
};

// One step of the orbit animation with the map shown on the offscreen platform, whose window is an
// image of the map's size: the six planets moved on their circles, and what the step changed painted
// into that image.
void BM_UmlaufTickGemalt(benchmark::State& state)
{
    App app(std::make_unique<ui::ScriptedPlatform>());
    Spielstand& s = app.state();
    startwerteLaden(s);
    s.Spieleranzahl = 1;
    s.AktuellerSpieler = kFirma;
    s.FirmenName[kFirma] = "Eins";
    for (int planet = 1; planet <= 6; ++planet) {
        s.Besucht[kFirma][planet] = true;
    }
    Sol& sol = app.sol();
    sol.present();
    // The benchmark makes the ticks itself, so that the event loop adds none of its own.
    sol.Timer1.stop();
    sol.Timer1_Timer();
    QApplication::processEvents();

    Malzaehler zaehler;
    sol.Picture1->installEventFilter(&zaehler);
    for (auto _ : state) {
        sol.Timer1_Timer();
        QApplication::processEvents();
    }
    sol.Picture1->removeEventFilter(&zaehler);
    if (zaehler.malungen < static_cast<int>(state.iterations())) {
        state.SkipWithError("the ticks were not painted");
    }
}
BENCHMARK(BM_UmlaufTickGemalt)->Unit(benchmark::kMillisecond);

} // namespace
