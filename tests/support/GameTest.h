#pragma once

#include "app/App.h"
#include "core/Random.h"
#include "core/Spielstand.h"
#include "ui/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh application object with the scripted platform for every test. Any dialog or wait the
// test did not script, and any scripted answer left unused, fails the test.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    App& app() { return *app_; }
    Spielstand& state() { return app_->state(); }
    Random& random() { return app_->random(); }
    ui::ScriptedPlatform& platform() { return *platform_; }

    // Lets a test accept unused scripted answers (for example when it stops a flow half-way).
    bool checkLeftOver_ = true;

private:
    ui::ScriptedPlatform* platform_ = nullptr;
    std::unique_ptr<App> app_;
};
