#include "tests/support/GameTest.h"
#include "tests/support/Tastatur.h"
#include "ui/HelpWindow.h"
#include "ui/Paths.h"
#include "ui/QtPlatform.h"
#include "ui/Screen.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

TEST(QtPlatform, AMinimiseIsNoHideAndTheWaitGoesOnUntilTheWindowIsHidden)
{
    ui::QtPlatform platform;
    QWidget widget;
    widget.show();
    std::vector<std::string> schritte;
    QTimer::singleShot(10, &widget, [&] {
        widget.showMinimized();
        schritte.push_back("minimised");
        QTimer::singleShot(10, &widget, [&] {
            widget.showNormal();
            schritte.push_back("restored");
            QTimer::singleShot(10, &widget, [&] {
                schritte.push_back("hidden");
                widget.hide();
            });
        });
    });
    EXPECT_TRUE(platform.waitUntilHidden(widget));
    EXPECT_EQ(schritte, (std::vector<std::string>{"minimised", "restored", "hidden"}));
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

// Answers the next message box as soon as it shows; the pointer then holds the icon it had.
std::shared_ptr<QMessageBox::Icon> answerNextBox(QMessageBox::StandardButton answer)
{
    auto icon = std::make_shared<QMessageBox::Icon>(QMessageBox::Critical);
    QTimer::singleShot(0, [icon, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
                *icon = box->icon();
                box->done(answer);
            }
        }
    });
    return icon;
}

TEST(QtPlatform, OnlyInformationBoxesShowAnIcon)
{
    ui::QtPlatform platform;
    struct Fall {
        Buttons buttons;
        QMessageBox::StandardButton answer;
    };
    for (const Fall& fall : {Fall{Buttons::Ok, QMessageBox::Ok}, Fall{Buttons::YesNo, QMessageBox::No},
                             Fall{Buttons::OkCancel, QMessageBox::Cancel}}) {
        const auto icon = answerNextBox(fall.answer);
        platform.messageBox("Sie haben kein Schiff an diesem Ort", fall.buttons, {});
        EXPECT_EQ(*icon, QMessageBox::NoIcon) << static_cast<int>(fall.buttons);
    }
    const auto icon = answerNextBox(QMessageBox::Ok);
    platform.informationBox("Ladung aufgenommen", {});
    EXPECT_EQ(*icon, QMessageBox::Information);
}

// A silent mono WAV file of the given length, 8 bits at 8000 Hz.
void stilleWav(const QString& pfad, int millisekunden)
{
    const std::uint32_t rate = 8000;
    const std::uint32_t bytes = rate * static_cast<std::uint32_t>(millisekunden) / 1000;
    QByteArray daten;
    auto u32 = [&daten](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            daten.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    auto u16 = [&daten](std::uint16_t v) {
        daten.append(static_cast<char>(v & 0xFF));
        daten.append(static_cast<char>(v >> 8));
    };
    daten.append("RIFF");
    u32(36 + bytes);
    daten.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    daten.append("data");
    u32(bytes);
    daten.append(QByteArray(static_cast<qsizetype>(bytes), static_cast<char>(128)));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(daten);
}

TEST(QtPlatform, ASynchronousSoundWaitsWhileTheScreensGoOn)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    stilleWav(ordner.filePath(QStringLiteral("funk.wav")), 400);
    ui::QtPlatform platform;
    platform.audio().setFolder(ordner.path().toStdString());
    if (!platform.audio().available()) {
        GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    bool timerLief = false;
    QTimer::singleShot(30, [&timerLief] { timerLief = true; });
    QElapsedTimer uhr;
    uhr.start();
    platform.playSound("funk.wav", true);
    EXPECT_TRUE(timerLief) << "the event loop ran while the sound played";
    EXPECT_GE(uhr.elapsed(), 200) << "the call returned only after the sound";
    // An asynchronous sound returns at once.
    uhr.restart();
    platform.playSound("funk.wav", false);
    EXPECT_LT(uhr.elapsed(), 200);
}

TEST(QtPlatform, ABoxStandsClearOfTheLinesItMustNotCover)
{
    const QRect desktop(0, 0, 1280, 1024);
    const QSize box(400, 150);
    struct Fall {
        QRect zeilen;
        QPoint ort;
    };
    for (const Fall& fall : {Fall{QRect(260, 400, 700, 64), QPoint(409, 475)},    // below
                             Fall{QRect(260, 900, 700, 64), QPoint(409, 738)},    // above
                             Fall{QRect(100, 0, 500, 1024), QPoint(611, 436)},    // to the right
                             Fall{QRect(0, 0, 1280, 1024), QPoint(0, 436)}}) {   // kept on the desktop
        const QPoint ort = ui::placeClearOf(box, fall.zeilen, desktop);
        EXPECT_EQ(ort, fall.ort) << fall.zeilen.x() << "," << fall.zeilen.y();
        EXPECT_TRUE(desktop.contains(QRect(ort, box)));
    }
}

// The help window on the desktop, when it shows.
ui::HelpWindow* sichtbareHilfe()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* hilfe = qobject_cast<ui::HelpWindow*>(widget); hilfe != nullptr && hilfe->isVisible()) {
            return hilfe;
        }
    }
    return nullptr;
}

// The help is a page in the game's colours, centred over the window the player asked from.
TEST(QtPlatform, TheHelpIsADarkPageCentredOverTheWindowThatOpenedIt)
{
    ui::QtPlatform platform;
    QWidget fenster;
    fenster.setGeometry(260, 140, 1000, 760);
    ASSERT_TRUE(mitTastatur(fenster));
    platform.showHelp("selvaran.hlp#designer");

    ui::HelpWindow* hilfe = sichtbareHilfe();
    ASSERT_NE(hilfe, nullptr);
    const QPoint abstand = hilfe->frameGeometry().center() - fenster.frameGeometry().center();
    EXPECT_LE(abstand.manhattanLength(), 2) << abstand.x() << "," << abstand.y();

    const QImage seite = hilfe->page()->grab().toImage();
    int hellste = 0;
    int dunkle = 0;
    for (int y = 0; y < seite.height(); ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            const int grau = qGray(seite.pixel(x, y));
            hellste = std::max(hellste, grau);
            dunkle += grau < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(dunkle, seite.width() * seite.height() * 3 / 4) << "a dark page";
    EXPECT_GT(hellste, 180) << "with light type";
}

// The help closes as players expect, by Escape as well as by its own button and its frame, and the
// window it was opened from has the keyboard again at once.
TEST(QtPlatform, EscapeOrSchliessenClosesTheHelpAndTheWindowBelowTakesTheKeysAgain)
{
    struct Fall {
        const char* wie;
        std::function<void(ui::HelpWindow&)> schliessen;
    };
    const Fall faelle[] = {
        {"Escape on the page", [](ui::HelpWindow& h) { QTest::keyClick(h.page(), Qt::Key_Escape); }},
        {"Escape on the window", [](ui::HelpWindow& h) { QTest::keyClick(&h, Qt::Key_Escape); }},
        {"Schließen", [](ui::HelpWindow& h) { QTest::mouseClick(h.closeButton(), Qt::LeftButton); }},
        {"the frame", [](ui::HelpWindow& h) { h.close(); }},
    };
    ui::QtPlatform platform;
    QWidget fenster;
    fenster.setGeometry(260, 140, 1000, 760);
    auto* feld = new QLineEdit(&fenster);
    ASSERT_TRUE(mitTastatur(fenster));
    feld->setFocus();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        feld->clear();
        platform.showHelp("selvaran.hlp");
        ui::HelpWindow* hilfe = sichtbareHilfe();
        ASSERT_NE(hilfe, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
        EXPECT_EQ(hilfe->closeButton()->text().toStdString(), "Schließen");
        fall.schliessen(*hilfe);
        EXPECT_FALSE(hilfe->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        // A key goes where it went before the help opened.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        EXPECT_EQ(feld->text().toStdString(), "ab");
    }
}

// The message box that shows, if any.
QMessageBox* visibleBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Records what the next message box that shows asks of the window system as it shows.
class BoxBeimZeigen : public QObject {
public:
    BoxBeimZeigen() { QApplication::instance()->installEventFilter(this); }
    bool ohneAktivierung = false;
    bool ohneTastatur = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(objekt); box != nullptr && ereignis->type() == QEvent::Show) {
            ohneAktivierung = box->testAttribute(Qt::WA_ShowWithoutActivating);
            ohneTastatur = box->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

// A message box the game opens while the player types in another program comes up without taking the
// keyboard: it asks for no activation and, being modal (Qt asks the window system to activate every modal
// window it shows), refuses the keyboard until the window system shows it; from then on it takes the
// player's clicks. While a window of the game has the keyboard, the box takes it.
TEST(QtPlatform, ABoxTakesTheKeyboardOnlyFromAWindowOfTheGame)
{
    for (const bool anderswo : {false, true}) {
        SCOPED_TRACE(anderswo ? "the player types in another program" : "the player is in the game");
        ui::QtPlatform platform;
        QWidget fenster;
        ASSERT_TRUE(mitTastatur(fenster));
        QWindow anderesProgramm;
        if (anderswo) {
            ASSERT_TRUE(inAnderesProgramm(anderesProgramm));
        }
        // What the box asked of the window system when it showed.
        BoxBeimZeigen gezeigt;
        bool modal = false;
        bool nimmtKlicks = false;
        bool aktiv = false;
        QTimer::singleShot(0, &fenster, [&] {
            QMessageBox* box = visibleBox();
            if (box == nullptr) {
                ADD_FAILURE() << "no box";
                return;
            }
            modal = QGuiApplication::modalWindow() == box->windowHandle();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            nimmtKlicks = !box->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
            // The offscreen desktop activates every window it shows.
            aktiv = !anderswo && QTest::qWaitForWindowActive(box);
            box->button(QMessageBox::Ok)->click();
        });
        platform.messageBox("Weiterspielen?", Buttons::Ok, {});
        EXPECT_TRUE(modal);
        EXPECT_TRUE(nimmtKlicks);
        EXPECT_EQ(gezeigt.ohneAktivierung, anderswo);
        EXPECT_EQ(gezeigt.ohneTastatur, anderswo);
        EXPECT_EQ(aktiv, !anderswo);
    }
}

// A box the game opens while the player types in another program is modal as every box: the game's other
// windows take no input while it stands, it answers by its buttons and by Escape and Enter, and every
// window is left enabled or disabled as it was.
TEST(QtPlatform, ABoxOpenedWhileThePlayerIsAwayIsModalAndAnswersAsEveryBox)
{
    struct Fall {
        const char* wie;
        std::function<void(QMessageBox&)> antworten;
        Answer antwort;
    };
    const Fall faelle[] = {
        {"Nein", [](QMessageBox& b) { QTest::mouseClick(b.button(QMessageBox::No), Qt::LeftButton); }, Answer::No},
        {"Escape", [](QMessageBox& b) { QTest::keyClick(b.windowHandle(), Qt::Key_Escape); }, Answer::No},
        {"Enter", [](QMessageBox& b) { QTest::keyClick(b.windowHandle(), Qt::Key_Return); }, Answer::Yes},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        ui::QtPlatform platform;
        QWidget fenster;
        fenster.setGeometry(100, 100, 400, 300);
        auto* knopf = new QPushButton(QStringLiteral("Los"), &fenster);
        int klicks = 0;
        QObject::connect(knopf, &QPushButton::clicked, [&klicks] { ++klicks; });
        QWidget aus;
        aus.setEnabled(false);
        aus.show();
        ASSERT_TRUE(mitTastatur(fenster));
        knopf->setFocus();
        QWindow anderesProgramm;
        ASSERT_TRUE(inAnderesProgramm(anderesProgramm));
        ASSERT_EQ(platform.keyboard().where().at, ui::KeyboardPlace::At::OtherProgram);

        bool gezeigt = false;
        QTimer::singleShot(0, &fenster, [&] {
            QMessageBox* box = visibleBox();
            if (box == nullptr) {
                ADD_FAILURE() << "no box";
                return;
            }
            gezeigt = true;
            EXPECT_EQ(QGuiApplication::modalWindow(), box->windowHandle());
            // A click and a key on the window behind the box do nothing there.
            QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, knopf->geometry().center());
            QTest::keyClick(fenster.windowHandle(), Qt::Key_Space);
            EXPECT_EQ(klicks, 0);
            // The player comes back to the box.
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            fall.antworten(*box);
        });
        EXPECT_EQ(platform.messageBox("Weiterspielen?", Buttons::YesNo, {}), fall.antwort);
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(fenster.isEnabled());
        EXPECT_TRUE(knopf->isEnabled());
        EXPECT_FALSE(aus.isEnabled());
        // The window behind takes input again.
        QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, knopf->geometry().center());
        EXPECT_EQ(klicks, 1);
    }
}

// Over a box the player left standing, the game's next box is the one to answer: it takes its buttons.
TEST(QtPlatform, ABoxOverAModalBoxThePlayerLeftIsModalAndAnswersItsButtons)
{
    ui::QtPlatform platform;
    QWidget fenster;
    ASSERT_TRUE(mitTastatur(fenster));
    QWindow anderesProgramm;
    bool zweiteBeantwortet = false;
    QTimer::singleShot(0, &fenster, [&] {
        QMessageBox* erste = visibleBox();
        if (erste == nullptr) {
            ADD_FAILURE() << "no box";
            return;
        }
        // The player has read the box (a key) and turns to another program while it stands.
        QTest::keyClick(erste->windowHandle(), Qt::Key_Shift);
        EXPECT_TRUE(inAnderesProgramm(anderesProgramm));
        EXPECT_EQ(platform.keyboard().where().at, ui::KeyboardPlace::At::OtherProgram);
        QTimer::singleShot(0, &fenster, [&] {
            QMessageBox* zweite = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box != erste && box->isVisible()) {
                    zweite = box;
                }
            }
            if (zweite == nullptr) {
                ADD_FAILURE() << "no second box";
                return;
            }
            EXPECT_EQ(QGuiApplication::modalWindow(), zweite->windowHandle());
            QAbstractButton* ok = zweite->button(QMessageBox::Ok);
            QTest::mouseClick(zweite->windowHandle(), Qt::LeftButton, {}, ok->mapTo(zweite, ok->rect().center()));
            if (zweite->isVisible()) {
                ADD_FAILURE() << "the second box takes no click";
                zweite->done(QMessageBox::Ok);
            }
        });
        platform.messageBox("Weiterspielen?", Buttons::Ok, {});
        zweiteBeantwortet = true;
        erste->done(QMessageBox::No);
    });
    EXPECT_EQ(platform.messageBox("Wollen Sie das Programm wirklich beenden ?", Buttons::YesNo, {}), Answer::No);
    EXPECT_TRUE(zweiteBeantwortet);
}

// A player who answers with a click a box that came up while the keyboard was in another program is back in
// the game: the window in front takes the keyboard when the box closes, before the window manager hands it
// to the other program again.
TEST(QtPlatform, ABoxAnsweredByAClickGivesTheWindowInFrontTheKeyboard)
{
    ui::QtPlatform platform;
    QWidget fenster;
    platform.keyboard().show(fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QWindow anderesProgramm;
    ASSERT_TRUE(inAnderesProgramm(anderesProgramm));
    QTimer::singleShot(0, &fenster, [&] {
        QMessageBox* box = visibleBox();
        if (box == nullptr) {
            ADD_FAILURE() << "no box";
            return;
        }
        // The offscreen desktop activates every window it shows; the real one left the keyboard where it was,
        // until the player's click gave it to the box.
        anderesProgramm.requestActivate();
        if (!QTest::qWaitForWindowActive(&anderesProgramm)) {
            ADD_FAILURE() << "the other program did not get the keyboard back";
        }
        if (!QTest::qWaitForWindowExposed(box)) {
            ADD_FAILURE() << "the box did not show";
        }
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box)) {
            ADD_FAILURE() << "the box did not get the keyboard";
        }
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    platform.messageBox("Weiterspielen?", Buttons::Ok, {});
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    EXPECT_EQ(QApplication::activeWindow(), &fenster);
}

// A box the game opens while the player is away ends its wait, as every wait does, when the program ends.
TEST(QtPlatform, ABoxOpenedWhileThePlayerIsAwayEndsWhenTheProgramEnds)
{
    ui::QtPlatform platform;
    QWidget fenster;
    ASSERT_TRUE(mitTastatur(fenster));
    QWindow anderesProgramm;
    ASSERT_TRUE(inAnderesProgramm(anderesProgramm));
    QTimer::singleShot(0, &fenster, [&] { platform.quit(); });
    EXPECT_EQ(platform.messageBox("Weiterspielen?", Buttons::YesNo, {}), Answer::No);
    EXPECT_TRUE(platform.ending());
}

// A question whose No ends the game is answered only by its buttons: Escape and the frame's close leave it
// standing, and its frame offers no close. Every other Yes/No box closed by its frame or Escape answers No.
TEST(QtPlatform, AQuestionOnlyItsButtonsAnswerStaysThroughEscapeAndTheFramesClose)
{
    struct Fall {
        const char* was;
        bool nurKnoepfe;
        QMessageBox::StandardButton knopf;
        Answer antwort;
    };
    const Fall faelle[] = {
        {"buttons only, Ja", true, QMessageBox::Yes, Answer::Yes},
        {"buttons only, Nein", true, QMessageBox::No, Answer::No},
        {"an ordinary question", false, QMessageBox::NoButton, Answer::No},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ui::QtPlatform platform;
        QWidget fenster;
        ASSERT_TRUE(mitTastatur(fenster));
        bool standNoch = false;
        bool schliessknopf = true;
        QTimer::singleShot(0, &fenster, [&] {
            QMessageBox* box = visibleBox();
            if (box == nullptr) {
                ADD_FAILURE() << "no box";
                return;
            }
            schliessknopf = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            // The window manager's close, as the frame's button or Alt+F4 sends it.
            QCloseEvent schliessen;
            QApplication::sendEvent(box, &schliessen);
            standNoch = box->isVisible();
            if (box->isVisible() && fall.knopf != QMessageBox::NoButton) {
                QTest::mouseClick(box->button(fall.knopf), Qt::LeftButton);
            }
            if (box->isVisible()) {
                ADD_FAILURE() << "the box still stands";
                box->done(QMessageBox::No);
            }
        });
        const Answer antwort = fall.nurKnoepfe ? platform.questionByButtonsOnly("Weiterspielen?", "Gewonnen !")
                                               : platform.messageBox("Weiterspielen?", Buttons::YesNo, {});
        EXPECT_EQ(antwort, fall.antwort);
        EXPECT_EQ(standNoch, fall.nurKnoepfe);
        EXPECT_EQ(schliessknopf, !fall.nurKnoepfe);
    }
}

// The file dialogs speak German in their columns too: dates, sizes and file types.
TEST(QtPlatform, TheFileDialogsWriteDatesSizesAndTypesInGerman)
{
    ASSERT_TRUE(ui::installGermanTranslations(*QCoreApplication::instance()));
    QTemporaryDir daheim;
    ASSERT_TRUE(daheim.isValid());
    qputenv("XDG_DATA_HOME", daheim.path().toUtf8());
    const QString ordner = ui::userDataFolder();
    ASSERT_TRUE(ordner.startsWith(daheim.path()));
    QFile datei(QDir(ordner).filePath(QStringLiteral("spiel.svs")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(1500, 'a').append('\n'));
    datei.close();
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(datei.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    datei.close();

    // Reads the dialog's line of the file once the dialog lists it, then cancels the dialog.
    QStringList zeile;
    QStringList kopf;
    QTimer suche;
    suche.setInterval(20);
    int versuche = 0;
    QObject::connect(&suche, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* liste = dialog != nullptr ? dialog->findChild<QTreeView*>() : nullptr;
        if (liste != nullptr && liste->model() != nullptr) {
            const QAbstractItemModel* model = liste->model();
            for (int r = 0; r < model->rowCount(liste->rootIndex()); ++r) {
                if (model->index(r, 0, liste->rootIndex()).data().toString() == QStringLiteral("spiel.svs")) {
                    for (int c = 0; c < 4; ++c) {
                        zeile << model->index(r, c, liste->rootIndex()).data().toString();
                        kopf << model->headerData(c, Qt::Horizontal).toString();
                    }
                }
            }
        }
        if (dialog != nullptr && (!zeile.isEmpty() || ++versuche > 250)) {
            dialog->reject();
        }
    });
    suche.start();
    ui::QtPlatform platform;
    EXPECT_EQ(platform.openFileName(ui::kSaveFilter), "");
    ASSERT_EQ(zeile.size(), 4) << "the dialog listed the file";
    EXPECT_EQ(kopf.join(QLatin1Char('|')).toStdString(), "Name|Größe|Typ|Änderungsdatum");
    EXPECT_EQ(zeile[1].toStdString(), "1,47 KiB");
    EXPECT_EQ(zeile[2].toStdString(), "Einfaches Textdokument");
    EXPECT_EQ(zeile[3].toStdString(), "05.03.26 14:07");
}

TEST(QtPlatform, FilterTakesQtsForm)
{
    EXPECT_EQ(ui::qtFilter(ui::kSaveFilter), QStringLiteral("Selvaran Saves (*.svs)"));
    EXPECT_EQ(ui::qtFilter("Texte|*.txt|Alle|*.*"), QStringLiteral("Texte (*.txt);;Alle (*.*)"));
    EXPECT_EQ(ui::defaultSuffix(ui::kSaveFilter), QStringLiteral("svs"));
    EXPECT_EQ(ui::defaultSuffix("Alle|*.*"), QString());
    EXPECT_EQ(ui::defaultSuffix("Alle|*"), QString());
}

// The player at the next file dialog: shows `folder`, types `typed` into the name and presses Enter. A
// box the dialog raises is kept and answered Yes (or OK); a dialog still open after a box that cannot be
// answered Yes is cancelled, so that the test fails instead of waiting.
struct DialogPlayer {
    static constexpr int kLongestTicks = 500;
    QString folder;
    QString typed;
    bool openEnabled = false;
    std::vector<QString> boxes;

    void playNextDialog(QObject& owner)
    {
        QTimer::singleShot(0, &owner, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(folder);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClicks(edit, typed);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QPushButton* open = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
            openEnabled = open != nullptr && open->isEnabled();
            QTest::keyClick(edit, Qt::Key_Return);
        });
        auto* watcher = new QTimer(&owner);
        watcher->setInterval(10);
        QObject::connect(watcher, &QTimer::timeout, watcher, [this, watcher, ticks = 0]() mutable {
            QWidget* modal = QApplication::activeModalWidget();
            // Nothing a player does takes this long: end the dialog, and the test fails on its result.
            if (++ticks > kLongestTicks) {
                watcher->stop();
                if (modal != nullptr) {
                    ADD_FAILURE() << "a dialog stayed open: " << modal->metaObject()->className();
                    modal->close();
                }
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr && box->isVisible()) {
                boxes.push_back(box->text());
                QAbstractButton* yesButton = box->button(QMessageBox::Yes);
                const bool yes = yesButton != nullptr;
                if (yes) {
                    yesButton->click();
                } else {
                    box->done(QMessageBox::Ok);
                }
                if (!yes) {
                    QTimer::singleShot(0, watcher, [] {
                        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                            dialog->reject();
                        }
                    });
                }
            } else if (qobject_cast<QFileDialog*>(modal) == nullptr && !boxes.empty()) {
                watcher->stop();
            }
        });
        watcher->start();
    }
};

TEST(QtPlatform, TheFileDialogsGiveSavedGamesTheirEnding)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const auto datei = [&ordner](const char* name) {
        QFile f(ordner.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\r\n");
    };
    const auto pfad = [&ordner](const char* name) { return ordner.filePath(QString::fromUtf8(name)).toStdString(); };
    ui::QtPlatform platform;

    // A name typed without the ending opens the saved game with it, by Enter as by "Open".
    datei("mein1.svs");
    {
        // The player's timers go with the block, before the player they look at.
        QObject owner;
        DialogPlayer player{ordner.path(), QStringLiteral("mein1"), false, {}};
        player.playNextDialog(owner);
        EXPECT_EQ(platform.openFileName(ui::kSaveFilter), pfad("mein1.svs"));
        EXPECT_TRUE(player.openEnabled);
        EXPECT_TRUE(player.boxes.empty()) << player.boxes.front().toStdString();
    }
    // A name with a dot of its own gets the ending as well.
    {
        QObject owner;
        DialogPlayer player{ordner.path(), QStringLiteral("spiel.v2"), false, {}};
        player.playNextDialog(owner);
        EXPECT_EQ(platform.saveFileName(ui::kSaveFilter), pfad("spiel.v2.svs"));
        EXPECT_TRUE(player.boxes.empty()) << player.boxes.front().toStdString();
    }
    // The question before replacing a file is about the file that is written.
    datei("Spiel vom 12.3.svs");
    {
        QObject owner;
        DialogPlayer player{ordner.path(), QStringLiteral("Spiel vom 12.3"), false, {}};
        player.playNextDialog(owner);
        EXPECT_EQ(platform.saveFileName(ui::kSaveFilter), pfad("Spiel vom 12.3.svs"));
        ASSERT_EQ(player.boxes.size(), 1u);
        EXPECT_TRUE(player.boxes[0].contains(QStringLiteral("Spiel vom 12.3.svs"))) << player.boxes[0].toStdString();
    }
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
