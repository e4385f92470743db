#pragma once

#include "ui/Screen.h"

#include <array>

class QLabel;

namespace ui {
class ClickLabel;
}

// The building options window: which pilot rank all academies of the current company train and which
// research field all its laboratories work on. A click stores the choice at once; the window shows the
// stored choices each time it is shown.
class Hausoption : public ui::Screen {
    Q_OBJECT
public:
    explicit Hausoption(ui::Host& host);

    // Frames the current company's stored choices.
    void rebuild() override;

    // ---- Handlers ----
    // Academy choice 1..4.
    void Label1_Click(int index);
    // Laboratory choice 1..4.
    void Label4_Click(int index);
    // "Schließen": back to the planet screen.
    void Label3_Click();

    // ---- Controls ----
    QLabel* AkademieKopf = nullptr;                   // "Akademie"
    QLabel* LaborKopf = nullptr;                      // "Labor"
    QLabel* AkademieText = nullptr;                   // explanation of the academies
    QLabel* LaborText = nullptr;                      // explanation of the laboratories
    std::array<ui::ClickLabel*, 5> Label1{};          // academy choices 1..4
    std::array<ui::ClickLabel*, 5> Label4{};          // laboratory choices 1..4
    ui::ClickLabel* Label3 = nullptr;                 // "Schließen"

private:
    void rahmen(std::array<ui::ClickLabel*, 5>& gruppe, int gewaehlt);
    // Frames choice `index` (1..4) of a group for the company whose turn it is and returns that
    // company, which then takes the choice; 0 (nothing framed) for another index or a side that is no
    // company.
    int waehlen(std::array<ui::ClickLabel*, 5>& gruppe, int index);
};
