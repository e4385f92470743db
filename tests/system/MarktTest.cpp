/*
 * Plays the ship auction from the planet screen to its end and checks what the window shows, who
 * pays and where the unit lands. The fixture gives four companies money at one planet; oeffnen
 * then scripts the random draw that picks the offer and clicks the auction open. From there a test
 * presses keys or labels and calls the timer handler by hand, so the clock runs without waiting.
 * Nine ticks without a new bid are enough to end an auction. Answers to message boxes have to be
 * queued before the tick that raises the box, since it opens inside the handler call.
 */
#include "system/Markt.h"

#include "core/Typen.h"
#include "planet/Planeten.h"
#include "system/Auktionskatalog.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"
#include "tests/support/Maus.h"
#include "ui/ClickLabel.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kTardName = "2 - TARD";
// The same sentence is expected in two places: when a full planet refuses the auction, and when a
// winner has no free unit slot. Both tests compare it with the whole box text, so a change of
// wording fails both.
const std::string kKeinPlatz =
    "Kapazität bereits überschritten. Hier können keine weiteren Einheiten stationiert werden.";
// Covers the start price of any offer in the catalogue below, the dearest being 6000, so a first
// bid does not fail for want of money unless a test lowers the funds.
constexpr std::int32_t kGeld = 20000;
const QColor kRot(255, 0, 0);

// Four human companies by default, company 1's turn at "2 - TARD"; the auction opened from the
// planet screen on a chosen offer.
class MarktTest : public GameTest {
protected:
    // Company numbers run from 1, so the name list begins with an empty entry to keep index and
    // number equal. present() comes last because the planet screen is to show the finished state.
    void SetUp() override
    {
        GameTest::SetUp();
        Spielstand& s = state();
        s.Spieleranzahl = 4;
        s.AktuellerSpieler = 1;
        const std::vector<std::string> namen = {"", "Eins", "Zwei", "Drei", "Vier"};
        for (int i = 1; i <= 4; ++i) {
            s.FirmenName[i] = namen[static_cast<std::size_t>(i)];
            amOrt(s, i, kTardName, kGeld);
        }
        planeten().present();
    }

    Planeten& planeten() { return app().planeten(); }
    Markt& markt() { return app().markt(); }

    // Picks the offer through the one random draw the opening makes. The scripted value is the
    // middle of that offer's share of the range 0 to 1: offer 3 gives 2.5 / kAngebote, which
    // scaled up again is 2.5, half a step away from the shares of offers 2 and 4. A value on the
    // border could tip over by rounding.
    void oeffnen(int angebot)
    {
        random().script({(angebot - 0.5) / kAngebote});
        planeten().Label4_Click(1);
    }
    // Calls the timer handler directly, so n ticks pass at once instead of taking 500 ms each. The
    // handler also runs while Timer1 is stopped, which lets tests show that ticks after the end
    // change nothing.
    void takte(int n)
    {
        for (int i = 0; i < n; ++i) {
            markt().Timer1_Timer();
        }
    }
    void einheit(int firma, int slot, const std::string& ort) { einheitStellen(state(), firma, slot, ort, 9); }

    static std::string text(const QLabel* label) { return label->text().toStdString(); }
    static QColor schrift(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
};

// One row of expected values. nr is both the index into Auktionskatalog and the number passed to
// oeffnen; titel is the heading in the window, while name is what the delivered unit is called;
// typ also selects the picture. The two lists begin at equipment place 1 and may be shorter than
// the unit's places: whatever is not listed must be empty or 0.
struct Angebot {
    int nr;
    const char* titel;
    int preis;
    int typ;
    const char* name;
    int fracht;
    int reise;
    int gefecht;
    std::vector<std::string> ausstattung;
    // munition[i] belongs to ausstattung[i]: offer 1 has 4 for its fourth item and 0 for the three
    // before it.
    std::vector<int> munition;
};

// Every offer: what the window shows, and what company 1 receives for a bid at the start price.
TEST_F(MarktTest, EachOfferShowsItsTitlePictureAndPriceAndDeliversItsUnit)
{
    const std::vector<Angebot> katalog = {
        {1, "SCHWERES KAMPFSCHIFF", 1500, 5, "Schwerer Jäger", 0, 3, 5,
         {"Ionenkanone", "Ionenkanone", "Plasma-Fusions-Waffe", "Stingray-Werfer"}, {0, 0, 0, 4}},
        {2, "ABFANGJÄGER", 1000, 1, "Abfangjäger", 0, 3, 11,
         {"Photonenkanone", "Photonenkanone", "Photonenkanone", "Leech-Rakete", "Leech-Rakete", "Nachbrenner"},
         {0, 0, 0, 2, 2, 0}},
        {3, "TAKTISCHER BOMBER", 1200, 7, "Taktischer Bomber", 0, 2, 3,
         {"Urangeschütz", "Phaser", "Magnet-Impuls-Blaster", "Arrow-Werfer", "500 kg Schacht"}, {0, 0, 0, 4, 4}},
        {4, "MITTLERER JÄGER", 1150, 3, "Mittlerer Jäger", 0, 2, 6,
         {"Laser", "Laser", "Ionenkanone", "Java-Werfer", "Teilchenstabilisator"}, {0, 0, 0, 4, 0}},
        {5, "MITTLERER FRACHTER", 1370, 9, "Mittelschwerer Frachter", 150, 4, 3, {"Externer Frachtraum"}, {0}},
        {6, "SCHWERER FRACHTER", 6000, 11, "Schwerer Frachter", 600, 4, 2, {}, {}},
        {7, "SCHWERER BEWAFFN. FRACHTER", 5500, 13, "Schwerer Jagdtransporter", 450, 3, 4,
         {"Ionenkanone", "Plasma-Fusions-Waffe", "Neutrinogeschütz", "Phaser", "Laserturm", "Teilchenstabilisator"},
         {}},
        {8, "TORPEDOBOMBER", 2300, 7, "Torpedobomber", 0, 3, 5,
         {"Ionenkanone", "Mesonblaster", "Neutrinogeschütz", "Java-Werfer", "Triton-Torpedo", "Dragon-Torpedo",
          "Zielcomputer"},
         {0, 0, 0, 4, 2, 2, 0}},
        {9, "STURMJÄGER", 2400, 5, "Sturmjäger", 0, 4, 4,
         {"Phaser", "Urangeschütz", "Urangeschütz", "Neutrinogeschütz", "Tachyonkanone", "Teflonpanzerung"}, {}},
        {10, "FLAKPANZER", 950, 15, "Panzer", 0, 0, 2,
         {"Urangeschütz", "Urangeschütz", "Tachyonkanone", "Tachyonkanone", "Magnet-Impuls-Blaster"}, {}},
        {11, "RAIDER", 800, 17, "Raider", 0, 0, 4, {"Photonenkanone", "Arrow-Werfer", "Java-Rakete", "Leech-Rakete"},
         {0, 4, 2, 2}},
        {12, "MITTELSCHWERER FRACHTER", 1400, 9, "Bewaffn. Frachter", 100, 2, 3, {"Laserturm", "Duraniumpanzerung"},
         {}},
        {13, "RAKETENJADGSCHIFF", 1300, 1, "Raketenjäger", 0, 4, 8,
         {"Arrow-Werfer", "Leech-Rakete", "Java-Rakete", "Tritanpanzerung"}, {4, 2, 2, 0}},
        {14, "VIELZWECKSCHIFF", 2900, 13, "Vielzweckschiff", 50, 4, 4,
         {"Mesonblaster", "Mesonblaster", "Tachyonkanone", "Urangeschütz", "Stingray-Rakete", "Stingray-Rakete"},
         {0, 0, 0, 0, 2, 2}},
        {15, "ESKORTJÄGER", 1400, 3, "Eskortjäger", 0, 4, 8,
         {"Mesonblaster", "Photonenkanone", "Magnet-Impuls-Blaster", "Leech-Werfer", "Nachbrenner",
          "Duraniumpanzerung"},
         {0, 0, 0, 4, 0, 0}},
    };
    Spielstand& s = state();
    // Company 1 buys all fifteen offers in turn, 31170 Credit together. With kGeld it would have
    // 2280 left after the seventh and could not pay 2300 for the eighth.
    s.Geldmittel[1] = 100000;
    for (const Angebot& a : katalog) {
        SCOPED_TRACE(a.titel);
        // Each opening raises this counter, even a refused one, so it goes back to 0 and every
        // round starts as a first visit.
        s.AuktionBesuche = 0;
        oeffnen(a.nr);
        ASSERT_TRUE(markt().isVisible());
        const std::string beschreibung(Auktionskatalog[static_cast<std::size_t>(a.nr)].beschreibung);
        EXPECT_EQ(text(markt().Label1), std::string(a.titel) + "\n" + beschreibung);
        EXPECT_EQ(markt().Image1->pixmap().toImage(), app().pictures().unit(a.typ, {176, 176}).toImage());
        // Before the start the line has two blanks ahead of the price and none at its front; once
        // the clock has written it, there is one blank at the front and one ahead of the price.
        // The comparisons are exact, so both forms matter.
        EXPECT_EQ(text(markt().Label4), "0 Credit sind geboten. Wer bietet  " + std::to_string(a.preis) + " ?");

        const std::int32_t vorher = s.Geldmittel[1];
        markt().Label8_Click(0);
        markt().Form_KeyPress('1');
        platform().answer(ui::Answer::Ok, "Den Zuschlag erhält Eins für " + std::to_string(a.preis) + " Credit.");
        takte(9);
        ASSERT_FALSE(markt().isVisible());
        EXPECT_EQ(s.Geldmittel[1], vorher - a.preis);
        // Nothing leaves the company between rounds, so its units pile up and offer n lands in
        // slot n. This holds only while the catalogue above is listed in order from 1 without
        // gaps.
        const int slot = a.nr;
        ASSERT_EQ(s.AnzahlSchiffe[1], slot);
        EXPECT_EQ(s.SchiffOrt[1][slot], kTardName);
        EXPECT_EQ(s.SchiffName[1][slot], a.name);
        EXPECT_EQ(s.SchiffTyp[1][slot], a.typ);
        EXPECT_EQ(s.Frachtraum[1][slot], a.fracht);
        EXPECT_EQ(s.SchiffReise[1][slot], a.reise);
        EXPECT_EQ(s.SchiffGefecht[1][slot], a.gefecht);
        // Walks all places, not just the listed ones, to catch leftovers. For offer 1, k = 4 gives
        // i = 3, "Stingray-Werfer" with 4; k = 5 gives i = 4, past the end of both lists, so an
        // empty string and 0 are expected.
        for (int k = 1; k <= grenzen::Ausstattung; ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 1);
            EXPECT_EQ(s.SchiffAusstattung[1][slot][k], i < a.ausstattung.size() ? a.ausstattung[i] : "") << k;
            EXPECT_EQ(s.Munition[1][slot][k], i < a.munition.size() ? a.munition[i] : 0) << k;
        }
    }
}

TEST_F(MarktTest, TheSetUpShowsAllFourCompaniesAndStartingShowsTheHumansKeys)
{
    // Only companies 1 and 2 are human here, so after the start just their two key hints may
    // appear, although names and hint texts are filled in for all four.
    state().Spieleranzahl = 2;
    oeffnen(11);
    EXPECT_EQ(markt().windowTitle().toStdString(), "Selvaran 2400 - Schiffsauktion");
    EXPECT_EQ(text(markt().Label7), "Objekt");
    EXPECT_EQ(text(markt().Label8[0]), "Auktion starten");
    EXPECT_EQ(text(markt().Label8[1]), "Verlassen");
    const std::vector<std::string> namen = {"Eins", "Zwei", "Drei", "Vier"};
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(text(markt().Label2[j]), namen[j]);
        EXPECT_EQ(schrift(markt().Label2[j]), QColor(Qt::black));
        EXPECT_EQ(text(markt().Label3[j]), "Drücken Sie '" + std::to_string(j + 1) + "' um zu bieten");
        EXPECT_FALSE(markt().Label3[j]->isVisible());
    }
    EXPECT_EQ(markt().Label2[0]->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(markt().Label2[1]->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_FALSE(markt().Label4->isVisible());
    EXPECT_FALSE(markt().Label5->isVisible());
    EXPECT_FALSE(markt().Timer1.isActive());

    // The mouse is moved onto the label first, as a player's would be; the start has to leave the
    // label without a frame.
    markt().Label8_MouseMove(0);
    markt().Label8_Click(0);
    EXPECT_TRUE(markt().Timer1.isActive());
    EXPECT_EQ(markt().Timer1.interval(), 500);
    EXPECT_TRUE(markt().Label4->isVisible());
    EXPECT_EQ(markt().Label8[0]->borderStyle(), 0);
    EXPECT_TRUE(markt().Label3[0]->isVisible());
    EXPECT_TRUE(markt().Label3[1]->isVisible());
    EXPECT_FALSE(markt().Label3[2]->isVisible());
    EXPECT_FALSE(markt().Label3[3]->isVisible());
}

// The heading and the key hints stand on the dark screen as boxes of its own colours: a dark field
// with light type.
TEST_F(MarktTest, TheHeadingAndTheKeyHintsAreLightTypeOnADarkField)
{
    oeffnen(1);
    markt().Label8_Click(0);
    // qGray weighs a colour into one brightness from 0 to 255. The field must stay under 80 and
    // the type must exceed 180, which keeps a wide gap between them.
    const auto helligkeit = [](QRgb farbe) { return qGray(farbe); };
    for (QLabel* kasten : {markt().Label7, static_cast<QLabel*>(markt().Label3[0]),
                           static_cast<QLabel*>(markt().Label3[3])}) {
        SCOPED_TRACE(text(kasten));
        const QImage bild = kasten->grab().toImage();
        // The field beside the centred text.
        EXPECT_LT(helligkeit(bild.pixel(6, bild.height() / 2)), 80);
        // Where the letters fall depends on font and text, so the brightest pixel of the whole
        // label stands for the type.
        int hellste = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                hellste = std::max(hellste, helligkeit(bild.pixel(x, y)));
            }
        }
        EXPECT_GT(hellste, 180) << "the type is light";
    }
}

TEST_F(MarktTest, WithoutABidTheClockCallsTwiceAndClosesWithoutASale)
{
    // The clock's course without a bid: the first call comes on tick 5, the second on tick 7, and
    // tick 9 ends the auction. The steps of 4, 1, 2 and 2 ticks stop at these points.
    oeffnen(1);
    markt().Label8_Click(0);
    takte(4);
    EXPECT_FALSE(markt().Label5->isVisible());
    takte(1);
    EXPECT_TRUE(markt().Label5->isVisible());
    EXPECT_EQ(text(markt().Label5), "ZUM ERSTEN...");
    EXPECT_EQ(text(markt().Label4), " 0 Credit sind geboten. Wer bietet 1500 ?");
    takte(2);
    EXPECT_EQ(text(markt().Label5), "ZUM ZWEITEN...");
    platform().answer(ui::Answer::Ok, "Auktion beendet.");
    takte(2);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text, "Auktion beendet.");
    EXPECT_EQ(platform().boxes[0].title, "");
    EXPECT_EQ(platform().boxes[0].icon, ui::Icon::Information);
    // The labels keep their text after the window has closed, so the clock's last words can still
    // be read here.
    EXPECT_EQ(text(markt().Label5), "Was ist los mit euch, Leute ???");
    EXPECT_FALSE(markt().Timer1.isActive());
    EXPECT_FALSE(markt().isVisible());
    EXPECT_TRUE(planeten().isEnabled());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(state().Geldmittel[i], kGeld);
        EXPECT_EQ(state().AnzahlSchiffe[i], 0);
    }
}

// Company 2 bids all it has in company 1's turn: its row reads "out" in red, it wins, pays, and its
// unit stands where the auction was held.
TEST_F(MarktTest, AnotherHumanWinnerPaysAndReceivesTheUnitAtThisPlanet)
{
    Spielstand& s = state();
    // The winner looks at another planet, so the check of SchiffOrt below can tell the place of
    // the auction from the place company 2 has in view.
    s.Ansicht[2] = "4 - ARKTURUS";
    // Exactly the start price: the bid succeeds, and since the next one would cost 1650, the
    // following tick finds company 2 unable to go on. That does not cost it the bid it holds.
    s.Geldmittel[2] = 1500;
    oeffnen(1);
    markt().Label8_Click(0);
    markt().Form_KeyPress('2');
    EXPECT_EQ(schrift(markt().Label2[1]), kRot);
    EXPECT_EQ(schrift(markt().Label2[0]), QColor(Qt::black));
    takte(1);
    EXPECT_EQ(text(markt().Label2[1]), "Draußen - hat zuwenig Geld");
    EXPECT_EQ(schrift(markt().Label2[1]), kRot);
    EXPECT_EQ(text(markt().Label4), " 1500 Credit sind geboten. Wer bietet 1650 ?");
    platform().answer(ui::Answer::Ok);
    takte(8);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text, "Auktion beendet. Den Zuschlag erhält Zwei für 1500 Credit.");
    EXPECT_EQ(text(markt().Label5), "ZUM DRITTEN ! Das Produkt geht um  1500 Credit an Zwei !");
    EXPECT_EQ(s.Geldmittel[2], 0);
    EXPECT_EQ(s.Geldmittel[1], kGeld);
    ASSERT_EQ(s.AnzahlSchiffe[2], 1);
    EXPECT_EQ(s.SchiffOrt[2][1], kTardName);
    EXPECT_EQ(s.SchiffName[2][1], "Schwerer Jäger");
    EXPECT_EQ(s.AnzahlSchiffe[1], 0);
    EXPECT_TRUE(planeten().isEnabled());
}

TEST_F(MarktTest, AComputerWinnerGetsTheMessageButPaysAndReceivesNothing)
{
    Spielstand& s = state();
    // With three humans, company 4 is the computer's.
    s.Spieleranzahl = 3;
    random().setStrict(true);
    oeffnen(1);
    markt().Label8_Click(0);
    // Company 4 stays in and bids at the first tick; holding the bid, it draws no more.
    random().script({0.5, 0.9, 0.17});
    takte(1);
    EXPECT_EQ(schrift(markt().Label2[3]), kRot);
    platform().answer(ui::Answer::Ok);
    takte(9);
    // Nothing left over means that all three values were used; no unscripted draw means that the
    // later ticks asked for no further one.
    EXPECT_EQ(random().scriptedLeft(), 0u);
    EXPECT_EQ(random().unscriptedDraws(), 0u);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text, "Auktion beendet. Den Zuschlag erhält Vier für 1500 Credit.");
    EXPECT_EQ(s.Geldmittel[4], kGeld);
    EXPECT_EQ(s.AnzahlSchiffe[4], 0);
    EXPECT_FALSE(markt().isVisible());
}

TEST_F(MarktTest, AWinnerWithoutAFreeSlotIsToldAndPaysNothing)
{
    Spielstand& s = state();
    // These units stand at "nav k", so the planet itself has room and the auction opens. What
    // stops the delivery is that company 3 has no slot left to put the unit in.
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        einheit(3, slot, "nav k");
    }
    oeffnen(2);
    markt().Label8_Click(0);
    markt().Form_KeyPress('3');
    platform().answer(ui::Answer::Ok, "Den Zuschlag erhält Drei");
    // The knock-down box comes first and the refusal second, so two answers are queued in that
    // order.
    platform().answer(ui::Answer::Ok, kKeinPlatz);
    takte(9);
    ASSERT_EQ(platform().boxes.size(), 2u);
    EXPECT_EQ(platform().boxes[1].text, kKeinPlatz);
    EXPECT_EQ(s.Geldmittel[3], kGeld);
    EXPECT_EQ(s.AnzahlSchiffe[3], grenzen::BewegteSlots);
    EXPECT_FALSE(markt().isVisible());
}

// With rivals at the screen "Verlassen" cannot end a running auction for the others, nor can company
// 1's own key hint, and a held key does not bid again and again.
TEST_F(MarktTest, WithTwoHumansARunningAuctionCannotBeLeftAndHeldKeysDoNotRepeat)
{
    state().Spieleranzahl = 2;
    oeffnen(1);
    markt().Label8_Click(0);
    // Sent as a real key event, so the way from the window's key handling to the bid is covered
    // too, which a direct call of Form_KeyPress leaves out.
    QTest::keyClick(&markt(), Qt::Key_2, Qt::NoModifier);
    ASSERT_EQ(markt().auktion().hoechstbieter(), 2);
    ASSERT_EQ(markt().auktion().gebot(), 1500);

    // Leaving, starting again, company 1's own hint and an auto-repeated key follow one another,
    // and company 2 must still lead at 1500 afterwards. A repeated '1' taken as a bid would show
    // as company 1 leading at 1650.
    markt().Label8_Click(1);
    markt().Label8_Click(0);
    QTest::mouseClick(markt().Label3[0], Qt::LeftButton);
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true);
    QApplication::sendEvent(&markt(), &wiederholt);
    // Neither label can be used at this moment, so neither may take a frame under the mouse.
    markt().Label8_MouseMove(1);
    markt().Label8_MouseMove(0);

    EXPECT_TRUE(markt().isVisible());
    EXPECT_TRUE(markt().Timer1.isActive());
    EXPECT_FALSE(planeten().isEnabled());
    EXPECT_EQ(markt().auktion().hoechstbieter(), 2);
    EXPECT_EQ(markt().auktion().gebot(), 1500);
    EXPECT_EQ(markt().Label8[0]->borderStyle(), 0);
    EXPECT_EQ(markt().Label8[1]->borderStyle(), 0);
}

// A rival who does not want the offer clicks his key hint: the auction ends at once without a
// knock-down, even while another company holds the highest bid. Company 1's own hint does nothing.
TEST_F(MarktTest, AClickOnARivalsKeyHintEndsTheAuctionWithoutASale)
{
    // Index 0 is company 1's own hint, 1 to 3 are those of its rivals. Company 1 leads in every
    // round, so a sale would show in its money and its unit count.
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        state().AuktionBesuche = 0;
        oeffnen(1);
        markt().Label8_Click(0);
        ASSERT_TRUE(markt().Label3[static_cast<std::size_t>(index)]->isVisible());
        markt().Form_KeyPress('1');
        ASSERT_EQ(markt().auktion().hoechstbieter(), 1);

        maus::klick(markt().Label3[static_cast<std::size_t>(index)]);
        if (index == 0) {
            EXPECT_TRUE(markt().isVisible());
            EXPECT_TRUE(markt().Timer1.isActive());
            EXPECT_FALSE(planeten().isEnabled());
            // The handler is called directly as well, so the refusal does not rest on the mouse
            // path alone.
            markt().Label3_Click(0);
            EXPECT_TRUE(markt().auktion().laeuft());
            // Leave this auction by the way that stays open to everybody: one rival's hint.
            markt().Label3_Click(3);
        }
        EXPECT_FALSE(markt().isVisible());
        EXPECT_FALSE(markt().Timer1.isActive());
        EXPECT_FALSE(markt().auktion().laeuft());
        EXPECT_TRUE(planeten().isEnabled());
        // Ticks that arrive after the end must not go on counting, raise a box or sell to the
        // company that was leading.
        takte(9);
        EXPECT_TRUE(platform().boxes.empty());
        for (int firma = 1; firma <= 4; ++firma) {
            EXPECT_EQ(state().Geldmittel[firma], kGeld) << firma;
            EXPECT_EQ(state().AnzahlSchiffe[firma], 0) << firma;
        }
    }
}

// A hint is clicked only while the clock runs: before the start, and after the knock-down, a click
// changes nothing.
TEST_F(MarktTest, AKeyHintClickWithoutARunningClockChangesNothing)
{
    oeffnen(1);
    // Called directly, because the hints are hidden until the start and the mouse could not hit
    // one.
    markt().Label3_Click(1);
    EXPECT_TRUE(markt().isVisible());
    EXPECT_FALSE(markt().Timer1.isActive());
    markt().Label8_Click(0);
    EXPECT_TRUE(markt().Timer1.isActive()) << "the auction still starts";
}

TEST_F(MarktTest, AloneThePlayerMayLeaveARunningAuctionWithoutASale)
{
    // With a single human there are no rivals at the screen, so "Verlassen" stays usable while the
    // clock runs and takes a frame under the mouse. The start label has done its work and takes
    // none.
    state().Spieleranzahl = 1;
    oeffnen(1);
    markt().Label8_Click(0);
    markt().Form_KeyPress('1');
    markt().Label8_MouseMove(0);
    EXPECT_EQ(markt().Label8[0]->borderStyle(), 0);
    markt().Label8_MouseMove(1);
    EXPECT_EQ(markt().Label8[1]->borderStyle(), 1);
    markt().Form_MouseMove();
    EXPECT_EQ(markt().Label8[1]->borderStyle(), 0);

    markt().Label8_Click(1);
    EXPECT_FALSE(markt().isVisible());
    EXPECT_FALSE(markt().Timer1.isActive());
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_EQ(state().Geldmittel[1], kGeld);
    EXPECT_EQ(state().AnzahlSchiffe[1], 0);
}

TEST_F(MarktTest, ClosingTheWindowByItsFrameEndsTheAuctionWithoutASale)
{
    oeffnen(1);
    markt().Label8_Click(0);
    markt().Form_KeyPress('1');
    // Company 1 leads at this point. Closing has to end the auction itself and not just hide the
    // window, otherwise the nine ticks below would complete the sale.
    markt().closeByFrame();
    EXPECT_FALSE(markt().isVisible());
    EXPECT_FALSE(markt().Timer1.isActive());
    EXPECT_TRUE(planeten().isEnabled());
    takte(9);
    EXPECT_EQ(state().Geldmittel[1], kGeld);
    EXPECT_EQ(state().AnzahlSchiffe[1], 0);
}

// A minimise is no leaving: the clock goes on meanwhile, and after the restore the keys bid and the
// highest bidder pays and receives the unit.
TEST_F(MarktTest, MinimisingARunningAuctionKeepsItsClockAndTheKnockDown)
{
    oeffnen(1);
    markt().Label8_Click(0);
    QTest::keyClick(&markt(), Qt::Key_1, Qt::NoModifier);
    markt().showMinimized();
    EXPECT_TRUE(markt().Timer1.isActive());
    // Two ticks stay short of the first call on tick 5, so bidding is still open after the
    // restore.
    takte(2);
    markt().showNormal();
    QApplication::processEvents();

    EXPECT_TRUE(markt().Timer1.isActive());
    EXPECT_TRUE(markt().auktion().laeuft());
    QTest::keyClick(&markt(), Qt::Key_2, Qt::NoModifier);
    ASSERT_EQ(markt().auktion().hoechstbieter(), 2);
    markt().Label8_Click(1);
    EXPECT_TRUE(markt().isVisible()) << "with rivals at the screen a running auction stays locked";

    // Company 2 has raised the bid from 1500 to 1650. Only the winner is charged: it ends with
    // 18350, while company 1 keeps its 20000.
    platform().answer(ui::Answer::Ok, "Zwei für 1650");
    takte(9);
    EXPECT_FALSE(markt().isVisible());
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_EQ(state().Geldmittel[1], kGeld);
    EXPECT_EQ(state().Geldmittel[2], kGeld - 1650);
    EXPECT_EQ(state().AnzahlSchiffe[2], 1);
}

// The knock-down box leaves the offer line and the clock's last call in sight.
TEST_F(MarktTest, TheKnockDownBoxStandsClearOfTheOfferAndTheClock)
{
    oeffnen(1);
    markt().Label8_Click(0);
    markt().Form_KeyPress('1');
    platform().answer(ui::Answer::Ok, "Eins");
    takte(9);
    ASSERT_EQ(platform().boxes.size(), 1u);
    // keepClear is in screen coordinates, so each label's corner is mapped to the screen first.
    // The rectangle has to hold the whole label; an overlap is not enough.
    const QRect frei = platform().boxes[0].keepClear;
    for (const QLabel* zeile : {markt().Label4, markt().Label5}) {
        EXPECT_TRUE(frei.contains(QRect(zeile->mapToGlobal(QPoint(0, 0)), zeile->size())));
    }
}

TEST_F(MarktTest, AFullPlanetRefusesTheAuctionButKeepsTheSelectionAndCountsTheVisit)
{
    for (int slot = 1; slot <= 30; ++slot) {
        einheit(1, slot, kTardName);
    }
    // The units were placed after SetUp had built the planet screen, so it is built again before
    // its third unit can be selected.
    planeten().present();
    planeten().Image3_Click(3);
    platform().answer(ui::Answer::Ok, kKeinPlatz);
    // Clicked without oeffnen: a refused opening shows no offer and needs no scripted draw.
    planeten().Label4_Click(1);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text, kKeinPlatz);
    EXPECT_EQ(platform().boxes[0].title, "");
    EXPECT_FALSE(markt().isVisible());
    EXPECT_TRUE(planeten().isEnabled());
    EXPECT_TRUE(planeten().Auswahl.gewaehlt(3));
    EXPECT_EQ(state().AuktionBesuche, 1);

    // The planet screen goes on as before: the next opening with room shows the auction.
    state().SchiffOrt[1][30] = "nav a";
    // Moving one unit away leaves 29, which is room enough. The opening that succeeds drops the
    // selection the refused one had kept, and it counts as the second visit.
    oeffnen(1);
    EXPECT_TRUE(markt().isVisible());
    EXPECT_FALSE(planeten().Auswahl.irgendeine());
    EXPECT_EQ(state().AuktionBesuche, 2);
    // Before the start even a table of four humans may leave by this label; the lock holds only
    // while the auction runs.
    markt().Label8_Click(1);
    EXPECT_TRUE(planeten().isEnabled());
}

} // namespace
