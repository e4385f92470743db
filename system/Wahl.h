#pragma once

#include "system/Wahlregeln.h"
#include "ui/Screen.h"

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {
class ClickLabel;
}

// The information and options screen: one window with four panels, one visible at a time. The caller
// chooses its panel with panelWaehlen() and presents the screen; rebuild() then fills every panel from
// the game state and sets the caption by the visible one.
// - Picture1, the presidential election: five candidates, 100 ballots counted one by one, the outcome.
// - Picture2, the bank: shares of the human companies, one per click, and donations for reputation.
// - Picture3, information and options: round, reputation, next election, feuds, the music and
//   autosave boxes, help, saving, loading and ending the program.
// - Picture5, the character options: each human company of a new game chooses its special field.
// The three option boxes show options of the running program (the application's Einstellungen, ticked
// at the start, never saved); a click on a box changes its option.
class Wahl : public ui::Screen {
    Q_OBJECT
public:
    explicit Wahl(ui::Host& host);

    enum class Panel { Wahlgang, Bank, Info, Charakter };
    // Makes one panel the only visible one; the caller then presents the screen.
    void panelWaehlen(Panel panel);

    // Fills every panel from the game state: the candidates and their weights with empty bars, the
    // share rows of the human companies, a newly drawn charity, the information lines, and the caption
    // of the visible panel (on the character options company 1 chooses first).
    void rebuild() override;

    // ---- Election (Picture1) ----
    // The visible count: before each of the 100 ballots a pause, then the outcome. Returns false when
    // the program ends meanwhile (the outcome can end it); otherwise the screen has hidden itself.
    bool Auszaehlen();
    // One ballot of the count; after the 100th the outcome.
    void Timer1_Timer();

    // ---- Bank (Picture2) ----
    // One share of company `index` bought or sold by the current company; refusals are silent.
    void Label4_Click(int index);
    void Label5_Click(int index);
    // "500 Credit spenden", "3000 Credit spenden".
    void Command2_Click();
    void Command3_Click();
    // "Schließen" of the bank: back to the planet screen.
    void Label6_Click();

    // ---- Information and options (Picture3) ----
    // "Hintergrundmusik", "Kampfmusik" and "Auto-save (sv24auto.svs)" ticked or unticked by the player.
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    // "Hilfe aufrufen": the game's help at its contents.
    void Command1_Click();
    // "Spiel speichern" and "Spiel laden"; a completed load shows the planet screen in place of this one.
    void Command4_Click();
    void Command5_Click();
    // "Spiel beenden": ends the program at once, without a question and without saving.
    void Command6_Click();
    // "Schließen" of the information panel: back to the planet screen.
    void Label8_Click();

    // ---- Character options (Picture5) ----
    // "Ok" (a click, or Enter as the panel's default): stores the choosing company's option and hands
    // on to the next human company, whose choice starts on the first option with the keyboard there;
    // after the last one to the planet screen.
    void Label10_Click();
    // Opens help file `datei` once the last company has chosen and the planet screen is shown, so that it
    // stands in front of the game (the start dialog's "Tutorial starten").
    void hilfeNachDerWahl(const std::string& datei) { hilfeDanach_ = datei; }


    static constexpr int kKandidaten = wahlregeln::kKandidaten;
    static constexpr int kFirmen = 4;

    QWidget* Picture1 = nullptr;   // election
    QWidget* Picture2 = nullptr;   // bank
    QWidget* Picture3 = nullptr;   // information and options
    QWidget* Picture5 = nullptr;   // character options

    // Election: per candidate 0..4 its name, its bar of ballots and the bar's value in per cent.
    std::array<QLabel*, kKandidaten> Label1{};
    std::array<QProgressBar*, kKandidaten> ProgressBar1{};
    std::array<QLabel*, kKandidaten> Label2{};
    // The candidates' weights, computed at every showing.
    wahlregeln::Gewichte Stimmen{};

    // Bank: per company 1..4 (index 0 unused) the share line and its buy and sell labels.
    std::array<QLabel*, kFirmen + 1> Label3{};
    std::array<ui::ClickLabel*, kFirmen + 1> Label4{};
    std::array<ui::ClickLabel*, kFirmen + 1> Label5{};
    QLabel* Label7 = nullptr;          // the charity
    QPushButton* Command2 = nullptr;   // "500 Credit spenden"
    QPushButton* Command3 = nullptr;   // "3000 Credit spenden"
    ui::ClickLabel* Label6 = nullptr;  // "Schließen"

    // Information and options: round, reputation, next election or president, feuds.
    std::array<QLabel*, 4> Label9{};
    QCheckBox* Check1 = nullptr;   // "Hintergrundmusik"
    QCheckBox* Check2 = nullptr;   // "Kampfmusik"
    QCheckBox* Check3 = nullptr;   // "Auto-save (sv24auto.svs)"
    QPushButton* Command1 = nullptr;   // "Hilfe aufrufen"
    QPushButton* Command4 = nullptr;   // "Spiel speichern"
    QPushButton* Command5 = nullptr;   // "Spiel laden"
    QPushButton* Command6 = nullptr;   // "Spiel beenden"
    ui::ClickLabel* Label8 = nullptr;  // "Schließen"

    // Character options: the four special fields and "Ok".
    std::array<QRadioButton*, 4> Option1{};
    ui::ClickLabel* Label10 = nullptr;

protected:
    // The election and the character options cannot be left half-way; the bank and the information
    // panel close as by "Schließen".
    bool frameCloseRequested() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void wahlAufbauen();
    void bankAufbauen();
    void infoAufbauen();
    void charakterAufbauen();

    void kandidatenEinrichten();
    void anteilZeilenSchreiben();
    void infoZeilenSchreiben();
    void charakterTitel();
    // The keyboard goes to the checked option, so that the arrow keys choose from there.
    void charakterFokus();
    // The option boxes show the application's options.
    void optionenZeigen();
    // The planet screen's money line after a trade or a donation.
    void geldZeigen();
    // The outcome of the finished count: its message, then the screen hides unless the program ends.
    void wahlAusgang();

    // The choosing company of the character options is kept in the shared counter 3.
    static constexpr int kWaehlerZaehler = 3;

    // A help file to open after the character options, empty for none.
    std::string hilfeDanach_;
    // Ballots counted so far in this showing, 0..100.
    int gezaehlt_ = 0;
    wahlregeln::Balken balken_{};
};

// Returning from a battle to the planet screen or the map: the battle music stops, and while the
// option "Hintergrundmusik" is on the background music plays on (starting over once it has ended).
// Needs no information screen.
void HintergrundmusikFortsetzen(ui::Host& host);
