#include "app/App.h"

#include "battle/War.h"
#include "planet/Bauen.h"
#include "planet/Hausoption.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "start/Start.h"
#include "start/Wait.h"
#include "start/Zugwechsel.h"
#include "system/Boerse.h"
#include "system/Markt.h"
#include "system/Sol.h"
#include "system/Wahl.h"

App::App(std::unique_ptr<ui::Platform> platform)
    : platform_(std::move(platform)), state_(std::make_unique<Spielstand>()),
      zugwechsel_(std::make_unique<Zugwechsel>(*this))
{
}

App::~App()
{
    // Screens go before the state and the platform they use.
    design_.reset();
    wahl_.reset();
    boerse_.reset();
    markt_.reset();
    sol_.reset();
    war_.reset();
    hausoption_.reset();
    bauen_.reset();
    planeten_.reset();
    wait_.reset();
    start_.reset();
}

template <typename T>
T& App::screen(std::unique_ptr<T>& slot)
{
    if (!slot) {
        slot = std::make_unique<T>(*this);
    }
    return *slot;
}

void App::run() { start().present(); }

Start& App::start() { return screen(start_); }
Wait& App::wait() { return screen(wait_); }
Planeten& App::planeten() { return screen(planeten_); }
Bauen& App::bauen() { return screen(bauen_); }
Hausoption& App::hausoption() { return screen(hausoption_); }
War& App::war() { return screen(war_); }
Sol& App::sol() { return screen(sol_); }
Markt& App::markt() { return screen(markt_); }
Boerse& App::boerse() { return screen(boerse_); }
Wahl& App::wahl() { return screen(wahl_); }
Design& App::design() { return screen(design_); }

QWidget* App::screenBelow(const ui::Screen& screen)
{
    // The start dialog and the planet screen are at the bottom; the map is opened over the planet
    // screen. Every other screen stands in front of the map while the map shows, else in front of the
    // start dialog while a game is being set up, else in front of the planet screen. Only these three
    // ever stand below another screen, so no two screens can stand in front of each other.
    const QWidget* self = &screen;
    if (self == start_.get() || self == planeten_.get()) {
        return nullptr;
    }
    // A screen stands only in front of one that shows: while a hand-over has hidden the planet screen
    // and the map, the screens between two companies stand on their own.
    const auto zeigt = [](const auto& bildschirm) -> QWidget* {
        return bildschirm && bildschirm->isVisible() ? bildschirm.get() : nullptr;
    };
    if (self == sol_.get()) {
        return zeigt(planeten_);
    }
    if (QWidget* karte = zeigt(sol_)) {
        return karte;
    }
    if (QWidget* start = zeigt(start_)) {
        return start;
    }
    return zeigt(planeten_);
}
