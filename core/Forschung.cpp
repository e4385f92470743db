/*
 * Turns a company's saved research points into at most one new technology per check. Forschen
 * tests the chosen field and its price, takes the points and lets a Labor make up to three
 * attempts, stopping at the first that succeeds. An attempt picks a technology by die, by lowest
 * open number or by both, and ergebnis then books it: researched flag, log line, reputation and
 * share value. The order of the random draws is part of the result, since all of them come from
 * the one shared Random.
 */
#include "core/Forschung.h"

#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr int Versuche = 3;
constexpr double RufJeErgebnis = 0.5;

// Points a laboratory field needs, fields 1..4.
constexpr std::array<int, 5> PunkteNoetig = {0, 10, 7, 8, 7};

// The hulls have only odd numbers, so they are searched through this list and not as a range like
// the other groups.
constexpr std::array<int, 7> Ruempfe = {1, 3, 5, 7, 9, 11, 13};

// The result texts begin with "'s" because ergebnis puts the company name directly before them.
constexpr std::string_view TextRumpf = "'s Forscher haben einen neuen Rumpftyp entwickelt";
constexpr std::string_view TextAntrieb = "'s Forscher haben einen neuen Antrieb entwickelt";
constexpr std::string_view TextGeschuetz = "'s Forscher haben ein neues Geschütz entwickelt";
constexpr std::string_view TextRakete = "'s Forscher haben einen neuen Raketen-/werfertyp entwickelt";
constexpr std::string_view TextTorpedo = "'s Forscher haben einen neuen Torpedotyp entwickelt";
constexpr std::string_view TextBombe = "'s Forscher haben einen neuen Bombentyp entwickelt";
constexpr std::string_view TextModul = "'s Forscher haben ein neues Modul/ Panzerungstyp entwickelt";
constexpr std::string_view TextErschoepft =
    "Alle Technologien dieser Sparte sind erforscht. Wählen Sie ein anderes Forschungsgebiet";

// What a result adds to the share value: Int(Rnd x n), or nothing for n = 0.
struct Ergebnisart {
    std::string_view text;
    // With 3 the share value rises by 0, 1 or 2; with 0 no random number is drawn at all.
    int aktienWurf;
};
constexpr Ergebnisart Rumpf = {TextRumpf, 3};
constexpr Ergebnisart Antrieb = {TextAntrieb, 0};
constexpr Ergebnisart Geschuetz = {TextGeschuetz, 2};
constexpr Ergebnisart Rakete = {TextRakete, 2};
constexpr Ergebnisart Torpedo = {TextTorpedo, 2};
constexpr Ergebnisart Bombe = {TextBombe, 3};
constexpr Ergebnisart Modul = {TextModul, 2};

// The laboratories of one company during one research check: the attempts of each field and the
// bookkeeping of a result.
class Labor {
public:
    Labor(Spielstand& s, Random& random, int firma, std::string& log)
        : s_(s), random_(random), firma_(firma), log_(log)
    {
    }

    bool erforscht(int t) const { return s_.Erforscht[firma_][t]; }

    // The lowest unresearched technology of von..bis, 0 when all are researched.
    int niedrigsteOffene(int von, int bis) const
    {
        for (int t = von; t <= bis; ++t) {
            if (!erforscht(t)) {
                return t;
            }
        }
        return 0;
    }

    int niedrigsterOffenerRumpf() const
    {
        for (int t : Ruempfe) {
            if (!erforscht(t)) {
                return t;
            }
        }
        return 0;
    }

    // Draws technologies of von..bis evenly until one is not researched; at least one must be open.
    int zufaelligOffene(int von, int bis)
    {
        // Numbers already researched are drawn again, so each open technology is equally likely:
        // with three open, each has a chance of 1 in 3. With none open the loop would never end,
        // which is why versuchZufaellig asks niedrigsteOffene first.
        for (;;) {
            const int t = random_.zahl(bis - von + 1) + von;
            if (!erforscht(t)) {
                return t;
            }
        }
    }

    // Expects an open technology: reputation and share value rise on every call, whether or not
    // the flag was already set.
    void ergebnis(int t, const Ergebnisart& art)
    {
        s_.Erforscht[firma_][t] = true;
        log_ += "-> ";
        log_ += s_.FirmenName[firma_];
        log_ += art.text;
        log_ += meldung::Zeilenende;
        s_.Ruf[firma_] = static_cast<float>(s_.Ruf[firma_] + RufJeErgebnis);
        if (art.aktienWurf > 0) {
            aktienwertErhoehen(random_.zahl(art.aktienWurf));
        }
    }

    // The notice names no company; mitLeerzeile puts a line end before it, which every field but
    // the guns asks for.
    void erschoepft(bool mitLeerzeile)
    {
        if (mitLeerzeile) {
            log_ += meldung::Zeilenende;
        }
        log_ += "-> ";
        log_ += TextErschoepft;
        log_ += meldung::Zeilenende;
    }

    // One attempt in a field; true when it yielded a technology.
    bool versuch(int feld)
    {
        switch (feld) {
        case forschungsgebiet::RuempfeUndAntriebe:
            return versuchRuempfeUndAntriebe();
        case forschungsgebiet::Geschuetze:
            return versuchZufaellig(technologie::ErstesGeschuetz, technologie::LetztesGeschuetz, Geschuetz, false);
        case forschungsgebiet::RaketenTorpedosBomben:
            return versuchRaketenTorpedosBomben();
        case forschungsgebiet::PanzerungUndModule:
            return versuchZufaellig(technologie::ErstesModul, technologie::LetztesModul, Modul, true);
        default:
            return false;
        }
    }

private:
    void aktienwertErhoehen(int um)
    {
        zahlen::addieren(s_.Aktienwert[firma_], um);
    }

    // A die of 2 gives hulls the first try on a 1; engines follow on a 2 or when no hull is open.
    // There is no way back from engines to hulls: with all engines researched, a 2 finds nothing
    // and the next attempt rolls again, so three attempts reach an open hull with a chance of 7 in
    // 8.
    bool versuchRuempfeUndAntriebe()
    {
        bool gefunden = false;
        if (random_.wuerfel(2) == 1) {
            if (const int t = niedrigsterOffenerRumpf()) {
                ergebnis(t, Rumpf);
                gefunden = true;
            }
        }
        if (!gefunden) {
            if (const int t = niedrigsteOffene(technologie::ErsterAntrieb, technologie::LetzterAntrieb)) {
                ergebnis(t, Antrieb);
                gefunden = true;
            }
        }
        // Asked again after the booking, so the find that empties the field is followed by the
        // notice in the same log.
        if (niedrigsterOffenerRumpf() == 0 &&
            niedrigsteOffene(technologie::ErsterAntrieb, technologie::LetzterAntrieb) == 0) {
            erschoepft(true);
        }
        return gefunden;
    }

    bool versuchZufaellig(int von, int bis, const Ergebnisart& art, bool mitLeerzeile)
    {
        bool gefunden = false;
        if (niedrigsteOffene(von, bis)) {
            ergebnis(zufaelligOffene(von, bis), art);
            gefunden = true;
        }
        if (niedrigsteOffene(von, bis) == 0) {
            erschoepft(mitLeerzeile);
        }
        return gefunden;
    }

    // A die of 3 picks rockets, torpedoes or bombs, and an exhausted group passes the attempt on
    // to the next in that order, never backwards. With all rockets researched, a 1 and a 2 both
    // lead to torpedoes; a 3 with no bomb open finds nothing.
    bool versuchRaketenTorpedosBomben()
    {
        const int sparte = random_.wuerfel(3);
        bool gefunden = false;
        bool torpedosGesucht = false;
        bool raketenLeer = false;
        if (sparte == 1) {
            if (const int t = niedrigsteOffene(technologie::ErsteRakete, technologie::LetzteRakete)) {
                ergebnis(t, Rakete);
                gefunden = true;
            } else {
                raketenLeer = true;
            }
        }
        bool torpedosLeer = false;
        if (sparte == 2 || raketenLeer) {
            torpedosGesucht = true;
            if (const int t = niedrigsteOffene(technologie::ErsterTorpedo, technologie::LetzterTorpedo)) {
                ergebnis(t, Torpedo);
                gefunden = true;
            } else {
                torpedosLeer = true;
            }
        }
        // torpedosLeer is set only after a torpedo search failed, so an attempt that has already
        // found a rocket or torpedo does not go on to bombs.
        if (sparte == 3 || (torpedosGesucht && torpedosLeer)) {
            if (const int t = niedrigsteOffene(technologie::ErsteBombe, technologie::LetzteBombe)) {
                ergebnis(t, Bombe);
                gefunden = true;
            }
        }
        // One search covers all three groups and relies on their numbers lying between the first
        // rocket and the last bomb.
        if (niedrigsteOffene(technologie::ErsteRakete, technologie::LetzteBombe) == 0) {
            erschoepft(true);
        }
        return gefunden;
    }

    Spielstand& s_;
    Random& random_;
    int firma_;
    std::string& log_;
};

} // namespace

void Forschen(Spielstand& s, Random& random, int firma, std::string& log)
{
    const int feld = s.LaborOption[firma];
    // The range test comes first because feld is the index into PunkteNoetig; a field outside 1..4
    // ends here with the points kept, as does a company with too few.
    if (feld < forschungsgebiet::RuempfeUndAntriebe || feld > forschungsgebiet::PanzerungUndModule ||
        s.Forschungspunkte[firma] < PunkteNoetig[feld]) {
        return;
    }
    // All points go, not just the price, and also when the attempts fail: 12 points in field 1,
    // which needs 10, leave 0 and not 2.
    s.Forschungspunkte[firma] = 0;
    Labor labor(s, random, firma, log);
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        if (labor.versuch(feld)) {
            return;
        }
    }
}
