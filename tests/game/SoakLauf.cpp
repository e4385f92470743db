#include "tests/game/SoakLauf.h"

#include "app/App.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "tests/game/SoakPlattform.h"
#include "tests/game/SoakSpieler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QPixmapCache>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

namespace {

// Resident memory is measured after the game that completes this many rounds, and at the end.
constexpr int kMessrunde = 50;
// A game that has made no scripted action for this long is stuck in a loop of its own.
constexpr std::chrono::seconds kWachhundFrist{120};

// Ends the process with the seed and the round when the scripted game stops acting: a loop inside the
// game that calls nothing the script could count. A hang thus fails with its seed instead of blocking.
class Wachhund {
public:
    Wachhund() : thread_([this] { wachen(); }) {}
    ~Wachhund()
    {
        {
            const std::lock_guard<std::mutex> sperre(mutex_);
            ende_ = true;
        }
        signal_.notify_all();
        thread_.join();
    }
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;

    void puls() { ++puls_; }
    void stelle(std::uint64_t seed, int runde)
    {
        seed_ = seed;
        runde_ = runde;
    }

private:
    void wachen()
    {
        std::unique_lock<std::mutex> sperre(mutex_);
        std::uint64_t zuletzt = puls_;
        auto seit = std::chrono::steady_clock::now();
        while (!signal_.wait_for(sperre, std::chrono::seconds(1), [this] { return ende_; })) {
            const auto jetzt = std::chrono::steady_clock::now();
            if (puls_ != zuletzt) {
                zuletzt = puls_;
                seit = jetzt;
            } else if (jetzt - seit > kWachhundFrist) {
                std::fprintf(stderr, "\nDAUERLAUF HÄNGT: Seed %llu, Runde %d: seit %lld s keine Aktion des Spielers\n",
                             static_cast<unsigned long long>(seed_.load()), runde_.load(),
                             static_cast<long long>(kWachhundFrist.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::atomic<std::uint64_t> puls_{0};
    std::atomic<std::uint64_t> seed_{0};
    std::atomic<int> runde_{0};
    std::mutex mutex_;
    std::condition_variable signal_;
    bool ende_ = false;
    // Started last, when everything it reads is there.
    std::thread thread_;
};

std::uint64_t fnv(const std::string& daten, std::uint64_t hash)
{
    constexpr std::uint64_t kPrimzahl = 0x100000001b3ULL;
    for (unsigned char c : daten) {
        hash = (hash ^ c) * kPrimzahl;
    }
    return hash;
}

// The human companies at a glance: money, units and buildings of each.
std::string firmenstand(const Spielstand& s)
{
    std::string text;
    for (int c = 1; c <= s.Spieleranzahl; ++c) {
        int einheiten = 0;
        int gebaeude = 0;
        for (int slot = 1; slot <= grenzen::Slots; ++slot) {
            einheiten += s.SchiffTyp[c][slot] != 0 ? 1 : 0;
        }
        for (int p = 1; p <= grenzen::Planeten; ++p) {
            for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
                gebaeude += s.Gebaeude[c][p][k] != 0 ? 1 : 0;
            }
        }
        text += (c > 1 ? "; " : "") + std::to_string(s.Geldmittel[c]) + " Cr, " + std::to_string(einheiten) + " E, " +
                std::to_string(gebaeude) + " G, Ruf " + std::to_string(static_cast<int>(s.Ruf[c]));
    }
    return text;
}

void zeile(bool fortschritt, const std::string& text)
{
    if (fortschritt) {
        std::printf("[Dauerlauf] %s\n", text.c_str());
        std::fflush(stdout);
    }
}

// The offscreen platform says for every window shown that it cannot raise it, and every new game's data
// folder warns of a missing runtime folder; over a thousand rounds that drowns the run's own lines.
// Every other message passes on.
QtMessageHandler vorigeAusgabe = nullptr;

void qtMeldung(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (text.startsWith(QStringLiteral("This plugin does not support")) ||
        text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    if (vorigeAusgabe != nullptr) {
        vorigeAusgabe(art, kontext, text);
    }
}

// What the process keeps from game to game: measured between two games, with no application object
// alive, so that the figures do not depend on what one game happens to have open. Qt's pixmap cache
// (process-wide, at most 10 MB, filled by the screens' styles over the first games) is emptied first:
// its fill is no growth.
long dauerhaftKb()
{
    QPixmapCache::clear();
    return residentKb();
}

class Lauf {
public:
    explicit Lauf(const SoakEinstellung& einstellung) : einstellung_(einstellung) {}

    SoakErgebnis laufen()
    {
        vorigeAusgabe = qInstallMessageHandler(qtMeldung);
        const auto beginn = std::chrono::steady_clock::now();
        const int jeSpiel = (einstellung_.runden + einstellung_.seeds - 1) / std::max(einstellung_.seeds, 1);
        // Games that end early make room for further seeds, but never without end.
        const int hoechstensSpiele = 10 * einstellung_.seeds + 10;
        for (std::uint64_t seed = einstellung_.ersterSeed;
             gesamt_ < einstellung_.runden && ergebnis_.spiele < hoechstensSpiele; ++seed) {
            spielen(seed, std::min(jeSpiel, einstellung_.runden - gesamt_));
            ++ergebnis_.spiele;
            ergebnis_.letzterSeed = seed;
            if (ergebnis_.rssNach50 == 0 && gesamt_ >= kMessrunde) {
                ergebnis_.rssNach50 = dauerhaftKb();
            }
        }
        ergebnis_.rssAmEnde = dauerhaftKb();
        qInstallMessageHandler(vorigeAusgabe);
        ergebnis_.runden = gesamt_;
        ergebnis_.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        return ergebnis_;
    }

private:
    void spielen(std::uint64_t seed, int hoechstens)
    {
        wachhund_.stelle(seed, 0);
        auto eigene = std::make_unique<SoakPlattform>();
        SoakPlattform& plattform = *eigene;
        App app(std::move(eigene));
        const Spielstand& s = app.state();
        SoakSpieler spieler(app, plattform, seed, [this](const std::string& befund) {
            ergebnis_.befunde.push_back(befund);
            zeile(einstellung_.fortschritt, "BEFUND " + befund);
        });
        spieler.lebenszeichenMit([this] { wachhund_.puls(); });
        spieler.spurSchreiben(einstellung_.spur);
        spieler.neuesSpiel();
        zeile(einstellung_.fortschritt, "Seed " + std::to_string(seed) + ": " + spieler.beschreibung() + ", bis zu " +
                                            std::to_string(hoechstens) + " Runden");

        int gespielt = 0;
        int runde = s.Runde;
        int zuegeDieserRunde = 0;
        while (!spieler.vorbei() && gespielt < hoechstens) {
            wachhund_.stelle(seed, s.Runde);
            spieler.zug();
            // Between two turns the screens get what the program's event loop would give them: the
            // queued window events and paints, and the deletions waiting for the loop.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (s.Runde == runde) {
                // Every human company has one turn a round.
                if (++zuegeDieserRunde > s.Spieleranzahl + 1) {
                    ergebnis_.befunde.push_back("Seed " + std::to_string(seed) + ", Runde " + std::to_string(runde) +
                                                ": die Runde endet nicht nach " + std::to_string(zuegeDieserRunde) + " Zügen");
                    break;
                }
                continue;
            }
            runde = s.Runde;
            zuegeDieserRunde = 0;
            ++gespielt;
            ++gesamt_;
            zeile(einstellung_.fortschritt, "Seed " + std::to_string(seed) + " Runde " + std::to_string(s.Runde) +
                                                " (" + std::to_string(gesamt_) + " insgesamt): " + firmenstand(s));
        }
        zeile(einstellung_.fortschritt, "Seed " + std::to_string(seed) + ": " +
                                            (plattform.ending() ? "das Spiel endet" : "Schluss") + " in Runde " +
                                            std::to_string(s.Runde) + ", resident " + std::to_string(residentKb()) + " kB");

        ergebnis_.aktionen += spieler.aktionen();
        ergebnis_.speicherstaende += spieler.speicherstaende();
        ergebnis_.kaempfe += plattform.waits;
        for (const auto& [art, anzahl] : plattform.boxen) {
            ergebnis_.boxen[art] += anzahl;
        }
        for (const auto& [art, anzahl] : plattform.eingaben) {
            ergebnis_.eingaben[art] += anzahl;
        }
        ergebnis_.fingerabdruck = fnv(spielstanddatei::schreiben(s), ergebnis_.fingerabdruck ^ seed);
    }

    const SoakEinstellung& einstellung_;
    SoakErgebnis ergebnis_;
    Wachhund wachhund_;
    int gesamt_ = 0;
};

} // namespace

SoakErgebnis soakLaufen(const SoakEinstellung& einstellung) { return Lauf(einstellung).laufen(); }

long residentKb()
{
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string zeileText;
    while (std::getline(status, zeileText)) {
        if (zeileText.rfind("VmRSS:", 0) == 0) {
            return std::strtol(zeileText.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

std::string SoakErgebnis::zusammenfassung() const
{
    std::ostringstream text;
    text << runden << " Runden in " << spiele << (spiele == 1 ? " Spiel" : " Spielen") << " bis Seed " << letzterSeed
         << ", " << aktionen << " Aktionen, " << kaempfe << " Kämpfe, " << speicherstaende
         << " Speicher- und Ladevorgänge, " << static_cast<long long>(sekunden + 0.5) << " s\n";
    if (rssNach50 > 0) {
        text << "Resident nach " << kMessrunde << " Runden: " << rssNach50 << " kB, am Ende: " << rssAmEnde << " kB\n";
    }
    std::vector<std::pair<int, std::string>> sortiert;
    int alle = 0;
    for (const auto& [art, anzahl] : boxen) {
        sortiert.emplace_back(anzahl, art);
        alle += anzahl;
    }
    std::sort(sortiert.rbegin(), sortiert.rend());
    text << alle << " Meldungsfenster, " << boxen.size() << " Arten:\n";
    for (std::size_t i = 0; i < sortiert.size(); ++i) {
        text << "  " << sortiert[i].first << " x " << sortiert[i].second << "\n";
    }
    for (const auto& [art, anzahl] : eingaben) {
        text << "  Eingabefenster " << anzahl << " x " << art << "\n";
    }
    text << befunde.size() << (befunde.size() == 1 ? " Befund" : " Befunde") << "\n";
    return text.str();
}
