/*
 * Turns reputation and losses into weights, draws ballots against those weights and judges the
 * finished tally. wahl() runs that chain in one go, while a visible count can call stimmzettel
 * once per ballot, keep its own tally and pass it to ergebnis at the end. The tally must be
 * complete before ergebnis is asked, since it judges whatever numbers it is given. Only
 * praesidentWerden writes to the game state.
 */
#include "system/Wahlregeln.h"

#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <limits>

namespace wahlregeln {

namespace {

// A double, so that the division keeps its fraction: 7 losses cost 1.4, not 1.
constexpr double kVerlustTeiler = 5.0;
constexpr std::int32_t kGewichtHoechstens = std::numeric_limits<std::int32_t>::max();

constexpr const char* kNiederlage =
    "Sie haben zugelassen, daß einer Ihrer Konkurrenten den Titel des Präsidenten gewann. Vielleicht könnten "
    "Sie ihm diesen irgendwann wieder abnehmen, aber das Spielziel haben Sie damit leider verfehlt. Mehr Glück "
    "beim nächsten Mal.";
constexpr const char* kGameOver = "GAME OVER";

} // namespace

std::int32_t gewicht(float ruf, int verluste)
{
    const double wert = static_cast<double>(ruf) - verluste / kVerlustTeiler;
    // Not a number, or negative: no weight.
    if (!(wert > 0.0)) {
        return 0;
    }
    // The limit is tested before the cast, because converting a double outside the 32-bit range is
    // undefined.
    if (wert >= static_cast<double>(kGewichtHoechstens)) {
        return kGewichtHoechstens;
    }
    // Reputation 10 with 7 losses gives 8.6 and so weight 9.
    return static_cast<std::int32_t>(zahlen::runden(wert));
}

Gewichte gewichte(const Spielstand& s)
{
    Gewichte g{};
    for (int k = 0; k < kKandidaten; ++k) {
        g[static_cast<std::size_t>(k)] = gewicht(s.Ruf[k], s.Verluste[k]);
    }
    return g;
}

int stimmzettel(const Gewichte& gewichte, Random& zufall)
{
    // Five weights at the 32-bit maximum add up to more than 10 billion, hence 64 bits.
    std::int64_t summe = 0;
    for (std::int32_t g : gewichte) {
        summe += g;
    }
    // The draw becomes a ballot number counted from 1. Weights 10, 0, 30, 0, 60 and a draw of 0.25
    // give 26; the running sums are 10, 10, 40, so candidate 2 gets it. Starting at 1 keeps a
    // leading candidate of weight 0 from winning a ballot. With a total of 0 the number is 1, no
    // sum reaches it and the result is -1.
    const long long r = zahlen::Int(static_cast<double>(summe) * zufall.Rnd()) + 1;
    std::int64_t bis = 0;
    for (int k = 0; k < kKandidaten; ++k) {
        bis += gewichte[static_cast<std::size_t>(k)];
        if (r <= bis) {
            return k;
        }
    }
    return -1;
}

Ergebnis ergebnis(const Balken& balken, int spieleranzahl)
{
    const auto vorn = std::max_element(balken.begin(), balken.end());
    // Only a tie for first place counts: 40, 20, 20, 10, 10 still has a winner. A tally of all
    // zeros is a tie too.
    if (std::count(balken.begin(), balken.end(), *vorn) > 1) {
        return {Ausgang::Gleichstand, -1};
    }
    const int sieger = static_cast<int>(vorn - balken.begin());
    if (sieger == kAmtsinhaber) {
        return {Ausgang::Amtsinhaber, sieger};
    }
    return {sieger <= spieleranzahl ? Ausgang::Mensch : Ausgang::Computer, sieger};
}

Ergebnis wahl(const Spielstand& s, Random& zufall, Balken& balken)
{
    const Gewichte g = gewichte(s);
    balken.fill(0);
    for (int n = 0; n < kStimmzettel; ++n) {
        // A ballot without a taker is dropped, so the tally can add up to less than kStimmzettel.
        const int k = stimmzettel(g, zufall);
        if (k >= 0) {
            ++balken[static_cast<std::size_t>(k)];
        }
    }
    return ergebnis(balken, s.Spieleranzahl);
}

void praesidentWerden(Spielstand& s, int firma)
{
    // The number indexes Geldmittel below; one outside the companies leaves the state unchanged.
    if (firma < partei::ErsteFirma || firma > partei::LetzteFirma) {
        return;
    }
    s.PraesidentGewaehlt = true;
    s.Praesident = static_cast<std::uint8_t>(firma);
    geldgrenze::addieren(s.Geldmittel[firma], kAmtsantritt);
}

std::string siegerText(const std::string& name)
{
    return name +
           ", Sie haben die Präsidentschaftswahlen und damit das Spiel gewonnen !! Damit haben Sie die Macht über "
           "Tyrel mit seinen 100 Millionen Einwohnern für mindestens eine Amtszeit. Herzlichen Glückwunsch !! Wenn "
           "Sie wollen, können Sie als Präsident zu folgenden Bedingungen weiterspielen: Sie erhalten 20.000 Credits "
           "für den Amtsantritt und es finden zukünftig keine Wahlen mehr statt.";
}

std::string niederlageText(int firma)
{
    return firma == partei::LetzteFirma ? std::string(kGameOver) + std::string(meldung::Zeilenende) + kNiederlage : std::string(kNiederlage);
}

} // namespace wahlregeln
