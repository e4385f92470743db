#pragma once

#include "planet/Einheitenauswahl.h"
#include "ui/Screen.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace ui {
class ClickLabel;
class ClickList;
}

// The planet screen: the main screen of the company whose turn it is while it looks at one of the six
// planets. It shows the company's holdings there (land, money, buildings), its units as 30 icons that
// the player selects, the cargo and pilot panels, and the ways to every other screen. Its first load
// prepares a new game; every present() rebuilds it from the game state. Closing it ends the program.
class Planeten : public ui::Screen {
    Q_OBJECT
public:
    explicit Planeten(ui::Host& host);

    // The screen's build-up from the game state (hands a view that is not a planet to the system map).
    void rebuild() override;

    // Drops the unit selection: every icon's mark, the travel and scrap buttons hidden. The auction,
    // the exchange and the construction screen call it when they open.
    void AuswahlAufheben();
    // Drops the whole selection after a saved game replaced the state: the marks, the selection flag
    // and the totals, so nothing of the old game's selection carries over.
    void AuswahlVerwerfen();
    // A saved game has replaced the state: the screen forgets the game before (the window opened over it,
    // the selection, the news, the unit line) and its head lines name the loaded game's company; the
    // rest is rebuilt when it is shown.
    void spielGeladen();
    // The refresh after every change of the selection: totals, fleet speed, cargo bar and the panels
    // that need a selection.
    void AuswahlAuswerten();
    // Sets the cargo bar up from the selection totals without moving any cargo.
    void LadeleisteEinrichten();
    // The unit slots behind the selected icons, in icon order: the units a destination order is for.
    std::vector<int> gewaehlteSlots() const;
    // Appends lines to the message log; the game ends each line with CR LF. A log with lines is enabled.
    void meldungenAnhaengen(const std::string& zeilen);
    // Empties the message log; an empty log is disabled.
    void meldungenLeeren();
    // Clears the info line of the unit under the mouse.
    void einheitenInfoLeeren();
    // Writes the land line in the wording of the construction screen, which rewrites it after an order.
    void landzeileSetzen(const std::string& zeile);
    // Rewrites the money line of the current company.
    void geldZeigen();
    // Fills the 30 unit icons anew from the units of the current company on this planet (icon map,
    // pictures, the "Alle Schiffe" line); marks on icons left empty are dropped.
    void einheitenZeigen();

    // ---- Handlers ----
    void Form_MouseMove();
    void Label4_Click(int index);
    void Label5_Click();
    void Label10_Click();
    void Label14_Click();
    void Image3_Click(int index);
    void Image3_DblClick(int index);
    void Image3_MouseMove(int index);
    void Command2_Click();
    void Combo1_Click();
    void Image4_Click();
    void HScroll1_Change();
    void Command3_Click(int index);
    void Command6_Click();
    // "TURN": the end of the company's turn.
    void Command1_Click();
    // The travel button opens and closes the destination list.
    void Label9_Click();
    // A row of the destination list was chosen.
    void List2_Click();
    // "Geschw. nicht anpassen" ticked or unticked by the player.
    void Check1_Click();
    // "Zuweisen" and a double-click on a row of the pilot list: the row's pilot flies the unit of the
    // lowest-numbered selected icon; the unit's old pilot goes back into the pool.
    void Command4_Click();
    void List1_DblClick();
    // A press on unit icon `index` with mouse button `button` (1 left, 2 right): the right button
    // renames the unit.
    void Image3_MouseDown(int index, int button);
    // The scrap button: asks, then scraps every selected unit.
    void Image5_Click();
    // A press on building slot 1..6: the left button shows the building's status (and leads to the
    // construction screen or the building options window), any other button offers its demolition.
    void Image1_MouseDown(int index, Qt::MouseButton button);
    // A press on "4000 m² kaufen": the left button buys a parcel, the right one sells one.
    void Label6_MouseDown(Qt::MouseButton button);

    // Draws the six building slots of the current company on this planet from the game state.
    void gebaeudeZeigen();

    // ---- Controls ----
    ui::ClickLabel* Image2 = nullptr;                 // the picture area of the planet
    QLabel* Label12 = nullptr;                        // company name
    QLabel* Label2 = nullptr;                         // planet name
    ui::ClickLabel* Label1 = nullptr;                 // land line
    QLabel* Label13 = nullptr;                        // money line
    std::array<ui::ClickLabel*, 7> Image1{};          // building slots 1..6
    std::array<ui::ClickLabel*, 31> Image3{};         // unit icons 1..30
    QLabel* Label7 = nullptr;
    QPushButton* Command2 = nullptr;                  // "Alle Schiffe"
    QLabel* Label8 = nullptr;                         // info line of the unit under the mouse
    QFrame* Picture1 = nullptr;                       // cargo panel
    QComboBox* Combo1 = nullptr;
    ui::ClickLabel* Image4 = nullptr;                 // picture of the chosen good
    QScrollBar* HScroll1 = nullptr;                   // cargo bar
    std::array<QPushButton*, 2> Command3{};           // "all": unload (0), load (1)
    std::array<QLabel*, 2> Label18{};
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label19 = nullptr;
    QFrame* Picture2 = nullptr;                       // pilot panel
    ui::ClickList* List1 = nullptr;                   // pilot list
    QPushButton* Command4 = nullptr;                  // "Zuweisen"
    QPushButton* Command6 = nullptr;                  // switches the two panels
    ui::ClickLabel* Label9 = nullptr;                 // "Schiffe verlegen"
    ui::ClickLabel* Image5 = nullptr;                 // "Einheiten verschrotten"
    ui::ClickList* List2 = nullptr;                   // destination list
    QCheckBox* Check1 = nullptr;                      // "Geschw. nicht anpassen"
    std::array<ui::ClickLabel*, 4> Label4{};          // "Börse", "Auktion", "Bank", "Info & Option"
    ui::ClickLabel* Label5 = nullptr;                 // "Baumenü"
    ui::ClickLabel* Label6 = nullptr;                 // "4000 m² kaufen"
    ui::ClickLabel* Label10 = nullptr;                // "Taktische Karte"
    ui::ClickLabel* Label14 = nullptr;                // "In den Weltraum"
    QPlainTextEdit* Text1 = nullptr;                  // message log
    QPushButton* Command1 = nullptr;                  // "TURN"

    // ---- Model ----
    // The selection marks that the icons draw; SlotSchiff of the game state says what each icon shows.
    Einheitenauswahl Auswahl;
    std::int32_t GesamtFrachtraum = 0;
    std::int32_t WareAnBord = 0;
    std::int32_t LadungGesamt = 0;
    // True while code, not the player, sets the cargo bar.
    bool ScrollSperre = false;

    // The planet viewed (1..6), 0 before the first build-up.
    int planet() const { return planet_; }
    // The good chosen on the cargo panel, 1..6.
    int gewaehlteWare() const;

protected:
    void presented() override;
    bool frameCloseRequested() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void aufbauen();
    void erstesLaden();
    void neuesSpielStarten();
    void musikFortsetzen();
    void symboleZeichnen();
    void auswahlAnzeigen(bool gewaehlt, int gesamtSpeed);
    void summenUebernehmen();
    void lagerZeigen();
    void landZeigen();
    void ueberlagern(ui::Screen& fenster);
    void bildlabel(ui::ClickLabel* label, const QString& bild, const QString& text);
    // Connects the pilot panel, the icons' right button and the scrap button to their handlers.
    void einheitenpflegeVerbinden();
    // The pilot list's rows 1..30 show the pool places of the viewed planet again.
    void pilotenZeigen();
    // The pool row chosen in the pilot list, -1 when none.
    int gewaehltePilotenzeile() const;
    // The destination list has closed: the keys go back where they were before it opened.
    void ziellisteGeschlossen();

    int planet_ = 0;
    // The cargo bar's value before the player's latest move; a move is judged against it.
    int leisteVorher_ = 0;
    // Whether the latest move of the bar moved a batch.
    bool batchBewegt_ = false;
    // The view is not a planet: the system map takes over once this screen is shown.
    bool kartenUebergabe_ = false;
    // The window opened over this screen that hands back to it when it is closed.
    ui::Screen* ueberlagert_ = nullptr;
    // Where the keyboard was before the destination list took it; the list gives it back there when
    // it closes.
    QPointer<QWidget> fokusVorZielliste_;
};
