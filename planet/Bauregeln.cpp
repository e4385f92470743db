/*
 * Applies the building, land and production queue rules straight to the tables of the game state,
 * keeping nothing between calls. A building order goes through bauPruefen, which fills an offer
 * with shortfalls, total and refusal; absageText and aufschluesselung turn that offer into box
 * texts. bauen runs the same test again before it books anything, so its result rests on the state
 * at that moment and not on an offer shown earlier. Land trades and queue orders also test first
 * and answer with a result code, so a refusal leaves the state as it was.
 */
#include "planet/Bauregeln.h"

#include "core/Geldgrenze.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <limits>

namespace bauregeln {

namespace {

// The game's line end, as a text to join with.
const std::string kCrLf{meldung::Zeilenende};

// The planets where nothing is built and no land is sold.
constexpr int kKrell = 1;
constexpr int kHephesto = 5;

// Land holdings are written back as 16-bit numbers, so 32767 is the largest one.
constexpr int kLandMax = std::numeric_limits<std::int16_t>::max();

// Gate for indexing the tables by company and planet. Planet 0, which ansichtPlanet gives for a
// navigation point, fails here.
bool gueltig(int firma, int planet)
{
    return firma >= partei::ErsteFirma && firma <= partei::LetzteFirma && planet >= 1 && planet <= grenzen::Planeten;
}

bool gueltigerSlot(int k) { return k >= 1 && k <= grenzen::GebaeudeSlots; }

std::string str(long long zahl) { return zahlen::Str(zahl); }

// Adds to a holding without running past what it can hold.
std::int16_t landPlus(std::int16_t land, long long dazu)
{
    // The sum is formed in long long and capped before it is narrowed, so it cannot wrap: 32760 +
    // 40 gives 32767, and the rest is lost.
    return static_cast<std::int16_t>(std::min<long long>(land + dazu, kLandMax));
}

// What is missing of `bedarf` in a holding of `vorhanden`.
long long fehlt(long long vorhanden, long long bedarf) { return vorhanden < bedarf ? bedarf - vorhanden : 0; }

// The planet the company is viewing, 0 for a navigation point.
int ansichtPlanet(const Spielstand& s, int firma)
{
    // The company number indexes Ansicht, so it is tested first; a bad one ends up like a
    // navigation point.
    if (firma < partei::ErsteFirma || firma > partei::LetzteFirma) {
        return 0;
    }
    return planetNummer(s.Ansicht[firma]);
}

// Returns 0 when all slots are taken. belegt is also false for an invalid company or planet, which
// would give slot 1 here, so callers must check gueltig first.
int ersterFreierSlot(const Spielstand& s, int firma, int planet)
{
    for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
        if (!belegt(s, firma, planet, k)) {
            return k;
        }
    }
    return 0;
}

} // namespace

bool belegt(const Spielstand& s, int firma, int planet, int k)
{
    if (!gueltig(firma, planet) || !gueltigerSlot(k)) {
        return false;
    }
    // A type number outside the catalogue's 1..6 counts as empty. Code that has passed this test
    // can therefore use the type as an index into kKatalog and the name table.
    const int typ = s.Gebaeude[firma][planet][k];
    return typ >= gebaeudetyp::Fabrik && typ <= gebaeudetyp::Werkstatt;
}

std::string status(const Spielstand& s, int firma, int planet, int k)
{
    // Numbers outside the ranges read as 0 rounds and so as "Einsatzbereit"; whoever must tell a
    // building from an empty slot asks belegt first.
    const int runden = gueltig(firma, planet) && gueltigerSlot(k) ? s.Bauzeit[firma][planet][k] : 0;
    if (runden == 0) {
        return "Einsatzbereit";
    }
    return "Im Bau - " + str(runden) + " Runden";
}

// Only the type decides, not the rounds left: a factory still under construction gets Baumenue
// too. Empty slots leave first, so the default branch receives just the mine, the bar and the
// workshop.
Info infoArt(const Spielstand& s, int firma, int planet, int k)
{
    if (!belegt(s, firma, planet, k)) {
        return Info::Keine;
    }
    switch (s.Gebaeude[firma][planet][k]) {
    case gebaeudetyp::Fabrik:
        return Info::Baumenue;
    case gebaeudetyp::Akademie:
    case gebaeudetyp::Labor:
        return Info::Optionen;
    default:
        return Info::NurHinweis;
    }
}

std::string infoText(const Spielstand& s, int firma, int planet, int k)
{
    const Info art = infoArt(s, firma, planet, k);
    if (art == Info::Keine) {
        return {};
    }
    // The type is a valid index for the names here, because Keine has already returned.
    const std::string kopf =
        "Gebäude: " + std::string(gebaeudetyp::Namen[static_cast<std::size_t>(s.Gebaeude[firma][planet][k])]) + kCrLf;
    switch (art) {
    case Info::Baumenue:
        // The factory's box writes its status with a blank before the colon.
        return kopf + "Status : " + status(s, firma, planet, k) + kCrLf + "Wollen Sie das Baumenü öffnen ?";
    case Info::Optionen:
        return kopf + "Status: " + status(s, firma, planet, k) + kCrLf +
               "Wollen Sie das Gebäude-Optionsfenster öffnen ?";
    default:
        return kopf + "Status: " + status(s, firma, planet, k);
    }
}

void abreissen(Spielstand& s, int firma, int planet, int k)
{
    if (!belegt(s, firma, planet, k)) {
        return;
    }
    // The catalogue row has to be picked before the slot is cleared below, since the type stored
    // there selects it.
    const Gebaeudedaten& daten = kKatalog[s.Gebaeude[firma][planet][k]];
    std::int32_t& stahl = s.Lager[firma][planet][ware::Stahl];
    std::int32_t& tritan = s.Lager[firma][planet][ware::Tritan];
    zahlen::addieren(stahl, daten.stahl, 0);
    zahlen::addieren(tritan, daten.tritan, 0);
    // The land given back is capped: with 32700 held, demolishing a mine (100) leaves 32767, not
    // 32800.
    s.Landbesitz[firma][planet] = landPlus(s.Landbesitz[firma][planet], daten.land);
    s.Gebaeude[firma][planet][k] = gebaeudetyp::Leer;
    // The rounds are cleared along with the type, so a building torn down half-finished leaves no
    // "Im Bau" status on the empty slot.
    s.Bauzeit[firma][planet][k] = 0;
}

Landkauf landKaufen(Spielstand& s, int firma, int planet)
{
    if (!gueltig(firma, planet) || planet == kKrell || planet == kHephesto) {
        return Landkauf::KeinLand;
    }
    // Index 0 of a planet's prices is land, the higher ones are goods. At a land price of 50 a
    // parcel costs 200, and holding exactly 200 passes the test below.
    const long long preis = static_cast<long long>(kParzelle) * s.Preis[planet][0];
    if (s.Geldmittel[firma] < preis) {
        return Landkauf::ZuwenigGeld;
    }
    // The limit is 32763: from there a parcel still fits and reaches 32767, from 32764 on it is
    // refused. Money is tested earlier, so a company short of both is told about the money.
    if (s.Landbesitz[firma][planet] > kLandMax - kParzelle) {
        return Landkauf::Voll;
    }
    geldgrenze::addieren(s.Geldmittel[firma], -preis);
    s.Landbesitz[firma][planet] = static_cast<std::int16_t>(s.Landbesitz[firma][planet] + kParzelle);
    return Landkauf::Gekauft;
}

std::string landkaufAbsage(Landkauf ergebnis)
{
    switch (ergebnis) {
    case Landkauf::KeinLand:
        return "Auf diesem Planeten können Sie kein Land erwerben";
    case Landkauf::ZuwenigGeld:
        return "Zuwenig Geld !";
    case Landkauf::Voll:
        return "Eine Firma kann auf einem Planeten nicht mehr als" + str(kLandMax) +
               " Tsd. m² Land besitzen. Es wurde kein Land gekauft.";
    default:
        return {};
    }
}

Landverkauf landVerkaufen(Spielstand& s, int firma, int planet)
{
    if (!gueltig(firma, planet) || s.Landbesitz[firma][planet] < kParzelle) {
        return Landverkauf::ZuWenigLand;
    }
    const long long erloes = static_cast<long long>(kParzelle) * s.Preis[planet][0];
    // Tested before the land leaves the holding; otherwise a refusal at the money's ceiling would
    // cost the company its parcel.
    if (!geldgrenze::nimmtAuf(s.Geldmittel[firma], erloes)) {
        return Landverkauf::Obergrenze;
    }
    s.Landbesitz[firma][planet] = static_cast<std::int16_t>(s.Landbesitz[firma][planet] - kParzelle);
    geldgrenze::addieren(s.Geldmittel[firma], erloes);
    return Landverkauf::Verkauft;
}

std::string landverkaufAbsage(Landverkauf ergebnis)
{
    return ergebnis == Landverkauf::Obergrenze ? geldgrenze::absage("Es wurde kein Land verkauft.") : std::string{};
}

// Only reads the state and stops at the first obstacle, so amounts not yet worked out stay 0 in
// the offer. Of the refusals, only ZuWenigMittel carries a complete breakdown, which absageText
// prints.
Bauangebot bauPruefen(const Spielstand& s, int firma, int typ)
{
    Bauangebot angebot;
    angebot.typ = typ;
    const int planet = ansichtPlanet(s, firma);
    if (planet == kKrell) {
        angebot.absage = Absage::Krell;
        return angebot;
    }
    if (planet == kHephesto) {
        angebot.absage = Absage::Hephesto;
        return angebot;
    }
    // A navigation point or an invalid company is refused as Maximalzahl too. gueltig must stand
    // first, because ersterFreierSlot would report slot 1 for such numbers.
    if (!gueltig(firma, planet) || ersterFreierSlot(s, firma, planet) == 0) {
        angebot.absage = Absage::Maximalzahl;
        return angebot;
    }
    // Comes after the slot test, so a full planet is reported even when nothing is chosen. It also
    // guards the catalogue index below.
    if (typ < gebaeudetyp::Fabrik || typ > gebaeudetyp::Werkstatt) {
        angebot.absage = Absage::NichtsGewaehlt;
        return angebot;
    }
    const Gebaeudedaten& daten = kKatalog[static_cast<std::size_t>(typ)];
    angebot.grundpreis = daten.preis;

    // Only the shortfall is bought: an academy needs 40, so with 25 held landKauf is 15, and with
    // 50 held it is 0.
    angebot.landKauf = fehlt(s.Landbesitz[firma][planet], daten.land);
    if (angebot.landKauf > 0 && !s.AutoLandkauf) {
        angebot.absage = Absage::Land;
        return angebot;
    }
    angebot.stahlKauf = fehlt(s.Lager[firma][planet][ware::Stahl], daten.stahl);
    if (angebot.stahlKauf > 0 && !s.AutoRohstoffkauf) {
        angebot.absage = Absage::Stahl;
        return angebot;
    }
    angebot.tritanKauf = fehlt(s.Lager[firma][planet][ware::Tritan], daten.tritan);
    if (angebot.tritanKauf > 0 && !s.AutoRohstoffkauf) {
        angebot.absage = Absage::Tritan;
        return angebot;
    }
    // For a mine with 90 land, 1500 "Stahl" and enough "Tritan", at prices of 10 for land and 2
    // for "Stahl", this is 4000 + 10 * 10 + 500 * 2 = 5100. What the company already holds adds
    // nothing to the price.
    angebot.gesamt = angebot.grundpreis + angebot.landKauf * s.Preis[planet][0] +
                     angebot.stahlKauf * s.Preis[planet][ware::Stahl] +
                     angebot.tritanKauf * s.Preis[planet][ware::Tritan];
    // A total equal to the money goes through.
    if (angebot.gesamt > s.Geldmittel[firma]) {
        angebot.absage = Absage::ZuWenigMittel;
    }
    return angebot;
}

std::string absageText(const Bauangebot& angebot)
{
    switch (angebot.absage) {
    case Absage::Krell:
        return "Auf Krell können keine Gebäude errichtet werden";
    case Absage::Hephesto:
        return "Auf Hephesto können keine Gebäude errichtet werden";
    case Absage::Maximalzahl:
        return "Maximalzahl an Gebäuden auf diesem Planeten überschritten";
    case Absage::Land:
        return "Sie besitzen zuwenig Land auf diesem Planeten, um dieses Gebäude zu errichten";
    case Absage::Stahl:
        return "Zuwenig Stahl für Bau vorhanden";
    case Absage::Tritan:
        return "Zuwenig Tritan für Bau vorhanden";
    case Absage::ZuWenigMittel:
        return aufschluesselung(angebot) + kCrLf + "Zu wenig Mittel";
    default:
        return {};
    }
}

bool absageVerwirftWahl(Absage absage)
{
    return absage == Absage::Land || absage == Absage::Stahl || absage == Absage::Tritan;
}

std::string aufschluesselung(const Bauangebot& angebot)
{
    return "Grundpreis in Credit für dieses Gebäude: " + str(angebot.grundpreis) + kCrLf +
           "Notwendiger Landkauf: " + str(angebot.landKauf) + " Tsd m²" + kCrLf +
           "Zusätzlich erforderlicher Stahl: " + str(angebot.stahlKauf) + kCrLf +
           "Zusätzlich erforderliches Tritan: " + str(angebot.tritanKauf) + kCrLf + kCrLf +
           "GESAMTPREIS FÜR GEBÄUDE  " + str(angebot.gesamt);
}

int bauen(Spielstand& s, int firma, int typ)
{
    // Once this test has passed, company, planet and type are in range and a slot is free, so the
    // indexes below need no checks of their own.
    const Bauangebot angebot = bauPruefen(s, firma, typ);
    if (angebot.absage != Absage::Keine) {
        return 0;
    }
    const int planet = ansichtPlanet(s, firma);
    const Gebaeudedaten& daten = kKatalog[static_cast<std::size_t>(typ)];
    const int k = ersterFreierSlot(s, firma, planet);

    // What is bought on the way is used up by the building at once: each holding ends at what it held
    // beyond the building's needs.
    std::int16_t& land = s.Landbesitz[firma][planet];
    // Cannot fall below 0, as landKauf covers any gap: for an academy, 25 + 15 - 40 leaves 0 and
    // 50 + 0 - 40 leaves 10.
    land = static_cast<std::int16_t>(land + angebot.landKauf - daten.land);
    // Purchase and use are booked as one net change: a factory needs 600, so with 450 held 150 are
    // bought and the change is -450.
    zahlen::addieren(s.Lager[firma][planet][ware::Stahl], static_cast<long long>(angebot.stahlKauf) - daten.stahl, 0);
    zahlen::addieren(s.Lager[firma][planet][ware::Tritan], static_cast<long long>(angebot.tritanKauf) - daten.tritan, 0);

    s.Gebaeude[firma][planet][k] = static_cast<std::uint8_t>(typ);
    geldgrenze::addieren(s.Geldmittel[firma], -static_cast<long long>(angebot.gesamt));
    const bool bauherr = s.Spezialgebiet[firma].zahl() == spezialgebiet::Bauherr;
    // A factory takes 2 rounds for a "Bauherr" and 4 for others. This overwrites whatever count
    // the slot had before.
    s.Bauzeit[firma][planet][k] = static_cast<std::uint8_t>(bauherr ? daten.rundenBauherr : daten.runden);
    return k;
}

std::string landzeileBaumenue(std::int16_t land)
{
    return "Sie besitzen" + str(land) + "T m² unbebaute Oberfläche dieses Planeten.";
}

int eintrag(const Spielstand& s, int firma, int planet, int e)
{
    if (!gueltig(firma, planet) || e < 1 || e > grenzen::GebaeudeSlots) {
        return 0;
    }
    const double wert = s.Produktion[firma][planet][e].zahl();
    const int design = static_cast<int>(wert);
    // Queue places hold a Variante, so a fraction is possible: 2.5 is cut to 2, differs from the
    // stored value and names no slot.
    if (design != wert || design < 1 || design > grenzen::Designs) {
        return 0;
    }
    return design;
}

int fertigeFabriken(const Spielstand& s, int firma, int planet)
{
    if (!gueltig(firma, planet)) {
        return 0;
    }
    int anzahl = 0;
    for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
        if (s.Gebaeude[firma][planet][k] == gebaeudetyp::Fabrik && s.Bauzeit[firma][planet][k] == 0) {
            ++anzahl;
        }
    }
    return anzahl;
}

int belegtePlaetze(const Spielstand& s, int firma, int planet)
{
    if (!gueltig(firma, planet)) {
        return 0;
    }
    int anzahl = 0;
    for (int e = 1; e <= grenzen::GebaeudeSlots; ++e) {
        // Any value other than 0 takes up a place, even one for which eintrag returns 0. einreihen
        // uses the same test for a free place, so the two agree.
        if (s.Produktion[firma][planet][e].zahl() != 0) {
            ++anzahl;
        }
    }
    return anzahl;
}

Einreihung einreihen(Spielstand& s, int firma, int planet, int design)
{
    // A hull of 0 marks a design slot without a design.
    if (!gueltig(firma, planet) || design < 1 || design > grenzen::Designs || s.DesignRumpf[firma][design] == 0) {
        return Einreihung::Nichts;
    }
    // Each finished factory allows one queue place: with two factories and two places taken, a
    // third design is refused. The comparison also holds when a demolition has left more entries
    // than factories.
    if (belegtePlaetze(s, firma, planet) >= fertigeFabriken(s, firma, planet)) {
        return Einreihung::ZuWenigFabriken;
    }
    for (int e = 1; e <= grenzen::GebaeudeSlots; ++e) {
        Variante& platz = s.Produktion[firma][planet][e];
        if (platz.zahl() == 0) {
            platz = design;
            return Einreihung::Eingereiht;
        }
    }
    return Einreihung::ZuWenigFabriken;
}

std::string fabrikAbsage(int fabriken)
{
    return "Sie haben " + str(fabriken) + " fertiggebaute Fabrik(en) auf diesem Planeten. So können also maximal " +
           str(fabriken) + " Einheiten pro Runde bauen";
}

void entfernen(Spielstand& s, int firma, int planet, int k)
{
    if (!gueltig(firma, planet) || k < 1 || k > grenzen::GebaeudeSlots) {
        return;
    }
    auto& schlange = s.Produktion[firma][planet];
    // Runs upwards so that each place is read before it is overwritten: removing place 1 from 3,
    // 7, 2, 0, 0, 0 gives 7, 2, 0, 0, 0, 0. For the last place the loop does nothing.
    for (int e = k + 1; e <= grenzen::GebaeudeSlots; ++e) {
        schlange[e - 1] = schlange[e];
    }
    // Without this, a full queue would keep its last entry twice.
    schlange[grenzen::GebaeudeSlots] = 0.0;
}

std::string entwurfText(const Spielstand& s, int firma, int design)
{
    // The hull decides whether the slot is empty, not the name, so a name stored without a hull is
    // not shown.
    if (firma < partei::ErsteFirma || firma > partei::LetzteFirma || design < 1 || design > grenzen::Designs ||
        s.DesignRumpf[firma][design] == 0) {
        return {};
    }
    return s.DesignName[firma][design] + kCrLf + "Stahl: " + str(s.DesignStahl[firma][design]) +
           ". Tritan: " + str(s.DesignTritan[firma][design]);
}

} // namespace bauregeln
