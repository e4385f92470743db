#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Spielstand;

// Rules of the building slots, the land and the construction screen that need no widget: the building
// catalogue, a slot's status, demolition, buying and selling land, building orders with their cost
// breakdown, and the production queue of a planet. Every function works on company `firma` and planet
// 1..6 `planet`; building slots and queue places count 1..6.
namespace bauregeln {

// What a building costs and takes: the order charges the price and the shortfall, takes land, "Stahl"
// and "Tritan", and a demolition gives the land, "Stahl" and "Tritan" back.
struct Gebaeudedaten {
    int preis;          // base price, Credit
    int land;           // Tsd. m²
    int stahl;
    int tritan;
    int runden;         // construction rounds
    int rundenBauherr;  // construction rounds of a "Bauherr"
};

// By building type 1..6; row 0 is unused.
inline constexpr std::array<Gebaeudedaten, 7> kKatalog = {{
    {0, 0, 0, 0, 0, 0},
    {2000, 12, 600, 300, 4, 2},     // FABRIK
    {1800, 40, 400, 50, 6, 3},      // AKADEMIE
    {4000, 100, 2000, 400, 10, 5},  // MINE
    {2500, 8, 250, 350, 5, 3},      // LABOR
    {3000, 4, 200, 100, 3, 2},      // BAR
    {2400, 8, 300, 150, 4, 2},      // WERKSTATT
}};

// Land is traded in parcels of 4 Tsd. m².
inline constexpr int kParzelle = 4;

// True when slot k holds a building, finished or under construction.
bool belegt(const Spielstand& s, int firma, int planet, int k);

// "Einsatzbereit", or "Im Bau - " with the rounds left and " Runden".
std::string status(const Spielstand& s, int firma, int planet, int k);

// What a left click on a building offers.
enum class Info {
    Keine,        // an empty slot
    Baumenue,     // FABRIK: a question that opens the construction screen
    Optionen,     // AKADEMIE, LABOR: a question that opens the building options window
    NurHinweis,   // MINE, BAR, WERKSTATT: an information box
};
Info infoArt(const Spielstand& s, int firma, int planet, int k);
// The text of that box or question.
std::string infoText(const Spielstand& s, int firma, int planet, int k);

// Demolishes the building in slot k: its land, "Stahl" and "Tritan" go back in full, also while it is
// still being built; no money. An empty slot changes nothing.
void abreissen(Spielstand& s, int firma, int planet, int k);

// Buying a parcel of land.
enum class Landkauf {
    Gekauft,
    KeinLand,     // "1 - KRELL" and "5 - HEPHESTO" sell no land
    ZuwenigGeld,
    Voll,         // the land held cannot grow by another parcel
};
// Buys one parcel at four times the land price; exactly that much money is enough.
Landkauf landKaufen(Spielstand& s, int firma, int planet);
// The refusal box's text; empty where nothing is shown.
std::string landkaufAbsage(Landkauf ergebnis);
// Selling a parcel of land.
enum class Landverkauf {
    Verkauft,
    ZuWenigLand,  // less than one parcel: nothing happens, without a word
    Obergrenze,   // the money cannot take the price in whole: nothing happens
};
// Sells one parcel for what it costs today; a refused sale changes nothing.
Landverkauf landVerkaufen(Spielstand& s, int firma, int planet);
// The refusal box's text; empty where nothing is shown.
std::string landverkaufAbsage(Landverkauf ergebnis);

// Why a building order stops.
enum class Absage {
    Keine,
    Krell,           // no buildings on "1 - KRELL"
    Hephesto,        // nor on "5 - HEPHESTO"
    Maximalzahl,     // all six slots taken
    NichtsGewaehlt,  // no building chosen: a silent stop
    Land,            // too little land, automatic purchase off
    Stahl,           // too little "Stahl", automatic purchase off
    Tritan,          // too little "Tritan", automatic purchase off
    ZuWenigMittel,   // the total is more than the money
};

// A building order as tested: what it costs and what it buys on the way. The land bought is priced at
// the planet's land price, like land bought on the planet screen.
struct Bauangebot {
    Absage absage = Absage::Keine;
    int typ = 0;
    int grundpreis = 0;
    long long landKauf = 0;
    long long stahlKauf = 0;
    long long tritanKauf = 0;
    long long gesamt = 0;
};

// Tests an order of building type `typ` (0 = nothing chosen) in the order the construction screen
// refuses: planet, free slot, choice, land, "Stahl", "Tritan", money.
Bauangebot bauPruefen(const Spielstand& s, int firma, int typ);
// The refusal box's text; empty for the silent stop and for an order that goes through.
std::string absageText(const Bauangebot& angebot);
// Whether the refusal drops the chosen building (land, "Stahl" and "Tritan" do).
bool absageVerwirftWahl(Absage absage);
// The cost breakdown the confirmation shows.
std::string aufschluesselung(const Bauangebot& angebot);

// Carries out an order of building type `typ` if it passes the test: buys the shortfall, takes the first
// free slot, charges the total, takes land, "Stahl" and "Tritan" and starts the construction rounds.
// Returns the slot taken, 0 when the order does not pass.
int bauen(Spielstand& s, int firma, int typ);

// The construction screen's land line after an order.
std::string landzeileBaumenue(std::int16_t land);

// ---- The production queue ----

// The design slot 1..13 a queue place names, 0 for a free place or a value that names no slot.
int eintrag(const Spielstand& s, int firma, int planet, int e);
// Finished factories of the planet: factories under construction build nothing.
int fertigeFabriken(const Spielstand& s, int firma, int planet);
// Queue places that are not free.
int belegtePlaetze(const Spielstand& s, int firma, int planet);

// Putting a design into the queue.
enum class Einreihung { Nichts, ZuWenigFabriken, Eingereiht };
// Puts design slot `design` into the first free place, when it holds a design and a finished factory
// is left for it.
Einreihung einreihen(Spielstand& s, int firma, int planet, int design);
// The refusal naming the number of finished factories.
std::string fabrikAbsage(int fabriken);
// Takes place k out of the queue; the places behind it close up and place 6 becomes free.
void entfernen(Spielstand& s, int firma, int planet, int k);

// The caption of design slot `design`: name, and below it its "Stahl" and "Tritan"; empty for an empty slot.
std::string entwurfText(const Spielstand& s, int firma, int design);

} // namespace bauregeln
