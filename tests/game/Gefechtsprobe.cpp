#include "tests/game/Gefechtsprobe.h"

#include "app/App.h"
#include "battle/Kampfregeln.h"
#include "battle/War.h"
#include "core/Ausruestung.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"
#include "tests/game/SoakPlattform.h"
#include "tests/support/Invarianten.h"
#include "ui/Text.h"

#include <QAbstractItemModel>
#include <QListWidget>

#include <algorithm>
#include <memory>
#include <random>

// The battle stress run: one battle at the battle screen, the human companies' presses scripted from
// the seed, every other side played by the game's own rounds.

namespace {

// Platform calls of one battle; a battle that makes more is stuck in a loop of its own.
constexpr long kSchrittGrenze = 2'000'000;

const char* const kKarteOderPlanet = "Karte oder Planet";
const char* const kRueckzugsfrage = "Alle Schiffe zurückziehen ?";
const char* const kEliminiert = "Ihre Staffel wurde eliminiert";
// The title of the box that tells of a company head's death begins so.
const char* const kChefTitel = "Rest in Peace ";

const std::array<std::string, 7> kNamen = {"Alien", "Nova AG", "Orbital GmbH", "Sternfracht", "Kolonial KG",
                                           "Piraten-Clan", "Militär"};
const std::array<std::string, 8> kOrte = {"nav b", "nav f", "nav i", "nav e", "nav f", "nav k", "3 - CORRENA", "1 - KRELL"};
const std::array<std::string, 7> kWaffen = {"Laser", "Ionenkanone", "Phaser", "Arrow-Werfer", "Tachyonkanone",
                                            "Teilchenstabilisator", "Antimateriewaffe"};

class Probe {
public:
    explicit Probe(const Gefechtsaufbau& aufbau) : aufbau_(aufbau), wahl_(aufbau.seed * 7919 + 17)
    {
        auto plattform = std::make_unique<SoakPlattform>();
        plattform_ = plattform.get();
        app_ = std::make_unique<App>(std::move(plattform));
        // The planet screen's first load seeds the random source from the clock: it comes first, so that
        // the seed alone decides the battle.
        app_->planeten();
        app_->random().seed(aufbau.seed);
        plattform_->schrittMit([this] {
            if (++schritte_ == kSchrittGrenze) {
                fehler("Das Gefecht kommt aus einer Schleife nicht heraus");
                plattform_->quit();
            }
        });
        plattform_->antwortenMit([this](const ui::ScriptedPlatform::Box& box) {
            protokoll("Box: " + box.text);
            if (box.text == kRueckzugsfrage) {
                ++rueckzugsfragen_;
                gastgeberZiehtAb_ = gastgeberZiehtAb_ || s().AktuellerSpieler == host_;
            }
            if (box.title.rfind(kChefTitel, 0) == 0) {
                chefVerloren_ = true;
            }
            letzteBox_ = box.text;
            return box.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
        });
    }

    Gefechtsergebnis spielen()
    {
        Spielstand& s = app_->state();
        // A game as the start dialog loads it, so that every rule of a running game holds before the battle.
        startwerteLaden(s);
        aufbau_.aufbauen(s);
        War& war = app_->war();
        QObject::connect(&war, &QWidget::windowTitleChanged, [this](const QString& t) { protokoll("Titel: " + ui::ss(t)); });
        mitschreiben(war.List2, "Log: ");
        mitschreiben(war.List3, "Meldung: ");
        if (!aufbau_.szenario.empty()) {
            protokoll("Szenario: " + aufbau_.szenario);
        }
        war.present();
        host_ = s.AktuellerSpieler;
        pruefen("nach der Aufstellung");
        while (ergebnis_.ende.empty() && !plattform_->ending()) {
            if (!war.isVisible()) {
                ende(kKarteOderPlanet);
                break;
            }
            if (s.KampfModus < kampfmodus::Angriff) {
                if (!war.Label1.isVisible()) {
                    fehler("Der Kampf ist vorbei, aber \"Zurück\" fehlt");
                }
                war.Label1_Click();
                ende("Ansicht");
                break;
            }
            const int a = s.AktuellerSpieler;
            if (a < partei::ErsteFirma || a > s.Spieleranzahl) {
                fehler("Im Kampf ist Seite " + std::to_string(a) + " am Zug, aber der Schirm wartet auf einen Spieler");
                break;
            }
            // The screen belongs to a company that is still in the fight: one whose retreat is complete
            // has left it, and one with nothing on the field has nothing to play.
            if (!eigeneEinheitImFeld(war, a)) {
                fehler("Seite " + std::to_string(a) + " hat keine Einheit im Feld, aber der Schirm wartet auf ihre Runde");
                break;
            }
            // A side that has ordered its retreat moves off in its rounds; it is never played at the screen.
            if (war.feld().Zurueckgezogen[a]) {
                fehler("Seite " + std::to_string(a) + " zieht sich zurück, aber der Schirm wartet auf ihre Runde");
                break;
            }
            if (ergebnis_.runden >= kGefechtsrundenGrenze) {
                fehler("Das Gefecht endet nicht");
                break;
            }
            runde(war, a);
            ++ergebnis_.runden;
            pruefen("nach der Runde");
        }
        if (plattform_->ending() && ergebnis_.ende.empty()) {
            ende("Programmende");
        }
        return std::move(ergebnis_);
    }

private:
    Spielstand& s() { return app_->state(); }

    int zahl(int n) { return static_cast<int>(wahl_() % static_cast<std::uint64_t>(n)); }
    bool chance(int prozent) { return zahl(100) < prozent; }

    void protokoll(const std::string& zeile) { ergebnis_.protokoll.push_back(zeile); }

    void mitschreiben(QListWidget& liste, const std::string& art)
    {
        QObject::connect(liste.model(), &QAbstractItemModel::rowsInserted, [this, &liste, art](const QModelIndex&, int von, int bis) {
            for (int i = von; i <= bis; ++i) {
                protokoll(art + ui::ss(liste.item(i)->text()));
            }
        });
    }

    void fehler(const std::string& text)
    {
        ergebnis_.befunde.push_back("Seed " + std::to_string(aufbau_.seed) + ", Kampfrunde " +
                                    std::to_string(ergebnis_.runden) + ": " + text);
    }

    void ende(const std::string& wie)
    {
        ergebnis_.ende = wie;
        protokoll("Ende: " + wie);
        const Spielstand& st = s();
        if (wie == kKarteOderPlanet && !gastgeberZiehtAb_) {
            // Without the host's own retreat the fight leaves the screen only when no human company is
            // left in it, with the squadron's elimination.
            for (int f = partei::ErsteFirma; f <= st.Spieleranzahl; ++f) {
                if (kampfregeln::imKampf(st, app_->war().feld(), f, ort())) {
                    fehler("Der Kampfschirm ist verlassen, aber Seite " + std::to_string(f) + " ist noch im Kampf");
                }
            }
            if (letzteBox_ != kEliminiert) {
                fehler("Der Kampfschirm ist ohne Rückzug des Gastgebers und ohne \"" + std::string(kEliminiert) +
                       "\" verlassen");
            }
        }
        if (st.KampfModus >= kampfmodus::Angriff) {
            fehler("Das Gefecht ist vorbei, aber der Kampfmodus steht noch");
        }
        if (st.AktuellerSpieler != host_) {
            fehler("Nach dem Gefecht ist Seite " + std::to_string(st.AktuellerSpieler) + " statt des Gastgebers am Zug");
        }
        if (app_->war().isVisible()) {
            fehler("Nach dem Gefecht zeigt sich noch der Kampfschirm");
        }
    }

    void pruefen(const std::string& wann)
    {
        War& war = app_->war();
        protokoll("Stand: " + stand(war));
        // The field is checked while the screen shows it; once left, the site is the state's alone.
        for (const std::string& befund : invarianten::pruefen(s(), war.isVisible() ? &war.feld() : nullptr)) {
            fehler(wann + ": " + befund);
        }
        if (war.isVisible() && war.feld().KampfSpieler != host_) {
            fehler(wann + ": der Kampfschirm zeigt das Gefecht eines anderen Gastgebers");
        }
    }

    // The money, reputation and damage of the sides and what the field shows, in one line.
    std::string stand(const War& war)
    {
        const Spielstand& st = s();
        std::string zeile;
        for (int p = 0; p <= grenzen::Parteien; ++p) {
            long schaden = 0;
            for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
                schaden += st.Schaden[p][slot] + 1000L * st.SchiffTyp[p][slot];
            }
            // Appended piece by piece: GCC 12 warns about the temporaries of one long concatenation at -O3.
            zeile += ' ';
            zeile += std::to_string(p);
            zeile += ':';
            zeile += std::to_string(st.Geldmittel[p < 5 ? p : 0]);
            zeile += '/';
            zeile += std::to_string(st.Ruf[p < 5 ? p : 0]);
            zeile += '/';
            zeile += std::to_string(schaden);
        }
        std::uint64_t feld = 0;
        for (int c = 1; c <= feld::Zellen; ++c) {
            feld = feld * 31 + static_cast<std::uint64_t>(war.feld().Image1[c].Bild * 7 + war.feld().SlotSchiff[c] * 3 +
                                                          war.feld().FeldBesitzer[c]);
        }
        return zeile + " Feld " + std::to_string(feld) + " Modus " + std::to_string(st.KampfModus) + " am Zug " +
               std::to_string(st.AktuellerSpieler);
    }

    const std::string& ort() { return s().Ansicht[host_]; }

    static bool eigeneEinheitImFeld(const War& war, int a)
    {
        for (int c = 1; c <= feld::Zellen; ++c) {
            int o = 0;
            int slot = 0;
            if (war.einheitIn(c, o, slot) && o == a) {
                return true;
            }
        }
        return false;
    }

    // One combat round of human company `a`: a few actions, then the end of the round or the way out.
    void runde(War& war, int a)
    {
        const Gefechtsverhalten& v = aufbau_.verhalten[static_cast<std::size_t>(a)];
        const auto amZug = [&] {
            return war.isVisible() && !plattform_->ending() && s().KampfModus >= kampfmodus::Angriff &&
                   s().AktuellerSpieler == a;
        };
        if (v.rammtMitLetzterEinheit && mitLetzterEinheitRammen(war, a)) {
            // The company has nothing left on the field: the screen goes on without it, or the check
            // before the next round reports that it stayed.
            return;
        }
        if (v.rueckzugOhneGastgeber && a != host_ && !kampfregeln::imKampf(s(), war.feld(), host_, ort()) &&
            ui::ss(war.Command1.text()) == War::kRueckzug) {
            bool dritte = false;
            for (int f = partei::ErsteFirma; f <= s().Spieleranzahl; ++f) {
                dritte = dritte || (f != a && f != host_ && kampfregeln::imKampf(s(), war.feld(), f, ort()));
            }
            const int fragen = rueckzugsfragen_;
            protokoll("Rückzug ohne Gastgeber");
            rufeMerken();
            war.Command1_Click();
            if (rueckzugsfragen_ > fragen) {
                ++ergebnis_.gastRueckzuege;
                ergebnis_.gastRueckzuegeMitDritter += dritte ? 1 : 0;
            }
            rufePruefen();
            // As every retreat, it hands the round on; refused (by an alien), the round goes on.
            if (!amZug() || war.feld().Zurueckgezogen[a]) {
                return;
            }
        }
        if (!chance(v.ohneAktionProzent)) {
            for (int i = 0, n = 1 + zahl(4); i < n && amZug(); ++i) {
                aktion(war, a);
            }
        }
        if (!amZug()) {
            return;
        }
        const bool ausweg = ergebnis_.runden >= kZwangsrunde ||
                            (ergebnis_.runden >= v.rueckzugAb && chance(v.rueckzugProzent));
        const std::string knopf = ui::ss(war.Command1.text());
        if (ausweg && (knopf == War::kRueckzug || s().KampfModus == kampfmodus::Angriff || chance(50))) {
            protokoll("Knopf: " + knopf);
            rufeMerken();
            war.Command1_Click();
            rufePruefen();
            if (amZug() && s().KampfModus == kampfmodus::Angriff && ui::ss(war.Command1.text()) == War::kAngriffsmodus) {
                // The encounter became an attack: the same button ends it.
                war.Command1_Click();
            }
            // A retreat hands the round on: when the screen is back with this company and its retreat
            // still ordered, the round ends here, and the check before the next round reports it.
            if (!amZug() || war.feld().Zurueckgezogen[a]) {
                return;
            }
        }
        protokoll("Rundenende");
        rufeMerken();
        war.Command2_Click();
        rufePruefen();
    }

    // The reputation of the guests before the other sides' rounds: nothing in them changes it but the
    // loss of a company's head, and a retreat costs the host's alone.
    void rufeMerken()
    {
        rufe_ = s().Ruf;
        chefVerloren_ = false;
    }

    void rufePruefen()
    {
        for (int f = partei::ErsteFirma; f <= s().Spieleranzahl; ++f) {
            if (f != host_ && s().Ruf[f] != rufe_[static_cast<std::size_t>(f)] && !chefVerloren_) {
                fehler("Seite " + std::to_string(f) + " verliert in den Runden der anderen Seiten Ansehen");
            }
        }
    }

    // When the company's only unit on the field can travel and a foreign unit stands in one of the eight
    // cells around it, the company rams it: the unit selected, no weapon chosen, the press on the
    // neighbour, every question answered yes. True when it rammed.
    bool mitLetzterEinheitRammen(War& war, int a)
    {
        int anzahl = 0;
        int zelle = 0;
        for (int c = 1; c <= feld::Zellen; ++c) {
            int o = 0;
            int slot = 0;
            if (war.einheitIn(c, o, slot) && o == a) {
                ++anzahl;
                zelle = c;
            }
        }
        if (anzahl != 1) {
            return false;
        }
        const int slot = war.feld().SlotSchiff[zelle];
        if (s().SchiffReise[a][slot] == 0 || war.feld().HatGefeuert[a][slot]) {
            return false;
        }
        int ziel = 0;
        for (int dz = -1; dz <= 1 && ziel == 0; ++dz) {
            for (int ds = -1; ds <= 1 && ziel == 0; ++ds) {
                const int spalte = feld::spalte(zelle) + ds;
                const int zeile = feld::zeile(zelle) + dz;
                const bool imFeld = spalte >= 1 && spalte <= feld::Spalten && zeile >= 0 && zeile < feld::Zeilen;
                if ((ds == 0 && dz == 0) || !imFeld) {
                    continue;
                }
                int o = 0;
                int z = 0;
                if (war.einheitIn(feld::zelle(spalte, zeile), o, z) && o != a) {
                    ziel = feld::zelle(spalte, zeile);
                }
            }
        }
        if (ziel == 0) {
            return false;
        }
        if (war.feld().AuswahlFeld != zelle) {
            war.Image1_MouseDown(zelle, 1);
        }
        if (war.feld().AuswahlFeld != zelle) {
            return false;
        }
        bool andere = false;
        for (int f = partei::ErsteFirma; f <= s().Spieleranzahl; ++f) {
            andere = andere || (f != a && kampfregeln::imKampf(s(), war.feld(), f, ort()));
        }
        war.List1.clearSelection();
        protokoll("Rammen mit der letzten Einheit");
        war.Image1_MouseDown(ziel, 1);
        if (s().SchiffTyp[a][slot] != 0) {
            return false;
        }
        ++ergebnis_.letzteRammungen;
        ergebnis_.letzteRammungenMitAnderer += andere ? 1 : 0;
        return true;
    }

    void aktion(War& war, int a)
    {
        std::vector<int> eigene;
        std::vector<int> fremde;
        for (int c = 1; c <= feld::Zellen; ++c) {
            int o = 0;
            int slot = 0;
            if (war.einheitIn(c, o, slot)) {
                (o == a ? eigene : fremde).push_back(c);
            }
        }
        if (eigene.empty()) {
            return;
        }
        const int u = eigene[static_cast<std::size_t>(zahl(static_cast<int>(eigene.size())))];
        if (war.feld().AuswahlFeld != u) {
            war.Image1_MouseDown(u, 1);
        }
        if (war.feld().AuswahlFeld != u) {
            return;
        }
        if (!fremde.empty() && chance(60)) {
            war.Image1_MouseDown(fremde[static_cast<std::size_t>(zahl(static_cast<int>(fremde.size())))], 1);
            return;
        }
        std::vector<int> markiert;
        for (int c = 1; c <= feld::Zellen; ++c) {
            if (war.feld().Image1[c].BorderStyle == 1) {
                markiert.push_back(c);
            }
        }
        if (!markiert.empty()) {
            war.Image1_MouseDown(markiert[static_cast<std::size_t>(zahl(static_cast<int>(markiert.size())))], 1);
        }
    }

    const Gefechtsaufbau& aufbau_;
    std::mt19937_64 wahl_;
    SoakPlattform* plattform_ = nullptr;
    std::unique_ptr<App> app_;
    Gefechtsergebnis ergebnis_;
    int host_ = 1;
    long schritte_ = 0;
    // The retreat questions asked so far, whether the host was asked one, and the last box shown.
    int rueckzugsfragen_ = 0;
    bool gastgeberZiehtAb_ = false;
    std::string letzteBox_;
    // The reputation before the other sides' rounds, and whether a company's head was lost since.
    decltype(Spielstand::Ruf) rufe_{};
    bool chefVerloren_ = false;
};

} // namespace

Gefechtsergebnis gefechtSpielen(const Gefechtsaufbau& aufbau)
{
    Probe probe(aufbau);
    return probe.spielen();
}

Gefechtsaufbau zufallsgefecht(std::uint64_t seed)
{
    Gefechtsaufbau aufbau;
    aufbau.seed = seed;
    std::mt19937_64 w(seed);
    const auto zahl = [&w](int n) { return static_cast<int>(w() % static_cast<std::uint64_t>(n)); };
    for (Gefechtsverhalten& v : aufbau.verhalten) {
        v.rueckzugAb = zahl(12);
        v.rueckzugProzent = 5 + zahl(40);
        v.ohneAktionProzent = zahl(60);
    }
    const int menschen = 1 + zahl(3);
    const std::string ort = kOrte[static_cast<std::size_t>(zahl(static_cast<int>(kOrte.size())))];
    std::vector<int> seiten = {1};
    for (int p = 0; p <= grenzen::Parteien; ++p) {
        if (p != 1 && zahl(100) < (p == partei::Alien ? 10 : 45)) {
            seiten.push_back(p);
        }
    }
    struct Einheit {
        int seite, slot, typ, gefecht, reise;
        std::vector<std::string> waffen;
    };
    std::vector<Einheit> einheiten;
    std::array<std::array<float, 7>, 7> feindschaft{};
    for (int p : seiten) {
        for (int q : seiten) {
            const int r = zahl(10);
            // The aliens hunt everyone: a battle with them has no way out but its end.
            const bool alien = p == partei::Alien && q != p;
            feindschaft[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] =
                p == q ? 0.0f : (alien || r < 5 ? 10.0f : (r < 7 ? -1.0f : 0.0f));
        }
        const int anzahl = 1 + zahl(p == 1 ? 3 : 4);
        for (int slot = 1; slot <= anzahl; ++slot) {
            Einheit e{p, slot, 0, zahl(6), 0, {}};
            if (p == partei::Alien) {
                e.typ = einheitentyp::AlienSchiff;
                e.gefecht = 2 + zahl(4);
            } else if (p == partei::Piraten) {
                e.typ = zahl(4) == 0 ? einheitentyp::PiratenShuttle : einheitentyp::ErsteMilitaerklasse + 2 * zahl(9);
            } else if (p == partei::Militaer) {
                e.typ = zahl(4) == 0 ? einheitentyp::Station : einheitentyp::ErsteMilitaerklasse + 2 * zahl(9);
            } else {
                e.typ = 1 + 2 * zahl(7);
                e.reise = p <= menschen ? 1 + zahl(3) : zahl(3);
            }
            if (e.typ == einheitentyp::Station) {
                e.gefecht = 0;
            }
            for (int k = 0, n = zahl(4); k < n; ++k) {
                e.waffen.push_back(kWaffen[static_cast<std::size_t>(zahl(static_cast<int>(kWaffen.size())))]);
            }
            einheiten.push_back(e);
        }
    }
    // At a planet about a third of the human units are ground units, which cannot travel. They are
    // drawn from a source of their own, so that every other battle stays as the seed drew it.
    if (planetNummer(ort) > 0) {
        std::mt19937_64 boden(seed ^ 0x5EED'B0DE'0000'0000ULL);
        for (Einheit& e : einheiten) {
            if (e.seite >= partei::ErsteFirma && e.seite <= menschen && boden() % 3 == 0) {
                e.typ = einheitentyp::Bodeneinheiten[static_cast<std::size_t>(boden() % 2)];
                e.reise = 0;
            }
        }
    }
    // Two scenarios, drawn from a source of their own too. In about a quarter of the battles with guest
    // companies and without aliens (who allow no retreat) the host loses everything early while its
    // guests hold out: every guest takes part, the host's units come with a single hit point left, every
    // computer side is hostile toward the host, and the host does not leave before the forced round; the
    // guests, hostile toward every computer side and in heavy armour, end their rounds without action and
    // retreat as soon as the host has lost everything. In about half of all battles a company whose last
    // unit on the field stands next to a foreign unit rams it; that changes nothing until a battle meets it.
    std::mt19937_64 szenario(seed ^ 0x5CE7'A210'0000'0000ULL);
    const bool ohneAlien = std::find(seiten.begin(), seiten.end(), partei::Alien) == seiten.end();
    const bool gastRueckzug = szenario() % 4 == 0 && menschen >= 2 && ohneAlien;
    const bool rammen = szenario() % 2 == 0;
    if (gastRueckzug) {
        // Every guest company takes part, with one ship of its own where the seed drew none.
        for (int gast = 2; gast <= menschen; ++gast) {
            if (std::find(seiten.begin(), seiten.end(), gast) == seiten.end()) {
                seiten.push_back(gast);
                const int typ = 1 + 2 * static_cast<int>(szenario() % 7);
                const int gefecht = 1 + static_cast<int>(szenario() % 5);
                const int reise = 1 + static_cast<int>(szenario() % 3);
                einheiten.push_back(Einheit{gast, 1, typ, gefecht, reise, {"Laser"}});
            }
        }
        for (int p : seiten) {
            if (p != partei::Alien && p <= menschen) {
                continue;
            }
            feindschaft[static_cast<std::size_t>(p)][1] = 10.0f;
            for (int gast = 2; gast <= menschen; ++gast) {
                feindschaft[static_cast<std::size_t>(gast)][static_cast<std::size_t>(p)] = 10.0f;
            }
        }
    }
    for (int firma = partei::ErsteFirma; firma <= partei::LetzteFirma; ++firma) {
        Gefechtsverhalten& v = aufbau.verhalten[static_cast<std::size_t>(firma)];
        v.rueckzugOhneGastgeber = gastRueckzug && firma != 1;
        v.rammtMitLetzterEinheit = rammen;
    }
    if (gastRueckzug) {
        aufbau.szenario = "Der Gastgeber verliert alles, die Gäste ziehen sich zurück";
        aufbau.verhalten[1].rueckzugAb = kZwangsrunde;
        for (int gast = 2; gast <= menschen; ++gast) {
            aufbau.verhalten[static_cast<std::size_t>(gast)].rueckzugAb = kZwangsrunde;
            aufbau.verhalten[static_cast<std::size_t>(gast)].ohneAktionProzent = 100;
        }
    }
    aufbau.aufbauen = [menschen, ort, einheiten, feindschaft, gastRueckzug](Spielstand& s) {
        s.Spieleranzahl = static_cast<std::uint8_t>(menschen);
        s.AktuellerSpieler = 1;
        s.Gegnerlevel = 1;
        for (std::size_t p = 0; p < kNamen.size(); ++p) {
            s.FirmenName[p] = kNamen[p];
        }
        s.Ansicht[1] = ort;
        s.VorigeAnsicht[1] = "";
        s.KampfModus = kampfmodus::Begegnung;
        for (int p = 0; p <= grenzen::Parteien; ++p) {
            for (int q = 0; q <= grenzen::Parteien; ++q) {
                s.Feindschaft[p][q] = feindschaft[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)];
            }
        }
        for (const Einheit& e : einheiten) {
            if (e.seite == partei::Alien) {
                TyrelianerErzeugen(s, e.slot);
            }
            s.SchiffTyp[e.seite][e.slot] = static_cast<std::uint8_t>(e.typ);
            s.SchiffOrt[e.seite][e.slot] = ort;
            s.SchiffName[e.seite][e.slot] = "Einheit " + std::to_string(e.slot);
            s.SchiffGefecht[e.seite][e.slot] = static_cast<std::uint8_t>(e.gefecht);
            s.SchiffReise[e.seite][e.slot] = static_cast<std::uint8_t>(e.reise);
            s.Frachtraum[e.seite][e.slot] = 200;
            if (e.seite >= partei::ErsteFirma && e.seite <= partei::LetzteFirma) {
                s.AnzahlSchiffe[e.seite] = std::max<std::uint8_t>(s.AnzahlSchiffe[e.seite], static_cast<std::uint8_t>(e.slot));
            }
            if (e.seite != partei::Alien) {
                for (std::size_t k = 0; k < e.waffen.size(); ++k) {
                    s.SchiffAusstattung[e.seite][e.slot][k + 1] = e.waffen[k];
                }
            }
            if (gastRueckzug && e.seite == 1) {
                const int bisAufEinenPunkt = kampfregeln::struktur(s, 1, e.slot) - 1;
                s.Schaden[1][e.slot] = static_cast<std::uint8_t>(std::clamp(bisAufEinenPunkt, 0, 255));
            } else if (gastRueckzug && e.seite >= 2 && e.seite <= menschen) {
                s.SchiffAusstattung[e.seite][e.slot][grenzen::Ausstattung - 1] = "Teflonpanzerung";
                s.SchiffAusstattung[e.seite][e.slot][grenzen::Ausstattung] = "Teflonpanzerung";
            }
        }
    };
    return aufbau;
}
