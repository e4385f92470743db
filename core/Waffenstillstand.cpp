/*
 * Makes one attempt per call at a cease-fire offer to a company, in the order company draw, kind
 * of offer, amount, question. Several early returns end the attempt, and until the player has said
 * Yes nothing in the Spielstand is changed.
 */
#include "core/Waffenstillstand.h"

#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

namespace {

// A company number drawn from 1 to 20: only the computer companies among 1..4 can offer, so an offer
// comes seldom.
constexpr int FirmenWurf = 20;
constexpr int AngebotsWurf = 5;
constexpr int BetragWurf = 30;
constexpr int BetragSchritt = 100;

enum class Angebot { Umsonst, SpielerZahlt, FirmaZahlt };

// Draws 1-2 offer the cease-fire for nothing, 3-4 against a payment, 5 with a payment to the player.
Angebot angebotAusWurf(int wurf)
{
    if (wurf <= 2) {
        return Angebot::Umsonst;
    }
    return wurf <= 4 ? Angebot::SpielerZahlt : Angebot::FirmaZahlt;
}

} // namespace

void WaffenstillstandAnbieten(Spielstand& s, Random& random, int firma, const JaNeinFrage& frage)
{
    const int c = random.wuerfel(FirmenWurf);
    // With one human player only the draws 2, 3 and 4 of 20 get past the first two tests, and then
    // only if firma is hostile toward that company.
    if (c <= s.Spieleranzahl || c > partei::LetzteFirma || !(s.Feindschaft[firma][c] > 0)) {
        return;
    }
    const Angebot angebot = angebotAusWurf(random.wuerfel(AngebotsWurf));
    const std::string& anbieter = s.FirmenName[c];
    std::string text;
    std::int32_t betrag = 0;
    switch (angebot) {
    case Angebot::Umsonst:
        text = anbieter + " bietet einen Waffenstillstand an ! Wollen Sie annehmen ?";
        break;
    case Angebot::SpielerZahlt:
        // Amounts run from 100 to 3000 in steps of 100; a draw of 7 gives 700.
        betrag = static_cast<std::int32_t>(random.wuerfel(BetragWurf) * BetragSchritt);
        // Tested before the question, so a Yes can always be paid: with 650 in hand and 700 drawn,
        // no box appears.
        if (s.Geldmittel[firma] < betrag) {
            return;
        }
        text = anbieter + " bietet einen Waffenstillstand an, wenn Sie dafür " + zahlen::Str(static_cast<long long>(betrag)) +
               " Credit zahlen. Wollen Sie annehmen ?";
        break;
    case Angebot::FirmaZahlt:
        betrag = static_cast<std::int32_t>(random.wuerfel(BetragWurf) * BetragSchritt);
        text = anbieter + " bietet einen Waffenstillstand an, und ist bereit, Ihnen dafür " + zahlen::Str(static_cast<long long>(betrag)) +
               " Credit zu zahlen ! Wollen Sie annehmen ?";
        break;
    }
    // frage must hold a callable, since calling an empty std::function throws.
    if (!frage("Nachricht an " + s.FirmenName[firma], text)) {
        return;
    }
    // Both directions are cleared, because Feindschaft keeps a separate value for each side.
    s.Feindschaft[firma][c] = 0;
    s.Feindschaft[c][firma] = 0;
    if (angebot == Angebot::SpielerZahlt) {
        geldgrenze::addieren(s.Geldmittel[firma], -betrag);
    } else if (angebot == Angebot::FirmaZahlt) {
        geldgrenze::addieren(s.Geldmittel[firma], betrag);
    }
}
