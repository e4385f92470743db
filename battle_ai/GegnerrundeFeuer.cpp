#include "battle_ai/Gegnerrunde.h"

#include "battle/Feldinfo.h"
#include "battle/Kampffeld.h"
#include "battle/Kampfregeln.h"
#include "battle/Kampfanzeige.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

// The computer unit's fire: the weapon loop over its list and the resolution of one shot.

namespace {

struct Modul {
    std::string_view name;
    int klasse;     // the weapon class it helps
    int reichweite; // added to the range
    double faktor;  // on the hit chance
};
// Every fitted copy counts again.
constexpr std::array<Modul, 3> kModule = {{
    {"Teilchenstabilisator", waffenklasse::Strahl, 1, 1.0},
    {"Zielführsystem", waffenklasse::Strahl, 0, 1.2},
    {"Zielcomputer", waffenklasse::Rakete, 0, 1.175},
}};
constexpr std::string_view kElogm = "ELOGM";
constexpr int kElogmAbzug = 20;

// Ranges from 100 on are not weapons that fire.
constexpr int kKeineReichweite = 100;
// Torpedoes reach targets slower than this; bombs only targets that do not move at all.
constexpr int kTorpedoGrenze = 5;
constexpr std::array<int, 2> kBodeneinheiten = einheitentyp::Bodeneinheiten;

constexpr int kGrundAusweichen = 100;
constexpr int kAusweichenZiel = 5;
constexpr int kAusweichenSchuetze = 3;
constexpr int kAusweichenAbstand = 5;
constexpr float kFeindschaftGrenze = 50;
constexpr int kMaxTreffer = 255;
// A human target cries out with one draw in six.
constexpr int kSchreiWuerfel = 6;
// The flash sits this far above and left of the target's cell, in twips; parked far above the field.
constexpr int kBlitzVersatz = 50;
constexpr int kBlitzWeg = -1000;

double faktorAnwenden(double chance, double faktor) { return static_cast<double>(zahlen::Int(chance * faktor)); }

std::string zahl(long long wert) { return zahlen::Str(wert); }

} // namespace

Gegnerrunde::Ausgang Gegnerrunde::feuern(int ziel)
{
    const int slot = k_.SlotSchiff[k_.AuswahlFeld];
    for (int k = 1; k <= sicht_.anzahl; ++k) {
        gegnerwaffen::Werte werte = gegnerwaffen::feuerwerte(sicht_.eintrag(k - 1));
        // Position k of the list is tested against equipment slot k.
        const int rest = s_.Munition[seite_][slot][k] - s_.Abgefeuert[seite_][slot][k] - 1;
        if (werte.klasse > waffenklasse::Strahl && rest == 0) {
            werte = {};
        }
        switch (schiessen(k, werte, ziel)) {
        case Schuss::Zerstoert:
            // The shooter's other weapons stay silent.
            return vernichten(ziel);
        case Schuss::Ende:
            return Ausgang::Zurueck;
        case Schuss::Keiner:
        case Schuss::Gefeuert:
            break;
        }
    }
    return Ausgang::Weiter;
}

Gegnerrunde::Schuss Gegnerrunde::schiessen(int k, gegnerwaffen::Werte werte, int ziel)
{
    const int einheit = k_.SlotSchiff[k_.AuswahlFeld];
    const int o = k_.FeldBesitzer[ziel];
    const int z = k_.SlotSchiff[ziel];
    const std::string& name = sicht_.eintrag(k - 1);

    // The unit's modules and its pilot; each product is rounded down.
    double chance = werte.treffer;
    for (int i = 0; i < sicht_.anzahl; ++i) {
        for (const Modul& m : kModule) {
            if (werte.klasse == m.klasse && sicht_.eintrag(i) == m.name) {
                werte.reichweite += m.reichweite;
                chance = faktorAnwenden(chance, m.faktor);
            }
        }
    }
    chance = kampfregeln::pilotTreffer(chance, s_.SchiffPilot[seite_][einheit], s_.FirmenName[seite_]);

    k_.FeindX = feld::spalte(ziel);
    k_.FeindY = feld::zeile(ziel);
    const int zielTempo = s_.SchiffGefecht[o][z];
    const int zielTyp = s_.SchiffTyp[o][z];
    const bool bodeneinheit = zielTyp == kBodeneinheiten[0] || zielTyp == kBodeneinheiten[1];
    // Beams and missiles fire at anything, torpedoes at slow targets, bombs at targets that do not move;
    // ground units can be hit with every class.
    const bool klasseTrifft = werte.klasse == waffenklasse::Strahl || werte.klasse == waffenklasse::Rakete ||
                              (werte.klasse == waffenklasse::Torpedo && zielTempo < kTorpedoGrenze) ||
                              (werte.klasse == waffenklasse::Bombe && zielTempo == 0) ||
                              (werte.klasse > 0 && bodeneinheit);
    const double dx = k_.FeindX - k_.PosX;
    const double dy = k_.FeindY - k_.PosY;
    const double abstand = std::sqrt(dx * dx + dy * dy);
    if (werte.reichweite >= kKeineReichweite || !klasseTrifft || werte.reichweite < abstand) {
        return Schuss::Keiner;
    }

    k_.HatGefeuert[seite_][einheit] = true;
    // The shooter turns toward its target; in the same column it faces left.
    const bool links = !(k_.FeindX > k_.PosX);
    k_.blickSetzen(k_.AuswahlFeld, s_.SchiffTyp[seite_][einheit], links);
    anzeige_.feldZeigen();
    float& feindschaft = s_.Feindschaft[o][seite_];
    if (feindschaft < kFeindschaftGrenze) {
        feindschaft += 1;
    }
    if (werte.klasse > waffenklasse::Strahl) {
        anzeige_.klangSpielen("rak.wav", true);
        if (anzeige_.endet()) {
            return Schuss::Ende;
        }
    }

    // The target's evasion: its speed and its pilot help it, the shooter's speed and, for beams, a
    // short distance count against it; electronic countermeasures only confuse missiles and torpedoes.
    int ausweichen =
        kGrundAusweichen - kAusweichenZiel * zielTempo + kAusweichenSchuetze * s_.SchiffGefecht[seite_][einheit];
    if (werte.klasse == waffenklasse::Strahl) {
        ausweichen -= kAusweichenAbstand * static_cast<int>(zahlen::Int(abstand));
    }
    ausweichen -= kampfregeln::pilotAusweichen(s_.SchiffPilot[o][z], s_.FirmenName[o]);
    if (werte.klasse == waffenklasse::Rakete || werte.klasse == waffenklasse::Torpedo) {
        for (int e = 1; e <= grenzen::Ausstattung; ++e) {
            if (s_.SchiffAusstattung[o][z][e] == kElogm) {
                ausweichen -= kElogmAbzug;
            }
        }
    }
    // From the whole-number product, halves to the even number; a negative evasion never hits.
    const long long produkt = static_cast<long long>(ausweichen) * static_cast<long long>(chance);
    const int treffer = static_cast<int>(
        zahlen::begrenzt<long long>(zahlen::runden(static_cast<double>(produkt) / 100.0), 0, kMaxTreffer));
    k_.Trefferchance = static_cast<std::uint8_t>(treffer);

    const std::string kopf = "Attackiert " + s_.FirmenName[o];
    const int zeilen = anzeige_.protokollZeilen();
    if (zeilen < 2 || anzeige_.protokollZeile(zeilen - 2) != kopf) {
        anzeige_.protokollSchreiben(kopf);
    }
    const int wurf = random_.wuerfel(100);
    if (treffer >= wurf) {
        k_.Image2.Left = feld::links(ziel) - kBlitzVersatz;
        k_.Image2.Top = feld::oben(ziel) - kBlitzVersatz;
        anzeige_.feldZeigen();
        anzeige_.klangSpielen("neutron.wav", false);
        if (o >= partei::ErsteFirma && o <= s_.Spieleranzahl && random_.zahl(kSchreiWuerfel) == 1) {
            anzeige_.meldungSchreiben("Ich bin getroffen !");
        }
        anzeige_.pauseMachen(Kampfanzeige::Pause::Treffer);
        if (anzeige_.endet()) {
            return Schuss::Ende;
        }
        k_.Image2.Top = kBlitzWeg;
        anzeige_.protokollSchreiben(name + " " + zahl(treffer) + "% HIT");
        std::int16_t& schaden = s_.Schaden[o][z];
        schaden = static_cast<std::int16_t>(
            std::min<int>(schaden + werte.schaden, std::numeric_limits<std::int16_t>::max()));
        anzeige_.einheitZeigen(feldinfo::trefferTafel(s_, k_, ziel));
        anzeige_.feldZeigen();
    } else {
        anzeige_.protokollSchreiben(name + " " + zahl(treffer) + "% MISS");
    }
    anzeige_.protokollMarkieren(anzeige_.protokollZeilen() - 1);
    std::int16_t& abgefeuert = s_.Abgefeuert[seite_][einheit][k];
    if (s_.Munition[seite_][einheit][k] > 1 && abgefeuert < std::numeric_limits<std::int16_t>::max()) {
        ++abgefeuert;
    }
    return s_.Schaden[o][z] >= k_.Struktur[o][z] ? Schuss::Zerstoert : Schuss::Gefeuert;
}
