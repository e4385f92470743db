/*
 * Changes money, share holdings and reputation in the game state passed in, and keeps no state of
 * its own. Each action first checks its company numbers, because they index the state's arrays,
 * then its other conditions, and writes only once all have passed. Buying, selling and the display
 * line take their price from the same clamped share value, so they agree.
 */
#include "system/Bankregeln.h"

#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>

namespace bankregeln {

namespace {

bool istFirma(int firma) { return firma >= partei::ErsteFirma && firma <= partei::LetzteFirma; }

} // namespace

std::string_view wohltaetigkeitZiehen(Random& zufall)
{
    // Entry 0 is empty, so the die gets one side fewer than the table has entries: 10 entries give
    // 1 to 9.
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
    // Refuses once all holders together own the full issue, the buyer's own shares included; money
    // equal to the price is enough.
    if (s.Anteile[kaeufer][firma] >= kAnteileJeFirma - beiAnderen || s.Geldmittel[kaeufer] < wert) {
        return false;
    }
    zahlen::addieren(s.Anteile[kaeufer][firma], 1, 0, kAnteileJeFirma);
    geldgrenze::addieren(s.Geldmittel[kaeufer], -wert);
    return true;
}

Anteilverkauf anteilVerkaufen(Spielstand& s, int verkaeufer, int firma)
{
    if (!istFirma(verkaeufer) || !istFirma(firma) || s.Anteile[verkaeufer][firma] == 0) {
        return Anteilverkauf::KeinAnteil;
    }
    // Tested before the share is taken, so that a refusal leaves both the holding and the money
    // untouched.
    if (!geldgrenze::nimmtAuf(s.Geldmittel[verkaeufer], aktienwert(s, firma))) {
        return Anteilverkauf::Obergrenze;
    }
    zahlen::addieren(s.Anteile[verkaeufer][firma], -1);
    geldgrenze::addieren(s.Geldmittel[verkaeufer], aktienwert(s, firma));
    return Anteilverkauf::Verkauft;
}

std::string anteilverkaufAbsage(Anteilverkauf ergebnis)
{
    return ergebnis == Anteilverkauf::Obergrenze ? geldgrenze::absage("Es wurde kein Anteil verkauft.") : std::string{};
}

bool spenden(Spielstand& s, int spender, const Spende& spende)
{
    // The exact amount suffices: 500 held and a small donation leave 0 and add 0.8 reputation.
    if (!istFirma(spender) || s.Geldmittel[spender] < spende.betrag) {
        return false;
    }
    geldgrenze::addieren(s.Geldmittel[spender], -spende.betrag);
    s.Ruf[spender] = static_cast<float>(static_cast<double>(s.Ruf[spender]) + spende.ruf);
    return true;
}

} // namespace bankregeln
