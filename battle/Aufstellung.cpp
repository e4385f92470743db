#include "battle/Aufstellung.h"

#include "battle/Kampffeld.h"
#include "battle/Kampfregeln.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <string>

namespace {

// How often a column is drawn at random before the first free cell is taken instead.
constexpr int kMaxZiehungen = 64;
// Every further 15 objects of a group stand two columns further right.
constexpr int kBlockGroesse = 15;
constexpr int kBlockBreite = 2;
constexpr int kErsteZeile = 1;
constexpr int kLetzteZeile = 14;
// Columns drawn for the host side (2..5) and for the other sides (10..18).
constexpr int kHostBreite = 4;
constexpr int kHostErsteSpalte = 2;
constexpr int kGegnerBreite = 9;
constexpr int kGegnerErsteSpalte = 10;
// The station and the seat of government stand in this cell, or in the next free one after it.
constexpr int kFesteZelle = 19;


void naechsteZeile(int& zeile)
{
    ++zeile;
    if (zeile > kLetzteZeile) {
        zeile = kErsteZeile;
    }
}

bool frei(const Kampffeld& k, int zelle) { return feld::imFeld(zelle) && !k.belegt(zelle); }

// The first free cell of a row, then of the whole field; 0 when the field is full.
int ersteFreieZelle(const Kampffeld& k, int zeile)
{
    for (int spalte = 1; spalte <= feld::Spalten; ++spalte) {
        if (frei(k, feld::zelle(spalte, zeile))) {
            return feld::zelle(spalte, zeile);
        }
    }
    for (int c = 1; c <= feld::Zellen; ++c) {
        if (frei(k, c)) {
            return c;
        }
    }
    return 0;
}

// The cell `ab` when it is free, else the next free cell after it, round the field; 0 when the field is full.
int naechsteFreieZelle(const Kampffeld& k, int ab)
{
    for (int i = 0; i < feld::Zellen; ++i) {
        const int c = (ab - 1 + i) % feld::Zellen + 1;
        if (frei(k, c)) {
            return c;
        }
    }
    return 0;
}

// Draws columns in the cursor's row until the cell is free; after a bounded number of draws the
// first free cell is taken. Returns the cell (0 when the field is full) and leaves the column drawn
// last in `spalte`.
template <typename Ziehung>
int zelleZiehen(const Kampffeld& k, int& spalte, int zeile, Ziehung ziehen)
{
    for (int versuch = 0; versuch < kMaxZiehungen; ++versuch) {
        spalte = ziehen();
        const int c = spalte + feld::Spalten * zeile;
        if (frei(k, c)) {
            return c;
        }
    }
    return ersteFreieZelle(k, zeile);
}

void einheitAufstellen(Kampffeld& k, int zelle, int besitzer, int slot, int typ, bool links)
{
    k.einheitEintragen(zelle, besitzer, slot, typ, links);
    if (besitzer >= partei::ErsteFirma && besitzer <= partei::LetzteFirma) {
        k.markerSetzen(besitzer, slot, zelle);
    }
}

void installationEintragen(Spielstand& s, Kampffeld& k, int zelle, int firma, int gebaeudeSlot, int typ)
{
    const int slot = Kampffeld::InstallationBasis + gebaeudeSlot;
    k.SlotSchiff[zelle] = static_cast<std::uint8_t>(slot);
    k.FeldBesitzer[zelle] = static_cast<std::uint8_t>(firma);
    k.Blickrichtung[zelle] = false;
    k.Image1[zelle].Bild = bild::gebaeude(typ);
    s.SchiffTyp[firma][slot] = 0;
    k.Struktur[firma][slot] = static_cast<std::int16_t>(kampfregeln::gebaeudeStruktur(typ));
}

} // namespace

void feldAufstellen(Spielstand& s, Random& random, Kampffeld& k)
{
    const int a = s.AktuellerSpieler;
    const std::string ort = s.Ansicht[a];
    if (ort.empty()) {
        return;
    }
    const int planet = planetNummer(ort);

    k.AuswahlFeld = 0;
    int hostInstallationen = Kampffeld::InstallationBasis;
    int hostEinheiten = 0;
    int andereEinheiten = 0;
    int andereInstallationen = Kampffeld::InstallationBasis;

    for (int c = 1; c <= feld::Zellen; ++c) {
        k.Image1[c] = Zelle{};
        k.SlotSchiff[c] = 0;
        k.FeldBesitzer[c] = 0;
        k.Blickrichtung[c] = false;
        k.Feldladung[c] = {};
    }
    k.KampfSpieler = a;
    for (int p = 1; p <= Kampffeld::Parteien; ++p) {
        k.Zurueckgezogen[p] = false;
    }
    // Every battle and view starts with every side present taking part, also one that left an
    // earlier battle here.
    k.Abgezogen = {};
    k.PosY = kErsteZeile;
    k.PosX = 0;
    k.ZielY = kErsteZeile;
    k.ZielX = 0;
    k.Shape1.Visible = false;
    k.Image2 = Feldobjekt{};
    for (auto& linien : k.Line) {
        for (Markerlinie& m : linien) {
            m.Visible = false;
        }
    }

    // Asteroid fields at two navigation points; draws may repeat.
    const int asteroiden = ort == "nav i" ? 20 : (ort == "nav b" ? 10 : 0);
    for (int i = 0; i < asteroiden; ++i) {
        const int c = random.zahl(feld::Zellen) + 1;
        k.Image1[c].Bild = bild::Asteroid;
        k.SlotSchiff[c] = 99;
    }

    if (planet > 0) {
        for (int g = 1; g <= grenzen::GebaeudeSlots; ++g) {
            const int typ = s.Gebaeude[a][planet][g];
            if (typ == 0) {
                continue;
            }
            ++hostInstallationen;
            naechsteZeile(k.PosY);
            const int block = kBlockBreite * ((hostInstallationen - Kampffeld::InstallationBasis) / kBlockGroesse);
            const int c = zelleZiehen(k, k.PosX, k.PosY,
                                      [&] { return block + random.zahl(kHostBreite) + kHostErsteSpalte; });
            if (c != 0) {
                installationEintragen(s, k, c, a, g, typ);
            }
        }
    }

    k.Hilfswert1 = 0;
    k.InfoFeld = 0;
    k.Hilfswert3 = 0;

    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        if (s.SchiffOrt[a][slot] == ort) {
            ++hostEinheiten;
            naechsteZeile(k.PosY);
            const int block = kBlockBreite * (hostEinheiten / kBlockGroesse);
            const int c = zelleZiehen(k, k.PosX, k.PosY,
                                      [&] { return block + random.zahl(kHostBreite) + kHostErsteSpalte; });
            const int typ = s.SchiffTyp[a][slot];
            if (typ > 0 && c != 0) {
                einheitAufstellen(k, c, a, slot, typ, false);
                k.Image1[c].ToolTipText = s.SchiffZiel[a][slot];
                k.Struktur[a][slot] = static_cast<std::int16_t>(kampfregeln::struktur(s, a, slot));
            }
        }
        for (int o = 0; o <= grenzen::Parteien; ++o) {
            k.SchritteGenutzt[o][slot] = 0;
            k.HatGefeuert[o][slot] = false;
            const int typ = s.SchiffTyp[o][slot];
            if (o == a || s.SchiffOrt[o][slot] != ort || typ == 0) {
                continue;
            }
            ++andereEinheiten;
            naechsteZeile(k.ZielY);
            const int block = kBlockBreite * (andereEinheiten / kBlockGroesse);
            int c = zelleZiehen(k, k.ZielX, k.ZielY,
                                [&] { return block + random.zahl(kGegnerBreite) + kGegnerErsteSpalte; });
            if (typ == einheitentyp::Station || typ == einheitentyp::Regierungssitz) {
                c = naechsteFreieZelle(k, kFesteZelle);
                k.ZielX = feld::spalte(c);
                k.ZielY = feld::zeile(c);
            }
            const int r = random.zahl(2);
            if (c == 0) {
                continue;
            }
            einheitAufstellen(k, c, o, slot, typ, r == 1);
            k.Struktur[o][slot] = static_cast<std::int16_t>(kampfregeln::struktur(s, o, slot));
            if (o > s.Spieleranzahl) {
                // Computer sides start every battle undamaged and with full magazines.
                s.Schaden[o][slot] = 0;
                for (int e = 1; e <= grenzen::Ausstattung; ++e) {
                    s.Abgefeuert[o][slot][e] = 0;
                }
            }
        }
    }

    if (planet > 0) {
        for (int firma = 1; firma <= grenzen::Firmen; ++firma) {
            if (firma == k.KampfSpieler) {
                continue;
            }
            for (int g = 1; g <= grenzen::GebaeudeSlots; ++g) {
                const int typ = s.Gebaeude[firma][planet][g];
                if (typ == 0) {
                    continue;
                }
                ++andereInstallationen;
                naechsteZeile(k.ZielY);
                const int block = kBlockBreite * ((andereInstallationen - Kampffeld::InstallationBasis) / kBlockGroesse);
                int c = 0;
                for (int versuch = 0; versuch < kMaxZiehungen && c == 0; ++versuch) {
                    k.ZielX = block + random.zahl(kGegnerBreite) + kGegnerErsteSpalte;
                    if (!frei(k, k.ZielX + feld::Spalten * k.ZielY)) {
                        k.ZielX -= block;
                    }
                    if (frei(k, k.ZielX + feld::Spalten * k.ZielY)) {
                        c = k.ZielX + feld::Spalten * k.ZielY;
                    }
                }
                if (c == 0) {
                    c = ersteFreieZelle(k, k.ZielY);
                }
                if (c != 0) {
                    installationEintragen(s, k, c, firma, g, typ);
                }
            }
        }
    }
}
