#pragma once

#include "core/Zugende.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

class QAbstractButton;

namespace ui {
class Host;
}

// The end of a human company's turn as the player sees it: "TURN" on the planet screen and "Turn" on
// the system map. It ends the round after the last human company (fleets, prices, round counter, the
// election every 20th round), begins the next company's turn (its events, four movement passes with a
// battle at every location where its ships met hostile units, first arrivals, repairs, the income test)
// and hands over to that company's screen. The waiting screen stands behind the questions of the turn's
// events until the next battle or the hand-over; the reckoning alone takes no noticeable time, and a
// window shown and hidden again at once would only flash (or, under some window managers, stay behind).
// One press ends one turn: the buttons that end a turn are guarded here, for both screens alike.
class Zugwechsel : public QObject {
public:
    explicit Zugwechsel(ui::Host& host);

    // Ends the current company's turn. Does nothing while an end of turn is already running (the
    // screens stay alive during battles and the election). Stops at once when the program is ending.
    void RundeBeenden(zugende::Knopf knopf);

    bool laeuft() const { return laeuft_; }

    // Guards a button that ends the turn: the mouse and the keys reach it neither while a turn is being
    // ended nor within the double-click time after, so that input meant for the turn that ended (the
    // second click of a double-click, a click made while the turn was being ended) never ends the next
    // company's turn. A click does not take the keyboard to the button.
    void knopfSichern(QAbstractButton& knopf);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True while input on a turn button belongs to the turn that ended last.
    bool eingabeGesperrt() const;

    // Each returns false when the program is ending while it waits.
    bool rundeAbschliessen(zugende::Knopf knopf);
    bool wahlAbhalten();
    bool kaempfeDesDurchgangs(int firma, zugende::Knopf knopf, std::string& letzterKampfort);
    bool kampfAustragen(int firma, const std::string& ort, zugende::Knopf knopf);

    // Shows the waiting screen, unless it shows already: the turn is about to wait for the player.
    void warteschirmZeigen();
    void sanduhr(bool an);
    // The per-turn events' lines become the planet screen's new message log.
    void ereignisseZeigen(const std::string& zeilen);
    void protokollieren(zugende::Knopf knopf, const std::string& zeilen);
    void einheitenAuswahlAufheben();
    // Takes the screens of the company whose turn ended off the screen.
    void vorigeFirmaAusblenden();
    void uebergeben(int firma, zugende::Knopf knopf);

    ui::Host& host_;
    bool laeuft_ = false;
    // When the last end of turn was over, on the platform's clock; none before the first.
    std::optional<std::int64_t> beendetUm_;
};
