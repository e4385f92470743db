#include "tests/game/SoakSpieler.h"

#include "app/App.h"
#include "battle/War.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Bauen.h"
#include "planet/Bauregeln.h"
#include "planet/Fracht.h"
#include "planet/Hausoption.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "start/Start.h"
#include "start/Zugwechsel.h"
#include "system/Bankregeln.h"
#include "system/Boerse.h"
#include "system/Markt.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "system/Wahlregeln.h"
#include "tests/game/SoakPlattform.h"
#include "tests/support/Invarianten.h"
#include "ui/ClickLabel.h"
#include "ui/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Every third round the first company able to saves the game and loads it again.
constexpr int kSpeichernAlle = 3;
// The most findings one game reports; the first ones tell what went wrong.
constexpr int kMeldungenJeSpiel = 12;
// The most rule breaks one finding lists.
constexpr std::size_t kZeilenJeMeldung = 8;
// The most clock ticks one auction may take.
constexpr int kAuktionsTakteGrenze = 2000;
// The script keeps enough money to buy a freighter at the exchange, spends freely above a second
// mark, and asks for money with the rename box's code word when it runs low.
constexpr std::int32_t kReserve = 1500;
constexpr std::int32_t kWohlstand = 6000;
constexpr std::int32_t kGeldNot = 2000;
// The cheapest of the exchange's standard ships.
constexpr std::int32_t kBilligstesSchiff = 1000;
// From this combat round on the script rams readily, and may retreat.
constexpr int kRammenAb = 12;
constexpr int kRueckzugAb = 3;

constexpr std::array<const char*, 8> kFirmennamen = {
    "Nordlicht Handel", "Kälteschmiede", "Orion & Söhne", "Tyrel Frachtkontor",
    "Ämter für Übersee", "Vega Transporte", "Grauwald KG", "Sternbräu Logistik"};
constexpr std::array<const char*, 10> kEinheitennamen = {
    "Möwe", "Eisenfaust", "Lastesel", "Sternfähre Ölgard", "Nachtfalke",
    "Große Bärin", "Quäker", "Zugvogel", "Ährenträger", "Blauer Bote"};
constexpr std::array<const char*, 6> kEntwurfsnamen = {
    "Falke", "Brummer", "Wächter", "Späher", "Lastkahn", "Hammerhai"};

std::string zeilen(const std::vector<std::string>& meldungen)
{
    std::string text;
    for (std::size_t i = 0; i < meldungen.size() && i < kZeilenJeMeldung; ++i) {
        text += "\n    " + meldungen[i];
    }
    if (meldungen.size() > kZeilenJeMeldung) {
        text += "\n    ... und " + std::to_string(meldungen.size() - kZeilenJeMeldung) + " weitere";
    }
    return text;
}

bool enthaelt(const std::string& text, const char* teil) { return text.find(teil) != std::string::npos; }

double abstand(int zelleA, int zelleB)
{
    const double dx = feld::spalte(zelleA) - feld::spalte(zelleB);
    const double dy = feld::zeile(zelleA) - feld::zeile(zelleB);
    return std::sqrt(dx * dx + dy * dy);
}

// The cell of `kandidaten` nearest to `ziel`; 0 when there is none.
int naechste(const std::vector<int>& kandidaten, int ziel)
{
    int beste = 0;
    double besterAbstand = 0;
    for (int c : kandidaten) {
        const double d = abstand(c, ziel);
        if (beste == 0 || d < besterAbstand) {
            beste = c;
            besterAbstand = d;
        }
    }
    return beste;
}

// The units on the battle field, one line each: what a finding about a battle needs to be understood.
std::string feldBeschreibung(const War& war, const Spielstand& s)
{
    std::string text;
    for (int c = 1; c <= feld::Zellen; ++c) {
        int o = 0;
        int slot = 0;
        if (!war.einheitIn(c, o, slot)) {
            continue;
        }
        text += "\n    Zelle " + std::to_string(c) + ": Seite " + std::to_string(o) + " Slot " + std::to_string(slot) +
                " Typ " + std::to_string(s.SchiffTyp[o][slot]) + ", Schaden " + std::to_string(s.Schaden[o][slot]) + "/" +
                std::to_string(war.Struktur[o][slot]) + ", Gefecht " + std::to_string(s.SchiffGefecht[o][slot]) +
                ", Reise " + std::to_string(s.SchiffReise[o][slot]) + ", Feindschaft " +
                std::to_string(s.Feindschaft[o][war.KampfSpieler]) + "/" + std::to_string(s.Feindschaft[war.KampfSpieler][o]) +
                ", Ausstattung:";
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            if (!s.SchiffAusstattung[o][slot][k].empty()) {
                text += " " + s.SchiffAusstattung[o][slot][k] + "(" + std::to_string(s.Munition[o][slot][k]) + "/" +
                        std::to_string(s.Abgefeuert[o][slot][k]) + ")";
            }
        }
    }
    return text;
}

} // namespace

SoakSpieler::SoakSpieler(App& app, SoakPlattform& plattform, std::uint64_t seed, Melden melden)
    : app_(app), plattform_(plattform), seed_(seed), melden_(std::move(melden)),
      // The script draws from its own sequence, far from the game's.
      zufall_(seed * 0x9E3779B97F4A7C15ULL + 0x5EEDULL), ordner_(std::make_unique<QTemporaryDir>())
{
    plattform_.antwortenMit([this](const ui::ScriptedPlatform::Box& box) { return antworten(box); });
    plattform_.eingebenMit([this](const std::string& prompt, const std::string& vorgabe) { return eingeben(prompt, vorgabe); });
    plattform_.wartenMit([this](QWidget& widget) { warten(widget); });
    plattform_.schrittMit([this] { schritt(); });
}

SoakSpieler::~SoakSpieler()
{
    plattform_.antwortenMit({});
    plattform_.eingebenMit({});
    plattform_.wartenMit({});
    plattform_.schrittMit({});
}

// ---------------------------------------------------------------------------------------------------
// Chance, findings and bounds

int SoakSpieler::zahl(int n) { return n <= 1 ? 0 : static_cast<int>(zufall_() % static_cast<std::uint64_t>(n)); }

bool SoakSpieler::chance(int prozent) { return zahl(100) < prozent; }

Spielstand& SoakSpieler::s() { return app_.state(); }

int SoakSpieler::firma() { return s().AktuellerSpieler; }

int SoakSpieler::runde() const { return app_.state().Runde; }

bool SoakSpieler::vorbei() const { return gescheitert_ || plattform_.ending(); }

std::int32_t SoakSpieler::geld() { return s().Geldmittel[firma()]; }

std::string SoakSpieler::name(int n) { return kEinheitennamen[static_cast<std::size_t>(n) % kEinheitennamen.size()]; }

void SoakSpieler::fehler(const std::string& was)
{
    gescheitert_ = true;
    if (meldungen_++ >= kMeldungenJeSpiel) {
        return;
    }
    melden_("Seed " + std::to_string(seed_) + ", Runde " + std::to_string(runde()) + ", Firma " +
            std::to_string(app_.state().AktuellerSpieler) + ", Aktion " + aktionName_ + ": " + was);
}

void SoakSpieler::pruefen(const std::string& wo)
{
    const std::vector<std::string> verstoesse = invarianten::pruefen(s());
    if (!verstoesse.empty()) {
        fehler("Regel verletzt " + wo + ":" + zeilen(verstoesse));
    }
}

void SoakSpieler::pruefenImKampf(War& war, const std::string& wo)
{
    const std::vector<std::string> verstoesse = invarianten::pruefen(s(), &war);
    if (!verstoesse.empty()) {
        fehler("Regel verletzt " + wo + " in " + s().Ansicht[war.KampfSpieler] + ":" + zeilen(verstoesse));
    }
}

void SoakSpieler::aktion(const char* name)
{
    // Between two inputs the program's event loop delivers what the last one left queued: window
    // activation and focus, paints. Left queued, they would arrive at some later, unrelated moment.
    QCoreApplication::processEvents();
    aktionName_ = name;
    schritte_ = 0;
    ++aktionen_;
    if (lebenszeichen_) {
        lebenszeichen_();
    }
    if (spur_) {
        const Spielstand& st = app_.state();
        const int c = st.AktuellerSpieler;
        const char* schirme[] = {"Planet", "Karte", "anderer"};
        std::printf("[Spur] Runde %d Firma %d %s: Ansicht \"%s\", VorigeAnsicht \"%s\", %s\n", st.Runde, c, name,
                    c <= grenzen::Firmen ? st.Ansicht[c].c_str() : "", c <= grenzen::Firmen ? st.VorigeAnsicht[c].c_str() : "",
                    schirme[static_cast<int>(schirm())]);
    }
}

void SoakSpieler::schritt()
{
    if (++schritte_ <= kSchrittGrenze) {
        return;
    }
    // A loop that never ends inside the game: nothing can be carried on, the seed must be told.
    std::fprintf(stderr,
                 "\nDAUERLAUF ABGEBROCHEN: Seed %llu, Runde %d, Firma %d, Aktion %s: mehr als %llu Aufrufe der "
                 "Plattform ohne Ende\n",
                 static_cast<unsigned long long>(seed_), runde(), static_cast<int>(app_.state().AktuellerSpieler),
                 aktionName_, static_cast<unsigned long long>(kSchrittGrenze));
    std::fflush(stderr);
    std::abort();
}

// ---------------------------------------------------------------------------------------------------
// The dialogs

ui::Answer SoakSpieler::antworten(const ui::ScriptedPlatform::Box& box)
{
    const std::string& t = box.text;
    if (enthaelt(t, "konnte nicht gespeichert") || enthaelt(t, "konnte nicht geladen")) {
        fehler("Meldung: " + t);
    }
    switch (box.buttons) {
    case ui::Buttons::Ok:
        return ui::Answer::Ok;
    case ui::Buttons::OkCancel:
        // The designer's question before a hull change.
        return chance(85) ? ui::Answer::Ok : ui::Answer::Cancel;
    case ui::Buttons::YesNo:
        break;
    }
    bool ja = false;
    if (enthaelt(t, "rammen ?")) {
        ja = rammen_;
    } else if (enthaelt(t, "Trotzdem angreifen ?")) {
        ja = chance(50);
    } else if (enthaelt(t, "zurückziehen ?")) {
        ja = true;
    } else if (enthaelt(t, "verschrotten ?")) {
        ja = chance(80);
    } else if (enthaelt(t, "abreißen ?")) {
        ja = chance(25);
    } else if (box.title == "Bau bestätigen") {
        ja = chance(85);
    } else if (box.title == wahlregeln::kGewonnenTitel) {
        // A human company won the election: mostly it plays on as president, now and then the game ends.
        ja = chance(85);
    } else if (box.title == "Gebäude-Info") {
        ja = chance(60);
    } else {
        // A cease-fire offer, or whatever else asks.
        ja = chance(50);
    }
    return ja ? ui::Answer::Yes : ui::Answer::No;
}

std::string SoakSpieler::eingeben(const std::string& prompt, const std::string&)
{
    if (enthaelt(prompt, "Neuer Name")) {
        return naechsterName_;
    }
    return {};
}

void SoakSpieler::warten(QWidget& widget)
{
    War& war = app_.war();
    if (&widget == static_cast<QWidget*>(&war)) {
        kaempfen(war);
        // The field belongs to the battle; once it is over the state alone is checked.
        pruefen("nach dem Kampf");
        return;
    }
    fehler("Das Spiel wartet auf " + widget.objectName().toStdString() + ", das der Spieler nicht kennt");
}

// ---------------------------------------------------------------------------------------------------
// The new game and the turns

void SoakSpieler::neuesSpiel()
{
    aktion("neuesSpiel");
    // The planet screen's first load seeds the game's random source from the clock; the seed of the
    // scripted game takes its place, so that the seed alone decides the game.
    app_.planeten();
    app_.random().seed(seed_);
    app_.run();

    Start& start = app_.start();
    const int spieler = static_cast<int>((seed_ + 3) % grenzen::Firmen) + 1;
    // Seeds 1-4 play the tutorial preset, 5-8 "Einfach", 9-12 "Veteran", 13-16 "Ass", 17-20 options of their own.
    constexpr int kVorgaben = 5;
    const int vorgabe = static_cast<int>(((seed_ + 19) / grenzen::Firmen) % kVorgaben);
    start.Label3_Click(spieler - 1);
    for (int i = 0; i < spieler; ++i) {
        start.Text1[static_cast<std::size_t>(i)]->setText(
            QString::fromUtf8(kFirmennamen[(seed_ + static_cast<std::uint64_t>(i)) % kFirmennamen.size()]));
    }
    start.Label2_Click(vorgabe);
    if (vorgabe == kVorgaben - 1) {
        start.Check1->setChecked(chance(50));
        start.Check2->setChecked(chance(50));
        start.Check3->setChecked(chance(25));
        start.Check4->setChecked(chance(75));
        const std::array<QRadioButton*, 3> kapital = {start.Option1, start.Option2, start.Option3};
        const std::array<QRadioButton*, 4> gegner = {start.Option4, start.Option5, start.Option6, start.Option7};
        kapital[static_cast<std::size_t>(zahl(3))]->setChecked(true);
        gegner[static_cast<std::size_t>(zahl(4))]->setChecked(true);
    }
    const bool charakter = start.Check4->isChecked();
    start.Command1_Click();

    Wahl& wahl = app_.wahl();
    if (charakter) {
        for (int i = 1; i <= spieler && wahl.isVisible() && !wahl.Picture5->isHidden(); ++i) {
            // Over the seeds every company meets every character option.
            const auto option = static_cast<std::size_t>((seed_ + static_cast<std::uint64_t>(i)) % 4);
            wahl.Option1[option]->setChecked(true);
            wahl.Label10_Click();
        }
    }
    beschreibung_ = std::to_string(spieler) + (spieler == 1 ? " Firma" : " Firmen") + ", Vorgabe " +
                    std::to_string(vorgabe) + ", Gegnerlevel " + std::to_string(s().Gegnerlevel) +
                    (charakter ? ", Charakteroptionen" : "");
    if (wahl.isVisible() || schirm() != Schirm::Planet) {
        fehler("Das neue Spiel zeigt nicht den Planetenbildschirm der ersten Firma");
        return;
    }
    pruefen("nach dem Spielstart");
}

SoakSpieler::Schirm SoakSpieler::schirm()
{
    Planeten& planeten = app_.planeten();
    if (planeten.isVisible() && planeten.isEnabled()) {
        return Schirm::Planet;
    }
    Sol& sol = app_.sol();
    if (sol.isVisible() && sol.isEnabled()) {
        return Schirm::Karte;
    }
    return Schirm::Anderer;
}

void SoakSpieler::zug()
{
    if (vorbei()) {
        return;
    }
    const int c = firma();
    aktion("Zugbeginn");
    if (schirm() == Schirm::Anderer) {
        fehler("Der Zug beginnt ohne Planetenbildschirm und ohne Systemkarte");
        return;
    }
    pruefen("zu Beginn des Zuges");
    if (runde() % kSpeichernAlle == 0 && letzteSpeicherrunde_ != runde() && schirm() == Schirm::Planet) {
        speichernUndLaden();
    }
    const int aktionen = 2 + zahl(9);
    for (int i = 0; i < aktionen && !vorbei(); ++i) {
        if (schirm() == Schirm::Planet) {
            planetenAktion();
        } else if (schirm() == Schirm::Karte) {
            kartenAktion();
        } else {
            aufraeumen();
        }
        if (vorbei()) {
            return;
        }
        if (firma() != c) {
            fehler("Der Zug ging ohne TURN an Firma " + std::to_string(firma()));
            return;
        }
        pruefen(std::string("nach ") + aktionName_);
    }
    aufraeumen();
    zugBeenden();
}

void SoakSpieler::zugBeenden()
{
    if (vorbei()) {
        return;
    }
    aktion("TURN");
    switch (schirm()) {
    case Schirm::Planet:
        app_.planeten().Command1_Click();
        break;
    case Schirm::Karte:
        app_.sol().Command1_Click();
        break;
    case Schirm::Anderer:
        fehler("Kein Bildschirm, von dem aus der Zug enden kann");
        return;
    }
    if (vorbei()) {
        return;
    }
    if (app_.zugwechsel().laeuft()) {
        fehler("Der Zugwechsel läuft nach seinem Ende noch");
    }
    pruefen("nach dem Zugwechsel");
}

void SoakSpieler::aufraeumen()
{
    // Every action leaves its screen; one that stays open is a fault of the game or of this script.
    const auto offen = [this](ui::Screen& fenster, const char* name) {
        if (!fenster.isVisible()) {
            return false;
        }
        fehler(std::string(name) + " blieb nach der Aktion offen");
        fenster.hide();
        return true;
    };
    offen(app_.design(), "Der Designer");
    offen(app_.bauen(), "Das Baumenü");
    offen(app_.hausoption(), "Die Gebäudeoptionen");
    offen(app_.boerse(), "Die Börse");
    offen(app_.markt(), "Die Auktion");
    offen(app_.wahl(), "Der Informationsbildschirm");
    offen(app_.war(), "Der Kampfbildschirm");
}

void SoakSpieler::speichernUndLaden()
{
    aktion("speichernUndLaden");
    letzteSpeicherrunde_ = runde();
    Planeten& planeten = app_.planeten();
    planeten.Label4_Click(3);
    Wahl& wahl = app_.wahl();
    if (!wahl.isVisible()) {
        fehler("\"Info & Option\" öffnet den Informationsbildschirm nicht");
        return;
    }
    const QString datei = QDir(ordner_->path()).filePath(QStringLiteral("runde%1.svs").arg(runde()));
    plattform_.fileName(datei.toStdString());
    wahl.Command4_Click();
    if (!QFile::exists(datei)) {
        fehler("\"Spiel speichern\" legte keine Datei an");
        wahl.Label8_Click();
        return;
    }
    const auto gespeichert = std::make_unique<Spielstand>(s());
    plattform_.fileName(datei.toStdString());
    wahl.Command5_Click();
    if (!plattform_.leftOver().empty()) {
        fehler("Ein Dateidialog wurde nicht gezeigt");
    }
    if (wahl.isVisible() || schirm() != Schirm::Planet) {
        const int c = firma();
        fehler("Nach dem Laden steht nicht der Planetenbildschirm vorn (Ansicht \"" + s().Ansicht[c] +
               "\", vorher \"" + gespeichert->Ansicht[c] + "\", VorigeAnsicht \"" + s().VorigeAnsicht[c] + "\")");
    }
    const std::vector<std::string> abweichungen = invarianten::gespeicherteFelderVergleichen(*gespeichert, s());
    if (!abweichungen.empty()) {
        fehler("Der geladene Spielstand weicht vom gespeicherten ab:" + zeilen(abweichungen));
    }
    QFile::remove(datei);
    ++speicherstaende_;
}

// ---------------------------------------------------------------------------------------------------
// The planet screen

void SoakSpieler::planetenAktion()
{
    struct Wahlmoeglichkeit {
        int gewicht;
        void (SoakSpieler::*tun)();
    };
    static constexpr std::array<Wahlmoeglichkeit, 21> kAktionen = {{
        {6, &SoakSpieler::einheitenWaehlen},
        {8, &SoakSpieler::frachtBewegen},
        {9, &SoakSpieler::reiseUeberListe},
        {4, &SoakSpieler::reiseUeberKarte},
        {3, &SoakSpieler::weltraum},
        {2, &SoakSpieler::taktischeKarte},
        {3, &SoakSpieler::landHandeln},
        {4, &SoakSpieler::gebaeudeBauen},
        {5, &SoakSpieler::aufbauen},
        {5, &SoakSpieler::produktionOrdern},
        {2, &SoakSpieler::schiffEntwerfen},
        {6, &SoakSpieler::boerseHandeln},
        {2, &SoakSpieler::auktionBesuchen},
        {1, &SoakSpieler::optionenSetzen},
        {2, &SoakSpieler::bankBesuchen},
        {3, &SoakSpieler::pilotZuweisen},
        {2, &SoakSpieler::umbenennen},
        {1, &SoakSpieler::verschrotten},
        {2, &SoakSpieler::gebaeudeAnsehen},
        {1, &SoakSpieler::frachtbericht},
        {1, &SoakSpieler::einheitenWaehlen},
    }};
    if (geld() < kGeldNot && chance(25)) {
        umbenennen();
        return;
    }
    if (wahlkampfZeit() && chance(50)) {
        wahlkampf();
        return;
    }
    if (symboleMitEinheit().empty() && chance(40)) {
        zuDenEinheiten();
        return;
    }
    if (ohneEinheiten() && geld() >= kBilligstesSchiff && chance(50)) {
        schiffKaufen();
        return;
    }
    int summe = 0;
    for (const Wahlmoeglichkeit& w : kAktionen) {
        summe += w.gewicht;
    }
    int wurf = zahl(summe);
    for (const Wahlmoeglichkeit& w : kAktionen) {
        if (wurf < w.gewicht) {
            (this->*w.tun)();
            return;
        }
        wurf -= w.gewicht;
    }
}

std::vector<int> SoakSpieler::symboleMitEinheit()
{
    std::vector<int> symbole;
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        if (fracht::symbolSlot(s(), k) != 0) {
            symbole.push_back(k);
        }
    }
    return symbole;
}

void SoakSpieler::einheitenWaehlen()
{
    aktion("einheitenWaehlen");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    if (chance(30)) {
        planeten.Command2_Click();
        return;
    }
    for (int i = 0, n = 1 + zahl(3); i < n; ++i) {
        planeten.Image3_Click(eines(symbole));
    }
}

void SoakSpieler::auswahlSicherstellen()
{
    Planeten& planeten = app_.planeten();
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty() || planeten.Auswahl.irgendeine()) {
        return;
    }
    if (chance(40)) {
        planeten.Command2_Click();
    } else {
        planeten.Image3_Click(eines(symbole));
    }
}

void SoakSpieler::frachtBewegen()
{
    aktion("frachtBewegen");
    if (symboleMitEinheit().empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    auswahlSicherstellen();
    if (chance(30)) {
        planeten.Image4_Click();
    } else {
        planeten.Combo1->setCurrentIndex(zahl(grenzen::Waren));
    }
    if (chance(40)) {
        planeten.Command3_Click(zahl(2));
        return;
    }
    for (int i = 0, n = 1 + zahl(4); i < n; ++i) {
        planeten.HScroll1->setValue(planeten.HScroll1->value() + (chance(55) ? 1 : -1));
    }
}

void SoakSpieler::reiseUeberListe()
{
    aktion("reiseUeberListe");
    Planeten& planeten = app_.planeten();
    auswahlSicherstellen();
    if (!planeten.Label9->isVisibleTo(&planeten)) {
        return;
    }
    if (chance(15)) {
        planeten.Check1->setChecked(!planeten.Check1->isChecked());
    }
    planeten.Label9_Click();
    if (!planeten.List2->isVisibleTo(&planeten)) {
        return;
    }
    planeten.List2->setCurrentRow(zahl(grenzen::Planeten));
    planeten.List2_Click();
}

void SoakSpieler::reiseUeberKarte()
{
    aktion("reiseUeberKarte");
    Planeten& planeten = app_.planeten();
    auswahlSicherstellen();
    if (!planeten.Label9->isVisibleTo(&planeten)) {
        return;
    }
    planeten.Label9_Click();
    if (!planeten.List2->isVisibleTo(&planeten)) {
        return;
    }
    // The last row: the system map gives the order.
    planeten.List2->setCurrentRow(grenzen::Planeten);
    planeten.List2_Click();
    zielAufDerKarte();
}

void SoakSpieler::weltraum()
{
    aktion("weltraum");
    app_.planeten().Label14_Click();
}

void SoakSpieler::zuDenEinheiten()
{
    aktion("zuDenEinheiten");
    const int c = firma();
    std::vector<int> planeten;
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        const int p = planetNummer(s().SchiffOrt[c][slot]);
        if (s().SchiffTyp[c][slot] != einheitentyp::Frei && p != 0 && s().Besucht[c][p]) {
            planeten.push_back(p);
        }
    }
    if (planeten.empty()) {
        return;
    }
    // Over the map to a planet where units of the company stand.
    const int p = eines(planeten);
    app_.planeten().Label14_Click();
    Sol& sol = app_.sol();
    sol.Planet_Click(p);
    sol.Planet_DblClick(p);
}

void SoakSpieler::taktischeKarte()
{
    aktion("taktischeKarte");
    app_.planeten().Label10_Click();
    schauplatz();
}

void SoakSpieler::landHandeln()
{
    aktion("landHandeln");
    const bool kaufen = geld() > 2 * kReserve ? chance(85) : chance(15);
    for (int i = 0, n = 1 + zahl(3); i < n; ++i) {
        app_.planeten().Label6_MouseDown(kaufen ? Qt::LeftButton : Qt::RightButton);
    }
}

void SoakSpieler::gebaeudeBauen()
{
    aktion("gebaeudeBauen");
    app_.planeten().Label5_Click();
    Bauen& bauen = app_.bauen();
    if (!bauen.isVisible()) {
        fehler("Das Baumenü öffnet nicht");
        return;
    }
    const int c = firma();
    const int p = planetNummer(s().Ansicht[c]);
    bool fabrik = false;
    for (int k = 1; k <= grenzen::GebaeudeSlots && p != 0; ++k) {
        fabrik = fabrik || s().Gebaeude[c][p][k] == gebaeudetyp::Fabrik;
    }
    for (int i = 0, n = 1 + zahl(2); i < n; ++i) {
        bauen.Image3_Click(!fabrik && chance(60) ? gebaeudetyp::Fabrik - 1 : zahl(gebaeudetyp::Werkstatt));
        bauen.Label2_Click();
    }
    bauenSchliessen();
}

void SoakSpieler::aufbauen()
{
    aktion("aufbauen");
    const int c = firma();
    const int p = app_.planeten().planet();
    const auto fabriken = [&](bool nurFertige) {
        int n = 0;
        for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
            n += s().Gebaeude[c][p][k] == gebaeudetyp::Fabrik && (!nurFertige || s().Bauzeit[c][p][k] == 0) ? 1 : 0;
        }
        return n;
    };
    if (fabriken(true) > 0 && chance(60)) {
        produktionOrdern();
        return;
    }
    if (fabriken(false) > 0 || geld() < kWohlstand) {
        return;
    }
    // A factory where there is none: first the land, "Stahl" and "Tritan" it takes, then the order.
    const bauregeln::Gebaeudedaten& fabrik = bauregeln::kKatalog[gebaeudetyp::Fabrik];
    for (int i = 0; i < 4 && s().Landbesitz[c][p] < fabrik.land && geld() > kWohlstand; ++i) {
        app_.planeten().Label6_MouseDown(Qt::LeftButton);
    }
    app_.planeten().Label4_Click(0);
    Boerse& boerse = app_.boerse();
    if (!boerse.isVisible()) {
        fehler("Die Börse öffnet nicht");
        return;
    }
    constexpr int kKaeufe = 12;
    for (int i = 0; i < kKaeufe && s().Lager[c][p][ware::Stahl] < fabrik.stahl && geld() > kReserve; ++i) {
        boerse.Label1_MouseDown(ware::Stahl, Qt::LeftButton, Qt::NoModifier);
    }
    for (int i = 0; i < kKaeufe && s().Lager[c][p][ware::Tritan] < fabrik.tritan && geld() > kReserve; ++i) {
        boerse.Label1_MouseDown(ware::Tritan, Qt::LeftButton, Qt::NoModifier);
    }
    boerse.Label3_Click();
    app_.planeten().Label5_Click();
    Bauen& bauen = app_.bauen();
    if (!bauen.isVisible()) {
        fehler("Das Baumenü öffnet nicht");
        return;
    }
    bauen.Image3_Click(gebaeudetyp::Fabrik - 1);
    bauen.Label2_Click();
    bauenSchliessen();
}

void SoakSpieler::produktionOrdern()
{
    aktion("produktionOrdern");
    app_.planeten().Label5_Click();
    Bauen& bauen = app_.bauen();
    if (!bauen.isVisible()) {
        fehler("Das Baumenü öffnet nicht");
        return;
    }
    bauen.Command1_Click();
    warteschlangeBearbeiten();
    bauenSchliessen();
}

void SoakSpieler::warteschlangeBearbeiten()
{
    aktion("warteschlangeBearbeiten");
    Bauen& bauen = app_.bauen();
    const int c = firma();
    std::vector<int> entwuerfe;
    for (int d = 1; d <= grenzen::Designs; ++d) {
        if (s().DesignRumpf[c][d] != 0) {
            entwuerfe.push_back(d);
        }
    }
    for (int i = 0, n = 1 + zahl(3); i < n && bauen.isVisible(); ++i) {
        const int w = zahl(100);
        if (w < 70 && !entwuerfe.empty()) {
            const int d = eines(entwuerfe);
            if (chance(50)) {
                bauen.Image2_DblClick(d);
            } else {
                bauen.Image2_Click(d);
                bauen.Label5_Click();
            }
        } else if (w < 90) {
            bauen.Image4_DblClick(1 + zahl(grenzen::GebaeudeSlots));
        } else {
            bauen.Image2_Click(1 + zahl(grenzen::Designs));
            bauen.Label5_Click();
        }
    }
}

void SoakSpieler::bauenSchliessen()
{
    Bauen& bauen = app_.bauen();
    if (bauen.isVisible()) {
        bauen.Label3_Click();
    }
    if (schirm() != Schirm::Planet) {
        fehler("Nach dem Baumenü steht nicht der Planetenbildschirm vorn");
    }
}

void SoakSpieler::schiffEntwerfen()
{
    aktion("schiffEntwerfen");
    app_.planeten().Label5_Click();
    Bauen& bauen = app_.bauen();
    if (!bauen.isVisible()) {
        fehler("Das Baumenü öffnet nicht");
        return;
    }
    bauen.Command1_Click();
    // Mostly the free design slots; now and then one of the four the company started with.
    constexpr int kErsterFreierEntwurf = 5;
    const int d = chance(85) ? kErsterFreierEntwurf + zahl(grenzen::Designs - kErsterFreierEntwurf + 1) : 1 + zahl(4);
    bauen.Image2_Click(d);
    bauen.Label8_Click();
    if (!app_.design().isVisible()) {
        fehler("Der Designer öffnet nicht auf Entwurf " + std::to_string(d));
        bauenSchliessen();
        return;
    }
    entwerfen();
    if (!bauen.isVisible()) {
        fehler("Der Designer gibt nicht an das Baumenü zurück");
        return;
    }
    if (chance(50)) {
        warteschlangeBearbeiten();
    }
    bauenSchliessen();
}

void SoakSpieler::entwerfen()
{
    aktion("entwerfen");
    Design& design = app_.design();
    if (design.entwurf().rumpf == 0 || chance(40)) {
        for (int i = 0, n = 1 + zahl(3); i < n; ++i) {
            design.Command1_Click();
        }
    }
    const auto antriebWaehlen = [&] {
        if (design.List3->count() > 0) {
            design.List3->setCurrentRow(zahl(design.List3->count()));
            design.List3_Click();
        }
    };
    if (design.entwurf().antrieb == 0 || chance(30)) {
        antriebWaehlen();
    }
    for (int i = 0, n = zahl(6); i < n && design.List2->count() > 0; ++i) {
        design.List2->setCurrentRow(zahl(design.List2->count()));
        if (chance(30)) {
            design.List2_Click();
        }
        if (chance(80)) {
            design.Command3_Click();
        } else {
            design.List2_DblClick();
        }
    }
    if (chance(20) && design.List1->count() > 0) {
        design.List1->setCurrentRow(zahl(design.List1->count()));
        design.Command4_Click();
    }
    const auto gueltigerName = [&] {
        return QString::fromUtf8(kEntwurfsnamen[static_cast<std::size_t>(zahl(kEntwurfsnamen.size()))]) +
               QStringLiteral(" %1").arg(1 + zahl(99));
    };
    const int w = zahl(100);
    design.Text1->setText(w < 6 ? QString() : (w < 10 ? QStringLiteral("Falke \"Zwei\"") : gueltigerName()));

    // "Design Ok"; a refusal says what is missing, and the script mends it before it tries again.
    constexpr int kVersuche = 4;
    for (int versuch = 0; versuch < kVersuche && design.isVisible(); ++versuch) {
        if (chance(8)) {
            design.Command5_Click();
            break;
        }
        design.Command2_Click();
        if (!design.isVisible()) {
            break;
        }
        design.Text1->setText(gueltigerName());
        antriebWaehlen();
        if (design.List1->count() > 0) {
            design.List1->setCurrentRow(0);
            design.Command4_Click();
        }
    }
    if (design.isVisible()) {
        design.Command5_Click();
    }
}

void SoakSpieler::boerseHandeln()
{
    aktion("boerseHandeln");
    app_.planeten().Label4_Click(0);
    Boerse& boerse = app_.boerse();
    if (!boerse.isVisible()) {
        fehler("Die Börse öffnet nicht");
        return;
    }
    constexpr int kErstesSchiff = 7;
    const int c = firma();
    const int p = planetNummer(s().Ansicht[c]);
    for (int i = 0, n = 1 + zahl(6); i < n; ++i) {
        if (chance(10) && geld() > kReserve * 2) {
            boerse.Label1_MouseDown(kErstesSchiff + zahl(3), Qt::LeftButton, Qt::NoModifier);
            continue;
        }
        const int ware = 1 + zahl(grenzen::Waren);
        // Buys while there is money to spare, sells what is stored when money runs short.
        const bool kaufen = geld() > kWohlstand || (geld() > kReserve && chance(40));
        const bool gross = chance(15) && (!kaufen || geld() > 10 * kWohlstand);
        if (!kaufen && p != 0 && s().Lager[c][p][ware] == 0 && chance(70)) {
            continue;
        }
        boerse.Label1_MouseDown(ware, kaufen ? Qt::LeftButton : Qt::RightButton,
                                gross ? Qt::ShiftModifier : Qt::NoModifier);
    }
    boerse.Label3_Click();
}

bool SoakSpieler::ohneEinheiten()
{
    const int c = firma();
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        if (s().SchiffTyp[c][slot] != einheitentyp::Frei) {
            return false;
        }
    }
    return true;
}

void SoakSpieler::schiffKaufen()
{
    aktion("schiffKaufen");
    app_.planeten().Label4_Click(0);
    Boerse& boerse = app_.boerse();
    if (!boerse.isVisible()) {
        fehler("Die Börse öffnet nicht");
        return;
    }
    constexpr int kErstesSchiff = 7;
    boerse.Label1_MouseDown(kErstesSchiff + zahl(3), Qt::LeftButton, Qt::NoModifier);
    boerse.Label3_Click();
}

void SoakSpieler::auktionBesuchen()
{
    aktion("auktionBesuchen");
    app_.planeten().Label4_Click(1);
    Markt& markt = app_.markt();
    if (!markt.isVisible()) {
        // Refused: the visits of this turn are used up, or the planet has no room.
        return;
    }
    if (chance(10)) {
        markt.Label8_Click(1);
        return;
    }
    markt.Label8_Click(0);
    // Every human company at the screen may bid with its number key while the clock runs.
    for (int takt = 0; markt.isVisible(); ++takt) {
        if (takt > kAuktionsTakteGrenze) {
            fehler("Die Auktion endet nicht nach " + std::to_string(kAuktionsTakteGrenze) + " Takten");
            markt.hide();
            return;
        }
        for (int h = 1; h <= s().Spieleranzahl; ++h) {
            if (s().Geldmittel[h] > kWohlstand && chance(12)) {
                markt.Form_KeyPress('0' + h);
            }
        }
        markt.Timer1_Timer();
    }
}

void SoakSpieler::optionenSetzen()
{
    aktion("optionenSetzen");
    app_.planeten().Label4_Click(3);
    Wahl& wahl = app_.wahl();
    if (!wahl.isVisible()) {
        fehler("Der Informationsbildschirm öffnet nicht");
        return;
    }
    for (QCheckBox* box : {wahl.Check1, wahl.Check2, wahl.Check3}) {
        if (chance(30)) {
            box->setChecked(!box->isChecked());
        }
    }
    if (chance(10)) {
        wahl.Command1_Click();
    }
    wahl.Label8_Click();
}

void SoakSpieler::bankBesuchen()
{
    aktion("bankBesuchen");
    app_.planeten().Label4_Click(2);
    Wahl& wahl = app_.wahl();
    if (!wahl.isVisible()) {
        fehler("Die Bank öffnet nicht");
        return;
    }
    for (int i = 0, n = 1 + zahl(4); i < n; ++i) {
        const int w = zahl(100);
        const int firma = 1 + zahl(s().Spieleranzahl);
        if (w < 40 && geld() > kReserve) {
            wahl.Label4_Click(firma);
        } else if (w < 75) {
            wahl.Label5_Click(firma);
        } else if (w < 90 && geld() > kWohlstand) {
            wahl.Command2_Click();
        } else if (geld() > 2 * kWohlstand) {
            wahl.Command3_Click();
        }
    }
    wahl.Label6_Click();
}

bool SoakSpieler::wahlkampfZeit()
{
    // A third of the companies run for president: in the last rounds before an election they buy
    // reputation with donations, so that elections are won and lost, not only held.
    constexpr int kWahlAlle = 20;
    constexpr int kWahlkampfAb = 10;
    const int c = firma();
    return (seed_ + static_cast<std::uint64_t>(c)) % 3 == 0 && !s().PraesidentGewaehlt && runde() % kWahlAlle >= kWahlkampfAb;
}

void SoakSpieler::wahlkampf()
{
    aktion("wahlkampf");
    constexpr int kSpenden = 3;
    if (geld() < kSpenden * bankregeln::kGrosseSpende.betrag + kReserve && !symboleMitEinheit().empty()) {
        // The money for the donations comes from the rename box's code word.
        naechsterName_ = "geldschein";
        app_.planeten().Image3_MouseDown(eines(symboleMitEinheit()), 2);
        naechsterName_.clear();
    }
    app_.planeten().Label4_Click(2);
    Wahl& wahl = app_.wahl();
    if (!wahl.isVisible()) {
        fehler("Die Bank öffnet nicht");
        return;
    }
    for (int i = 0; i < kSpenden && geld() >= bankregeln::kGrosseSpende.betrag + kReserve; ++i) {
        wahl.Command3_Click();
    }
    wahl.Label6_Click();
}

void SoakSpieler::pilotZuweisen()
{
    aktion("pilotZuweisen");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    if (planeten.Picture1->isVisible()) {
        planeten.Command6_Click();
    }
    auswahlSicherstellen();
    // Row 0 is a recruit; rows 1..30 are the pool's places, mostly the ones with a pilot.
    const int c = firma();
    std::vector<int> zeilen = {0};
    for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
        if (!s().PilotPool[c][planeten.planet()][k].empty()) {
            zeilen.push_back(k);
        }
    }
    planeten.List1->setCurrentRow(chance(85) ? eines(zeilen) : zahl(grenzen::PoolPlaetze + 1));
    if (chance(50)) {
        planeten.Command4_Click();
    } else {
        planeten.List1_DblClick();
    }
    if (chance(50)) {
        planeten.Command6_Click();
    }
}

void SoakSpieler::umbenennen()
{
    aktion("umbenennen");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    // Now and then a code word of the rename box, an empty answer or a name the game refuses; the
    // money code word mostly when money runs low.
    const int w = geld() < kGeldNot && chance(70) ? 0 : zahl(100);
    naechsterName_ = w < 4    ? "geldschein"
                     : w < 7  ? "wissenswert"
                     : w < 9  ? "wanderlustig"
                     : w < 14 ? ""
                     : w < 17 ? "Der \"Blitz\""
                              : name(zahl(100)) + " " + std::to_string(1 + zahl(9));
    app_.planeten().Image3_MouseDown(eines(symbole), 2);
    naechsterName_.clear();
}

void SoakSpieler::verschrotten()
{
    aktion("verschrotten");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    // Only the units chosen now: the marks of earlier actions go first.
    for (int k : symbole) {
        if (planeten.Auswahl.gewaehlt(k)) {
            planeten.Image3_Click(k);
        }
    }
    for (int i = 0, n = 1 + zahl(2); i < n; ++i) {
        planeten.Image3_Click(eines(symbole));
    }
    if (planeten.Image5->isVisibleTo(&planeten)) {
        planeten.Image5_Click();
    }
}

void SoakSpieler::gebaeudeAnsehen()
{
    aktion("gebaeudeAnsehen");
    Planeten& planeten = app_.planeten();
    const int c = firma();
    std::vector<int> belegt;
    for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
        if (s().Gebaeude[c][planeten.planet()][k] != gebaeudetyp::Leer) {
            belegt.push_back(k);
        }
    }
    if (belegt.empty()) {
        return;
    }
    planeten.Image1_MouseDown(eines(belegt), chance(80) ? Qt::LeftButton : Qt::RightButton);
    if (app_.bauen().isVisible()) {
        warteschlangeBearbeiten();
        bauenSchliessen();
    }
    if (app_.hausoption().isVisible()) {
        hausoptionWaehlen();
    }
}

void SoakSpieler::hausoptionWaehlen()
{
    aktion("hausoptionWaehlen");
    Hausoption& option = app_.hausoption();
    if (chance(60)) {
        option.Label1_Click(1 + zahl(4));
    }
    if (chance(60)) {
        option.Label4_Click(1 + zahl(4));
    }
    option.Label3_Click();
}

void SoakSpieler::frachtbericht()
{
    aktion("frachtbericht");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    const int k = eines(symbole);
    planeten.Image3_MouseMove(k);
    planeten.Image3_DblClick(k);
}

// ---------------------------------------------------------------------------------------------------
// The system map

void SoakSpieler::kartenAktion()
{
    Sol& sol = app_.sol();
    if (sol.Label2->isVisibleTo(&sol)) {
        zielAufDerKarte();
        return;
    }
    const int w = zahl(100);
    if (w < 35) {
        kartenortWaehlen();
    } else if (w < 85) {
        kartenortBetreten();
    }
}

void SoakSpieler::kartenortWaehlen()
{
    aktion("kartenortWaehlen");
    Sol& sol = app_.sol();
    if (chance(60)) {
        sol.List1->setCurrentRow(zahl(kRoutenorte));
        sol.List1_Click();
    } else {
        sol.Planet_Click(1 + zahl(grenzen::Planeten));
    }
}

void SoakSpieler::kartenortBetreten()
{
    aktion("kartenortBetreten");
    Sol& sol = app_.sol();
    const int c = firma();
    // Mostly a place the company can enter: a planet it knows, or a point where it has a unit.
    std::vector<int> orte;
    for (int pos = 1; pos <= kRoutenorte; ++pos) {
        const std::string ort = routenOrt(pos);
        const int planet = planetNummer(ort);
        bool eigene = planet != 0 && s().Besucht[c][planet];
        for (int slot = 1; slot <= grenzen::BewegteSlots && !eigene; ++slot) {
            eigene = planet == 0 && s().SchiffOrt[c][slot] == ort;
        }
        if (eigene) {
            orte.push_back(pos);
        }
    }
    const int pos = !orte.empty() && chance(75) ? eines(orte) : 1 + zahl(kRoutenorte);
    const int planet = planetNummer(routenOrt(pos));
    if (planet != 0 && chance(40)) {
        sol.Planet_Click(planet);
        sol.Planet_DblClick(planet);
    } else {
        sol.List1->setCurrentRow(pos - 1);
        sol.List1_Click();
        sol.List1_DblClick();
    }
    if (app_.war().isVisible()) {
        schauplatz();
    }
}

void SoakSpieler::zielAufDerKarte()
{
    Sol& sol = app_.sol();
    if (!sol.isVisible()) {
        return;
    }
    aktion("zielAufDerKarte");
    if (chance(10)) {
        sol.Label2_Click();
    } else if (chance(60)) {
        sol.List1->setCurrentRow(zahl(kRoutenorte));
        sol.List1_Click();
        sol.List1_DblClick();
    } else {
        const int planet = 1 + zahl(grenzen::Planeten);
        sol.Planet_Click(planet);
        sol.Planet_DblClick(planet);
    }
    if (app_.war().isVisible()) {
        schauplatz();
    }
}

// ---------------------------------------------------------------------------------------------------
// The battle screen

void SoakSpieler::schauplatz()
{
    War& war = app_.war();
    if (!war.isVisible() || vorbei()) {
        return;
    }
    aktion("schauplatz");
    pruefenImKampf(war, "in der Ansicht");
    const int w = zahl(100);
    if (w < 25) {
        verlegen(war);
    } else if (w < 45) {
        // The player opens fire on whoever stands here.
        war.Command1_Click();
        if (s().KampfModus >= kampfmodus::Angriff) {
            kaempfen(war);
        }
    }
    if (war.isVisible() && !vorbei()) {
        aktion("Zurück");
        if (war.Label1.isVisible()) {
            war.Label1_Click();
        } else {
            kaempfen(war);
        }
    }
}

void SoakSpieler::verlegen(War& war)
{
    aktion("verlegen");
    const int a = firma();
    for (int c = 1; c <= feld::Zellen; ++c) {
        int o = 0;
        int slot = 0;
        if (war.einheitIn(c, o, slot) && o == a && chance(50)) {
            war.Image1_MouseDown(c, 1);
        }
    }
    if (!war.Label2.isVisible()) {
        return;
    }
    war.Label2_Click();
    zielAufDerKarte();
}

void SoakSpieler::kaempfen(War& war)
{
    int runde = 0;
    for (int schritte = 0; war.isVisible() && !plattform_.ending(); ++schritte) {
        if (schritte > kKampfAktionenGrenze || runde > kKampfrundenGrenze) {
            fehler("Der Kampf in " + s().Ansicht[war.KampfSpieler] + " endet nicht nach " + std::to_string(runde) +
                   " Kampfrunden; auf dem Feld:" + feldBeschreibung(war, s()));
            war.hide();
            return;
        }
        pruefenImKampf(war, "im Kampf");
        if (gescheitert_) {
            war.hide();
            return;
        }
        if (s().KampfModus < kampfmodus::Angriff) {
            aktion("Zurück");
            if (war.Label1.isVisible()) {
                war.Label1_Click();
            } else {
                fehler("Der Kampf ist vorbei, aber \"Zurück\" fehlt");
                war.hide();
            }
            continue;
        }
        const int a = s().AktuellerSpieler;
        if (a < partei::ErsteFirma || a > s().Spieleranzahl) {
            fehler("Im Kampf ist Seite " + std::to_string(a) + " am Zug, aber der Bildschirm wartet auf einen Spieler");
            war.hide();
            return;
        }
        kampfrunde(war, runde++);
    }
}

void SoakSpieler::kampfrunde(War& war, int runde)
{
    const int a = s().AktuellerSpieler;
    const auto laeuft = [&] {
        return war.isVisible() && !plattform_.ending() && s().KampfModus >= kampfmodus::Angriff &&
               s().AktuellerSpieler == a;
    };
    for (int i = 0, n = 1 + zahl(6); i < n && laeuft() && !gescheitert_; ++i) {
        kampfaktion(war, runde);
        if (laeuft()) {
            pruefenImKampf(war, "nach einer Kampfaktion");
        }
    }
    if (!laeuft() || gescheitert_) {
        return;
    }
    aktion("Kampfrunde beenden");
    const bool rueckzug = ui::ss(war.Command1.text()) == War::kRueckzug;
    if (rueckzug && runde >= kRueckzugAb && chance(20)) {
        war.Command1_Click();
        return;
    }
    if (!rueckzug && s().KampfModus == kampfmodus::Angriff && chance(25)) {
        // Back to the standard mode: a fight the player began ends here.
        war.Command1_Click();
        return;
    }
    war.Command2_Click();
}

void SoakSpieler::kampfaktion(War& war, int runde)
{
    aktion("Kampfaktion");
    const Spielstand& st = s();
    const int a = st.AktuellerSpieler;
    std::vector<int> eigene;
    std::vector<int> feinde;
    std::vector<int> feindselige;
    std::vector<int> container;
    for (int c = 1; c <= feld::Zellen; ++c) {
        int o = 0;
        int slot = 0;
        if (war.einheitIn(c, o, slot)) {
            if (o == a) {
                eigene.push_back(c);
            } else {
                feinde.push_back(c);
                if (st.Feindschaft[o][a] > 0 || st.Feindschaft[a][o] > 0) {
                    feindselige.push_back(c);
                }
            }
        } else if (war.Image1[c].Bild == bild::Container && war.SlotSchiff[c] == 0) {
            container.push_back(c);
        }
    }
    if (eigene.empty()) {
        return;
    }
    const int u = war.AuswahlFeld != 0 && chance(60) && war.FeldBesitzer[war.AuswahlFeld] == a ? war.AuswahlFeld
                                                                                                 : eines(eigene);
    if (war.AuswahlFeld != u) {
        war.Image1_MouseDown(u, 1);
    }
    if (war.AuswahlFeld != u) {
        return;
    }
    const int slot = war.SlotSchiff[u];
    const auto ziehenNach = [&](int ziel) {
        std::vector<int> markiert;
        for (int c = 1; c <= feld::Zellen; ++c) {
            if (war.Image1[c].BorderStyle == 1) {
                markiert.push_back(c);
            }
        }
        if (!markiert.empty()) {
            war.Image1_MouseDown(ziel != 0 && chance(75) ? naechste(markiert, ziel) : eines(markiert), 1);
        }
    };

    const int ziel = !feindselige.empty() && chance(80) ? naechste(feindselige, u)
                     : !feinde.empty()                  ? eines(feinde)
                                                        : 0;
    const int rammBereitschaft = runde >= kRammenAb ? 60 : 8;
    const int w = zahl(100);
    if (ziel != 0 && abstand(u, ziel) < 2 && st.SchiffReise[a][slot] > 0 && chance(rammBereitschaft)) {
        // Ramming: no weapon selected, a press on the neighbour, "Ja" to the question.
        war.List1.clearSelection();
        rammen_ = true;
        war.Image1_MouseDown(ziel, 1);
        rammen_ = false;
    } else if (ziel != 0 && w < 50) {
        for (int i = 0; i < war.List1.count(); ++i) {
            if (chance(15)) {
                war.List1.item(i)->setSelected(!war.List1.item(i)->isSelected());
            }
        }
        war.Image1_MouseDown(ziel, 1);
    } else if (w < 82) {
        ziehenNach(ziel);
    } else if (w < 90 && !container.empty()) {
        const int kiste = naechste(container, u);
        if (abstand(u, kiste) < 2) {
            war.Image1_MouseDown(kiste, 1);
        } else {
            ziehenNach(kiste);
        }
    } else {
        // A look at the field: the hovered cell, the unit's cargo, a weapon's shots, the right button.
        war.Image1_MouseMove(1 + zahl(feld::Zellen));
        war.Image1_DblClick(u);
        if (war.List1.count() > 0) {
            war.List1.setCurrentRow(zahl(war.List1.count()));
            war.List1_DblClick();
        }
        if (chance(30)) {
            war.Image1_MouseDown(1 + zahl(feld::Zellen), 2);
        }
    }
}
