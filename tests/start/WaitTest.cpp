#include "start/Wait.h"

#include "tests/support/GameTest.h"

#include <QLabel>

namespace {

TEST_F(GameTest, WaitingScreenShowsItsLineOverTheTitlePicture)
{
    Wait& wait = app().wait();
    EXPECT_EQ(wait.Label1->text(), QString::fromUtf8("Ich rechne. Bitte einen Moment Geduld..."));
    EXPECT_FALSE(wait.Image1->pixmap().isNull());
    // The text sits inside the window, on the picture.
    EXPECT_TRUE(wait.rect().contains(wait.Label1->geometry()));
    EXPECT_TRUE(wait.Image1->geometry().intersects(wait.Label1->geometry()));
}

} // namespace
