#pragma once

#include "app/Einstellungen.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "app/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"

#include <memory>

// The application object: owns the game state, the program's options, the random source, the platform
// and every screen.
// Screens are created on first use and live until the application object goes.
class App : public ui::Host {
public:
    explicit App(std::unique_ptr<ui::Platform> platform);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Shows the first screen of the program.
    void run();

    Spielstand& state() override { return *state_; }
    Einstellungen& einstellungen() override { return einstellungen_; }
    Random& random() override { return random_; }
    ui::Platform& platform() override { return *platform_; }
    ui::Pictures& pictures() override { return pictures_; }

    Start& start() override;
    Wait& wait() override;
    Planeten& planeten() override;
    Bauen& bauen() override;
    Hausoption& hausoption() override;
    War& war() override;
    Sol& sol() override;
    Markt& markt() override;
    Boerse& boerse() override;
    Wahl& wahl() override;
    Design& design() override;
    Zugwechsel& zugwechsel() override { return *zugwechsel_; }

    QWidget* screenBelow(const ui::Screen& screen) override;

private:
    template <typename T>
    T& screen(std::unique_ptr<T>& slot);

    // Declared first so that it goes last: screens may still use the platform while closing.
    std::unique_ptr<ui::Platform> platform_;
    std::unique_ptr<Spielstand> state_;
    Einstellungen einstellungen_;
    Random random_;
    ui::Pictures pictures_;
    std::unique_ptr<Zugwechsel> zugwechsel_;

    std::unique_ptr<Start> start_;
    std::unique_ptr<Wait> wait_;
    std::unique_ptr<Planeten> planeten_;
    std::unique_ptr<Bauen> bauen_;
    std::unique_ptr<Hausoption> hausoption_;
    std::unique_ptr<War> war_;
    std::unique_ptr<Sol> sol_;
    std::unique_ptr<Markt> markt_;
    std::unique_ptr<Boerse> boerse_;
    std::unique_ptr<Wahl> wahl_;
    std::unique_ptr<Design> design_;
};
