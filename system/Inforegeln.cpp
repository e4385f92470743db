/*
 * Turns the game state into the text lines of the information panel without changing it.
 * rufZeile() gets its title from rufTitel(), and wahlZeile() its count from rundenBisZurWahl().
 * Lines about the current company first check that its number is that of a company.
 */
#include "system/Inforegeln.h"

#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "core/Zugende.h"

#include <array>
#include <limits>

namespace inforegeln {

namespace {

// One band of the ladder: from `von` to `bis`, each bound inside the band or not.
struct Rufstufe {
    float von;
    bool vonDrin;
    float bis;
    bool bisDrin;
    std::string_view titel;

    bool passt(float ruf) const
    {
        const bool ueberVon = vonDrin ? ruf >= von : ruf > von;
        const bool unterBis = bisDrin ? ruf <= bis : ruf < bis;
        return ueberVon && unterBis;
    }
};

constexpr float kUnendlich = std::numeric_limits<float>::infinity();

// The order matters where bands share a bound: -70 fits the second and third band and takes the
// second. The first band leaves out -100, which therefore goes to the second, and 150 still counts
// as "Volkshelden". The infinite ends leave no value above or below the ladder.
constexpr std::array<Rufstufe, 19> kLeiter = {{
    {-kUnendlich, true, -100.0f, false, "gewissenlosen Massenmörders"},
    {-100.0f, true, -70.0f, true, "skrupellosen Piraten und Schwerverbrechers"},
    {-70.0f, true, -40.0f, true, "eiskalten Kriminellem"},
    {-40.0f, true, -30.0f, true, "Diebs und Mörders"},
    {-30.0f, true, -20.0f, true, "Kriminellen"},
    {-20.0f, true, -10.0f, true, "Verbrechers"},
    {-10.0f, true, -7.0f, true, "kleinen Gangsters"},
    {-7.0f, true, -4.0f, true, "erfolglosen Geschäftsmanns"},
    {-4.0f, true, -1.0f, true, "Pechvogels"},
    {1.0f, true, 5.0f, true, "Anfängers"},
    {5.0f, true, 10.0f, true, "Aufstrebenden"},
    {10.0f, true, 20.0f, true, "passablen Geschäftsmannes"},
    {20.0f, true, 30.0f, true, "erfolgreichen Tycoons"},
    {30.0f, true, 45.0f, true, "Wohltäters"},
    {45.0f, true, 65.0f, true, "Piraten-Jägers"},
    {65.0f, true, 90.0f, true, "fantastischen Geschäftsmannes und großen Wohltäters"},
    {90.0f, true, 120.0f, true, "Präsidentschaftskandidaten"},
    {120.0f, true, 150.0f, true, "Volkshelden"},
    {150.0f, false, kUnendlich, true, "Supermanns"},
}};

// Between -1 and 1, and whatever no band takes (a value that is not a number).
constexpr std::string_view kUnbekannt = "Unbekannten";

} // namespace

std::string_view rufTitel(float ruf)
{
    for (const Rufstufe& stufe : kLeiter) {
        if (stufe.passt(ruf)) {
            return stufe.titel;
        }
    }
    return kUnbekannt;
}

std::string rundenZeile(int runde) { return "Es ist die " + zahlen::Str(static_cast<long long>(runde)) + ". Runde"; }

std::string rufZeile(const Spielstand& s)
{
    const int firma = s.AktuellerSpieler;
    if (firma < partei::ErsteFirma || firma > partei::LetzteFirma) {
        return {};
    }
    return s.FirmenName[firma] + ", Sie haben derzeit den Ruf eines " + std::string(rufTitel(s.Ruf[firma]));
}

int rundenBisZurWahl(int runde)
{
    // A negative round counter from a file still counts to the next multiple above it.
    const int rest = ((runde % zugende::kWahlAlle) + zugende::kWahlAlle) % zugende::kWahlAlle;
    return zugende::kWahlAlle - rest;
}

std::string wahlZeile(const Spielstand& s)
{
    if (s.PraesidentGewaehlt) {
        // The winner is remembered beside the flag; without it the current company is named.
        const int praesident = s.Praesident >= partei::ErsteFirma && s.Praesident <= partei::LetzteFirma
                                   ? s.Praesident
                                   : s.AktuellerSpieler;
        return s.FirmenName[praesident] + " ist Präsident";
    }
    return "Die nächsten Wahlen finden in " + zahlen::Str(static_cast<long long>(rundenBisZurWahl(s.Runde))) +
           " Runden statt";
}

std::string feindZeile(const Spielstand& s)
{
    std::string zeile = "Sie sind derzeit mit folgenden Parteien verfeindet: ";
    const int firma = s.AktuellerSpieler;
    if (firma < partei::ErsteFirma || firma > partei::LetzteFirma) {
        return zeile;
    }
    // Starting behind Spieleranzahl skips the parties numbered up to it: with two players the
    // search begins at 3.
    for (int k = s.Spieleranzahl + 1; k <= partei::Militaer; ++k) {
        // The first index is the party that is hostile, the second its target; swapped, the line
        // would list those the company itself opposes.
        if (s.Feindschaft[k][firma] > 0) {
            zeile += s.FirmenName[k] + "; ";
        }
    }
    return zeile;
}

} // namespace inforegeln
