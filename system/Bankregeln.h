#pragma once

#include "core/Spielstand.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Random;

// Rules of the bank that need no widget: one share of a company bought or sold at its share value,
// donations that buy reputation, and the charity the bank collects for. A refused action changes
// nothing; every refusal is silent but that of a sale the money cannot take in whole.
namespace bankregeln {

// Each company issues this many shares; the ones no company holds are on the market.
inline constexpr int kAnteileJeFirma = grenzen::AnteileJeFirma;

// A donation: what it costs and the reputation it brings.
struct Spende {
    std::int32_t betrag;
    double ruf;
};
inline constexpr Spende kKleineSpende = {500, 0.8};
inline constexpr Spende kGrosseSpende = {3000, 5.0};

// The charities, drawn 1..9 at every showing of the information screen; the name has no effect.
inline constexpr std::array<std::string_view, 10> kWohltaetigkeit = {
    "",
    "Organisation für bedürftige Bettler",
    "Organisation für armselige Außerirdische",
    "Organisation für bedauernswerte Beutelratten",
    "Organisation für unschuldige Unzufriedene",
    "Organisation für minderwertige Meuchelmörder",
    "Organisation für entmündigte Eingeborene",
    "Organisation für vulgäre Vulkanier",
    "Organisation für rechtslose Romulaner",
    "Organisation für kaltgemachte Klingonen"};

// Draws the charity of this showing.
std::string_view wohltaetigkeitZiehen(Random& zufall);

// The price of one share of company `firma` for buying and selling alike. A negative value from a
// saved file counts as 0.
std::int32_t aktienwert(const Spielstand& s, int firma);

// "Sie besitzen  3 Anteile von <name>. Wert:  100/ Stück" for the company `halter` and the shares of `firma`.
std::string anteilZeile(const Spielstand& s, int halter, int firma);

// Company `kaeufer` buys one share of company `firma`: at least one must be on the market and the
// buyer's money must cover the share value.
bool anteilKaufen(Spielstand& s, int kaeufer, int firma);
// Selling one share.
enum class Anteilverkauf {
    Verkauft,
    KeinAnteil,   // no share of that company held: refused without a word
    Obergrenze,   // the money cannot take the share value in whole: refused with a box
};
// Company `verkaeufer` sells one share of company `firma` it holds for the share value. A refused sale
// changes nothing.
Anteilverkauf anteilVerkaufen(Spielstand& s, int verkaeufer, int firma);
// The refusal box's text; empty where the refusal is silent.
std::string anteilverkaufAbsage(Anteilverkauf ergebnis);

// Company `spender` gives the donation when its money covers it; its reputation rises.
bool spenden(Spielstand& s, int spender, const Spende& spende);

} // namespace bankregeln
