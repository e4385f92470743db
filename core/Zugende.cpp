/*
 * Applies the end-of-turn rules to the Spielstand it is given: movement, service at planets,
 * reputation for first visits, the income test and the step to the next round. Bewegungsdurchgang
 * hands the ship slots one by one to schiffsschritt, which moves a ship by at most one route
 * position and then re-arms and perhaps repairs it if it stands at a planet. The Reiseschritte
 * counters belong to the caller and must last over all passes of a turn, since they are what
 * limits a ship to its ReiseSpeed.
 */
#include "core/Zugende.h"

#include "core/Bewegung.h"
#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>

namespace zugende {

namespace {

// Reputation for the first arrival of one of the company's ships at planet 1..6.
constexpr std::array<float, 7> kErsterBesuchPlanet = {0, 2, 1, 1, 1, 1, 2};
// Index 0 is a filler, as planets count from 1. The map pays one point more than the planet screen
// at planets 1, 5 and 6.
constexpr std::array<float, 7> kErsterBesuchKarte = {0, 3, 1, 1, 1, 2, 3};

constexpr int kKostenProSchaden = 10;  // Credit per damage point at a workshop
constexpr std::int64_t kEinkommensSchwelle = 600;
constexpr double kRufPlusPlanet = 0.4;
constexpr double kRufPlusKarte = 0.3;
constexpr double kRufMinus = 0.2;
constexpr int kAktienPlusWuerfel = 3;   // share value +0..2
constexpr int kAktienMinusWuerfel = 2;  // share value -0..1


// A workshop counts only once its Bauzeit is 0; one still being built repairs nothing.
bool werkstattFertig(const Spielstand& stand, int firma, int planet)
{
    for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
        if (stand.Gebaeude[firma][planet][k] == gebaeudetyp::Werkstatt && stand.Bauzeit[firma][planet][k] == 0) {
            return true;
        }
    }
    return false;
}

// Weapons are reset at any planet, but damage goes only where a finished workshop stands: 12
// points give a cost of 120.
void aufruestenUndReparieren(Spielstand& stand, int firma, int slot, int planet, std::string& log)
{
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        stand.Abgefeuert[firma][slot][k] = 0;
    }
    std::int16_t& schaden = stand.Schaden[firma][slot];
    if (schaden > 0 && werkstattFertig(stand, firma, planet)) {
        const int kosten = schaden * kKostenProSchaden;
        // A company without money is repaired for nothing.
        if (stand.Geldmittel[firma] > 0) {
            geldgrenze::addieren(stand.Geldmittel[firma], -kosten);
        }
        log += reparaturZeile(kosten);
        schaden = 0;
    }
}

void schiffsschritt(Spielstand& stand, int firma, int slot, Reiseschritte& schritte, const Gegnerorte& gegner,
                    Knopf knopf, std::string& log)
{
    const std::string& ort = stand.SchiffOrt[firma][slot];
    const std::string& ziel = stand.SchiffZiel[firma][slot];
    const int von = routenPosition(ort);
    const int nach = routenPosition(ziel);
    // No order, arrived, or a place off the route: the ship stays and is tested where it stands.
    if (ziel == ort || ort.empty() || ziel.empty() || von == 0 || nach == 0) {
        SchiffBewegen(stand, firma, slot, 0, gegner);
    } else if (schritte[static_cast<std::size_t>(slot)] < stand.ReiseSpeed[firma][slot]) {
        ++schritte[static_cast<std::size_t>(slot)];
        const int neu = nach > von ? von + 1 : von - 1;
        SchiffBewegen(stand, firma, slot, neu, gegner);
        // The place is read again because the move may have changed it. Besucht makes the reward a
        // single one per company and planet.
        if (const int planet = planetNummer(stand.SchiffOrt[firma][slot]);
            planet != 0 && !stand.Besucht[firma][planet]) {
            const auto& tabelle = knopf == Knopf::Planet ? kErsterBesuchPlanet : kErsterBesuchKarte;
            stand.Ruf[firma] += tabelle[static_cast<std::size_t>(planet)];
            stand.Besucht[firma][planet] = true;
        }
    }
    if (const int planet = planetNummer(stand.SchiffOrt[firma][slot]); planet != 0) {
        aufruestenUndReparieren(stand, firma, slot, planet, log);
    }
}

} // namespace

bool rundeEndet(const Spielstand& stand) { return stand.AktuellerSpieler >= stand.Spieleranzahl; }

void RundeWeiterzaehlen(Spielstand& stand, Random& zufall, Knopf knopf)
{
    // The round stops at the top of its range instead of wrapping round to a negative one.
    zahlen::addieren(stand.Runde, 1, 0);
    stand.AktuellerSpieler = 1;
    for (int firma = stand.Spieleranzahl + 1; firma <= grenzen::Firmen; ++firma) {
        // At Gegnerlevel 3 the draw is 0..7, so the reputation changes by -2..5.
        const int aenderung = zufall.zahl(stand.Gegnerlevel + 5) - 2;
        stand.Ruf[firma] += static_cast<float>(aenderung);
        if (knopf == Knopf::Planet && stand.Verluste[firma] > 0) {
            --stand.Verluste[firma];
        }
    }
}

bool wahlFaellig(const Spielstand& stand)
{
    // Round 0 also divides evenly by 20; the lower bound keeps it out.
    return stand.Runde % kWahlAlle == 0 && stand.Runde >= 2 && !stand.PraesidentGewaehlt;
}

void Bewegungsdurchgang(Spielstand& stand, int firma, Reiseschritte& schritte, Knopf knopf, std::string& log)
{
    stand.AnzahlKampfOrte = 0;
    const Gegnerorte gegner(stand, firma);
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        schiffsschritt(stand, firma, slot, schritte, gegner, knopf, log);
    }
}

void Einkommenstest(Spielstand& stand, Random& zufall, int firma, Knopf knopf)
{
    const std::int64_t jetzt = stand.Geldmittel[firma];
    const std::int64_t vorher = stand.GeldLetzteRunde[firma];
    // Both comparisons are strict: after 1000 Credit last time, 1601 counts as a gain and 1600
    // changes nothing. In between no random number is drawn.
    if (jetzt > vorher + kEinkommensSchwelle) {
        const double plus = knopf == Knopf::Planet ? kRufPlusPlanet : kRufPlusKarte;
        stand.Ruf[firma] = static_cast<float>(stand.Ruf[firma] + plus);
        zahlen::addieren(stand.Aktienwert[firma], zufall.zahl(kAktienPlusWuerfel));
    } else if (jetzt < vorher - kEinkommensSchwelle) {
        stand.Ruf[firma] = static_cast<float>(stand.Ruf[firma] - kRufMinus);
        // A share never becomes worth less than nothing: below 0 buying one would pay the buyer.
        zahlen::addieren(stand.Aktienwert[firma], -zufall.zahl(kAktienMinusWuerfel), 0);
    }
    // Stored in every case, so that the next test measures from this turn and small changes do not
    // add up.
    stand.GeldLetzteRunde[firma] = stand.Geldmittel[firma];
}

std::string reparaturZeile(int kosten)
{
    std::string zeile = "-> Schiff repariert für " + zahlen::Str(static_cast<long long>(kosten)) + ",-";
    zeile += meldung::Zeilenende;
    return zeile;
}

} // namespace zugende
