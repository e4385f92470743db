#pragma once

#include "battle/Kampffeld.h"
#include "battle/Kampfregeln.h"
#include "battle/Spieleranzeige.h"
#include "battle/Spielerkampf.h"
#include "ui/CardLabel.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"
#include "ui/Screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

class Schlachtfeld;
struct Spielstand;

// The battle screen: the tactical field of one location with every side's units, where the
// player selects, moves, attacks, rams and retreats, and ends his combat rounds. It serves as a
// plain view of a location too, where units are marked for a travel order.
// The battle values live in the Kampffeld it owns; the field is one painted widget. It shows the
// other sides' rounds as their Kampfanzeige.
class War : public ui::Screen, public Spieleranzeige {
    Q_OBJECT
public:
    explicit War(ui::Host& host);
    ~War() override;

    // The battle set-up: lays out the location the current company views and sets the controls for
    // a fight or a view. Called by present(); hands over to the system map when no location is viewed.
    void rebuild() override;

    // Plays the combat rounds of the other sides present until a human side is to act again or the
    // battle is over (implemented by the battle opponents).
    void Wechsel();

    ui::Host& host() { return host_; }
    // The cell model of the battle on this screen, which the rules and the painted field work on.
    Kampffeld& feld() { return feld_; }
    const Kampffeld& feld() const { return feld_; }
    // Repaints the field after its model changed.
    void feldZeichnen();

    // ---- handlers ----
    void Image1_MouseDown(int index, int button);
    // The mouse over cell `index`: the unit information, the hovered unit's equipment while none of
    // the player's units is selected, and the targeting preview of the cell's pointer.
    void Image1_MouseMove(int index);
    // A double-click on one of the player's own cells: a box with the unit's cargo and speed.
    void Image1_DblClick(int index);
    // A double-click on the weapon list: a box with the chosen item and its shots left.
    void List1_DblClick();
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();
    void Command2_Click();
    void Label1_Click();
    void Label2_Click();
    void Label1_MouseMove();
    void Label2_MouseMove();
    void Form_MouseMove();

    // Runs the move animation until the acting unit (AuswahlFeld, PosX/PosY) has reached
    // ZielX/ZielY, one step per tick of Timer1; the screen ignores the player meanwhile.
    void zugAbwarten();
    // The retreat caption: turns Command1 into "Rückzug" when a party on the field is hostile. After a
    // shot the relation is read from the other party toward the current side, else the other way.
    void rueckzugPruefen(bool nachSchuss) override;
    // The window's caption: the battle site and, in brackets, the company whose turn it is
    // (AktuellerSpieler). Set whenever the turn changes hands, the hand-backs to the host included.
    void titelSetzen();
    // The caption of Command1 at the start of a side's round: "Rückzug" while the side is hostile to
    // someone on the field or another company's unit stands there, else the mode.
    void rueckzugstitelSetzen(int seite);
    // True while a move, a pause or the other sides' rounds run: presses are ignored then.
    bool beschaeftigt() const { return beschaeftigt_ > 0; }
    // Marks the screen busy for its lifetime (a move, a pause, the other sides' rounds).
    class Sperre {
    public:
        explicit Sperre(War& war) : war_(war) { ++war_.beschaeftigt_; }
        ~Sperre() { war_.sperreAufheben(); }
        Sperre(const Sperre&) = delete;
        Sperre& operator=(const Sperre&) = delete;

    private:
        War& war_;
    };
    // The unit that stands in a cell (an owner and slot with a unit type), or false for an empty
    // cell, an asteroid, a container or an installation.
    bool einheitIn(int zelle, int& besitzer, int& slot) const;
    // The battle site: the location the host company views.
    const std::string& schlachtOrt() const;
    // The equipment slot behind each entry of the weapon list.
    std::vector<int> List1Slots;

    // ---- controls ----
    Schlachtfeld* Feld = nullptr;
    ui::ClickLabel Label1;
    ui::ClickLabel Label2;
    // The unit information: name, owner, armour, pilot; each on a light card only while it shows a text.
    ui::CardLabel Label3;
    ui::CardLabel Label4;
    ui::CardLabel Label5;
    ui::CardLabel Label6;
    QPushButton Command1;
    QPushButton Command2;
    ui::ClickList List1;
    QListWidget List2;
    QListWidget List3;
    QCheckBox Check1;
    QTimer Timer1;
    QTimer Timer2;

    // The background picture shown behind the field.
    QString hintergrund;

    // ---- what the other sides' rounds show and wait for (WarGegner.cpp) ----
    void feldZeigen() override;
    void zugZeigen() override;
    void pauseMachen(Pause pause) override;
    void klangSpielen(const std::string& datei, bool synchron) override;
    int protokollZeilen() const override;
    std::string protokollZeile(int index) const override;
    void protokollSchreiben(const std::string& zeile) override;
    void protokollMarkieren(int index) override;
    void meldungSchreiben(const std::string& zeile) override;
    // The unit information on the labels, for the unit under the mouse and a unit hit (WarInfo.cpp).
    void einheitZeigen(const feldinfo::Einheitentafel& tafel) override;
    void nachricht(const std::string& text, const std::string& titel) override;
    void ansichtsmodus() override;
    void zurKarte() override;
    void zumPlaneten() override;
    bool endet() const override;

    // ---- what the player's attacks show and ask beyond that (WarGegner.cpp) ----
    bool frage(const std::string& text) override;
    void hinweis(const std::string& text, const std::string& titel) override;
    void waffenlisteLeeren() override;
    void siegZeigen() override;
    void zurAnsicht() override;
    void rundeBeenden() override;
    void spielBeenden() override;

    // Pauses of the battle actions, in milliseconds: after a hit and after an explosion.
    static constexpr int kTrefferPauseMs = 120;
    static constexpr int kExplosionPauseMs = 300;
    static constexpr int kRammPauseMs = 400;

    static constexpr const char* kAngriffsmodus = "Angriffsmodus /Standardmode";
    static constexpr const char* kRueckzug = "Rückzug";

protected:
    bool frameCloseRequested() override;
    // Keeps the player's clicks and keys off the weapon list and the missile box while the screen is busy.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Spielstand& s();
    // Sets up the information labels and the panel's colours, and connects the weapon list's double-click.
    void infoEinrichten();
    void auswaehlen(int index);
    void reichweiteZeigen();
    void waffenlisteFuellen();
    void ziehen(int index);
    void verlegungMarkieren(int index);
    // The fight is over for the screen, whose turn the caller has handed back to the host: "Zurück"
    // instead of the end-of-round button, the mode caption, the host's name in the window's caption.
    void kampfVorbei();
    // The weapon list's entries as the player left them.
    std::vector<Waffenwahl> gewaehlteWaffen() const;
    void planetenAuswahlAufheben();
    // Leaves the battle screen for the view the current company returns to: its planet screen, or
    // the system map when that view is no planet.
    void zurueckZurAnsicht();
    // True while an end of turn waits for this battle to be over. A battle met at the end of a turn
    // goes back to the end of turn, which fights the next battle and shows the company's screen once
    // its turn has begun: leaving, the battle screen only hides then, since the view any other screen
    // would show now is the battle site, and what it shows may still be another company's.
    bool zugendeWartet();

    // Ends one busy mark; the last one first lets the input that arrived meanwhile pass, ignored.
    void sperreAufheben();

    Kampffeld feld_;
    int beschaeftigt_ = 0;
    int timerTicks_ = 0;
};
