#include "system/Auktion.h"

#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Zahlen.h"
#include "system/Auktionskatalog.h"

#include <algorithm>
#include <limits>

namespace {

// A bid above this means somebody bid: the knock-down needs one.
constexpr std::int64_t kKeinGebot = 10;
// A computer company bids only while the asking price is below this many times the start price.
constexpr int kComputerGrenze = 3;
// Its chances per tick: it drops out when a draw of (2 x level + 8) comes below 2, or a draw of 100
// below its recent losses; it bids when a draw of (6 - level) gives 1.
constexpr int kAusstiegBasis = 8;
constexpr int kAusstiegUnter = 2;
constexpr int kVerlusteWurf = 100;
constexpr int kGebotBasis = 6;
constexpr int kGebotTreffer = 1;

const char* const kDraussen = "Draußen - hat zuwenig Geld";

int menschen(const Spielstand& s) { return std::clamp<int>(s.Spieleranzahl, 1, partei::LetzteFirma); }
int level(const Spielstand& s) { return std::clamp<int>(s.Gegnerlevel, gegnerlevel::Tutorial, gegnerlevel::Hoch); }

} // namespace

void Auktion::einrichten(Random& random)
{
    laeuft_ = false;
    bietpause_ = 0;
    hoechstbieter_ = 0;
    ausgestiegen_.fill(false);
    draussen_.fill(false);
    uhrzeile_.clear();
    uhrzeileSichtbar_ = false;
    gebot_ = 0;
    angebot_ = random.wuerfel(kAngebote);
    rufpreis_ = Auktionskatalog[static_cast<std::size_t>(angebot_)].startpreis;
    ausruf_ = rufpreis_;
    angebotszeile_ = "0 Credit sind geboten. Wer bietet " + zahlen::Str(static_cast<long long>(rufpreis_)) + " ?";
}

void Auktion::bieten(int firma)
{
    gebot_ = ausruf_;
    ausruf_ += ausruf_ / 10;
    hoechstbieter_ = firma;
    bietpause_ = 0;
}

bool Auktion::menschBietet(const Spielstand& s, int firma)
{
    if (!laeuft_ || firma < partei::ErsteFirma || firma > menschen(s) || ausruf_ > s.Geldmittel[firma]) {
        return false;
    }
    bieten(firma);
    return true;
}

Auktion::Takt Auktion::takt(const Spielstand& s, Random& random)
{
    if (!laeuft_) {
        return Takt::Weiter;
    }
    ++bietpause_;
    uhrzeileSichtbar_ = bietpause_ >= kErsterAufruf;
    if (bietpause_ == kErsterAufruf) {
        uhrzeile_ = "ZUM ERSTEN...";
    } else if (bietpause_ == kZweiterAufruf) {
        uhrzeile_ = "ZUM ZWEITEN...";
    }
    if (bietpause_ >= kZuschlagTakt) {
        // The clock stops before anything is announced, so no tick comes between the call and the close.
        laeuft_ = false;
        if (gebot_ > kKeinGebot) {
            uhrzeile_ = "ZUM DRITTEN ! Das Produkt geht um " + zahlen::Str(static_cast<long long>(gebot_)) +
                        " Credit an " + s.FirmenName[static_cast<std::size_t>(hoechstbieter_)] + " !";
            return Takt::Zuschlag;
        }
        uhrzeile_ = "Was ist los mit euch, Leute ???";
        return Takt::OhneGebot;
    }
    angebotszeile_ = zahlen::Str(static_cast<long long>(gebot_)) + " Credit sind geboten. Wer bietet" +
                     zahlen::Str(static_cast<long long>(ausruf_)) + " ?";
    const int n = menschen(s);
    for (int i = partei::ErsteFirma; i <= n; ++i) {
        if (ausruf_ > s.Geldmittel[i]) {
            draussen_[static_cast<std::size_t>(i)] = true;
        }
    }
    computerBieten(s, random, n);
    return Takt::Weiter;
}

void Auktion::computerBieten(const Spielstand& s, Random& random, int menschen)
{
    const int g = level(s);
    for (int c = menschen + 1; c <= partei::LetzteFirma; ++c) {
        if (c == hoechstbieter_) {
            continue;
        }
        // All three draws are made every tick, also for a company that has dropped out already.
        const int r1 = random.zahl(2 * g + kAusstiegBasis);
        const int r2 = random.zahl(kVerlusteWurf);
        bool& draussen = ausgestiegen_[static_cast<std::size_t>(c)];
        if (s.Verluste[c] > r2 || r1 < kAusstiegUnter) {
            draussen = true;
        }
        const int r3 = random.zahl(kGebotBasis - g);
        if (ausruf_ < static_cast<std::int64_t>(kComputerGrenze) * rufpreis_ && r3 == kGebotTreffer && !draussen) {
            bieten(c);
        }
    }
}

Auktion::Lieferung Auktion::zuschlagErteilen(Spielstand& s) const
{
    const int w = hoechstbieter_;
    if (w < partei::ErsteFirma || w > menschen(s)) {
        return Lieferung::Computer;
    }
    const Auktionsangebot& a = Auktionskatalog[static_cast<std::size_t>(angebot_)];
    if (einheitLiefern(s, w, s.Ansicht[s.AktuellerSpieler], a.klasse) == 0) {
        return Lieferung::KeinSlot;
    }
    // The winner could pay every bid he made: money does not change while the clock runs.
    geldgrenze::addieren(s.Geldmittel[w], -static_cast<long long>(gebot_));
    return Lieferung::Geliefert;
}

std::string Auktion::zuschlagMeldung(const Spielstand& s) const
{
    return "Auktion beendet. Den Zuschlag erhält " + s.FirmenName[static_cast<std::size_t>(hoechstbieter_)] + " für" +
           zahlen::Str(static_cast<long long>(gebot_)) + " Credit.";
}

std::string Auktion::zeile(const Spielstand& s, int firma) const
{
    return draussen_[static_cast<std::size_t>(firma)] ? kDraussen : s.FirmenName[static_cast<std::size_t>(firma)];
}
