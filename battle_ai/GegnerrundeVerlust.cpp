#include "battle_ai/Gegnerrunde.h"

#include "battle/Kampffeld.h"
#include "battle/Kampfregeln.h"
#include "battle/Verlust.h"
#include "battle/Kampfanzeige.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <limits>

// A unit destroyed by a computer shot: the explosion, the wreck and its loot, the company head's end,
// the emptied slot, and the test whether the battle is over.

namespace {

constexpr int kVerlustGrenze = 50;
constexpr int kVerlustSchritt = 2;
// A human unit cries out with one draw in three.
constexpr int kSchreiWuerfel = 3;

} // namespace

Gegnerrunde::Ausgang Gegnerrunde::vernichten(int ziel)
{
    const int o = k_.FeldBesitzer[ziel];
    const int u = k_.SlotSchiff[ziel];
    const int planet = planetNummer(ort_);
    const bool firma = o >= partei::ErsteFirma && o <= partei::LetzteFirma;

    anzeige_.klangSpielen("biggun.wav", false);
    k_.Image1[ziel].Bild = bild::Explosion;
    anzeige_.feldZeigen();
    anzeige_.pauseMachen(Kampfanzeige::Pause::Explosion);
    if (anzeige_.endet()) {
        return Ausgang::Zurueck;
    }
    verlust::gebaeudeAbreissen(s_, o, u, planet);
    anzeige_.protokollSchreiben(seite_ == partei::Alien ? "Mahlzeit !" : "Ziel zerstört");
    anzeige_.protokollMarkieren(anzeige_.protokollZeilen() - 1);
    if (firma) {
        k_.marker(o, u) = Markerlinie{};
    }
    k_.Image1[ziel].Bild = bild::Keins;
    if (o > s_.Spieleranzahl && o <= partei::LetzteFirma && s_.Verluste[o] < kVerlustGrenze) {
        s_.Verluste[o] = static_cast<std::uint8_t>(s_.Verluste[o] + kVerlustSchritt);
    }

    verlust::wrackHinterlassen(s_, k_, random_, ziel, o, u, planet, verlust::Liegendes::Bleibt);

    if (verlust::chefAnBord(s_, o, u)) {
        anzeige_.nachricht(verlust::kChefImGegnerfeuer, "Rest in Peace " + s_.FirmenName[o]);
        if (o <= partei::LetzteFirma) {
            s_.Ruf[o] = 0;
        }
        if (anzeige_.endet()) {
            return Ausgang::Zurueck;
        }
    }

    // The slot is free again; the name, speeds, cargo space and magazines stay.
    verlust::slotLeeren(s_, o, u, verlust::Frachtraum::Bleibt);

    if (o >= partei::ErsteFirma && o <= s_.Spieleranzahl && random_.zahl(kSchreiWuerfel) == 1) {
        anzeige_.meldungSchreiben("AAAAARRRGH !");
        anzeige_.klangSpielen("aah.wav", true);
        if (anzeige_.endet()) {
            return Ausgang::Zurueck;
        }
        anzeige_.klangSpielen("biggun.wav", false);
    }
    k_.SlotSchiff[ziel] = 0;
    k_.FeldBesitzer[ziel] = 0;
    anzeige_.feldZeigen();
    return kampfende();
}

bool Gegnerrunde::anwesend(int seite) const { return kampfregeln::imKampf(s_, k_, seite, ort_); }

Gegnerrunde::Ausgang Gegnerrunde::kampfende()
{
    const int host = k_.KampfSpieler;
    // Every human company's units count, not only the host's.
    if (!kampfregeln::menschenImKampf(s_, k_, ort_)) {
        s_.KampfModus = kampfmodus::Keiner;
        s_.SchiffeGewaehlt = false;
        anzeige_.nachricht("Ihre Staffel wurde eliminiert", {});
        if (anzeige_.endet()) {
            return Ausgang::Zurueck;
        }
        s_.AktuellerSpieler = static_cast<std::uint8_t>(host);
        if (planetNummer(s_.VorigeAnsicht[host]) == 0) {
            anzeige_.zurKarte();
        } else {
            anzeige_.zumPlaneten();
        }
        return Ausgang::Zurueck;
    }
    for (int p = 0; p <= grenzen::Parteien; ++p) {
        if (p != host && s_.Feindschaft[p][host] > 0 && anwesend(p)) {
            return Ausgang::Weiter;
        }
    }
    // No enemy of the host is left: the battle screen stays as a view of the location.
    s_.KampfModus = kampfmodus::Keiner;
    s_.AktuellerSpieler = static_cast<std::uint8_t>(host);
    anzeige_.ansichtsmodus();
    return Ausgang::Zurueck;
}
