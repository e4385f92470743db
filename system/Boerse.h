#pragma once

#include "ui/Screen.h"

#include <array>
#include <cstdint>

class QLabel;

namespace ui {
class ClickLabel;
}

// The goods exchange: the current company trades the six goods between its money and its store on the
// viewed planet at the planet's prices, in batches of 50 or, with Shift, 500, and buys the three
// standard ships, delivered at once to the planet. Opened over the planet screen, which it keeps up to
// date (money line, unit places); closing it hands back to the planet screen.
class Boerse : public ui::Screen {
    Q_OBJECT
public:
    explicit Boerse(ui::Host& host);

    // The showing: drops the planet screen's selection and writes the six goods lines.
    void rebuild() override;

    // ---- Handlers ----
    // A press on line 1..9: goods lines trade (left buys, right sells, other buttons only rewrite the
    // lines), ship lines 7..9 buy with the left button.
    void Label1_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
    // "Schließen".
    void Label3_Click();

    // Rewrites the six goods lines from the state.
    void warenZeigen();

    // ---- Controls, named and indexed as the game names them ----
    std::array<QLabel*, 3> Label2{};            // headings
    std::array<ui::ClickLabel*, 10> Label1{};   // 1..6 goods lines, 7..9 ship lines
    std::array<QLabel*, 3> Label4{};            // hints
    std::array<ui::ClickLabel*, 6> Image1{};    // pictures of goods 1..6, pressed like their lines
    std::array<ui::ClickLabel*, 3> Image2{};    // pictures of the three ships, pressed like their lines
    ui::ClickLabel* Label3 = nullptr;           // "Schließen"

    // The batch of the latest click: 500 or 50.
    std::int16_t Losgroesse = 0;

private:
    void aufbauen();
    void warenKlick(int ware, Qt::MouseButton button, int tasten);
    void schiffKlick(int schiff);
};
