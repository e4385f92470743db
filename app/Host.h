#pragma once

struct Einstellungen;
class QWidget;

struct Spielstand;
class Random;

class Start;
class Wait;
class Planeten;
class Bauen;
class Hausoption;
class War;
class Sol;
class Markt;
class Boerse;
class Wahl;
class Design;
class Zugwechsel;

namespace ui {

class Platform;
class Pictures;
class Screen;

// What a screen needs of the application object: the game state, the options of the running program,
// the random source, the platform, the picture catalogue and every other screen (each created on
// first use, living to the end).
class Host {
public:
    virtual ~Host() = default;

    virtual Spielstand& state() = 0;
    // The options several screens read; asking for them creates no screen.
    virtual Einstellungen& einstellungen() = 0;
    virtual Random& random() = 0;
    virtual Platform& platform() = 0;
    virtual Pictures& pictures() = 0;

    virtual Start& start() = 0;
    virtual Wait& wait() = 0;
    virtual Planeten& planeten() = 0;
    virtual Bauen& bauen() = 0;
    virtual Hausoption& hausoption() = 0;
    virtual War& war() = 0;
    virtual Sol& sol() = 0;
    virtual Markt& markt() = 0;
    virtual Boerse& boerse() = 0;
    virtual Wahl& wahl() = 0;
    virtual Design& design() = 0;

    // The end of a turn, started by "TURN" on the planet screen and "Turn" on the system map.
    virtual Zugwechsel& zugwechsel() = 0;

    // The screen that `screen` is shown over and stays in front of while it shows, or none for a
    // screen at the bottom. Asked each time a screen is shown.
    virtual QWidget* screenBelow(const Screen& screen) = 0;
};

} // namespace ui
