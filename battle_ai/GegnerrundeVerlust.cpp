#include "battle_ai/Gegnerrunde.h"

#include "battle/Kampffeld.h"
#include "battle_ai/Kampfanzeige.h"
#include "core/Einheitenslot.h"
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

// Freighters, the transport and the pirates' shuttle leave one batch-sized load of one good.
constexpr std::array<int, 4> kFrachter = {9, 11, 13, einheitentyp::PiratenShuttle};
constexpr int kBatch = 50;
constexpr int kVerlustGrenze = 50;
constexpr int kVerlustSchritt = 2;
// A human unit cries out with one draw in three.
constexpr int kSchreiWuerfel = 3;

constexpr const char* kChefText =
    "Hoppla ! Wie es aussieht, wurden Sie gerade in Ihre Einzelteile zerlegt. Ihr Geschäfte werden jetzt einem "
    "Nachfolger übergeben, der allerdings noch völlig unbekannt ist. Das Image liegt jetzt wieder bei Null !";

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
    // A planet installation takes its building with it.
    if (u > Kampffeld::InstallationBasis && u <= Kampffeld::InstallationBasis + grenzen::GebaeudeSlots && firma && planet > 0) {
        s_.Gebaeude[o][planet][u - Kampffeld::InstallationBasis] = 0;
        s_.Bauzeit[o][planet][u - Kampffeld::InstallationBasis] = 0;
    }
    anzeige_.protokollSchreiben(seite_ == partei::Alien ? "Mahlzeit !" : "Ziel zerstört");
    anzeige_.protokollMarkieren(anzeige_.protokollZeilen() - 1);
    if (firma) {
        k_.marker(o, u) = Markerlinie{};
    }
    k_.Image1[ziel].Bild = bild::Keins;
    if (o > s_.Spieleranzahl && o <= partei::LetzteFirma && s_.Verluste[o] < kVerlustGrenze) {
        s_.Verluste[o] = static_cast<std::uint8_t>(s_.Verluste[o] + kVerlustSchritt);
    }

    // Wrecks at a navigation point leave their cargo in a container; at a planet nothing is left.
    if (planet == 0) {
        if (o <= s_.Spieleranzahl) {
            const auto& fracht = s_.Fracht[o][u];
            if (std::any_of(fracht.begin(), fracht.end(), [](std::int16_t menge) { return menge > 0; })) {
                k_.Image1[ziel].Bild = bild::Container;
                k_.Image1[ziel].MousePointer = zeiger::Standard;
                std::copy(fracht.begin(), fracht.end(), k_.Feldladung[ziel].begin());
            }
        } else if (std::find(kFrachter.begin(), kFrachter.end(), s_.SchiffTyp[o][u]) != kFrachter.end()) {
            k_.Image1[ziel].Bild = bild::Container;
            k_.Image1[ziel].MousePointer = zeiger::Standard;
            const int ware = random_.wuerfel(grenzen::Waren);
            const double anteil = random_.Rnd();
            const long long menge = kBatch * zahlen::Int((s_.Frachtraum[o][u] * anteil + kBatch) / kBatch);
            k_.Feldladung[ziel][ware] = static_cast<std::int16_t>(
                zahlen::begrenzt<long long>(menge, 0, std::numeric_limits<std::int16_t>::max()));
        }
    }

    const std::string& name = s_.FirmenName[o];
    if (!name.empty() && s_.SchiffPilot[o][u] == name) {
        anzeige_.nachricht(kChefText, "Rest in Peace " + name);
        if (o <= partei::LetzteFirma) {
            s_.Ruf[o] = 0;
        }
        if (anzeige_.endet()) {
            return Ausgang::Zurueck;
        }
    }

    // The slot is free again; the name, speeds, cargo space and magazines stay.
    s_.SchiffTyp[o][u] = 0;
    s_.SchiffPilot[o][u].clear();
    s_.SchiffOrt[o][u].clear();
    s_.SchiffZiel[o][u].clear();
    s_.PilotErfahrung[o][u] = 0;
    if (o <= partei::LetzteFirma) {
        s_.ReiseSpeed[o][u] = 0;
    }
    s_.Fracht[o][u] = {};
    s_.Schaden[o][u] = 0;
    for (int e = 1; e <= grenzen::Ausstattung; ++e) {
        s_.SchiffAusstattung[o][u][e].clear();
    }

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

bool Gegnerrunde::anwesend(int seite) const { return hatEinheitAn(s_, seite, ort_); }

Gegnerrunde::Ausgang Gegnerrunde::kampfende()
{
    const int host = k_.KampfSpieler;
    // Every human company's units count, not only the host's.
    bool menschen = false;
    for (int firma = partei::ErsteFirma; firma <= s_.Spieleranzahl && !menschen; ++firma) {
        menschen = anwesend(firma);
    }
    if (!menschen) {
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
