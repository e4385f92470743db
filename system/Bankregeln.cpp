#include "system/Bankregeln.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <limits>

namespace bankregeln {

namespace {

bool istFirma(int firma) { return firma >= partei::ErsteFirma && firma <= partei::LetzteFirma; }

constexpr std::int64_t kGeldHoechstens = std::numeric_limits<std::int32_t>::max();

} // namespace

std::string_view wohltaetigkeitZiehen(Random& zufall)
{
    return kWohltaetigkeit[static_cast<std::size_t>(zufall.wuerfel(static_cast<int>(kWohltaetigkeit.size()) - 1))];
}

std::int32_t aktienwert(const Spielstand& s, int firma) { return std::max<std::int32_t>(0, s.Aktienwert[firma]); }

std::string anteilZeile(const Spielstand& s, int halter, int firma)
{
    if (!istFirma(halter) || !istFirma(firma)) {
        return {};
    }
    return "Sie besitzen " + zahlen::Str(static_cast<long long>(s.Anteile[halter][firma])) + " Anteile von " +
           s.FirmenName[firma] + ". Wert: " + zahlen::Str(static_cast<long long>(aktienwert(s, firma))) + "/ Stück";
}

bool anteilKaufen(Spielstand& s, int kaeufer, int firma)
{
    if (!istFirma(kaeufer) || !istFirma(firma)) {
        return false;
    }
    const int beiAnderen = anteileImBesitz(s, firma) - s.Anteile[kaeufer][firma];
    const std::int32_t wert = aktienwert(s, firma);
    if (s.Anteile[kaeufer][firma] >= kAnteileJeFirma - beiAnderen || s.Geldmittel[kaeufer] < wert) {
        return false;
    }
    zahlen::addieren(s.Anteile[kaeufer][firma], 1, 0, kAnteileJeFirma);
    zahlen::addieren(s.Geldmittel[kaeufer], -wert);
    return true;
}

bool anteilVerkaufen(Spielstand& s, int verkaeufer, int firma)
{
    if (!istFirma(verkaeufer) || !istFirma(firma) || s.Anteile[verkaeufer][firma] == 0) {
        return false;
    }
    const std::int64_t geld = static_cast<std::int64_t>(s.Geldmittel[verkaeufer]) + aktienwert(s, firma);
    if (geld > kGeldHoechstens) {
        return false;
    }
    zahlen::addieren(s.Anteile[verkaeufer][firma], -1);
    zahlen::addieren(s.Geldmittel[verkaeufer], aktienwert(s, firma));
    return true;
}

bool spenden(Spielstand& s, int spender, const Spende& spende)
{
    if (!istFirma(spender) || s.Geldmittel[spender] < spende.betrag) {
        return false;
    }
    zahlen::addieren(s.Geldmittel[spender], -spende.betrag);
    s.Ruf[spender] = static_cast<float>(static_cast<double>(s.Ruf[spender]) + spende.ruf);
    return true;
}

} // namespace bankregeln
