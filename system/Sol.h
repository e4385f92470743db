#pragma once

#include "ui/Screen.h"

#include <QRect>
#include <QTimer>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class Sternkarte;

namespace ui {
class ClickLabel;
class ClickList;
}

// The system map: the sun with the six planets circling it, the 23 route locations with a marker
// where the current company has a unit, the data sheet of the chosen location, entering a location,
// and in destination mode the travel order for the units chosen on the planet screen or the battle
// field. Shown by present(), which rebuilds it for the current company.
class Sol : public ui::Screen {
    Q_OBJECT
public:
    explicit Sol(ui::Host& host);

    // The build-up at every showing: music, mode, captions, new orbits, markers, preselected row.
    void rebuild() override;

    // One animation step of all six planets; the map paints again only the places of those that moved.
    void Timer1_Timer();
    // Choosing a location: the selected row, or planet 1 to 6.
    void List1_Click();
    void Planet_Click(int index);
    // Entering the chosen location, or in destination mode giving the travel order.
    void List1_DblClick();
    void Planet_DblClick(int index);
    // The back button of destination mode.
    void Label2_Click();
    // "Turn": ends the current company's turn.
    void Command1_Click();

    // Shows the marker of every list row where the current company has a unit in slots 1 to 100.
    void Zeilenmarker();
    // Appends lines to the map's log box (an end of turn started here logs its repairs there); the game
    // ends each line with CR LF.
    void meldungenAnhaengen(const std::string& zeilen);
    void meldungenLeeren();
    // Stops the orbit animation until the map is next shown.
    void animationAnhalten();

    // The planets' place in the window's units (twips, 15 to a pixel).
    float planetLinks(int planet) const { return planetLinks_[planet]; }
    float planetOben(int planet) const { return planetOben_[planet]; }

    // Where the sun sits and how large it is, in twips; every orbit runs around its centre.
    static constexpr int kTwipsProPixel = 15;
    static constexpr int kSonneLinks = 2445;
    static constexpr int kSonneOben = 3495;
    static constexpr int kSonneGroesse = 900;
    // The orbit ticks 40 times a second: smooth enough for planets that move a few pixels a tick, and
    // few enough painted frames to keep the map quiet while it animates.
    static constexpr int kTimerIntervall = 25;
    // A tick adds the planet's speed divided by this to its angle: a fortieth every 16 ms, the speed
    // the planets have always had, whatever the tick.
    static constexpr double kTeilerProTick = 40.0 * 16.0 / kTimerIntervall;

    // Controls, named as the game names them; arrays indexed as given. Picture1 paints the sun, the
    // planets and their markers from the model below.
    Sternkarte* Picture1 = nullptr;
    ui::ClickList* List1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QLabel*, 23> Shape2{};
    QLabel* Label1 = nullptr;
    ui::ClickLabel* Label2 = nullptr;
    QTimer Timer1;

    // The orbits, indexed by planet number 1 to 6: angular speed, angle in radians, radius in twips.
    std::array<double, 7> Umlaufgeschwindigkeit{};
    std::array<double, 7> Umlaufwinkel{};
    std::array<float, 7> Umlaufradius{};

    // The planet pictures as the map draws them, indexed 1 to 6: where each stands and how large it is,
    // in pixels. Shape1[planet - 1]: the marker beside the planet shows (the company has reached it).
    std::array<QRect, 7> Planet{};
    std::array<bool, 6> Shape1{};

    // True when closing the map by its frame leaves it: in destination mode (as the back button) and,
    // on a human company's turn, when the company came from a planet it has reached (a return to it).
    // Never while the map is disabled or a turn is being ended. The frame shows its close button then only.
    bool rahmenVerlaesst() const;

protected:
    // Closing the map by its frame does what rahmenVerlaesst() says; the frame shows no close button
    // where the map stays, and a close that comes all the same beeps.
    bool frameCloseRequested() override;
    // The keys of the map belong to its list of locations: an arrow or a typed digit chooses at once.
    QWidget* keysControl() override;
    void presented() override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Form_Load();
    void baueFenster();
    // Puts a planet's picture where its place in twips falls; returns what that changes on the map,
    // the old and the new place, or nothing when the picture keeps its pixels.
    QRect setzePlanet(int planet, float links, float oben);
    void waehleZeile(int row);
    // Shows no row, and no data sheet unless the text box holds the log of a turn end; the view stays.
    void keineZeileZeigen();
    void schliessknopfZeigen();
    // Enter the location or give the order; `ausListe` tells a list double-click from a planet's.
    void doppelklick(bool ausListe);
    void betreten(int c, const std::string& ort);
    void planetBetreten(int c, const std::string& ort);
    void zielPlanetenschirm(int c, const std::string& ort, bool ausListe);
    void zielKampffeld(int c, const std::string& ort, bool ausListe);
    void zurueckZumPlaneten();
    void zumKampfschirm();
    void musik();
    bool menschAmZug() const;

    // What the map needs of other screens.
    std::vector<int> planetAuswahl();
    std::vector<int> kampfAuswahl();
    void planetAuswahlAufheben();
    bool geschwNichtAnpassen();

    // The text box holds lines of a turn end's log, which a showing of the map keeps.
    bool protokollImText_ = false;
    std::array<float, 7> planetLinks_{};
    std::array<float, 7> planetOben_{};
};
