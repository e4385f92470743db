/*
 * Hands the scripted platform to the App but keeps a raw pointer, so TearDown must read its
 * unexpected and left-over entries before resetting the App.
 */
#include "tests/support/GameTest.h"

void GameTest::SetUp()
{
    auto platform = std::make_unique<ui::ScriptedPlatform>();
    platform_ = platform.get();
    app_ = std::make_unique<App>(std::move(platform));
}

void GameTest::TearDown()
{
    for (const std::string& what : platform_->unexpected) {
        ADD_FAILURE() << "unexpected " << what;
    }
    if (checkLeftOver_) {
        for (const std::string& what : platform_->leftOver()) {
            ADD_FAILURE() << what;
        }
    }
    app_.reset();
}
