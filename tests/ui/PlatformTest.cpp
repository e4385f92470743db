#include "tests/support/GameTest.h"
#include "ui/QtPlatform.h"
#include "ui/Screen.h"

#include <QTimer>

namespace {

using ui::Answer;
using ui::Buttons;

TEST_F(GameTest, ScriptedAnswerReachesTheCaller)
{
    platform().answer(Answer::No, "beenden");
    EXPECT_EQ(platform().messageBox("Wollen Sie das Programm wirklich beenden ?", Buttons::YesNo, {}), Answer::No);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].buttons, Buttons::YesNo);
}

TEST_F(GameTest, UnscriptedMessageBoxIsReported)
{
    platform().messageBox("Hallo", Buttons::Ok, {});
    ASSERT_EQ(platform().unexpected.size(), 1u);
    EXPECT_EQ(platform().unexpected[0], "message box: Hallo");
    platform().unexpected.clear();
}

TEST_F(GameTest, AnswerForAnotherTextIsReported)
{
    platform().answer(Answer::Ok, "Geld");
    platform().messageBox("Land", Buttons::Ok, {});
    EXPECT_EQ(platform().unexpected.size(), 1u);
    platform().unexpected.clear();
}

TEST_F(GameTest, ScriptedWaitRunsItsActionAndEndsWhenEnding)
{
    QWidget widget;
    widget.show();
    platform().onWait([](QWidget& w) { w.hide(); });
    EXPECT_TRUE(platform().waitUntilHidden(widget));
    widget.show();
    platform().onWait([this](QWidget&) { platform().quit(); });
    EXPECT_FALSE(platform().waitUntilHidden(widget));
    EXPECT_FALSE(platform().waitUntilHidden(widget)) << "every later wait ends at once";
    EXPECT_EQ(platform().background.commands.back(), "close");
}

TEST(QtPlatform, WaitReturnsWhenTheWidgetIsHidden)
{
    ui::QtPlatform platform;
    QWidget widget;
    widget.show();
    QTimer::singleShot(20, &widget, [&widget] { widget.hide(); });
    EXPECT_TRUE(platform.waitUntilHidden(widget));
    EXPECT_FALSE(widget.isVisible());
    EXPECT_TRUE(platform.waitUntilHidden(widget)) << "a hidden widget needs no wait";
}

TEST(QtPlatform, WaitEndsWhenTheProgramEnds)
{
    ui::QtPlatform platform;
    QWidget widget;
    widget.show();
    bool innerResult = true;
    // A wait inside a wait: quitting ends both.
    QWidget inner;
    inner.show();
    QTimer::singleShot(10, &widget, [&] {
        QTimer::singleShot(10, &widget, [&] { platform.quit(); });
        innerResult = platform.waitUntilHidden(inner);
    });
    EXPECT_FALSE(platform.waitUntilHidden(widget));
    EXPECT_FALSE(innerResult);
    EXPECT_TRUE(platform.ending());
    EXPECT_TRUE(widget.isVisible());
}

TEST(QtPlatform, FilterTakesQtsForm)
{
    EXPECT_EQ(ui::qtFilter(ui::kSaveFilter), QStringLiteral("Selvaran Saves (*.svs)"));
    EXPECT_EQ(ui::qtFilter("Texte|*.txt|Alle|*.*"), QStringLiteral("Texte (*.txt);;Alle (*.*)"));
}

} // namespace

#include "ui/Translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

TEST(QtPlatform, QuestionBoxButtonsSpeakGerman)
{
    ASSERT_TRUE(ui::installGermanTranslations(*QCoreApplication::instance()));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
}

} // namespace
