#pragma once

#include "core/Typen.h"
#include "core/Variante.h"

#include <array>
#include <cstdint>
#include <string>

// Layout of the game state
// ------------------------
// One flat aggregate: every table of the game is a member of Spielstand under its own name, indexed
// from 0 exactly as the game counts (index 0 of a company, planet, good, slot or place mostly holds
// nothing). So the game's Geldmittel(i) is s.Geldmittel[i], Feindschaft(a, b) is s.Feindschaft[a][b],
// SchiffOrt(owner, slot) is s.SchiffOrt[owner][slot], Munition(owner, slot, k) is
// s.Munition[owner][slot][k], Lager(company, planet, good) is s.Lager[company][planet][good], and the
// game settings are plain members: s.Spieleranzahl, s.AktuellerSpieler, s.Runde.
//
// Element types: Byte = std::uint8_t, Integer = std::int16_t, Long = std::int32_t, Single = float,
// Boolean = bool, String = std::string (UTF-8), a number that may be empty = Variante.
//
// The state is about 1 MB: keep it on the heap (the application object owns one) rather than on a
// small stack. A default-constructed Spielstand is all 0, false and empty; the start values of a new
// game are set by the functions of core/StartWerte.h.

// Bounds of the tables (the highest index; arrays hold one more for index 0).
namespace grenzen {
inline constexpr int Firmen = 4;            // companies 1..4
inline constexpr int Parteien = 6;          // parties 0..6
inline constexpr int Slots = 150;           // unit slots 1..150 per owner
inline constexpr int BewegteSlots = 100;    // slots 1..100 move and fight
inline constexpr int Ausstattung = 10;      // equipment slots 1..10
inline constexpr int Designs = 13;          // design slots 1..13
inline constexpr int Planeten = 6;          // planets 1..6
inline constexpr int Waren = 6;             // goods 1..6
inline constexpr int GebaeudeSlots = 6;     // building slots 1..6, also production queue places 1..6
inline constexpr int PoolPlaetze = 30;      // pilot pool places 1..30
inline constexpr int AnteileJeFirma = 100;  // shares each company issues
inline constexpr int Technologien = 150;    // research flags 0..150 (1..75 used)
inline constexpr int KampfOrte = 23;        // battle list places 1..23, one per route location
inline constexpr int SlotSchiffPlaetze = 350;
inline constexpr int Zaehler = 7;           // scratch variables Zaehler1..Zaehler7
} // namespace grenzen

template <typename T, int Hoechster>
using Tabelle = std::array<T, Hoechster + 1>;
template <typename T, int H1, int H2>
using Tabelle2 = std::array<Tabelle<T, H2>, H1 + 1>;
template <typename T, int H1, int H2, int H3>
using Tabelle3 = std::array<Tabelle2<T, H2, H3>, H1 + 1>;

// The whole game: settings and turn state, companies, parties, units, designs, holdings on the planets,
// prices, the battle list of the movement passes and the display-position map.
struct Spielstand {
    // ---- Spiel: settings and turn state ----
    std::uint8_t Spieleranzahl = 1;          // human companies 1..4; the companies above are the computer's
    std::uint8_t AktuellerSpieler = 1;       // company whose turn it is; in battle the side 0..6 whose round runs
    std::int16_t Runde = 0;                  // 0 at a new game, +1 at every round end
    bool AutoLandkauf = false;
    bool AutoRohstoffkauf = false;
    std::uint8_t Gegnerlevel = 0;            // gegnerlevel:: 0..3
    bool PraesidentGewaehlt = false;         // a human company won an election and plays on
    std::uint8_t Praesident = 0;             // that company (not saved; a load clears it with the flag)
    std::uint8_t KampfModus = 0;             // kampfmodus:: 0..3
    bool SchiffeGewaehlt = false;            // ships are selected for a destination order
    std::uint8_t GesamtSpeed = 0;            // steps per turn of the selected fleet
    std::uint8_t AuktionBesuche = 0;         // auction visits in this turn
    bool MusikLaeuft = false;                // the background music is playing

    // Set by "SPIELSTART": a new game has been chosen and the planet screen's new-game steps (seed, computer
    // company names, company heads in the pilot pools, first fleets) are still to run with the names and
    // player count chosen then. The planet screen clears it when it has run them; a load clears it too.
    bool NeuesSpielAusstehend = false;

    // ---- Firma: per company 0..4 (1..4 used) ----
    Tabelle<std::int32_t, grenzen::Firmen> Geldmittel{};       // Credit
    Tabelle<std::int32_t, grenzen::Firmen> GeldLetzteRunde{};  // money at the end of the previous turn
    Tabelle<float, grenzen::Firmen> Ruf{};                     // reputation; [0] the incumbent president's
    Tabelle<std::int16_t, grenzen::Firmen> Aktienwert{};       // value of one share
    Tabelle2<std::uint8_t, grenzen::Firmen, grenzen::Firmen> Anteile{};  // [h][c] shares of c held by h
    Tabelle<std::uint8_t, grenzen::Firmen> AkademieOption{};   // pilotenrang:: 1..4 the academies train
    Tabelle<std::uint8_t, grenzen::Firmen> AkademiePunkte{};
    Tabelle<std::uint8_t, grenzen::Firmen> LaborOption{};      // forschungsgebiet:: 1..4
    Tabelle<std::uint8_t, grenzen::Firmen> Forschungspunkte{};
    Tabelle<Variante, grenzen::Firmen> Spezialgebiet{};        // spezialgebiet:: 1..4, empty until chosen
    Tabelle<std::uint8_t, grenzen::Firmen> AnzahlSchiffe{};    // highest unit slot in use
    Tabelle<std::string, grenzen::Firmen> Ansicht{};           // viewed location; empty = system view
    Tabelle<std::string, grenzen::Firmen> VorigeAnsicht{};     // view to return to
    Tabelle<std::uint8_t, grenzen::Firmen> GewaehlteWare{};    // good chosen on the cargo panel
    Tabelle<std::uint8_t, grenzen::Firmen> LetzterScrollWert{};
    Tabelle2<bool, grenzen::Firmen, grenzen::Technologien> Erforscht{};           // [i][technologie]
    Tabelle2<bool, grenzen::Firmen, grenzen::Parteien> Angriffsbestaetigt{};      // [i][party]

    // ---- Parteidaten: per party 0..6 ----
    Tabelle<std::string, grenzen::Parteien> FirmenName{};
    Tabelle<std::uint8_t, grenzen::Parteien> Verluste{};       // recent losses of a computer company
    Tabelle2<float, grenzen::Parteien, grenzen::Parteien> Feindschaft{};  // [a][b] > 0: a is hostile to b

    // ---- Einheit: per owner party 0..6 and slot 0..150 (1..100 move and fight) ----
    Tabelle2<std::uint8_t, grenzen::Parteien, grenzen::Slots> SchiffTyp{};    // einheitentyp::, 0 = free
    Tabelle2<std::string, grenzen::Parteien, grenzen::Slots> SchiffName{};
    Tabelle2<std::string, grenzen::Parteien, grenzen::Slots> SchiffOrt{};     // route location; empty = none
    Tabelle2<std::string, grenzen::Parteien, grenzen::Slots> SchiffZiel{};    // destination; empty = none
    Tabelle2<std::string, grenzen::Parteien, grenzen::Slots> SchiffPilot{};   // rank, empty = recruit, or head
    Tabelle2<Variante, grenzen::Parteien, grenzen::Slots> PilotErfahrung{};
    Tabelle2<std::uint8_t, grenzen::Parteien, grenzen::Slots> SchiffReise{};  // travel speed
    Tabelle2<std::uint8_t, grenzen::Firmen, grenzen::Slots> ReiseSpeed{};     // owners 0..4 only
    Tabelle2<std::uint8_t, grenzen::Parteien, grenzen::Slots> SchiffGefecht{}; // combat speed
    // Damage points; 16 bits wide because hit points reach 500.
    Tabelle2<std::int16_t, grenzen::Parteien, grenzen::Slots> Schaden{};
    Tabelle2<std::int16_t, grenzen::Parteien, grenzen::Slots> Frachtraum{};
    Tabelle3<std::int16_t, grenzen::Parteien, grenzen::Slots, grenzen::Waren> Fracht{};
    Tabelle3<std::string, grenzen::Parteien, grenzen::Slots, grenzen::Ausstattung> SchiffAusstattung{};
    // One more than the shots an item holds (2 = one shot); 0 for items without an ammunition count.
    Tabelle3<std::int16_t, grenzen::Parteien, grenzen::Slots, grenzen::Ausstattung> Munition{};
    Tabelle3<std::int16_t, grenzen::Parteien, grenzen::Slots, grenzen::Ausstattung> Abgefeuert{};

    // ---- Entwurf: per company 0..4 and design slot 0..13 (1..13 used) ----
    Tabelle2<std::string, grenzen::Firmen, grenzen::Designs> DesignName{};
    Tabelle2<std::int16_t, grenzen::Firmen, grenzen::Designs> DesignRumpf{};   // hull code; 0 = empty slot
    Tabelle2<std::int16_t, grenzen::Firmen, grenzen::Designs> DesignStahl{};
    Tabelle2<std::int16_t, grenzen::Firmen, grenzen::Designs> DesignTritan{};
    Tabelle2<std::uint8_t, grenzen::Firmen, grenzen::Designs> DesignReise{};
    Tabelle2<std::uint8_t, grenzen::Firmen, grenzen::Designs> DesignGefecht{};
    Tabelle2<std::int16_t, grenzen::Firmen, grenzen::Designs> DesignFracht{};
    Tabelle3<std::string, grenzen::Firmen, grenzen::Designs, grenzen::Ausstattung> DesignAusstattung{};

    // ---- Besitz: per company 0..4 and planet 0..6 (1..6 used) ----
    Tabelle2<bool, grenzen::Firmen, grenzen::Planeten> Besucht{};
    Tabelle2<std::int16_t, grenzen::Firmen, grenzen::Planeten> Landbesitz{};  // thousands of m²
    Tabelle3<std::int32_t, grenzen::Firmen, grenzen::Planeten, grenzen::Waren> Lager{};
    Tabelle3<std::uint8_t, grenzen::Firmen, grenzen::Planeten, grenzen::GebaeudeSlots> Gebaeude{};
    Tabelle3<std::uint8_t, grenzen::Firmen, grenzen::Planeten, grenzen::GebaeudeSlots> Bauzeit{};
    // Production queue places 1..6: design slot numbers; 0 or empty = free place.
    Tabelle3<Variante, grenzen::Firmen, grenzen::Planeten, grenzen::GebaeudeSlots> Produktion{};
    Tabelle3<std::string, grenzen::Firmen, grenzen::Planeten, grenzen::PoolPlaetze> PilotPool{};
    Tabelle3<std::uint8_t, grenzen::Firmen, grenzen::Planeten, grenzen::PoolPlaetze> PoolErfahrung{};

    // ---- Preistabelle: [planet][0] land price per thousand m² (0 = none for sale), [planet][good] ----
    Tabelle2<std::uint8_t, grenzen::Planeten, grenzen::Waren> Preis{};

    // ---- Kampfliste: locations where the moving company met hostile units ----
    Tabelle<std::string, grenzen::KampfOrte> KampfOrte{};
    std::uint8_t AnzahlKampfOrte = 0;
    int PruefBesitzer = 0;
    std::uint8_t PruefSchiff = 0;

    // ---- SlotSchiff: planet-screen icon 1..30 -> unit slot of the current company ----
    // (The battle screen keeps its own cell map.)
    Tabelle<std::uint8_t, grenzen::SlotSchiffPlaetze> SlotSchiff{};

    // ---- Zaehler1..Zaehler7: scratch numbers, [1]..[7]; used only where one screen hands a value to
    // another (e.g. the design slot the shipyard designer works on). ----
    Tabelle<Variante, grenzen::Zaehler> Zaehler{};

    // Every field equal.
    bool operator==(const Spielstand&) const = default;
};

// How many of company `firma`'s shares the companies hold together (at most grenzen::AnteileJeFirma).
inline int anteileImBesitz(const Spielstand& s, int firma)
{
    int gehalten = 0;
    for (int h = partei::ErsteFirma; h <= partei::LetzteFirma; ++h) {
        gehalten += s.Anteile[h][firma];
    }
    return gehalten;
}
