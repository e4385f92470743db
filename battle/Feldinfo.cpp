/*
 * Works out the texts, colours and pointer shapes that describe a battle cell or a weapon, and
 * changes neither the game state nor the field. The cell-based functions take the owner and unit
 * number standing in the cell and use them as indices into the per-unit tables, so the range
 * checks must come before those lookups. The panel after a hit is the ordinary panel with its
 * armour line corrected, and the equipment list relies on the unit type lookup to turn away cells
 * without a unit.
 */
#include "battle/Feldinfo.h"

#include "battle/Kampffeld.h"
#include "battle/Kampfregeln.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace feldinfo {

namespace {

constexpr const char* kStabilisator = "Teilchenstabilisator";
// The unit number of an asteroid, and of a cell that holds only a cargo container.
constexpr int kAsteroid = 99;
constexpr int kKeineEinheit = 0;

// A number as the game writes it: whole numbers plainly, fractions in their short form.
std::string zahlText(double wert)
{
    // The upper bound keeps the cast to long long in range. 12.0 is written as a whole number
    // here, while 2.5 goes on to the short form below.
    if (std::floor(wert) == wert && std::abs(wert) < 1e15) {
        return zahlen::Str(static_cast<long long>(wert));
    }
    return zahlen::Str(static_cast<float>(wert));
}

bool besitzerGueltig(int o) { return o >= 0 && o <= grenzen::Parteien; }
bool slotGueltig(int z) { return z >= 0 && z <= grenzen::Slots; }

} // namespace

int typIn(const Spielstand& s, const Kampffeld& k, int zelle)
{
    if (!feld::imFeld(zelle)) {
        return einheitentyp::Frei;
    }
    const int b = k.Image1[zelle].Bild;
    // An asteroid shares its unit number with an alien that a saved game may keep in slot 99: only
    // the picture tells them apart.
    if (b == bild::Keins || b == bild::Asteroid || b == bild::Container || bild::istGebaeude(b)) {
        return einheitentyp::Frei;
    }
    // Both numbers are bytes and can hold up to 255, so they are checked before they index the
    // unit table.
    const int o = k.FeldBesitzer[zelle];
    const int z = k.SlotSchiff[zelle];
    if (!besitzerGueltig(o) || !slotGueltig(z)) {
        return einheitentyp::Frei;
    }
    return s.SchiffTyp[o][z];
}

Einheitentafel tafel(const Spielstand& s, const Kampffeld& k, int zelle, int aktuell)
{
    Einheitentafel t;
    if (!feld::imFeld(zelle)) {
        return t;
    }
    const int o = k.FeldBesitzer[zelle];
    const int z = k.SlotSchiff[zelle];
    if (!besitzerGueltig(o) || !slotGueltig(z)) {
        return t;
    }
    // Hostility is tested last and overrides the first choice. The table is read with the cell's
    // owner first and the viewer second.
    t.farbe = o == aktuell ? kEigen : kNeutral;
    if (besitzerGueltig(aktuell) && s.Feindschaft[o][aktuell] > 0) {
        t.farbe = kFeindlich;
    }
    const bool asteroid = k.asteroid(zelle);
    if (typIn(s, k, zelle) > 0) {
        t.name = s.SchiffName[o][z];
    }
    if (!(o == partei::Alien && (z == kAsteroid || z == kKeineEinheit))) {
        t.besitzer = s.FirmenName[o];
    }
    // For an asteroid these hit points could belong to an alien in slot 99, hence the extra test.
    // 40 hit points with 15 damage read "25 / 40".
    const int struktur = k.Struktur[o][z];
    if (struktur > 0 && !asteroid) {
        t.panzerung = "Panzerung";
        t.panzerung += meldung::Zeilenende;
        t.panzerung += zahlen::Str(static_cast<long long>(struktur - s.Schaden[o][z])) + " / " +
                       zahlen::Str(static_cast<long long>(struktur));
    }
    // Only units of human companies get this line. A unit without a stored pilot text is shown
    // with the name of the recruit rank.
    const bool einheit = !asteroid && !bild::istGebaeude(k.Image1[zelle].Bild);
    if (einheit && o >= partei::ErsteFirma && o <= s.Spieleranzahl && s.SchiffGefecht[o][z] != 0) {
        const std::string& pilot = s.SchiffPilot[o][z];
        const std::string rang = pilot.empty() ? std::string(pilotenrang::Raenge[pilotenrang::Rekrut].name) : pilot;
        t.pilot = "[" + rang + " Erf." + zahlText(s.PilotErfahrung[o][z].zahl()) + "]";
    }
    return t;
}

Einheitentafel trefferTafel(const Spielstand& s, const Kampffeld& k, int zelle)
{
    const int a = s.AktuellerSpieler;
    const int betrachter = a >= partei::ErsteFirma && a <= s.Spieleranzahl ? a : k.KampfSpieler;
    Einheitentafel t = tafel(s, k, zelle, betrachter);
    if (!feld::imFeld(zelle)) {
        return t;
    }
    const int o = k.FeldBesitzer[zelle];
    const int z = k.SlotSchiff[zelle];
    // Damage can exceed the hit points: 40 with 45 damage would otherwise read "-5 / 40".
    if (besitzerGueltig(o) && slotGueltig(z) && k.Struktur[o][z] - s.Schaden[o][z] < 1) {
        t.panzerung.clear();
    }
    return t;
}

std::vector<Eintrag> ausstattung(const Spielstand& s, const Kampffeld& k, int zelle)
{
    std::vector<Eintrag> liste;
    if (typIn(s, k, zelle) <= 0) {
        return liste;
    }
    const int o = k.FeldBesitzer[zelle];
    const int z = k.SlotSchiff[zelle];
    for (int slot = 1; slot <= grenzen::Ausstattung; ++slot) {
        const std::string& name = s.SchiffAusstattung[o][z][slot];
        // A stored count is one above the shots it stands for, which leaves 0 for items without a
        // count. 3 stored and 1 fired gives 2, so one shot is left and the item is listed.
        const int rest = s.Munition[o][z][slot] - s.Abgefeuert[o][z][slot];
        // A rest of 1 is a magazine whose last shot is used.
        if (!name.empty() && rest >= 0 && rest != 1) {
            liste.push_back({slot, name});
        }
    }
    return liste;
}

int zielzeiger(const std::vector<Listeneintrag>& liste, double distanz, bool gefeuert)
{
    if (gefeuert) {
        return zeiger::Standard;
    }
    // Every stabiliser in the list counts, selected or not. With two of them a beam of reach 3
    // hits at distance 5; other weapon classes keep their own reach.
    const auto stabilisatoren =
        std::count_if(liste.begin(), liste.end(), [](const Listeneintrag& e) { return e.name == kStabilisator; });
    int gewaehlt = 0;
    int reichen = 0;
    for (const Listeneintrag& e : liste) {
        if (!e.gewaehlt) {
            continue;
        }
        const kampfregeln::Waffenwerte werte = kampfregeln::waffenwerte(e.name);
        double reichweite = werte.reichweite;
        if (werte.klasse == waffenklasse::Strahl) {
            reichweite += static_cast<double>(stabilisatoren);
        }
        ++gewaehlt;
        if (distanz <= reichweite) {
            ++reichen;
        }
    }
    // An empty selection has to leave here, because 0 of 0 would pass the comparison below as all
    // weapons reaching.
    if (gewaehlt == 0 || reichen == 0) {
        return zeiger::Verboten;
    }
    return reichen == gewaehlt ? zeiger::Vierfachpfeil : zeiger::Fadenkreuz;
}

// Straight-line distance, not steps: cells 1 and 84 lie 3 columns and 4 rows apart, which gives 5.
double abstand(int zelleA, int zelleB)
{
    const double dx = feld::spalte(zelleA) - feld::spalte(zelleB);
    const double dy = feld::zeile(zelleA) - feld::zeile(zelleB);
    return std::sqrt(dx * dx + dy * dy);
}

std::string schussText(const std::string& name, int munition, int abgefeuert)
{
    const int rest = munition - abgefeuert;
    // Items without a count end here with their name alone. 5 stored and 2 fired leaves 3 and
    // shows 2 shots; a used-up magazine has a rest of 1 and shows 0.
    if (rest < 1) {
        return name;
    }
    std::string text = name;
    text.append(meldung::Zeilenende).append("Übrig: ").append(zahlen::Str(static_cast<long long>(rest - 1)));
    return text;
}

} // namespace feldinfo
