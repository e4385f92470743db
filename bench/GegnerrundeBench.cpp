/*
 * Measures how long one computer round takes when a large pirate force meets a human company. The
 * battle is laid out once as a template; each pass copies it back, reseeds the random generator
 * and attaches a silent display while the clock is stopped, so every pass starts from the same
 * position. The display still carries out the moves and counts log lines, and that count decides
 * at the end whether the run is reported as an error.
 */
#include "battle/Aufstellung.h"
#include "battle/Kampffeld.h"
#include "battle/Zugschritt.h"
#include "battle_ai/Gegnerrunde.h"
#include "battle/Kampfanzeige.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr const char* kOrt = "nav e";
constexpr int kGegner = 60;
constexpr int kHost = 30;

// A display that shows nothing and never waits: moves jump to their end on the real move tick.
class StilleAnzeige : public Kampfanzeige {
public:
    StilleAnzeige(const Spielstand& s, Kampffeld& k) : s_(s), k_(k) {}
    void feldZeigen() override {}
    // This cannot be an empty stub like its neighbours, because Gegnerrunde::ziehen reads the
    // unit's final cell from PosX and PosY afterwards. The loop has no other exit, so zugSchritt
    // has to bring position and target together in the end.
    void zugZeigen() override
    {
        while (k_.PosX != k_.ZielX || k_.PosY != k_.ZielY) {
            zugSchritt(s_, k_);
        }
    }
    void pauseMachen(Pause) override {}
    void klangSpielen(const std::string&, bool) override {}
    // Gegnerrunde marks line protokollZeilen() - 1 right after writing, so the count must grow
    // with each write although only the last text is kept.
    int protokollZeilen() const override { return zeilen_; }
    std::string protokollZeile(int) const override { return letzte_; }
    void protokollSchreiben(const std::string& zeile) override
    {
        ++zeilen_;
        letzte_ = zeile;
    }
    void protokollMarkieren(int) override {}
    void meldungSchreiben(const std::string&) override {}
    void einheitZeigen(const feldinfo::Einheitentafel&) override {}
    void nachricht(const std::string&, const std::string&) override {}
    void ansichtsmodus() override {}
    void zurKarte() override {}
    void zumPlaneten() override {}
    // Gegnerrunde breaks off when this turns true after a display call; a constant false lets the
    // round play to its end.
    bool endet() const override { return false; }
    int zeilen() const { return zeilen_; }

private:
    const Spielstand& s_;
    Kampffeld& k_;
    int zeilen_ = 0;
    std::string letzte_;
};

// The pirates' 60 armed units against the host's 30 at a navigation point, laid out by the set-up.
void schlacht(Spielstand& s, Kampffeld& k)
{
    s.Spieleranzahl = 1;
    s.AktuellerSpieler = 1;
    s.KampfModus = kampfmodus::Begegnung;
    s.Ansicht[1] = kOrt;
    s.FirmenName = {"Alien", "Eins", "Zwei", "Drei", "Vier", "Piraten-Clan", "Militär"};
    s.Feindschaft[1][partei::Piraten] = 10;
    s.Feindschaft[partei::Piraten][1] = 10;
    // Slots count from 1, because a SlotSchiff of 0 marks a cell without a unit.
    for (int slot = 1; slot <= kHost; ++slot) {
        s.SchiffTyp[1][slot] = 5;
        s.SchiffOrt[1][slot] = kOrt;
        s.SchiffGefecht[1][slot] = 4;
        s.SchiffAusstattung[1][slot][1] = "Laser";
        s.SchiffAusstattung[1][slot][2] = "Tritanpanzerung";
    }
    for (int slot = 1; slot <= kGegner; ++slot) {
        s.SchiffTyp[partei::Piraten][slot] = 29;
        s.SchiffOrt[partei::Piraten][slot] = kOrt;
        // The speed feeds the target search: with 5 and a smallest weapon range of 3, the
        // strictest level accepts targets up to 8 cells away.
        s.SchiffGefecht[partei::Piraten][slot] = 5;
        s.SchiffAusstattung[partei::Piraten][slot][1] = "Ionenkanone";
        s.SchiffAusstattung[partei::Piraten][slot][2] = "Arrow-Rakete";
        s.Munition[partei::Piraten][slot][2] = 4;
    }
    Random aufstellung;
    aufstellung.seed(7);
    feldAufstellen(s, aufstellung, k);
    // The set-up runs with company 1 as current player; the turn passes to the pirates only
    // afterwards, and the template keeps it that way.
    s.AktuellerSpieler = partei::Piraten;
}

// One computer round of the pirates, from the same field every time.
void BM_ComputerrundeSechzigGegenDreissig(benchmark::State& state)
{
    auto vorlage = std::make_unique<Spielstand>();
    auto feldVorlage = std::make_unique<Kampffeld>();
    schlacht(*vorlage, *feldVorlage);
    auto s = std::make_unique<Spielstand>();
    auto k = std::make_unique<Kampffeld>();
    Random random;
    int zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *s = *vorlage;
        *k = *feldVorlage;
        // Without the same seed each time, passes would draw different targets and hits and their
        // times could not be compared.
        random.seed(11);
        StilleAnzeige anzeige(*s, *k);
        state.ResumeTiming();
        Gegnerrunde runde(*s, *k, random, anzeige);
        benchmark::DoNotOptimize(runde.computerRunde());
        zeilen = anzeige.zeilen();
    }
    // Log lines show that the units did move and fire; a round without any measured nothing.
    if (zeilen == 0) {
        state.SkipWithError("the computer round logged no shot");
    }
}
BENCHMARK(BM_ComputerrundeSechzigGegenDreissig)->Unit(benchmark::kMicrosecond);

} // namespace
