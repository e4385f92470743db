/*
 * Carries out the attacks of the company whose turn it is, and the picking up of drifting cargo.
 * An attack starts in angreifen, which asks the needed questions and then goes to rammen or
 * feuern; both add damage through schadenZufuegen and call zerstoeren once the target's damage
 * reaches its hit points. From there belohnen settles reputation and money, and siegPruefen may
 * end the battle. The steps share the selected cell AuswahlFeld and the owner and slot stored per
 * cell, so those entries are cleared only after the last step that reads them.
 */
#include "battle/Spielerkampf.h"

#include "battle/Feldinfo.h"
#include "battle/Kampffeld.h"
#include "battle/Spieleranzeige.h"
#include "battle/Verlust.h"
#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "core/Zahlen.h"

#include <cmath>
#include <limits>

namespace {

// Kills add experience only below this value.
constexpr int kMaxErfahrung = 12;

// The hit chance is a byte; on its way it never leaves this range, far from both.
constexpr double kHoechsteChance = 255.0;
constexpr double kChanceGrenze = 1.0e9;

double abstand(int spalteA, int zeileA, int spalteB, int zeileB)
{
    // Straight-line distance in cells: a diagonal neighbour is 1.41 away, so "less than 2" means
    // the eight cells around. A weapon of range 1 reaches only the four cells straight beside the
    // shooter, and one of range 2 no cell at (2, 1), which is 2.24 away.
    const double dx = spalteA - spalteB;
    const double dy = zeileA - zeileB;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// All four are held as references and must outlive this object.
Spielerkampf::Spielerkampf(Spielstand& s, Kampffeld& k, Random& random, Spieleranzeige& anzeige)
    : s_(s), k_(k), random_(random), anzeige_(anzeige)
{
}

// The place is that of the host KampfSpieler, not of the company acting now, so a second human
// company's turn asks about the same battle.
const std::string& Spielerkampf::ort() const { return s_.Ansicht[k_.KampfSpieler]; }

// ---------------------------------------------------------------------------------------------
// Attack and ramming

void Spielerkampf::angreifen(int ziel, const std::vector<Waffenwahl>& waffen)
{
    const int a = s_.AktuellerSpieler;
    const int einheit = k_.SlotSchiff[k_.AuswahlFeld];
    const int o = k_.FeldBesitzer[ziel];
    // The 1 is added to both rows and cancels out in the distance. feuern measures from these four
    // values, so they must be set before it runs.
    k_.PosY = feld::zeile(k_.AuswahlFeld) + 1;
    k_.PosX = feld::spalte(k_.AuswahlFeld);
    k_.ZielY = feld::zeile(ziel) + 1;
    k_.ZielX = feld::spalte(ziel);

    // The question comes up only while the target's owner is not hostile to the attacker. A "Ja"
    // is remembered for this pair, so later attacks go ahead without asking; a "Nein" leaves
    // everything unchanged.
    if (!(s_.Feindschaft[o][a] > 0) && !s_.Angriffsbestaetigt[a][o]) {
        if (!anzeige_.frage("Diese Einheit ist nicht Ihnen nicht feindlich gesinnt. Trotzdem angreifen ?")) {
            return;
        }
        s_.Angriffsbestaetigt[a][o] = true;
    }
    // An empty list counts as no weapon chosen, just like a list with nothing ticked.
    bool keineWaffe = true;
    for (const Waffenwahl& w : waffen) {
        keineWaffe = keineWaffe && !w.gewaehlt;
    }
    // Ramming needs a unit with travel speed above 0 next to its target. It is decided before the
    // test for having fired, so a unit that has already shot this round may still ram.
    if (keineWaffe && s_.SchiffReise[a][einheit] > 0 && abstand(k_.PosX, k_.PosY, k_.ZielX, k_.ZielY) < 2) {
        if (!anzeige_.frage("Sie haben keine Waffen selektiert. Feind rammen ?")) {
            return;
        }
        rammen(ziel);
        return;
    }
    if (k_.HatGefeuert[a][einheit]) {
        return;
    }
    anzeige_.protokollSchreiben("Attackiere " + s_.FirmenName[o]);
    feuern(ziel, waffen);
}

void Spielerkampf::schadenZufuegen(int besitzer, int slot, int schaden)
{
    // Damage only adds up here. The callers compare it with the hit points and call zerstoeren
    // themselves.
    zahlen::addieren(s_.Schaden[besitzer][slot], schaden);
}

void Spielerkampf::rammen(int ziel)
{
    const int a = s_.AktuellerSpieler;
    const int feldA = k_.AuswahlFeld;
    const int einheit = k_.SlotSchiff[feldA];
    // The rammer deals its full hit points whatever damage it has taken: a ship of 40 points with
    // 30 damage still deals 40. This comes first, while its cell and slot are still filled.
    schadenZufuegen(k_.FeldBesitzer[ziel], k_.SlotSchiff[ziel], k_.Struktur[a][einheit]);
    k_.alleRahmenLoeschen();
    anzeige_.klangSpielen("biggun.wav", false);
    k_.Image1[feldA].Bild = bild::Explosion;
    anzeige_.feldZeigen();
    anzeige_.pauseMachen(Kampfanzeige::Pause::Rammen);
    // Markers exist only for the companies, so any other side must not index them.
    if (a >= 1 && a <= Kampffeld::Firmen) {
        k_.marker(a, einheit) = Markerlinie{};
    }
    k_.Image1[feldA].Bild = bild::Keins;
    k_.SlotSchiff[feldA] = 0;
    k_.FeldBesitzer[feldA] = 0;
    // The rammer is lost in any case, even when the target survives; its cell, slot and selection
    // are all emptied before the target is looked at.
    verlust::slotLeeren(s_, a, einheit, verlust::Frachtraum::Geht);
    k_.Shape1.Visible = false;
    k_.AuswahlFeld = 0;
    anzeige_.feldZeigen();
    // If no human company is left in the fight, the battle has just been ended and the view
    // changed, so nothing more may be done here, not even for the target.
    if (!staffelPruefen()) {
        return;
    }
    const int o = k_.FeldBesitzer[ziel];
    const int z = k_.SlotSchiff[ziel];
    if (s_.Schaden[o][z] >= k_.Struktur[o][z]) {
        // false, because the rammer no longer exists: no pilot gains experience or calls out.
        zerstoeren(ziel, false);
    }
    // The rammer was the company's last unit in the fight, while another human company fights on: the
    // company has nothing left to play, and its round ends as with the end-of-round button, unless the
    // ramming won the battle or ended the game.
    if (s_.KampfModus >= kampfmodus::Angriff && !anzeige_.endet() && !kampfregeln::imKampf(s_, k_, a, ort())) {
        anzeige_.rundeBeenden();
    }
}

bool Spielerkampf::staffelPruefen()
{
    // The result is also kept in the game state. false tells the caller that the battle is over
    // and its screen has been left.
    s_.SchiffeGewaehlt = kampfregeln::menschenImKampf(s_, k_, ort());
    if (s_.SchiffeGewaehlt) {
        return true;
    }
    s_.KampfModus = kampfmodus::Keiner;
    anzeige_.nachricht("Ihre Staffel wurde eliminiert", {});
    // The turn goes to the host before the view changes, because zurAnsicht returns to the view of
    // the current company.
    s_.AktuellerSpieler = static_cast<std::uint8_t>(k_.KampfSpieler);
    anzeige_.zurAnsicht();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Weapon fire

int Spielerkampf::trefferchance(const std::vector<Waffenwahl>& waffen, std::size_t platz, double distanz, int ziel,
                                kampfregeln::Waffenwerte& werte)
{
    // Gives the chance in percent, 0 to 255, and fills werte; class 0 there means this weapon
    // cannot fire at this target. Example without pilots' ranks or experience: a Laser (89) at
    // distance 2, shooter speed 5, target speed 4. The second factor is 100 - 20 + 15 - 10 = 85,
    // and 89 / 100 * 85 = 75.65 is rounded to 76.
    const int a = s_.AktuellerSpieler;
    const int einheit = k_.SlotSchiff[k_.AuswahlFeld];
    const int o = k_.FeldBesitzer[ziel];
    const int z = k_.SlotSchiff[ziel];
    const int slot = waffen[platz].slot;
    werte = kampfregeln::waffenwerte(waffen[platz].name);
    const int klasse = werte.klasse;
    if (klasse == waffenklasse::Rakete || klasse == waffenklasse::Bombe) {
        // A launcher without ammunition count never fires for the player.
        if (s_.Munition[a][einheit][slot] == 0 || s_.Abgefeuert[a][einheit][slot] >= s_.Munition[a][einheit][slot]) {
            werte = {};
        }
    }
    if (werte.klasse == waffenklasse::Bombe) {
        const int typ = s_.SchiffTyp[o][z];
        // Bombs work only on targets with combat speed 0, and on types 15 and 17 even when they
        // move.
        if (s_.SchiffGefecht[o][z] > 0 && typ != 15 && typ != 17) {
            werte = {};
        }
    }
    double chance = werte.treffer;
    // Goes through the whole list, ticked or not, since the aids work by being aboard, and each
    // entry counts. A Zielführsystem lifts a beam's 89 to 106, a Zielcomputer a missile's 75 to
    // 88. A weapon ruled out above has class 0 and gains nothing.
    for (const Waffenwahl& w : waffen) {
        if (w.name == "Teilchenstabilisator" && werte.klasse == waffenklasse::Strahl) {
            werte.reichweite += 1;
        } else if (w.name == "Zielführsystem" && werte.klasse == waffenklasse::Strahl) {
            chance = static_cast<double>(zahlen::Int(chance * 1.2));
        } else if (w.name == "Zielcomputer" && werte.klasse == waffenklasse::Rakete) {
            chance = static_cast<double>(zahlen::Int(chance * 1.175));
        }
    }
    chance = kampfregeln::pilotTreffer(chance, s_.SchiffPilot[a][einheit], s_.FirmenName[a]);
    // A pilot's experience from a saved game may be any number: the chance is held within what a whole
    // number keeps before it is rounded, and within 0 to 255 at the end.
    const double mitErfahrung = chance * (1 + s_.PilotErfahrung[a][einheit].zahl() / 50);
    chance = static_cast<double>(zahlen::runden(zahlen::begrenzt(mitErfahrung, -kChanceGrenze, kChanceGrenze)));

    // Despite its name, a higher value makes the hit likelier: it is the percentage of the
    // weapon's chance that remains. Each point of the target's speed takes 5 off, each point of
    // the shooter's adds 3.
    int ausweichen = 100 - 5 * s_.SchiffGefecht[o][z] + 3 * s_.SchiffGefecht[a][einheit];
    if (werte.klasse == waffenklasse::Strahl) {
        // Only beams weaken with distance, by 5 per full cell: 2.83 cells cost 10.
        ausweichen -= 5 * static_cast<int>(zahlen::Int(distanz));
    }
    ausweichen -= kampfregeln::pilotAusweichen(s_.SchiffPilot[o][z], s_.FirmenName[o]);
    if (werte.klasse == waffenklasse::Rakete) {
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            // Every ELOGM aboard the target counts, so two take 40 off a missile.
            if (s_.SchiffAusstattung[o][z][k] == "ELOGM") {
                ausweichen -= 20;
            }
        }
    }
    // A negative factor ends as 0, and the upper limit of 255 lets feuern store the result in a
    // byte.
    return static_cast<int>(zahlen::runden(zahlen::begrenzt(chance / 100 * ausweichen, 0.0, kHoechsteChance)));
}

void Spielerkampf::feuern(int ziel, const std::vector<Waffenwahl>& waffen)
{
    const int a = s_.AktuellerSpieler;
    const int einheit = k_.SlotSchiff[k_.AuswahlFeld];
    const int o = k_.FeldBesitzer[ziel];
    const int z = k_.SlotSchiff[ziel];
    const double distanz = abstand(k_.PosX, k_.PosY, k_.ZielX, k_.ZielY);
    for (std::size_t i = 0; i < waffen.size(); ++i) {
        if (!waffen[i].gewaehlt) {
            continue;
        }
        kampfregeln::Waffenwerte werte;
        k_.Trefferchance = static_cast<std::uint8_t>(trefferchance(waffen, i, distanz, ziel, werte));
        // A weapon that cannot fire or does not reach is passed over before anything changes: no
        // ammunition is used, no hostility arises and the unit does not count as having fired.
        if (werte.klasse == 0 || distanz > werte.reichweite) {
            continue;
        }
        const std::string& name = waffen[i].name;
        const int slot = waffen[i].slot;
        // The shooter turns toward its target.
        const bool links = k_.ZielX < k_.PosX;
        k_.blickSetzen(k_.AuswahlFeld, s_.SchiffTyp[a][einheit], links);
        k_.HatGefeuert[a][einheit] = true;

        float& feindschaft = s_.Feindschaft[o][a];
        // Every shot, hit or miss, makes the target's owner more hostile, until the value has
        // reached 50.
        if (feindschaft < 50) {
            feindschaft += 1.0f;
        }
        // Shooting at pirates calms the military a little, and the other way round below, but only
        // for companies and only while there is hostility left to reduce.
        if (o == partei::Piraten && a < partei::Piraten && s_.Feindschaft[partei::Militaer][a] > 0) {
            s_.Feindschaft[partei::Militaer][a] -= 0.2f;
        }
        if (o == partei::Militaer && a < partei::Piraten && s_.Feindschaft[partei::Piraten][a] > 0) {
            s_.Feindschaft[partei::Piraten][a] -= 0.2f;
        }
        // Has to follow the changes above, as the retreat caption is read from the hostility.
        anzeige_.rueckzugPruefen(true);

        if (werte.klasse == waffenklasse::Rakete) {
            anzeige_.klangSpielen("rak.wav", true);
            if (zahlen::Int(random_.Rnd() * 3) == 1) {
                anzeige_.meldungSchreiben("Rakete abgefeuert !");
            }
        }
        const int wurf = random_.wuerfel(100);
        const int chance = k_.Trefferchance;
        // A chance of 0 misses whatever the throw; otherwise the throw must not exceed the chance,
        // so 100 or more hits on every throw up to 100.
        if (chance > 0 && chance >= wurf) {
            k_.Image2.Left = feld::links(ziel) - 50;
            // This Top makes Schlachtfeld draw the shot over the target; the pause keeps it in
            // view before it is moved away again.
            k_.Image2.Top = feld::oben(ziel) - 50;
            anzeige_.klangSpielen("neutron.wav", false);
            anzeige_.feldZeigen();
            anzeige_.pauseMachen(Kampfanzeige::Pause::Treffer);
            k_.Image2.Top = -1000;
            anzeige_.protokollSchreiben(name + " " + zahlen::Str(static_cast<long long>(chance)) + "% HIT");
            schadenZufuegen(o, z, werte.schaden);
            anzeige_.einheitZeigen(feldinfo::trefferTafel(s_, k_, ziel));
        } else {
            anzeige_.protokollSchreiben(name + " " + zahlen::Str(static_cast<long long>(chance)) + "% MISS");
        }
        anzeige_.protokollMarkieren(anzeige_.protokollZeilen() - 1);
        // Hits and misses both use up a round. It is counted before the test for destruction,
        // which may leave the method.
        if ((werte.klasse == waffenklasse::Rakete || werte.klasse == waffenklasse::Bombe) &&
            s_.Munition[a][einheit][slot] > 0) {
            ++s_.Abgefeuert[a][einheit][slot];
        }
        // The rest of the salvo is not fired once the target is gone. The return also matters
        // because zerstoeren may have cleared the cell, the target's slot and the selection, which
        // the lines below rely on.
        if (s_.Schaden[o][z] >= k_.Struktur[o][z]) {
            zerstoeren(ziel, true);
            return;
        }
    }
    // If every chosen weapon was passed over, the list stays, and the player can choose again or
    // move closer.
    if (k_.HatGefeuert[a][einheit]) {
        anzeige_.waffenlisteLeeren();
    }
    // Firing uses no movement points, so the marks show what the unit's unused steps still allow.
    kampfregeln::reichweiteMarkieren(k_, k_.AuswahlFeld, kampfregeln::bewegungsbudget(s_, k_, a, einheit));
    anzeige_.feldZeigen();
}

// ---------------------------------------------------------------------------------------------
// Destruction, rewards and victory

void Spielerkampf::zerstoeren(int ziel, bool mitSchuetze)
{
    const int a = s_.AktuellerSpieler;
    const int o = k_.FeldBesitzer[ziel];
    const int z = k_.SlotSchiff[ziel];
    // The shooter's slot is taken now, because siegPruefen may clear the selection later; 0 means
    // there is none.
    const int schuetze = mitSchuetze && k_.AuswahlFeld > 0 ? k_.SlotSchiff[k_.AuswahlFeld] : 0;
    const int planet = planetNummer(ort());

    anzeige_.klangSpielen("biggun.wav", false);
    k_.Image1[ziel].Bild = bild::Explosion;
    anzeige_.feldZeigen();
    anzeige_.pauseMachen(Kampfanzeige::Pause::Explosion);
    verlust::gebaeudeAbreissen(s_, o, z, planet);
    anzeige_.protokollSchreiben("ZIEL ZERSTÖRT");
    anzeige_.protokollMarkieren(anzeige_.protokollZeilen() - 1);
    anzeige_.waffenlisteLeeren();
    // Only a kill by fire teaches the pilot, one point at a time.
    if (schuetze > 0 && s_.PilotErfahrung[a][schuetze].zahl() < kMaxErfahrung) {
        s_.PilotErfahrung[a][schuetze] += 1;
    }
    if (o >= 1 && o <= Kampffeld::Firmen && z <= Kampffeld::Slots) {
        k_.marker(o, z) = Markerlinie{};
    }
    // Cleared before wrackHinterlassen runs, so that a picture set there is not wiped afterwards.
    k_.Image1[ziel].Bild = bild::Keins;
    // Only a shooter whose own damage is below its hit points calls out, and never over an alien.
    // Throws of 4 to 6 stay silent.
    if (o != partei::Alien && schuetze > 0 && s_.Schaden[a][schuetze] < k_.Struktur[a][schuetze]) {
        switch (random_.wuerfel(6)) {
        case 1:
            anzeige_.meldungSchreiben("Ich hab ihn erwischt !");
            anzeige_.klangSpielen("igothim.wav", true);
            anzeige_.klangSpielen("biggun.wav", false);
            break;
        case 2:
            anzeige_.meldungSchreiben("Ziel ausgeschaltet !");
            anzeige_.klangSpielen("target.wav", true);
            anzeige_.klangSpielen("biggun.wav", false);
            break;
        case 3:
            anzeige_.meldungSchreiben("YEAH !!");
            break;
        default:
            break;
        }
    }
    // Kept for the test further down, when the slot has already been emptied. The wreck and the
    // check for the company head also need the slot still filled.
    const int typ = s_.SchiffTyp[o][z];
    // A computer wreck holds one batch of one good and nothing else.
    verlust::wrackHinterlassen(s_, k_, random_, ziel, o, z, planet, verlust::Liegendes::Geht);
    if (o >= 1 && o <= grenzen::Firmen && verlust::chefAnBord(s_, o, z)) {
        anzeige_.hinweis(verlust::kChefImAngriff, "Rest in Peace " + s_.FirmenName[o]);
        // A company whose head dies aboard loses its whole reputation, good or bad.
        s_.Ruf[o] = 0;
    }
    verlust::slotLeeren(s_, o, z, verlust::Frachtraum::Geht);
    // Destroying the seat of government ends the game at once, before any reward or victory check.
    if (o == partei::Militaer && typ == einheitentyp::Regierungssitz) {
        anzeige_.hinweis(
            "Trotz der massiven Verteidigungsversuche des Militärs ist es Ihnen gelungen, den Regierungssitz zu "
            "vernichten. Mit Ihrer starken Streitmacht nehmen Sie die oberste Führungsspitze von Tyrel ein, die "
            "übrigen Militäreinheiten beschließen, sich Ihnen anzuschließen. Sie haben das Spiel gewonnen und haben "
            "die absolute Macht, aber um welchen Preis ? Passen Sie auf, daß nicht eines Tages ein Attentäter Ihre "
            "Terrorherrschaft beendet ! Denn daran denken mit Sicherheit eine Menge Ihrer Untergegebenen. Herzlichen "
            "Glückwunsch und viel Glück !",
            "An " + s_.FirmenName[a]);
        anzeige_.spielBeenden();
        return;
    }
    // The reward goes to the current company, so it must come before siegPruefen, which may hand
    // the turn to the host. siegPruefen in turn needs the slot emptied above, or the destroyed
    // unit would still count as fighting.
    belohnen(o, planet);
    k_.SlotSchiff[ziel] = 0;
    k_.FeldBesitzer[ziel] = 0;
    siegPruefen();
    anzeige_.feldZeigen();
}

void Spielerkampf::belohnen(int o, int planet)
{
    const int a = s_.AktuellerSpieler;
    // Only companies have reputation and money to change; for any other side nothing happens.
    if (a < 1 || a > grenzen::Firmen) {
        return;
    }
    if (o == partei::Piraten) {
        const int praemie = s_.Spezialgebiet[a].zahl() == spezialgebiet::Soeldner ? 400 : 200;
        geldgrenze::addieren(s_.Geldmittel[a], praemie);
        // Appended piece by piece: a short literal put in front of a temporary string trips GCC 12's
        // overlap warning at -O3, a false alarm that would stop a build with warnings as errors.
        std::string zeile = "+";
        zeile += zahlen::Str(static_cast<long long>(praemie));
        zeile += " Credit";
        anzeige_.protokollSchreiben(zeile);
        // A pirate is worth 0.25 to 1.75 points of reputation, and half a point more at a planet.
        s_.Ruf[a] += static_cast<float>(random_.Rnd() * 1.5 + 0.25);
        if (planet != 0) {
            s_.Ruf[a] += 0.5f;
        }
    } else if (o == partei::Alien) {
        // Aliens bring the most, from 1 to 4 points.
        s_.Ruf[a] += static_cast<float>(random_.Rnd() * 3 + 1);
    } else if (o == partei::Militaer || (o > s_.Spieleranzahl && o <= grenzen::Firmen)) {
        // Destroying units of the military or of a computer company costs 1 to 3 points. The limit
        // is tested beforehand, so -49 can still drop below -50. Units of other human companies
        // change nothing.
        if (s_.Ruf[a] > -50) {
            s_.Ruf[a] -= static_cast<float>(2 * random_.Rnd() + 1);
        }
        if (o != partei::Militaer && s_.Verluste[o] < 50) {
            // The test against 50 stops the growth long before the byte could overflow: 49 becomes
            // 51 and then stays.
            s_.Verluste[o] = static_cast<std::uint8_t>(s_.Verluste[o] + 2);
        }
    }
}

void Spielerkampf::siegPruefen()
{
    for (int p = 0; p <= grenzen::Parteien; ++p) {
        // Hostility is read toward the host, not toward the company that fired. Sides with a unit
        // here but no quarrel with the host do not hold up the victory.
        if (p != k_.KampfSpieler && s_.Feindschaft[p][k_.KampfSpieler] > 0 && kampfregeln::imKampf(s_, k_, p, ort())) {
            return;
        }
    }
    if (random_.wuerfel(3) == 1) {
        anzeige_.klangSpielen("wedidit.wav", true);
        anzeige_.klangSpielen("biggun.wav", false);
    }
    // rammen looks at this afterwards, so that it does not also end the round of a battle already
    // won.
    s_.KampfModus = kampfmodus::Keiner;
    // A second human company that wins in its own round hands the screen back to the host.
    s_.AktuellerSpieler = static_cast<std::uint8_t>(k_.KampfSpieler);
    anzeige_.siegZeigen();
    k_.Shape1.Visible = false;
    // With nothing selected, no unit can act on a battle that is over; callers must not use the
    // selection after this.
    k_.AuswahlFeld = 0;
    k_.alleRahmenLoeschen();
}

// ---------------------------------------------------------------------------------------------
// Cargo pick-up

void Spielerkampf::ladungAufnehmen(int zelle)
{
    // Drifting cargo is an occupied cell with neither owner nor unit. Anything else, or no unit
    // selected, is ignored without a message.
    if (!k_.belegt(zelle) || k_.FeldBesitzer[zelle] != 0 || k_.SlotSchiff[zelle] != 0 || k_.AuswahlFeld == 0) {
        return;
    }
    // The unit must stand on one of the eight cells around the cargo.
    if (abstand(feld::spalte(zelle), feld::zeile(zelle), feld::spalte(k_.AuswahlFeld), feld::zeile(k_.AuswahlFeld)) >=
        2) {
        return;
    }
    const int a = s_.AktuellerSpieler;
    const int u = k_.SlotSchiff[k_.AuswahlFeld];
    auto summe = [](const auto& werte) {
        int s = 0;
        for (int g = 1; g <= grenzen::Waren; ++g) {
            s += werte[g];
        }
        return s;
    };
    int frei = s_.Frachtraum[a][u] - summe(s_.Fracht[a][u]);
    // Cargo moves in whole batches only, so less room than one batch counts as none.
    if (frei < verlust::kLadungsPaket) {
        anzeige_.hinweis("Kein freier Frachtraum vorhanden", {});
        return;
    }
    for (;;) {
        const int liegend = summe(k_.Feldladung[zelle]);
        bool bewegt = false;
        // Each pass takes at most one batch of every good, which spreads the room over the goods.
        // With two batches of one good, one of another and room for two, one of each is taken and
        // a batch of the first stays behind.
        for (int g = 1; g <= grenzen::Waren; ++g) {
            if (k_.Feldladung[zelle][g] >= verlust::kLadungsPaket && frei >= verlust::kLadungsPaket) {
                // The same amount leaves the cell, enters the hold and comes off the free room, so
                // the three stay in step.
                zahlen::addieren(k_.Feldladung[zelle][g], -verlust::kLadungsPaket);
                zahlen::addieren(s_.Fracht[a][u][g], verlust::kLadungsPaket);
                frei -= verlust::kLadungsPaket;
                bewegt = true;
            }
        }
        // Remnants below one batch each cannot be taken, even when together they make one.
        if (liegend < verlust::kLadungsPaket || frei < verlust::kLadungsPaket || !bewegt) {
            break;
        }
    }
    // What is left below one batch is thrown away with the cell's contents; from one batch upward
    // the cargo stays for another visit.
    if (summe(k_.Feldladung[zelle]) < verlust::kLadungsPaket) {
        k_.Image1[zelle].Bild = bild::Keins;
        k_.Feldladung[zelle] = {};
        anzeige_.feldZeigen();
        anzeige_.hinweis("Ladung aufgenommen", {});
    } else {
        anzeige_.hinweis("Teil der Ladung aufgenommen, Frachtraum ist erschöpft", {});
    }
}
