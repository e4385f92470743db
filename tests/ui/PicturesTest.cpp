/*
 * Checks that unit picture 2 is picture 1 flipped left to right, and that unknown codes and names
 * give null pictures.
 */
#include "ui/Pictures.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(Pictures, UnitMirrorIsTheMirroredOriginal)
{
    ui::Pictures pictures;
    const QSize size(33, 33);
    QImage original = pictures.unit(1, size).toImage();
    QImage mirror = pictures.unit(2, size).toImage();
    // Two null images compare equal, so both must be loaded before the comparison.
    ASSERT_FALSE(original.isNull());
    ASSERT_FALSE(mirror.isNull());
    EXPECT_EQ(mirror, original.mirrored(true, false));
    EXPECT_NE(mirror, original) << "the picture is not symmetric, so its mirror differs";
}

TEST(Pictures, ShotExplosionAndContainerHaveNoMirror)
{
    // The query takes code - 1, here 39, 40 and 43.
    for (int code : {40, 41, 44}) {
        EXPECT_FALSE(ui::Pictures::hasOwnMirror(code - 1)) << code;
    }
    ui::Pictures pictures;
    EXPECT_TRUE(pictures.unit(999).isNull());
    EXPECT_TRUE(pictures.get(QStringLiteral("gibt_es_nicht")).isNull());
}

} // namespace
