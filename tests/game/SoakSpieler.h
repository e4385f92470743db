#pragma once

#include "ui/Platform.h"
#include "ui/ScriptedPlatform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

class App;
class QTemporaryDir;
class QWidget;
class SoakPlattform;
class War;
struct Spielstand;

// The players of one long scripted game: every human company is played by a script that, turn by turn,
// selects units, loads and unloads cargo, gives travel orders (destination list and system map), trades
// land, orders buildings and production, designs ships, trades at the exchange, bids at the auction,
// trades shares and donates at the bank, assigns pilots, renames and scraps, fights its battles to their
// end while the computer sides play theirs, and answers the election, all through the screens' own
// handlers. Its choices come from a random source of its own, seeded from the game's seed, so the
// game's draws stay the game's, and the same seed plays the same game again. Every few rounds the
// game is saved and loaded through the information screen. The rules of a running game
// (tests/support/Invarianten.h) are checked after every action, every battle action, every battle and
// every turn; whatever goes wrong is reported with the seed and the round.
class SoakSpieler {
public:
    // Where a finding goes: the text already names the seed, the round and the company.
    using Melden = std::function<void(const std::string& text)>;

    SoakSpieler(App& app, SoakPlattform& plattform, std::uint64_t seed, Melden melden);
    ~SoakSpieler();
    SoakSpieler(const SoakSpieler&) = delete;
    SoakSpieler& operator=(const SoakSpieler&) = delete;

    // Opens the start dialog and starts the game this seed chooses: 1 to 4 human companies (by the
    // seed), a preset or options of its own, and the character options where the game asks for them.
    void neuesSpiel();
    // One turn of the company whose turn it is, ended with "TURN" or the map's "Turn".
    void zug();

    // The game has ended (the program was closed by the game) or a finding stopped it.
    bool vorbei() const;
    bool gescheitert() const { return gescheitert_; }
    int runde() const;
    const std::string& beschreibung() const { return beschreibung_; }
    // Scripted actions so far, and the number of saves and loads.
    std::uint64_t aktionen() const { return aktionen_; }
    int speicherstaende() const { return speicherstaende_; }
    // Called at every scripted action: a game that stops calling has got stuck.
    void lebenszeichenMit(std::function<void()> puls) { lebenszeichen_ = std::move(puls); }
    // Prints every scripted action with its company, round and view: the trace of a replayed seed.
    void spurSchreiben(bool an) { spur_ = an; }

    // The most calls into the platform one scripted action (or one end of turn) may make, the most
    // actions one battle may take and the most combat rounds it may last.
    static constexpr std::uint64_t kSchrittGrenze = 200000;
    static constexpr int kKampfAktionenGrenze = 20000;
    static constexpr int kKampfrundenGrenze = 200;

private:
    enum class Schirm { Planet, Karte, Anderer };

    // ---- Chance of the script ----
    int zahl(int n);
    bool chance(int prozent);
    template <typename T>
    const T& eines(const std::vector<T>& auswahl)
    {
        return auswahl[static_cast<std::size_t>(zahl(static_cast<int>(auswahl.size())))];
    }

    // ---- Findings and bounds ----
    void fehler(const std::string& was);
    // Checks the rules of a running game; `wo` says after what.
    void pruefen(const std::string& wo);
    void pruefenImKampf(War& war, const std::string& wo);
    // Starts counting the platform calls of the next scripted action.
    void aktion(const char* name);
    void schritt();

    Spielstand& s();
    Schirm schirm();
    int firma();
    // The money of the company whose turn it is.
    std::int32_t geld();
    std::string name(int n);

    // ---- The dialogs: answered by what they say ----
    ui::Answer antworten(const ui::ScriptedPlatform::Box& box);
    std::string eingeben(const std::string& prompt, const std::string& vorgabe);
    void warten(QWidget& widget);

    // ---- Turns ----
    void planetenAktion();
    void kartenAktion();
    void zugBeenden();
    void speichernUndLaden();
    // Closes a screen left open over the planet screen or the map.
    void aufraeumen();

    // ---- The planet screen ----
    std::vector<int> symboleMitEinheit();
    void einheitenWaehlen();
    void auswahlSicherstellen();
    void frachtBewegen();
    void reiseUeberListe();
    void reiseUeberKarte();
    void weltraum();
    // Over the map to a planet where units of the company stand, when none stands here.
    void zuDenEinheiten();
    void taktischeKarte();
    void landHandeln();
    void gebaeudeBauen();
    // What a player building up does next: a factory where there is none, production where there is one.
    void aufbauen();
    void produktionOrdern();
    void schiffEntwerfen();
    void boerseHandeln();
    // A company without any unit buys one of the exchange's standard ships.
    bool ohneEinheiten();
    void schiffKaufen();
    void auktionBesuchen();
    void optionenSetzen();
    // Shares of the human companies bought and sold, donations.
    void bankBesuchen();
    // Reputation bought with donations before an election, by the companies that run for president.
    bool wahlkampfZeit();
    void wahlkampf();
    void pilotZuweisen();
    void umbenennen();
    void verschrotten();
    void gebaeudeAnsehen();
    void frachtbericht();

    // ---- The construction screen, the designer, the building options ----
    void bauenSchliessen();
    void warteschlangeBearbeiten();
    void entwerfen();
    void hausoptionWaehlen();

    // ---- The system map ----
    void kartenortWaehlen();
    void kartenortBetreten();
    // In destination mode: the travel order to a chosen location, or back without one.
    void zielAufDerKarte();

    // ---- The battle screen ----
    // A view of a location: back, units marked for relocation, or an attack begun.
    void schauplatz();
    // Plays a fight on the battle screen until it is over and the screen is left.
    void kaempfen(War& war);
    void kampfrunde(War& war, int runde);
    void kampfaktion(War& war, int runde);
    void verlegen(War& war);

    App& app_;
    SoakPlattform& plattform_;
    std::uint64_t seed_;
    Melden melden_;
    std::mt19937_64 zufall_;
    std::unique_ptr<QTemporaryDir> ordner_;
    std::string beschreibung_;

    std::function<void()> lebenszeichen_;
    bool spur_ = false;
    bool gescheitert_ = false;
    int meldungen_ = 0;
    std::uint64_t aktionen_ = 0;
    std::uint64_t schritte_ = 0;
    const char* aktionName_ = "";
    int speicherstaende_ = 0;
    int letzteSpeicherrunde_ = -1;
    // What the next dialogs are to be answered with: set by the action that raises them.
    bool rammen_ = false;
    std::string naechsterName_;
};
