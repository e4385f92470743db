#include "planet/Einheitenregeln.h"

#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Variante.h"
#include "core/Zahlen.h"
#include "core/Zeichensatz.h"
#include "planet/Einheitenauswahl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace einheitenregeln {

namespace {

constexpr std::string_view kWanderlustig = "wanderlustig";
constexpr std::string_view kGeldschein = "geldschein";
constexpr std::string_view kWissenswert = "wissenswert";
// The research flags the code word completes.
constexpr int kLetzteTechnologie = 75;

bool bodeneinheit(int typ)
{
    return std::find(einheitentyp::Bodeneinheiten.begin(), einheitentyp::Bodeneinheiten.end(), typ) !=
           einheitentyp::Bodeneinheiten.end();
}

bool planetGueltig(int planet) { return planet >= 1 && planet <= grenzen::Planeten; }

} // namespace

int freierPoolPlatz(const Spielstand& s, int firma, int planet)
{
    for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
        if (s.PilotPool[firma][planet][k].empty()) {
            return k;
        }
    }
    return 0;
}

int freiePoolPlaetze(const Spielstand& s, int firma, int planet)
{
    int frei = 0;
    for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
        if (s.PilotPool[firma][planet][k].empty()) {
            ++frei;
        }
    }
    return frei;
}

std::uint8_t poolErfahrung(const Variante& erfahrung)
{
    const double wert = erfahrung.zahl();
    if (!std::isfinite(wert)) {
        return 0;
    }
    const double begrenzt = std::clamp(wert, 0.0, static_cast<double>(std::numeric_limits<std::uint8_t>::max()));
    return static_cast<std::uint8_t>(zahlen::runden(begrenzt));
}

Zuweisung pilotZuweisen(Spielstand& s, int firma, int planet, int zeile, int slot)
{
    if (!planetGueltig(planet) || zeile < kRekrutZeile || zeile > grenzen::PoolPlaetze) {
        return Zuweisung::Keine;
    }
    auto& pool = s.PilotPool[firma][planet];
    auto& poolErf = s.PoolErfahrung[firma][planet];
    if (zeile != kRekrutZeile && pool[zeile].empty()) {
        return Zuweisung::Keine;
    }
    if (slot < 1 || slot > grenzen::Slots) {
        return Zuweisung::KeineEinheit;
    }
    const std::string alterPilot = s.SchiffPilot[firma][slot];
    const std::uint8_t alteErfahrung = poolErfahrung(s.PilotErfahrung[firma][slot]);
    // An officer or the company head must not vanish: a recruit does not replace him while the pool
    // has no place to take him. Any other choice empties a place first, so he always finds one.
    if (zeile == kRekrutZeile && !alterPilot.empty() && freierPoolPlatz(s, firma, planet) == 0) {
        return Zuweisung::PoolVoll;
    }
    if (zeile == kRekrutZeile) {
        s.SchiffPilot[firma][slot].clear();
        s.PilotErfahrung[firma][slot] = 0.0;
    } else {
        s.SchiffPilot[firma][slot] = pool[zeile];
        s.PilotErfahrung[firma][slot] = static_cast<double>(poolErf[zeile]);
        pool[zeile].clear();
        poolErf[zeile] = 0;
    }
    // A recruit going back leaves his place free; only his experience stays there.
    const int platz = freierPoolPlatz(s, firma, planet);
    if (platz != 0) {
        pool[platz] = alterPilot;
        poolErf[platz] = alteErfahrung;
    }
    return Zuweisung::Zugewiesen;
}

Umbenennung umbenennen(Spielstand& s, int firma, int slot, const std::string& antwort)
{
    if (antwort == kWanderlustig) {
        for (int p = 1; p <= grenzen::Planeten; ++p) {
            s.Besucht[firma][p] = true;
        }
        return Umbenennung::Codewort;
    }
    if (antwort == kGeldschein) {
        geldgrenze::addieren(s.Geldmittel[firma], kGeldscheinBetrag);
        return Umbenennung::Codewort;
    }
    if (antwort == kWissenswert) {
        for (int t = 1; t <= kLetzteTechnologie; ++t) {
            s.Erforscht[firma][t] = true;
        }
        return Umbenennung::Codewort;
    }
    if (antwort.empty()) {
        return Umbenennung::Unveraendert;
    }
    // The saved game writes a name between double quotes: one inside it would change the name at the
    // next load.
    if (antwort.find('"') != std::string::npos) {
        return Umbenennung::Abgelehnt;
    }
    if (!zeichensatz::speicherbarerName(antwort)) {
        return Umbenennung::Zeichensatz;
    }
    s.SchiffName[firma][slot] = antwort;
    return Umbenennung::Umbenannt;
}

std::int32_t schrottwert(int typ, int r)
{
    const int typAnteil = bodeneinheit(typ) ? 0 : typ * kSchrottJeTyp;
    return typAnteil + kSchrottGrundbetrag + r;
}

std::string verschrottungAbsage() { return geldgrenze::absage("Es wurde nichts verschrottet."); }

Verschrottung verschrotten(Spielstand& s, const Einheitenauswahl& auswahl, int firma, int planet, Random& random)
{
    Verschrottung ergebnis;
    if (!planetGueltig(planet)) {
        return ergebnis;
    }
    std::vector<int> symbole;
    int piloten = 0;
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        const int u = s.SlotSchiff[k];
        if (auswahl.gewaehlt(k) && u != 0) {
            symbole.push_back(k);
            if (!s.SchiffPilot[firma][u].empty()) {
                ++piloten;
            }
        }
    }
    // Every named pilot must find a place in the pool, or no unit is scrapped.
    if (piloten > freiePoolPlaetze(s, firma, planet)) {
        return ergebnis;
    }
    // The money must take in what the units bring, or none is scrapped. The draws are made on a copy
    // of the random source, so that a refusal leaves it as it was and a scrapping draws the same.
    Random probe = random;
    long long erloes = 0;
    for (int k : symbole) {
        erloes += schrottwert(s.SchiffTyp[firma][s.SlotSchiff[k]], probe.zahl(kSchrottZufall));
    }
    if (!geldgrenze::nimmtAuf(s.Geldmittel[firma], erloes)) {
        ergebnis.obergrenze = true;
        return ergebnis;
    }
    for (int k : symbole) {
        const int u = s.SlotSchiff[k];
        const int r = random.zahl(kSchrottZufall);
        geldgrenze::addieren(s.Geldmittel[firma], schrottwert(s.SchiffTyp[firma][u], r));
        s.SchiffTyp[firma][u] = einheitentyp::Frei;
        s.SchiffOrt[firma][u].clear();
        // The cargo goes with the wreck, none of it into the store.
        for (int g = 1; g <= grenzen::Waren; ++g) {
            s.Fracht[firma][u][g] = 0;
        }
        std::string& pilot = s.SchiffPilot[firma][u];
        if (!pilot.empty()) {
            const int platz = freierPoolPlatz(s, firma, planet);
            s.PilotPool[firma][planet][platz] = pilot;
            s.PoolErfahrung[firma][planet][platz] = poolErfahrung(s.PilotErfahrung[firma][u]);
            pilot.clear();
        }
        s.SlotSchiff[k] = 0;
    }
    ergebnis.erfolgt = true;
    ergebnis.symbole = std::move(symbole);
    return ergebnis;
}

} // namespace einheitenregeln
