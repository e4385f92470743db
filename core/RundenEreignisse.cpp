#include "core/RundenEreignisse.h"

#include "core/Forschung.h"
#include "core/Geldgrenze.h"
#include "core/Produktion.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr double RufNeuesGebaeude = 1.5;
constexpr int AktienWurfNeuesGebaeude = 4;

// A mine's yield per turn: base minus a multiple of the planet's price plus a die.
struct Minenertrag {
    int ware;
    int basis;
    int preisFaktor;
    int wurf;
};
constexpr std::array<Minenertrag, 2> Minentabelle = {{
    {ware::Stahl, 90, 4, 20},
    {ware::Tritan, 60, 2, 15},
}};
constexpr int BarWurf = 50;

constexpr std::uint8_t Punktegrenze = UINT8_MAX;

void rufErhoehen(Spielstand& s, int firma, double um) { s.Ruf[firma] = static_cast<float>(s.Ruf[firma] + um); }

// Points are bytes; with an option that never spends them they stop at the top instead of running over.
void punktErhoehen(std::uint8_t& punkte, int um)
{
    punkte = static_cast<std::uint8_t>(zahlen::begrenzt<int>(punkte + um, 0, Punktegrenze));
}


void gebaeudeslot(Spielstand& s, Random& random, int firma, int planet, int slot, std::string& log)
{
    std::uint8_t& bauzeit = s.Bauzeit[firma][planet][slot];
    if (bauzeit != 0) {
        --bauzeit;
        if (bauzeit == 0) {
            log += "-> " + s.FirmenName[firma] + " hat ein neues Gebäude auf Planet " + zahlen::Str(static_cast<long long>(planet)) +
                   " errichtet";
            log += meldung::Zeilenende;
            rufErhoehen(s, firma, RufNeuesGebaeude);
            zahlen::addieren(s.Aktienwert[firma], random.zahl(AktienWurfNeuesGebaeude));
        }
    }
    if (bauzeit != 0) {
        return;
    }
    switch (s.Gebaeude[firma][planet][slot]) {
    case gebaeudetyp::Akademie:
        punktErhoehen(s.AkademiePunkte[firma], 1);
        break;
    case gebaeudetyp::Labor:
        punktErhoehen(s.Forschungspunkte[firma], s.Spezialgebiet[firma].zahl() == spezialgebiet::Forscher ? 2 : 1);
        break;
    case gebaeudetyp::Mine:
        for (const Minenertrag& m : Minentabelle) {
            // A store never holds less than nothing, even where a price from a saved game lies far
            // above its band, and never runs over.
            zahlen::addieren(s.Lager[firma][planet][m.ware],
                             m.basis - m.preisFaktor * s.Preis[planet][m.ware] + random.zahl(m.wurf) + 1, 0);
        }
        break;
    case gebaeudetyp::Bar:
        geldgrenze::addieren(s.Geldmittel[firma], s.Preis[planet][0] + random.zahl(BarWurf));
        break;
    default:
        break;
    }
}

// The academies' points buy one pilot of the chosen rank for the first free place of this planet's
// pool; the points are spent even when the pool is full.
void akademieAusbildung(Spielstand& s, int firma, int planet)
{
    const int option = s.AkademieOption[firma];
    if (option < pilotenrang::Faehnrich || option > pilotenrang::Captain) {
        return;
    }
    // The academies train the rank of the AkademieOption, at that rank's price in points.
    const pilotenrang::Rangwerte& a = pilotenrang::Raenge[static_cast<std::size_t>(option)];
    if (s.AkademiePunkte[firma] < a.akademiePunkte) {
        return;
    }
    s.AkademiePunkte[firma] = 0;
    for (int platz = 1; platz <= grenzen::PoolPlaetze; ++platz) {
        std::string& pilot = s.PilotPool[firma][planet][platz];
        if (pilot.empty()) {
            pilot = a.name;
            rufErhoehen(s, firma, a.akademieRuf);
            return;
        }
    }
}

} // namespace

std::string RundenEreignisse(Spielstand& s, Random& random, const JaNeinFrage& frage)
{
    std::string log;
    const int firma = s.AktuellerSpieler;
    if (firma < partei::ErsteFirma || firma > partei::LetzteFirma) {
        return log;
    }
    for (int planet = 1; planet <= grenzen::Planeten; ++planet) {
        for (int slot = 1; slot <= grenzen::GebaeudeSlots; ++slot) {
            gebaeudeslot(s, random, firma, planet, slot, log);
        }
        akademieAusbildung(s, firma, planet);
        Forschen(s, random, firma, log);
        Produzieren(s, firma, planet);
    }
    WaffenstillstandAnbieten(s, random, firma, frage);
    return log;
}
