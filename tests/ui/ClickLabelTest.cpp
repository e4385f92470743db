/*
 * Checks when a label's highlight comes and goes as simulated mouse events enter, leave, click and
 * move over it. With hover switched off the highlight belongs to the code that sets it, and
 * clearHoverFrames takes hover frames off one window or all.
 */
#include "ui/ClickLabel.h"

#include "tests/support/Maus.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ClickLabel, TheHoverFrameFollowsTheMouseAndGoesWithAPress)
{
    QWidget fenster;
    ui::ClickLabel label(QStringLiteral("Börse"), &fenster);
    int klicks = 0;
    QObject::connect(&label, &ui::ClickLabel::clicked, [&klicks] { ++klicks; });

    maus::rein(&label);
    EXPECT_TRUE(label.highlighted());
    maus::raus(&label);
    EXPECT_FALSE(label.highlighted());

    // A click takes the frame off at once, even though the mouse has not left yet.
    maus::rein(&label);
    maus::klick(&label);
    EXPECT_EQ(klicks, 1);
    EXPECT_FALSE(label.highlighted());
    // The free mouse moving on over the label brings it back.
    maus::bewegen(&label);
    EXPECT_TRUE(label.highlighted());
}

TEST(ClickLabel, ALabelWithoutHoverFrameKeepsWhatItsScreenSets)
{
    QWidget fenster;
    ui::ClickLabel label(&fenster);
    label.setHoverHighlight(false);
    maus::rein(&label);
    EXPECT_FALSE(label.highlighted());
    // Set by code while hover is off, this highlight must outlast a click, the mouse leaving and a
    // general clearing.
    label.setHighlighted(true);
    maus::klick(&label);
    maus::raus(&label);
    ui::ClickLabel::clearHoverFrames();
    EXPECT_TRUE(label.highlighted());
}

TEST(ClickLabel, ClearingTheHoverFramesOfOneWindowLeavesTheOthers)
{
    QWidget eins;
    QWidget zwei;
    ui::ClickLabel a(&eins);
    ui::ClickLabel b(&zwei);
    maus::rein(&a);
    maus::rein(&b);
    // The labels sit on different windows, so this call must spare b; the call without an argument
    // then reaches it.
    ui::ClickLabel::clearHoverFrames(&eins);
    EXPECT_FALSE(a.highlighted());
    EXPECT_TRUE(b.highlighted());
    ui::ClickLabel::clearHoverFrames();
    EXPECT_FALSE(b.highlighted());
}

} // namespace
