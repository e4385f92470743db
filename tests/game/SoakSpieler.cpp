/*
 * Plays one game through the screens' own handlers: neuesSpiel starts it, then each call of zug
 * plays one company's turn. The constructor hooks the player into the platform, so a dialog or
 * wait raised inside a handler comes back to antworten, eingeben or warten while that handler is
 * still running. aktion names the current action and resets the count of platform calls that
 * schritt limits. The first finding sets gescheitert_, and from then on vorbei() stops the turn.
 * The platform must outlive the player, because the destructor still uses it.
 */
#include "tests/game/SoakSpieler.h"

#include "app/App.h"
#include "battle/War.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Bauen.h"
#include "planet/Hausoption.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "start/Start.h"
#include "start/Zugwechsel.h"
#include "system/Boerse.h"
#include "system/Markt.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "system/Wahlregeln.h"
#include "tests/game/SoakPlattform.h"
#include "tests/support/Invarianten.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>

// The scripted player's own chance, its findings and bounds, the answers to the dialogs, the new game,
// the turns and the save and load. The actions on the screens are in SoakSpielerPlanet.cpp and
// SoakSpielerKampf.cpp.

namespace {

// Every third round the first company able to saves the game and loads it again.
constexpr int kSpeichernAlle = 3;
// The most findings one game reports; the first ones tell what went wrong.
constexpr int kMeldungenJeSpiel = 12;
// The most rule breaks one finding lists.
constexpr std::size_t kZeilenJeMeldung = 8;

constexpr std::array<const char*, 8> kFirmennamen = {
    "Nordlicht Handel", "Kälteschmiede", "Orion & Söhne", "Tyrel Frachtkontor",
    "Ämter für Übersee", "Vega Transporte", "Grauwald KG", "Sternbräu Logistik"};

std::string zeilen(const std::vector<std::string>& meldungen)
{
    std::string text;
    for (std::size_t i = 0; i < meldungen.size() && i < kZeilenJeMeldung; ++i) {
        text += "\n    " + meldungen[i];
    }
    // With 11 rule breaks, 8 are listed and the last line reads "... und 3 weitere".
    if (meldungen.size() > kZeilenJeMeldung) {
        text += "\n    ... und " + std::to_string(meldungen.size() - kZeilenJeMeldung) + " weitere";
    }
    return text;
}

bool enthaelt(const std::string& text, const char* teil) { return text.find(teil) != std::string::npos; }

} // namespace

SoakSpieler::SoakSpieler(App& app, SoakPlattform& plattform, std::uint64_t seed, Melden melden)
    : app_(app), plattform_(plattform), seed_(seed), melden_(std::move(melden)),
      // The script draws from its own sequence, far from the game's.
      zufall_(seed * 0x9E3779B97F4A7C15ULL + 0x5EEDULL), ordner_(std::make_unique<QTemporaryDir>())
{
    // The callbacks capture this, so they are valid only while the player lives; that is also why
    // it cannot be copied.
    plattform_.antwortenMit([this](const ui::ScriptedPlatform::Box& box) { return antworten(box); });
    plattform_.eingebenMit([this](const std::string& prompt, const std::string& vorgabe) { return eingeben(prompt, vorgabe); });
    plattform_.wartenMit([this](QWidget& widget) { warten(widget); });
    plattform_.schrittMit([this] { schritt(); });
}

SoakSpieler::~SoakSpieler()
{
    // Empty functions bring back the platform's default answers. A callback left in place would
    // call into a destroyed player.
    plattform_.antwortenMit({});
    plattform_.eingebenMit({});
    plattform_.wartenMit({});
    plattform_.schrittMit({});
}

// ---------------------------------------------------------------------------------------------------
// Chance, findings and bounds

int SoakSpieler::zahl(int n) { return n <= 1 ? 0 : static_cast<int>(zufall_() % static_cast<std::uint64_t>(n)); }

// zahl(100) gives 0 to 99, so chance(25) holds for 0 to 24. Each call takes one draw from zufall_:
// a call added, removed or moved changes the later choices of the same seed.
bool SoakSpieler::chance(int prozent) { return zahl(100) < prozent; }

Spielstand& SoakSpieler::s() { return app_.state(); }

int SoakSpieler::firma() { return s().AktuellerSpieler; }

int SoakSpieler::runde() const { return app_.state().Runde; }

bool SoakSpieler::vorbei() const { return gescheitert_ || plattform_.ending(); }

std::int32_t SoakSpieler::geld() { return s().Geldmittel[firma()]; }

void SoakSpieler::fehler(const std::string& was)
{
    // Set before the limit is tested, so a finding that is no longer reported still stops the
    // game.
    gescheitert_ = true;
    // The counter is compared before it rises: findings 1 to 12 go to melden_, the 13th and later
    // ones are dropped.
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
    const std::vector<std::string> verstoesse = invarianten::pruefen(s(), &war.feld());
    if (!verstoesse.empty()) {
        fehler("Regel verletzt " + wo + " in " + s().Ansicht[war.feld().KampfSpieler] + ":" + zeilen(verstoesse));
    }
}

void SoakSpieler::aktion(const char* name)
{
    // Between two inputs the program's event loop delivers what the last one left queued: window
    // activation and focus, paints. Left queued, they would arrive at some later, unrelated moment.
    QCoreApplication::processEvents();
    // Only the pointer is kept, so name must outlive the action, as a string literal does. Events
    // delivered above still count under the previous action's name and steps.
    aktionName_ = name;
    schritte_ = 0;
    ++aktionen_;
    if (lebenszeichen_) {
        lebenszeichen_();
    }
    if (spur_) {
        const Spielstand& st = app_.state();
        const int c = st.AktuellerSpieler;
        // In the order of the enum Schirm, whose value is the index.
        const char* schirme[] = {"Planet", "Karte", "anderer"};
        std::printf("[Spur] Runde %d Firma %d %s: Ansicht \"%s\", VorigeAnsicht \"%s\", %s\n", st.Runde, c, name,
                    c <= grenzen::Firmen ? st.Ansicht[c].c_str() : "", c <= grenzen::Firmen ? st.VorigeAnsicht[c].c_str() : "",
                    schirme[static_cast<int>(schirm())]);
    }
}

void SoakSpieler::schritt()
{
    // Call number 200000 of an action still passes, the next one aborts. The count starts again
    // only in aktion, so a long stretch of work needs its own aktion call.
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
    // The finding is recorded, but the box still gets its answer below, so that the handler that
    // raised it can return.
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
    // The first match decides, and texts are tested before titles: a box titled "Bau bestätigen"
    // that asks "abreißen ?" is accepted with 25 percent, not 85.
    if (enthaelt(t, "rammen ?")) {
        // True only while an action means to ram; a ramming question raised by a chance click gets
        // "Nein".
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
    // The offered default is ignored. Prompts other than the renaming one get an empty string.
    if (enthaelt(prompt, "Neuer Name")) {
        return naechsterName_;
    }
    return {};
}

void SoakSpieler::warten(QWidget& widget)
{
    War& war = app_.war();
    if (&widget == static_cast<QWidget*>(&war)) {
        // This runs nested inside the game's own wait: the whole fight is played before warten
        // returns, and the handler that began it carries on afterwards.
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
    // Taking grenzen::Firmen as 4, seed 1 gives (1 + 3) % 4 + 1 = 1 company and preset (20 / 4) %
    // 5 = 0; seed 18 gives 21 % 4 + 1 = 2 companies and preset (37 / 4) % 5 = 4. Twenty seeds in a
    // row thus meet each pairing of company count and preset once.
    const int spieler = static_cast<int>((seed_ + 3) % grenzen::Firmen) + 1;
    // Seeds 1-4 play the tutorial preset, 5-8 "Einfach", 9-12 "Veteran", 13-16 "Ass", 17-20 options of their own.
    constexpr int kVorgaben = 5;
    const int vorgabe = static_cast<int>(((seed_ + 19) / grenzen::Firmen) % kVorgaben);
    start.Label3_Click(spieler - 1);
    for (int i = 0; i < spieler; ++i) {
        // Consecutive indexes modulo the number of names, so the companies of one game get
        // different names.
        start.Text1[static_cast<std::size_t>(i)]->setText(
            QString::fromUtf8(kFirmennamen[(seed_ + static_cast<std::uint64_t>(i)) % kFirmennamen.size()]));
    }
    start.Label2_Click(vorgabe);
    // Only the last choice sets the options by hand; the others keep what the click on the preset
    // left. The draws happen only here, so the script's sequence differs between presets.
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
    // Read from the box, because outside the last choice the script does not set it. It decides
    // whether the character screen is to be answered below.
    const bool charakter = start.Check4->isChecked();
    start.Command1_Click();

    Wahl& wahl = app_.wahl();
    if (charakter) {
        // The loop also ends when the game closes the screen or hides Picture5 early, so no click
        // goes to a page that is no longer asking.
        for (int i = 1; i <= spieler && wahl.isVisible() && !wahl.Picture5->isHidden(); ++i) {
            // Over the seeds every company meets every character option.
            const auto option = static_cast<std::size_t>((seed_ + static_cast<std::uint64_t>(i)) % 4);
            // With seed 2, company 1 takes option (2 + 1) % 4 = 3 and company 2 option (2 + 2) % 4
            // = 0.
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
    // A screen that is visible but disabled does not count, as a player could not use it. If both
    // screens qualify, the planet screen wins.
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
    // Kept for the whole turn, so that the loop can notice when an action passes the turn on by
    // itself.
    const int c = firma();
    aktion("Zugbeginn");
    if (schirm() == Schirm::Anderer) {
        fehler("Der Zug beginnt ohne Planetenbildschirm und ohne Systemkarte");
        return;
    }
    pruefen("zu Beginn des Zuges");
    // In round 6, a company that starts on the map skips this and the next one on the planet
    // screen saves; those after it find letzteSpeicherrunde_ already at 6.
    if (runde() % kSpeichernAlle == 0 && letzteSpeicherrunde_ != runde() && schirm() == Schirm::Planet) {
        speichernUndLaden();
    }
    // Between 2 and 10 actions.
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
        // aktionName_ is the last action begun, which may be a nested one: a visit from the map
        // can end as "Zurück".
        pruefen(std::string("nach ") + aktionName_);
    }
    // A screen still open here becomes a finding, and zugBeenden then returns without pressing
    // TURN.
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
        // The change of turn is expected to be complete when the click returns. Fights the script
        // has to play in it come back through warten.
        app_.planeten().Command1_Click();
        break;
    case Schirm::Karte:
        app_.sol().Command1_Click();
        break;
    case Schirm::Anderer:
        fehler("Kein Bildschirm, von dem aus der Zug enden kann");
        return;
    }
    // The click can end the game or bring a finding from a fight; the checks below are meant only
    // for a game that goes on.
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
        // The screen is hidden after the finding, so it does not cover the ones beneath it.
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
    // Set before anything can fail, so a failed attempt is not repeated by the next company in the
    // same round.
    letzteSpeicherrunde_ = runde();
    Planeten& planeten = app_.planeten();
    planeten.Label4_Click(3);
    Wahl& wahl = app_.wahl();
    if (!wahl.isVisible()) {
        fehler("\"Info & Option\" öffnet den Informationsbildschirm nicht");
        return;
    }
    const QString datei = QDir(ordner_->path()).filePath(QStringLiteral("runde%1.svs").arg(runde()));
    // The name is queued before the click, because the file dialog takes its answer while
    // Command4_Click is running. The load below needs a name of its own.
    plattform_.fileName(datei.toStdString());
    wahl.Command4_Click();
    if (!QFile::exists(datei)) {
        fehler("\"Spiel speichern\" legte keine Datei an");
        wahl.Label8_Click();
        return;
    }
    // The copy must be taken before the load, which overwrites the state that s() refers to. Taken
    // after the save, it also holds whatever saving itself changed.
    const auto gespeichert = std::make_unique<Spielstand>(s());
    plattform_.fileName(datei.toStdString());
    wahl.Command5_Click();
    // A name left in the queue means a click did not ask for a file. It would otherwise answer
    // some later file dialog.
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
    // Removed at once, so a long game does not pile up saved games in its temporary folder.
    QFile::remove(datei);
    ++speicherstaende_;
}
