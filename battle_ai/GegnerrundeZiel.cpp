#include "battle_ai/Gegnerrunde.h"

#include "battle/Kampffeld.h"
#include "battle/Kampfanzeige.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <cstdlib>

// Target search and approach of a computer unit, and the move with its random side-steps that the
// approach shares with the other moves of the rounds.

namespace {

// The scan of a candidate search gives up after this many (side, cell) pairs.
constexpr int kMaxSuchschritte = 5000;
// A push-off that finds no free cell in this many draws leaves the unit in the cell it came from.
constexpr int kMaxAusweichschritte = 10000;

// Which range a level of the search allows: distance up to the unit's speed plus its smallest or
// its greatest range, or any distance.
enum class Reichweite { Kleinste, Groesste, Beliebig };
// What a level asks of the candidate: that this round's damage can destroy it, that it is damaged
// already, or nothing.
enum class Zustand { Zerstoerbar, Beschaedigt, Beliebig };

struct Stufe {
    int ab;   // first candidate number of the level
    Reichweite reichweite;
    Zustand zustand;
};

// The acceptance rules loosen with every rejected candidate; a candidate is judged by its own level.
constexpr std::array<Stufe, 6> kStufen = {{
    {1, Reichweite::Kleinste, Zustand::Zerstoerbar},
    {6, Reichweite::Kleinste, Zustand::Beschaedigt},
    {15, Reichweite::Groesste, Zustand::Beschaedigt},
    {20, Reichweite::Kleinste, Zustand::Beliebig},
    {40, Reichweite::Groesste, Zustand::Beliebig},
    {100, Reichweite::Beliebig, Zustand::Beliebig},
}};

constexpr int kSeiten = grenzen::Parteien + 1;

// Side-steps stay within rows 2..14 and columns 2..19.
constexpr int kObersteZeile = 2;
constexpr int kUntersteZeile = feld::Zeilen - 1;
constexpr int kLinkesteSpalte = 2;
constexpr int kRechtesteSpalte = feld::Spalten - 1;

} // namespace

int Gegnerrunde::zielSuchen()
{
    for (int n = 1;; ++n) {
        int zelle = random_.zahl(feld::Zellen);
        int schritte = 0;
        bool gefunden = false;
        // The side changes fastest and goes on from where the last search stopped.
        while (!gefunden) {
            ++schritte;
            if (suchSeite_ < kSeiten - 1) {
                ++suchSeite_;
            } else {
                suchSeite_ = 0;
                zelle = zelle >= feld::Zellen ? 1 : zelle + 1;
            }
            if (schritte > kMaxSuchschritte) {
                return 0;
            }
            gefunden = ziel_[static_cast<std::size_t>(zelle)] && k_.FeldBesitzer[zelle] == suchSeite_;
        }
        if (annehmbar(n, zelle)) {
            return zelle;
        }
    }
}

bool Gegnerrunde::annehmbar(int n, int zelle) const
{
    const Stufe* stufe = &kStufen.front();
    for (const Stufe& s : kStufen) {
        if (n >= s.ab) {
            stufe = &s;
        }
    }
    const int o = k_.FeldBesitzer[zelle];
    const int u = k_.SlotSchiff[zelle];
    const int v = s_.SchiffGefecht[seite_][k_.SlotSchiff[k_.AuswahlFeld]];
    const int abstand = std::abs(feld::spalte(zelle) - k_.PosX) + std::abs(feld::zeile(zelle) - k_.PosY);
    switch (stufe->reichweite) {
    case Reichweite::Kleinste:
        if (abstand > v + sicht_.minReichweite) {
            return false;
        }
        break;
    case Reichweite::Groesste:
        if (abstand > v + sicht_.maxReichweite) {
            return false;
        }
        break;
    case Reichweite::Beliebig:
        break;
    }
    switch (stufe->zustand) {
    case Zustand::Zerstoerbar:
        return k_.Struktur[o][u] - s_.Schaden[o][u] <= sicht_.schaden;
    case Zustand::Beschaedigt:
        return s_.Schaden[o][u] > 0;
    case Zustand::Beliebig:
        break;
    }
    return true;
}

bool Gegnerrunde::annaehern(int ziel)
{
    // On each axis to the smallest range of the unit's weapons; an axis already within it leads to
    // the target's own column or row.
    const int tx = feld::spalte(ziel);
    const int ty = feld::zeile(ziel);
    const int r = sicht_.minReichweite;
    k_.ZielX = tx;
    k_.ZielY = ty;
    if (tx - r > k_.PosX) {
        k_.ZielX = tx - r;
    }
    if (tx + r < k_.PosX) {
        k_.ZielX = tx + r;
    }
    if (ty - r > k_.PosY) {
        k_.ZielY = ty - r;
    }
    if (ty + r < k_.PosY) {
        k_.ZielY = ty + r;
    }
    return ziehen(Zugart::Vorstoss);
}

bool Gegnerrunde::ziehen(Zugart art)
{
    const int start = k_.AuswahlFeld;
    const int slot = k_.SlotSchiff[start];
    const int besitzer = k_.FeldBesitzer[start];
    const bool firma = besitzer >= partei::ErsteFirma && besitzer <= partei::LetzteFirma;
    k_.Zaehler6 = slot;
    k_.Hilfswert1 = besitzer;
    k_.Image1[start].Bild = bild::Keins;
    k_.Zaehler4 = 1;
    // The animation leaves its facing in every cell it passes; only the mover's own cell keeps it.
    const Kampffeld::ProZelle<bool> blick = k_.Blickrichtung;
    const bool bewegt = k_.PosX != k_.ZielX || k_.PosY != k_.ZielY;
    if (bewegt) {
        if (art == Zugart::Rueckzug) {
            k_.Shape1.Visible = false;
            k_.alleRahmenLoeschen();
        }
        anzeige_.zugZeigen();
        if (anzeige_.endet()) {
            return false;
        }
    }
    bool links = k_.Blickrichtung[start];
    k_.Blickrichtung = blick;
    if (firma && (art == Zugart::Vorstoss || bewegt)) {
        k_.markerSetzen(besitzer, slot, feld::zelle(k_.PosX, k_.PosY));
    }
    abdraengen(start, links, art);
    k_.SlotSchiff[start] = 0;
    k_.FeldBesitzer[start] = 0;
    const int neu = eintragen(besitzer, slot, links);
    if (firma && art == Zugart::Vorstoss) {
        k_.markerSetzen(besitzer, slot, neu);
    }
    anzeige_.feldZeigen();
    return true;
}

int Gegnerrunde::eintragen(int besitzer, int slot, bool links)
{
    const int neu = feld::zelle(k_.PosX, k_.PosY);
    k_.AuswahlFeld = neu;
    k_.einheitEintragen(neu, besitzer, slot, s_.SchiffTyp[besitzer][slot], links);
    return neu;
}

void Gegnerrunde::abdraengen(int start, bool& links, Zugart art)
{
    // A unit never stops on another unit, an asteroid or a cargo container; its own start cell is free
    // for it.
    auto besetzt = [&] {
        const int c = feld::zelle(k_.PosX, k_.PosY);
        return c != start && (k_.SlotSchiff[c] != 0 || k_.Image1[c].Bild == bild::Container);
    };
    const bool linksVorher = links;
    for (int zug = 0; besetzt(); ++zug) {
        if (zug == kMaxAusweichschritte) {
            // Every cell the side-steps reach is taken: back into the cell it came from.
            k_.PosX = feld::spalte(start);
            k_.PosY = feld::zeile(start);
            links = linksVorher;
            return;
        }
        const int richtung = random_.wuerfel(4);
        if (!seitenschritt(richtung, false)) {
            continue;
        }
        if (richtung == kRechts || richtung == kLinks) {
            links = richtung == kLinks;
        } else if (art == Zugart::Rueckzug) {
            // A retreating unit that steps up or down faces as in the cell it started its move from;
            // an approaching one keeps the facing of the cell it steps from.
            links = linksVorher;
        }
    }
}

bool Gegnerrunde::seitenschritt(int richtung, bool nurFrei)
{
    int spalte = k_.PosX;
    int zeile = k_.PosY;
    switch (richtung) {
    case kHoch:
        if (zeile <= kObersteZeile) {
            return false;
        }
        --zeile;
        break;
    case kRechts:
        if (spalte >= kRechtesteSpalte) {
            return false;
        }
        ++spalte;
        break;
    case kRunter:
        if (zeile >= kUntersteZeile) {
            return false;
        }
        ++zeile;
        break;
    case kLinks:
        if (spalte <= kLinkesteSpalte) {
            return false;
        }
        --spalte;
        break;
    default:
        return false;
    }
    if (nurFrei && k_.belegt(feld::zelle(spalte, zeile))) {
        return false;
    }
    k_.PosX = spalte;
    k_.PosY = zeile;
    return true;
}
