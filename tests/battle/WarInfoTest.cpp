/*
 * Drives the battle window's information side the way a player does, by hovering, pressing and
 * double-clicking cells, and reads back the labels, the weapon list, the pointer shape and the
 * message boxes. The fixture enters units into the game state first; a test adds its own changes
 * and then calls aufbauen, which opens the battle and puts everything on fixed cells. A hover is
 * answered once per cell, because the window remembers the last one in InfoFeld. Tests therefore
 * move over an empty cell or press a button when they need the same cell answered again. Two tests
 * compare drawn pixels instead of label texts.
 */
#include "tests/battle/BattleFixture.h"

#include "battle/Feldinfo.h"
#include "battle/Schlachtfeld.h"
#include "core/Typen.h"
#include "ui/Text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMouseEvent>

#include <functional>

namespace {

constexpr int kLinks = 1;
constexpr int kRechts = 2;
// The pirate stands two columns to the right of the own unit, exactly the Laser's range of 2.
// Tests that need a target just out of reach move it to a diagonal cell.
constexpr int kEigen = feld::zelle(5, 4);
constexpr int kPirat = feld::zelle(7, 4);
constexpr int kNeutral = feld::zelle(5, 6);
constexpr int kAsteroid = feld::zelle(5, 2);
constexpr int kContainer = feld::zelle(7, 2);
constexpr int kInstallation = feld::zelle(9, 2);
constexpr int kLeer = feld::zelle(12, 10);

const QColor kBlau(0, 0, 255);
const QColor kSchwarz(0, 0, 0);
const QColor kRot(255, 0, 0);

// Company 1 (human) with its unit in slot 1 (type 7, 30 hit points) against a pirate (type 29,
// 10 hit points), with a unit of the computer company 3 (type 9), an asteroid, a container and an
// installation of company 3 on the field.
class WarInfoTest : public BattleTest {
protected:
    void SetUp() override
    {
        // Units are entered in the game state only. The field is filled later by aufbauen, so a
        // test can still change equipment, damage or hostility before the battle is set up.
        BattleTest::SetUp();
        einheit(1, 1, 7);
        einheit(5, 1, 29);
        einheit(3, 1, 9);
        feinde(1, 5);
    }

    void aufbauen()
    {
        // The set-up chooses cells for the units itself, so moving them to the fixed cells has to
        // come after it.
        aufstellen();
        stellen(1, 1, kEigen);
        stellen(5, 1, kPirat);
        stellen(3, 1, kNeutral);
        War& w = war();
        w.feld().Image1[kAsteroid].Bild = bild::Asteroid;
        // Owner 0 and slot 99 could just as well name an alien's ship. Only the picture in the
        // cell tells that this is an asteroid.
        w.feld().SlotSchiff[kAsteroid] = 99;
        w.feld().FeldBesitzer[kAsteroid] = 0;
        w.feld().Image1[kContainer].Bild = bild::Container;
        w.feld().Image1[kInstallation].Bild = bild::gebaeude(2);
        // An installation uses a slot number beyond the ships' own, and its hit points and damage
        // lie in the same arrays: 90 less 10 gives the 80 shown.
        w.feld().SlotSchiff[kInstallation] = 102;
        w.feld().FeldBesitzer[kInstallation] = 3;
        w.feld().Struktur[3][102] = 90;
        state().Schaden[3][102] = 10;
    }

    std::string text(const QLabel& label) { return ui::ss(label.text()); }
    QColor farbe4() { return war().Label4.palette().color(QPalette::WindowText); }
    std::vector<std::string> liste()
    {
        std::vector<std::string> namen;
        for (int i = 0; i < war().List1.count(); ++i) {
            namen.push_back(ui::ss(war().List1.item(i)->text()));
        }
        return namen;
    }
    void waffen(int besitzer, const std::vector<std::pair<std::string, int>>& items)
    {
        // Equipment slots count from 1, hence the shift. Slots past the given items keep what they
        // held.
        for (std::size_t k = 0; k < items.size(); ++k) {
            state().SchiffAusstattung[besitzer][1][k + 1] = items[k].first;
            state().Munition[besitzer][1][k + 1] = static_cast<std::int16_t>(items[k].second);
        }
    }
    // A mouse event on the painted field at a point.
    void maus(QEvent::Type typ, QPoint punkt, Qt::MouseButton knopf = Qt::NoButton)
    {
        // A move carries its button neither as the cause nor as held down, as Qt does for a plain
        // hover. The event is delivered at once, so the labels can be read as soon as the call
        // returns.
        QMouseEvent ereignis(typ, QPointF(punkt), QPointF(war().Feld->mapToGlobal(punkt)), knopf,
                             typ == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(knopf), Qt::NoModifier);
        QCoreApplication::sendEvent(war().Feld, &ereignis);
    }
    static QPoint mitte(int zelle)
    {
        // The painted field has the same margin of one cell as the field geometry: columns already
        // count from 1, while rows count from 0 and need the extra 1. Half a cell more leads to
        // the centre.
        return {feld::spalte(zelle) * Schlachtfeld::kZellePx + Schlachtfeld::kZellePx / 2,
                (feld::zeile(zelle) + 1) * Schlachtfeld::kZellePx + Schlachtfeld::kZellePx / 2};
    }
};

TEST_F(WarInfoTest, TheLabelsTellNameOwnerArmourAndPilot)
{
    Spielstand& s = state();
    s.Spieleranzahl = 2;
    einheit(2, 1, 5);
    einheit(2, 2, 5);
    // The pilot bears the company's own name, which makes him its head. The pilot line must still
    // show that name and his experience of 3.
    s.SchiffPilot[2][1] = "Orbital GmbH";
    s.PilotErfahrung[2][1] = 3;
    // A combat value of 0 means the unit cannot fight, and its pilot line stays empty although it
    // belongs to a human company.
    s.SchiffGefecht[2][2] = 0;
    s.Schaden[1][1] = 4;
    s.Feindschaft[partei::Alien][1] = 10;
    // An alien in slot 99 shares the asteroid's unit number.
    s.SchiffTyp[partei::Alien][99] = einheitentyp::AlienSchiff;
    s.SchiffName[partei::Alien][99] = "Xeno";
    aufbauen();
    stellen(2, 1, feld::zelle(5, 8));
    stellen(2, 2, feld::zelle(5, 10));
    // Hit points are given to this alien so that a mix-up would show: a lookup by owner and slot
    // alone would put "Xeno" and an armour line on the asteroid.
    war().feld().Struktur[partei::Alien][99] = 50;

    struct Fall {
        const char* was;
        int zelle;
        std::string name, besitzer;
        QColor farbe;
        std::string panzerung, pilot;
    };
    // The figures are hit points less damage over hit points, so 4 damage turn 30 into 26. The
    // label holds a bare line feed, where the panel text from trefferTafel has a carriage return
    // as well. Pilots appear for units of human companies that can fight, not for pirates or
    // computer companies.
    const std::vector<Fall> faelle = {
        {"own unit", kEigen, "Einheit 1", "Nova AG", kBlau, "Panzerung\n 26 /  30", "[Rekrut Erf. 0]"},
        {"hostile pirate", kPirat, "Einheit 1", "Piraten-Clan", kRot, "Panzerung\n 10 /  10", ""},
        {"neutral computer company", kNeutral, "Einheit 1", "Sternfracht", kSchwarz, "Panzerung\n 28 /  28", ""},
        {"asteroid", kAsteroid, "", "", kRot, "", ""},
        {"container", kContainer, "", "", kRot, "", ""},
        {"installation", kInstallation, "", "Sternfracht", kSchwarz, "Panzerung\n 80 /  90", ""},
        {"other human company's head", feld::zelle(5, 8), "Einheit 1", "Orbital GmbH", kSchwarz,
         "Panzerung\n 25 /  25", "[Orbital GmbH Erf. 3]"},
        {"human unit that cannot fight", feld::zelle(5, 10), "Einheit 2", "Orbital GmbH", kSchwarz,
         "Panzerung\n 25 /  25", ""},
        {"empty cell", kLeer, "", "", kSchwarz, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        war().Image1_MouseMove(f.zelle);
        EXPECT_EQ(text(war().Label3), f.name);
        EXPECT_EQ(text(war().Label4), f.besitzer);
        EXPECT_EQ(text(war().Label5), f.panzerung);
        EXPECT_EQ(text(war().Label6), f.pilot);
        // With no owner text there is nothing to colour, so the colour is left unchecked for the
        // empty cell.
        if (f.zelle != kLeer) {
            EXPECT_EQ(farbe4(), f.farbe);
        }
        // The cell is remembered even when there was nothing to tell about it.
        EXPECT_EQ(war().feld().InfoFeld, f.zelle);
    }
}

// An information line shows its light card only while it tells something: an empty one leaves the
// screen bare. The check box is marked on a dark field in the screen's colours.
TEST_F(WarInfoTest, EmptyInformationLinesShowNoCardAndTheCheckBoxFieldIsDark)
{
    aufbauen();
    War& w = war();
    // The screen where a line stands, drawn with the line and without it.
    const auto ansicht = [&w](QLabel& zeile, bool sichtbar) {
        zeile.setVisible(sichtbar);
        // Grabs the window's own area under the line, so the background is part of the picture. If
        // hiding the line changes no pixel, the line itself draws nothing.
        const QImage bild = w.grab(zeile.geometry()).toImage();
        zeile.setVisible(true);
        return bild;
    };
    for (QLabel* zeile : std::initializer_list<QLabel*>{&w.Label3, &w.Label4, &w.Label5, &w.Label6}) {
        ASSERT_TRUE(zeile->text().isEmpty());
        EXPECT_TRUE(ansicht(*zeile, true) == ansicht(*zeile, false)) << "the empty line at y " << zeile->geometry().y();
    }
    w.Image1_MouseMove(kEigen);
    ASSERT_FALSE(w.Label6.text().isEmpty());
    const QImage karte = w.Label6.grab().toImage();
    // The point lies two pixels from the right edge at half height, clear of the short pilot text,
    // so it shows the colour of the card.
    EXPECT_EQ(QColor(karte.pixel(karte.width() - 2, karte.height() / 2)), QColor(214, 218, 228));

    QStyleOptionButton option;
    option.initFrom(&w.Check1);
    // The style is asked where it draws the mark, because the check box also covers its caption
    // and the mark's place depends on the style. One pixel in from the left is the rim, the centre
    // is the field.
    const QRect feld = w.Check1.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &w.Check1);
    for (const bool an : {false, true}) {
        w.Check1.setChecked(an);
        const QImage box = w.Check1.grab().toImage();
        const QRgb rand = box.pixel(feld.left() + 1, feld.center().y());
        EXPECT_GT(qGray(rand), 100) << "a light rim";
        const QRgb mitte = box.pixel(feld.center());
        if (an) {
            EXPECT_GT(qGray(mitte), 150) << "a light core when marked";
        } else {
            EXPECT_LT(qGray(mitte), 60) << "a dark field";
        }
    }
}

// What the window shows where an information line stands once the changes have been drawn: the line's
// card wholly while it holds a text, nothing light once it is emptied, whatever emptied it. A label
// redraws only its contents when its text changes, so nothing of a card may lie outside them.
TEST_F(WarInfoTest, ALineShowsItsWholeCardWhileItHasTextAndNothingLightOnceEmptied)
{
    aufbauen();
    War& w = war();
    ASSERT_TRUE(w.isVisible());
    const std::vector<QLabel*> zeilen = {&w.Label3, &w.Label4, &w.Label5, &w.Label6};
    // The grey of the drawn window at the left edge, the middle and the right edge of a line.
    const auto grau = [&w](const QLabel& zeile) {
        // Pending repaints must run first, or the screen would still show the old state. The
        // picture is then taken from the screen and not with grab, which would paint the widgets
        // afresh and so hide any remains of a card that a partial repaint had left behind.
        QCoreApplication::processEvents();
        const QImage fenster = QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage();
        const QRect r = zeile.geometry();
        const int y = r.center().y();
        return std::vector<int>{qGray(fenster.pixel(r.left() + 1, y)), qGray(fenster.pixel(r.center().x(), y)),
                                qGray(fenster.pixel(r.right() - 1, y))};
    };
    // The two limits lie far apart on purpose: a half-cleared line in between fails both checks.
    // The card's own colour has a grey of about 218.
    constexpr int kHell = 150;
    constexpr int kDunkel = 60;
    const auto ganzeKarte = [&](const char* wann) {
        for (QLabel* zeile : zeilen) {
            SCOPED_TRACE(std::string(wann) + ", the line at y " + std::to_string(zeile->y()));
            for (const int g : grau(*zeile)) {
                EXPECT_GT(g, kHell);
            }
        }
    };
    const auto leer = [&](QLabel& zeile) {
        SCOPED_TRACE("the line at y " + std::to_string(zeile.y()));
        // Without text is the precondition here. A line that was never emptied should fail for
        // that reason and not for its brightness.
        ASSERT_TRUE(zeile.text().isEmpty());
        for (const int g : grau(zeile)) {
            EXPECT_LT(g, kDunkel);
        }
    };
    // What the set-up showed is drawn first.
    grau(w.Label3);

    struct Fall {
        const char* was;
        std::function<void()> leeren;
        std::vector<QLabel*> geleert;
    };
    // Each row empties some lines in a different way and lists those that must go dark. A hit that
    // leaves nothing clears the armour line alone, so the name, owner and pilot lines are not
    // listed for it.
    const std::vector<Fall> faelle = {
        {"the mouse over an empty cell", [&] { w.Image1_MouseMove(kLeer); }, zeilen},
        {"a hit that leaves nothing",
         [&] {
             // Damage equal to the hit points makes the panel's armour text empty. It is put back
             // to 0 afterwards, because the following rows need a full armour line before they
             // start.
             state().Schaden[1][1] = w.feld().Struktur[1][1];
             w.einheitZeigen(feldinfo::trefferTafel(state(), w.feld(), kEigen));
             state().Schaden[1][1] = 0;
         },
         {&w.Label5}},
        {"plain label calls", [&] {
             // The casts make the calls go to QLabel's own functions, so the card has to vanish
             // even when the text is changed without the label's own type taking part.
             static_cast<QLabel&>(w.Label4).clear();
             static_cast<QLabel&>(w.Label6).setText(QString());
         },
         {&w.Label4, &w.Label6}},
        // The set-up places the units anew: last.
        {"the set-up on the shown screen", [&] { w.rebuild(); }, zeilen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The detour over the empty cell is needed because the own unit may still be the
        // remembered cell, and a second hover over it would then be ignored, leaving the lines
        // empty.
        w.Image1_MouseMove(kLeer);
        w.Image1_MouseMove(kEigen);
        ganzeKarte("shown");
        f.leeren();
        for (QLabel* zeile : f.geleert) {
            leer(*zeile);
        }
    }
}

TEST_F(WarInfoTest, WithoutSelectionTheListShowsTheHoveredUnitsItems)
{
    waffen(5, {{"Laser", 0}, {"Arrow-Rakete", 2}, {"Java-Rakete", 2}, {"Schild", 0}, {"Leech-Werfer", 4}});
    waffen(1, {{"Phaser", 0}});
    aufbauen();
    // Arrow-Rakete holds 2 and has fired 1. As the shots left are counted as 2 - 1 - 1 = 0, it
    // drops out of the list. Leech-Werfer still has 4 - 2 - 1 = 1 and stays, as does the Laser,
    // which has neither ammunition nor shots fired.
    state().Abgefeuert[5][1][2] = 1;  // last shot used
    state().Abgefeuert[5][1][4] = 1;  // more shots than it holds
    state().Abgefeuert[5][1][5] = 2;
    war().Image1_MouseMove(kPirat);
    EXPECT_EQ(liste(), (std::vector<std::string>{"Laser", "Java-Rakete", "Leech-Werfer"}));
    // Beside the visible rows the window keeps the equipment slot of each one. Skipped items make
    // the two differ: row 1 is slot 3 here. Code that goes from a row to ammunition has to use
    // this list, and both are emptied together.
    EXPECT_EQ(war().List1Slots, (std::vector<int>{1, 3, 5}));
    war().Image1_MouseMove(kLeer);
    EXPECT_TRUE(liste().empty());
    EXPECT_TRUE(war().List1Slots.empty());
    war().Image1_MouseMove(kPirat);
    // An asteroid has no equipment, so hovering it must clear the pirate's items and not leave
    // them standing.
    war().Image1_MouseMove(kAsteroid);
    EXPECT_TRUE(liste().empty());

    // With a unit selected the list keeps that unit's weapons.
    war().Image1_MouseDown(kEigen, kLinks);
    war().Image1_MouseMove(kPirat);
    EXPECT_EQ(liste(), std::vector<std::string>{"Phaser"});
}

TEST_F(WarInfoTest, ThePointerPreviewsWhetherTheSelectedWeaponsReach)
{
    waffen(1, {{"Laser", 0}, {"Leech-Rakete", 2}});
    aufbauen();
    war().Image1_MouseDown(kEigen, kLinks);
    ASSERT_EQ(liste(), (std::vector<std::string>{"Laser", "Leech-Rakete"}));

    // Only the beam is preselected: in reach at distance 2, not at 2.24.
    war().Image1_MouseMove(kPirat);
    EXPECT_EQ(war().feld().Image1[kPirat].MousePointer, zeiger::Vierfachpfeil);
    // The target column is taken as it is, but the target row is stored counted from 1: the pirate
    // stands in row 4 and ZielY is 5.
    EXPECT_EQ(war().feld().ZielX, 7);
    EXPECT_EQ(war().feld().ZielY, 5);
    // One column and two rows from the own unit, the root of 5. The Laser falls short of that, the
    // Leech-Rakete does not.
    const int schraeg = feld::zelle(6, 6);
    stellen(5, 1, schraeg);
    war().Image1_MouseMove(schraeg);
    EXPECT_EQ(war().feld().Image1[schraeg].MousePointer, zeiger::Verboten);

    // With the missile selected too, one of two reaches.
    war().List1.item(1)->setSelected(true);
    // Changing the selection does not redraw the pointer by itself. The mouse has to leave the
    // cell and come back before the preview is worked out again.
    war().Image1_MouseMove(kLeer);
    war().Image1_MouseMove(schraeg);
    EXPECT_EQ(war().feld().Image1[schraeg].MousePointer, zeiger::Fadenkreuz);

    // Over the own unit and a neutral unit's cell without a unit type nothing is previewed.
    war().Image1_MouseMove(kEigen);
    EXPECT_EQ(war().feld().Image1[kEigen].MousePointer, zeiger::Standard);
    war().Image1_MouseMove(kInstallation);
    EXPECT_EQ(war().feld().Image1[kInstallation].MousePointer, zeiger::Standard);

    war().feld().HatGefeuert[1][1] = true;
    war().Image1_MouseMove(schraeg);
    EXPECT_EQ(war().feld().Image1[schraeg].MousePointer, zeiger::Standard);

    // Outside attack mode the pointer keeps its last shape.
    war().feld().HatGefeuert[1][1] = false;
    // Set by hand to a shape the preview would not leave by accident, and the fired flag is taken
    // back first. An unchanged pointer can then be put down to the mode alone.
    war().feld().Image1[schraeg].MousePointer = zeiger::Verboten;
    state().KampfModus = kampfmodus::Ansicht;
    war().Image1_MouseMove(kLeer);
    war().Image1_MouseMove(schraeg);
    EXPECT_EQ(war().feld().Image1[schraeg].MousePointer, zeiger::Verboten);
}

TEST_F(WarInfoTest, NothingIsShownDuringAnotherSidesRoundOrAMove)
{
    aufbauen();
    war().Image1_MouseMove(kEigen);
    // First the pirates are on turn, then the aliens as side 0. The owner line keeps the text of
    // the last hover that counted, which shows that the moves in between were dropped.
    state().AktuellerSpieler = 5;
    war().Image1_MouseMove(kPirat);
    EXPECT_EQ(text(war().Label4), "Nova AG");
    state().AktuellerSpieler = 0;
    war().Image1_MouseMove(kPirat);
    EXPECT_EQ(text(war().Label4), "Nova AG");
    state().AktuellerSpieler = 1;
    // A running Timer1 is how the window knows that a unit is on its way. It is stopped again
    // before the checks so that the last hover can count.
    war().Timer1.start();
    war().Image1_MouseMove(kPirat);
    war().Timer1.stop();
    EXPECT_EQ(text(war().Label4), "Nova AG");
    // A dropped hover must not be remembered as the current cell. Otherwise the next move over the
    // pirate would pass for a repeat and its panel would never appear.
    EXPECT_EQ(war().feld().InfoFeld, kEigen);
    war().Image1_MouseMove(kPirat);
    EXPECT_EQ(text(war().Label4), "Piraten-Clan");
}

TEST_F(WarInfoTest, TheSameCellCountsAgainOnlyAfterAPress)
{
    aufbauen();
    war().Image1_MouseMove(kPirat);
    // The name is changed behind the window's back, so the label shows whether the next hover read
    // the data again or was skipped.
    state().SchiffName[5][1] = "Korsar";
    war().Image1_MouseMove(kPirat);
    EXPECT_EQ(text(war().Label3), "Einheit 1");
    war().Image1_MouseDown(kPirat, kRechts);
    war().Image1_MouseMove(kPirat);
    EXPECT_EQ(text(war().Label3), "Korsar");

    // The field widget passes a move over the same cell on after a press, too.
    maus(QEvent::MouseMove, mitte(kEigen));
    EXPECT_EQ(text(war().Label4), "Nova AG");
    state().SchiffName[1][1] = "Falke";
    // One pixel further is still the same cell. The widget must not treat it as a new one, so the
    // changed name stays unseen until after the press.
    maus(QEvent::MouseMove, mitte(kEigen) + QPoint(1, 1));
    EXPECT_EQ(text(war().Label3), "Einheit 1");
    maus(QEvent::MouseButtonPress, mitte(kEigen), Qt::RightButton);
    maus(QEvent::MouseButtonRelease, mitte(kEigen), Qt::RightButton);
    maus(QEvent::MouseMove, mitte(kEigen));
    EXPECT_EQ(text(war().Label3), "Falke");
}

TEST_F(WarInfoTest, DoubleClickOnTheListShowsTheShotsLeft)
{
    waffen(1, {{"Arrow-Rakete", 2}, {"Arrow-Werfer", 4}, {"Laser", 0}});
    aufbauen();
    war().Image1_MouseDown(kEigen, kLinks);
    ASSERT_EQ(war().List1.count(), 3);
    // No row is current, so the double-click has nothing to describe and may not open a box.
    war().List1.setCurrentRow(-1);
    war().List1_DblClick();
    EXPECT_TRUE(platform().boxes.empty());

    const std::vector<std::string> texte = {"Arrow-Rakete\r\nÜbrig:  1", "Arrow-Werfer\r\nÜbrig:  3", "Laser"};
    for (int zeile = 0; zeile < 3; ++zeile) {
        // The reply is queued before the double-click, because the box asks for it while
        // List1_DblClick is still running.
        platform().answer(ui::Answer::Ok);
        war().List1.setCurrentRow(zeile);
        war().List1_DblClick();
        EXPECT_EQ(platform().boxes.back().text, texte[static_cast<std::size_t>(zeile)]);
        EXPECT_EQ(platform().boxes.back().title, "");
    }

    // A hovered unit's list (nothing selected) shows the names alone.
    war().Image1_MouseDown(kEigen, kRechts);
    // After the selection is lifted the list is filled by hovering again, this time as a mere view
    // of the unit. The same launcher that showed 3 shots left above now gives its name and nothing
    // else.
    war().Image1_MouseMove(kLeer);
    war().Image1_MouseMove(kEigen);
    platform().answer(ui::Answer::Ok);
    war().List1.setCurrentRow(1);
    war().List1_DblClick();
    EXPECT_EQ(platform().boxes.back().text, "Arrow-Werfer");
}

TEST_F(WarInfoTest, DoubleClickOnAnOwnUnitShowsItsCargo)
{
    aufbauen();
    state().Frachtraum[1][1] = 0;
    platform().answer(ui::Answer::Ok);
    // This one goes through the painted field to prove that the widget passes the double-click on.
    // The later ones call the window directly.
    maus(QEvent::MouseButtonDblClick, mitte(kEigen), Qt::LeftButton);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes.back().text, "Keine Zuladung\r\n\r\nFreier Frachtraum:  0\r\n\r\nReisegeschwindigkeit:  3");

    state().Frachtraum[1][1] = 200;
    // 200 units of hold less 100 and 50 leave the 50 reported as free. Goods that are not aboard
    // get no line.
    state().Fracht[1][1][ware::Stahl] = 100;
    state().Fracht[1][1][ware::Androiden] = 50;
    platform().answer(ui::Answer::Ok);
    war().Image1_DblClick(kEigen);
    EXPECT_EQ(platform().boxes.back().text,
              "ZULADUNG\r\nStahl:  100\r\nAndroiden:  50\r\n\r\nFreier Frachtraum:  50\r\n\r\nReisegeschwindigkeit:  3");

    // Foreign and empty cells show nothing.
    war().Image1_DblClick(kPirat);
    war().Image1_DblClick(kLeer);
    war().Image1_DblClick(kContainer);
    // The count is still that of the two boxes above, so a pirate, an empty cell and a container
    // opened none.
    EXPECT_EQ(platform().boxes.size(), 2u);
}

} // namespace
