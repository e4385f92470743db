#pragma once

#include "ui/Screen.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {
class ClickLabel;
}

// The construction screen: where the current company orders buildings for the planet it views
// (buildings panel) and puts its designs into the planet's production queue or opens the designer on
// a design slot (units panel). One panel is visible at a time; the planet screen chooses which one
// before it shows the screen, and waits disabled until the screen is closed.
class Bauen : public ui::Screen {
    Q_OBJECT
public:
    explicit Bauen(ui::Host& host);

    enum class Panel { Gebaeude, Einheiten };
    // Makes one panel the visible one; the planet screen calls it before it shows the screen.
    void panelWaehlen(Panel panel);

    // Drops the planet screen's unit selection and both choices, and fills both panels from the state.
    void rebuild() override;

    // ---- Handlers ----
    // The panel switch.
    void Command1_Click();
    // Chooses building type index + 1 (index 0..5).
    void Image3_Click(int index);
    void Image3_MouseMove(int index);
    // "Bau starten": the building order with its tests, cost breakdown and confirmation.
    void Label2_Click();
    // "Schließen": back to the planet screen.
    void Label3_Click();
    // Chooses design slot 1..13.
    void Image2_Click(int index);
    void Image2_MouseMove(int index);
    // Chooses design slot 1..13 and puts it into the queue.
    void Image2_DblClick(int index);
    // "Zur Produktion ": puts the chosen design into the queue.
    void Label5_Click();
    // Takes queue place 1..6 out of the queue.
    void Image4_DblClick(int index);
    // "Design": opens the designer on the chosen design slot.
    void Label8_Click();

    // ---- Controls ----
    QPushButton* Command1 = nullptr;                  // panel switch
    QFrame* Picture1 = nullptr;                       // buildings
    QFrame* Picture2 = nullptr;                       // units
    std::array<ui::ClickLabel*, 6> Image3{};          // building types 1..6 at index 0..5
    std::array<QLabel*, 4> Spaltenkopf{};             // "Baukosten", "Rohstoffe", "Bauland", "Bauzeit"
    // The texts of each building's row; a click on one chooses the building like its picture.
    std::array<ui::ClickLabel*, 6> Beschreibung{};
    std::array<ui::ClickLabel*, 6> Baukosten{};
    std::array<ui::ClickLabel*, 6> Rohstoffe{};
    std::array<ui::ClickLabel*, 6> Bauland{};
    std::array<ui::ClickLabel*, 6> Bauzeit{};
    ui::ClickLabel* Label2 = nullptr;                 // "Bau starten"
    ui::ClickLabel* Label3 = nullptr;                 // "Schließen"
    std::array<ui::ClickLabel*, 14> Image2{};         // design slots 1..13
    std::array<QLabel*, 14> Label10{};                // their captions
    QLabel* Label4 = nullptr;                         // "Produktion"
    std::array<ui::ClickLabel*, 7> Image4{};          // queue places 1..6
    ui::ClickLabel* Label5 = nullptr;                 // "Zur Produktion "
    ui::ClickLabel* Label8 = nullptr;                 // "Design"

    // ---- Model ----
    // The building type chosen on the buildings panel, 1..6; 0 = none.
    int GewaehltesGebaeude = 0;
    // The design slot chosen on the units panel, 1..13; 0 = none.
    int GewaehlterEntwurf = 0;

private:
    void aufbauen();
    void gebaeudePanelAufbauen();
    void einheitenPanelAufbauen();
    void entwuerfeZeigen();
    void warteschlangeZeigen();
    void gebaeudeRahmen(int gewaehlt);
    void entwurfRahmen(int gewaehlt);
    void schalterBeschriften();
    int planet() const;
};
