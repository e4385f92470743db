#pragma once

#include "system/Auktion.h"
#include "ui/Screen.h"

#include <QTimer>

#include <array>

class QLabel;

namespace ui {
class ClickLabel;
}

// The ship auction: one offer of the auction catalogue per showing, bid for by the human companies with
// their number keys and by the computer companies by chance, called out by a half-second clock and
// knocked down to the highest bidder after nine quiet ticks. Opened over the planet screen; when it
// goes, the planet screen takes over again. The rules live in Auktion; this window shows them.
class Markt : public ui::Screen {
    Q_OBJECT
public:
    explicit Markt(ui::Host& host);

    // The set-up of a new auction, or the refusal when the planet has no place left for a unit.
    void rebuild() override;

    // ---- Handlers ----
    // "Auktion starten" (0) and "Verlassen" (1).
    void Label8_Click(int index);
    // A click on the key hint of company index + 1: while the clock runs, a rival's hint (index 1..3)
    // ends the auction at once without a knock-down; company 1's own hint does nothing.
    void Label3_Click(int index);
    // A key typed into the window, by its character code: the digit of a human company bids.
    void Form_KeyPress(int code);
    void Label8_MouseMove(int index);
    void Form_MouseMove();
    // One tick of the auction clock.
    void Timer1_Timer();

    const Auktion& auktion() const { return auktion_; }

    // ---- Controls, named and indexed as the game names them ----
    QLabel* Label7 = nullptr;                 // "Objekt"
    QLabel* Label1 = nullptr;                 // title and description of the offer
    QLabel* Image1 = nullptr;                 // picture of the offered unit
    QLabel* Label4 = nullptr;                 // offer line
    QLabel* Label5 = nullptr;                 // clock line
    std::array<QLabel*, 4> Label2{};          // rows of companies 1..4
    std::array<ui::ClickLabel*, 4> Label3{};  // key hints of companies 1..4
    std::array<ui::ClickLabel*, 2> Label8{};  // "Auktion starten", "Verlassen"
    QTimer Timer1;

protected:
    void presented() override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void aufbauen();
    // Whether entry 0 or 1 ignores clicks and the mouse now.
    bool gesperrt(int index) const;
    int menschen() const;
    // Shows the auction's lines and rows.
    void zeilenZeigen();
    void ende();

    Auktion auktion_;
};
