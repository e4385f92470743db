#pragma once

#include "core/Zugende.h"

#include <string>

namespace ui {
class Host;
}

// The end of a human company's turn as the player sees it: "TURN" on the planet screen and "Turn" on
// the system map. It shows the waiting screen, ends the round after the last human company (fleets,
// prices, round counter, the election every 20th round), begins the next company's turn (its events,
// four movement passes with a battle at every location where its ships met hostile units, first
// arrivals, repairs, the income test) and hands over to that company's screen.
class Zugwechsel {
public:
    explicit Zugwechsel(ui::Host& host);

    // Ends the current company's turn. Does nothing while an end of turn is already running (the
    // screens stay alive during battles and the election). Stops at once when the program is ending.
    void RundeBeenden(zugende::Knopf knopf);

    bool laeuft() const { return laeuft_; }

private:
    // Each returns false when the program is ending while it waits.
    bool rundeAbschliessen(zugende::Knopf knopf);
    bool wahlAbhalten();
    bool kaempfeDesDurchgangs(int firma, zugende::Knopf knopf, std::string& letzterKampfort);
    bool kampfAustragen(int firma, const std::string& ort, zugende::Knopf knopf);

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
};
