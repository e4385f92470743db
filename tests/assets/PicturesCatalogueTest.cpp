/*
 * Checks that ui::Pictures delivers the pictures the screens need, at the requested size and with
 * enough drawn pixels to be seen. Named pictures come from wantedPictures() and run as one test
 * per name and size; units are looked up by number and compared with their mirrored partner.
 * coverage() is the shared measure of visibility. The last test asks without a size and so checks
 * the size a picture has by itself. QPixmap needs a QGuiApplication to exist before these tests
 * run.
 */
#include "ui/Pictures.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A picture the screens ask for, and the size it is shown at.
struct Wanted {
    std::string name;
    QSize size;
};

// Share of pixels that are not fully transparent: a picture that draws nothing has 0.
double coverage(const QPixmap& pixmap)
{
    // One fixed format with an alpha channel, whatever format the pixmap converts to.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    long drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Even a faint pixel counts as drawn, so the share measures the area covered, not the
            // contrast.
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++drawn;
            }
        }
    }
    // A null image has no pixels, and the division would be 0 by 0.
    return image.isNull() ? 0.0 : double(drawn) / (double(image.width()) * image.height());
}

// A name may appear with several sizes, but name and width together must be unique, because the
// test names are built from them.
std::vector<Wanted> wantedPictures()
{
    std::vector<Wanted> wanted;
    auto add = [&](const std::string& name, QSize size) { wanted.push_back({name, size}); };
    for (int k = 0; k <= 6; ++k) {
        add("gebaeude_" + std::to_string(k), {64, 64});
        add("gebaeude_" + std::to_string(k), {33, 33}); // installations on the battle field
    }
    for (int k = 1; k <= 6; ++k) {
        add("planet_" + std::to_string(k), {800, 600});
        add("sol_planet_" + std::to_string(k), {32, 32});
        add("ware_" + std::to_string(k), {48, 48});
    }
    add("sonne", {64, 64});
    for (const char* name : {"hintergrund_sol", "hintergrund_kampf_nav", "hintergrund_kampf_planet", "hintergrund_kampf_arkturus"}) {
        add(name, {800, 600});
    }
    add("asteroid", {50, 50});
    add("titel", {640, 360});
    add("knopf_weltraum", {120, 40});
    add("knopf_verschrotten", {120, 40});
    add("knopf_verlegen_planet", {120, 40});
    add("knopf_zurueck", {100, 30});
    add("knopf_verlegen_kampf", {100, 30});
    for (int k = 1; k <= 3; ++k) {
        add("boerse_schiff_" + std::to_string(k), {128, 80});
    }
    add("design_leer", {64, 64});
    return wanted;
}

// Printed in test output by name and size.
void PrintTo(const Wanted& wanted, std::ostream* out)
{
    *out << wanted.name << ' ' << wanted.size.width() << 'x' << wanted.size.height();
}

class NamedPicture : public ::testing::TestWithParam<Wanted> {};

TEST_P(NamedPicture, IsBuiltInAndDrawsAtItsSize)
{
    ui::Pictures pictures;
    const Wanted& wanted = GetParam();
    const QString name = QString::fromStdString(wanted.name);
    // Checked first, so that a missing name is reported as such and not as a wrong size.
    ASSERT_TRUE(pictures.has(name)) << wanted.name;
    const QPixmap pixmap = pictures.get(name, wanted.size);
    ASSERT_EQ(pixmap.size(), wanted.size) << wanted.name;
    // At 64 by 64, which is 4096 pixels, at least 205 must be drawn.
    EXPECT_GT(coverage(pixmap), 0.05) << wanted.name << " draws next to nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, NamedPicture, ::testing::ValuesIn(wantedPictures()),
    [](const ::testing::TestParamInfo<Wanted>& param) {
        // For example gebaeude_0_64 and gebaeude_0_33. GoogleTest accepts only letters, digits and
        // underscores here, so a picture name with a hyphen or a dot would not do.
        return param.param.name + "_" + std::to_string(param.param.size.width());
    });

// Every unit type code has a picture, facing right, with its generated mirror facing left.
const int kUnitCodes[] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 33, 27, 29, 31, 35, 44, 37, 41, 46};
// The shot, the explosion and the cargo container have no mirror.
const int kEffectCodes[] = {39, 40, 43};

class UnitPicture : public ::testing::TestWithParam<int> {};

TEST_P(UnitPicture, DrawsInABattleCellAndAtFullSizeWithItsMirror)
{
    ui::Pictures pictures;
    const int code = GetParam();
    // The small size has 1089 pixels, so the limit of 0.08 asks for at least 88 drawn ones.
    for (QSize size : {QSize(33, 33), QSize(64, 64)}) {
        const QPixmap right = pictures.unit(code, size);
        ASSERT_EQ(right.size(), size) << code;
        EXPECT_GT(coverage(right), 0.08) << "unit " << code << " is hard to see at " << size.width();
        // The picture facing left has the next code, 2 for unit 1. A new entry in kUnitCodes
        // therefore needs the code after it free for its mirror.
        const QPixmap left = pictures.unit(code + 1, size);
        ASSERT_EQ(left.size(), size) << code + 1;
        // Compared pixel by pixel after a horizontal flip; a left picture that differs in a single
        // pixel fails.
        EXPECT_EQ(left.toImage(), right.toImage().mirrored(true, false)) << code + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, UnitPicture, ::testing::ValuesIn(kUnitCodes),
    [](const ::testing::TestParamInfo<int>& param) { return "einheit_" + std::to_string(param.param); });

// A plain test beside the parameterised ones: those run as Codes/UnitPicture, so the names do not
// clash.
TEST(UnitPicture, EffectsDrawWithoutMirror)
{
    ui::Pictures pictures;
    // The code after an effect is not its mirror: 40, which follows 39, is an effect of its own.
    for (int code : kEffectCodes) {
        EXPECT_GT(coverage(pictures.unit(code, {33, 33})), 0.08) << code;
    }
}

// Backgrounds, the asteroid and the battle screen's button have fixed sizes on their screens.
TEST(PictureSizes, FixedSizesAreTheDrawnSizes)
{
    ui::Pictures pictures;
    const std::pair<const char*, QSize> fixed[] = {
        {"hintergrund_sol", {800, 600}}, {"hintergrund_kampf_nav", {800, 600}},
        {"hintergrund_kampf_planet", {800, 600}}, {"hintergrund_kampf_arkturus", {800, 600}},
        {"asteroid", {50, 50}}, {"knopf_verlegen_kampf", {100, 30}},
    };
    for (const auto& [name, size] : fixed) {
        // No size is passed, so the result shows the picture's own size. A mismatch does not stop
        // the loop, and the remaining pictures are still checked.
        EXPECT_EQ(pictures.get(QString::fromLatin1(name)).size(), size) << name;
    }
}

} // namespace
