/*
 * Exercises the Wahl window, whose four panels serve as bank, information and options, character
 * choice and election count. The fixture puts a small running game into the shared Spielstand; a
 * test then opens a panel, calls the window's click handlers directly or sends mouse and key
 * events, and reads back labels, state and what the test platform recorded. Random fractions and
 * box answers are queued before the step that uses them. Auszaehlen runs the count to its end and
 * returns true when the game goes on, false when the program is ending, so the election tests
 * check its result together with the recorded quits.
 */
#include "system/Wahl.h"

#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Start.h"
#include "tests/support/Ausgangslage.h"
#include "tests/support/GameTest.h"
#include "tests/support/Maus.h"
#include "ui/ClickLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kBank = 2;
constexpr int kInfo = 3;

std::string text(const QLabel* label) { return label->text().toStdString(); }

// Two human companies and two computer companies on "2 - TARD", each holding all of its own shares.
class WahlTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Spielstand& s = state();
        // Two human companies make 3 and 4 computer companies. The bank's hidden rows and the
        // winner tests both turn on this border.
        s.Spieleranzahl = 2;
        s.AktuellerSpieler = 1;
        // Round 5 is what the information panel counts from: 15 more rounds lead to the election
        // in round 20.
        s.Runde = 5;
        const char* namen[] = {"Alien", "Nova", "Orbis", "Q.w.", "ZeK", "Piraten-Clan", "Militär"};
        // The bound is inclusive and namen has seven entries, so partei::Militaer must not exceed
        // 6. Index 0 belongs to no company, which makes company 1 "Nova" and company 2 "Orbis" in
        // the expected texts.
        for (int k = 0; k <= partei::Militaer; ++k) {
            s.FirmenName[k] = namen[k];
        }
        for (int i = 1; i <= 4; ++i) {
            amOrt(s, i, "2 - TARD", 10000);
            s.Besucht[i][2] = true;
            s.GeldLetzteRunde[i] = 10000;
            // With all 100 shares in its own hands, no company has a free share to sell to another
            // until it gives one up at the bank.
            s.Anteile[i][i] = 100;
            s.Aktienwert[i] = 100;
        }
        // Index 0 is the incumbent president. As the only weight set here, it wins every ballot
        // unless a test changes Ruf.
        s.Ruf[0] = 115;
    }

    Planeten& planeten() { return app().planeten(); }
    Wahl& wahl() { return app().wahl(); }

    // The planet screen of the current company, then its "Bank" or "Info & Option".
    Wahl& oeffnen(int eintrag)
    {
        planeten().present();
        // The click goes through the planet screen, so the tests also cover its side of the
        // exchange: it is disabled while the Wahl window is open and enabled again on closing.
        planeten().Label4_Click(eintrag);
        EXPECT_TRUE(wahl().isVisible());
        EXPECT_FALSE(planeten().isEnabled());
        return wahl();
    }

    // The election panel shown as the round end shows it.
    Wahl& wahlZeigen()
    {
        Wahl& w = wahl();
        // The panels are switched by hand and present() comes last, because the showing itself
        // sets the title, takes the weights from Ruf and empties the bars. Reputations must
        // therefore be set before this call.
        w.Picture1->show();
        w.Picture2->hide();
        w.Picture3->hide();
        w.Picture5->hide();
        w.present();
        return w;
    }

    std::vector<int> balken()
    {
        std::vector<int> werte;
        // The order is that of the ballots: index 0 is the incumbent, 1 to 4 are the companies.
        for (QProgressBar* bar : wahl().ProgressBar1) {
            werte.push_back(bar->value());
        }
        return werte;
    }
};

TEST_F(WahlTest, TheInformationPanelShowsTheCompanysStandingAndAllBoxesStartTicked)
{
    Spielstand& s = state();
    s.Ruf[1] = -70;
    // The first index is the hostile party, the second the company whose panel is shown. Only the
    // pirates' entry may reach the text.
    s.Feindschaft[partei::Piraten][1] = 3;
    s.Feindschaft[2][1] = 3;   // a human rival is never listed
    Wahl& w = oeffnen(kInfo);
    EXPECT_EQ(w.windowTitle().toStdString(), "Info und Optionen");
    EXPECT_TRUE(w.Picture3->isVisibleTo(&w));
    // The number brings its own leading blank, hence the two blanks before the 5.
    EXPECT_EQ(text(w.Label9[0]), "Es ist die  5. Runde");
    EXPECT_EQ(text(w.Label9[1]), "Nova, Sie haben derzeit den Ruf eines skrupellosen Piraten und Schwerverbrechers");
    EXPECT_EQ(text(w.Label9[2]), "Die nächsten Wahlen finden in  15 Runden statt");
    // The separator follows each name, the last one too, so the text ends in "; ".
    EXPECT_EQ(text(w.Label9[3]), "Sie sind derzeit mit folgenden Parteien verfeindet: Piraten-Clan; ");
    for (QCheckBox* box : {w.Check1, w.Check2, w.Check3}) {
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    }
    EXPECT_EQ(w.Check3->text().toStdString(), "Auto-save (sv24auto.svs)");

    maus::rein(w.Label8);
    EXPECT_TRUE(w.Label8->highlighted());
    maus::raus(w.Label8);
    EXPECT_FALSE(w.Label8->highlighted());

    w.Label8_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(planeten().isVisible());
    EXPECT_TRUE(planeten().isEnabled());
}

TEST_F(WahlTest, TheMusicBoxClosesAndRestartsTheBackgroundPiece)
{
    Wahl& w = oeffnen(kInfo);
    state().MusikLaeuft = true;
    // Opening the screens may already have sent commands. Clearing the list lets the comparisons
    // below see just those caused by the clicks.
    platform().background.commands.clear();
    w.Check1->click();
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(platform().background.commands, std::vector<std::string>{"close"});
    w.Check1->click();
    // The list keeps growing: "close" is from the first click, "open" and "play" are from the
    // second.
    EXPECT_EQ(platform().background.commands, (std::vector<std::string>{"close", "open", "play"}));
    EXPECT_EQ(platform().background.fileName(), "Marimba.mid");
    EXPECT_TRUE(state().MusikLaeuft);
    // The battle music box has no effect of its own.
    const std::size_t kampf = platform().battle.commands.size();
    w.Check2->click();
    EXPECT_FALSE(w.Check2->isChecked());
    // Still the three commands from above, so the second box did not touch the background piece
    // either.
    EXPECT_EQ(platform().background.commands.size(), 3u);
    EXPECT_EQ(platform().battle.commands.size(), kampf);
}

TEST_F(WahlTest, HelpOpensTheGamesHelpAndEndingAsksNothingAndSavesNothing)
{
    Wahl& w = oeffnen(kInfo);
    w.Command1_Click();
    EXPECT_EQ(platform().help, std::vector<std::string>{"selvaran.hlp"});
    EXPECT_TRUE(w.isVisible());

    w.Command6_Click();
    EXPECT_EQ(platform().quits, 1);
    EXPECT_TRUE(platform().ending());
    // Neither a question box nor a file dialog may appear, and no automatic save is written
    // although its box starts ticked.
    EXPECT_TRUE(platform().boxes.empty());
    EXPECT_TRUE(platform().fileFilters.empty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("sv24auto.svs")));
    EXPECT_EQ(platform().background.commands.back(), "close");
    EXPECT_EQ(platform().battle.commands.back(), "close");
}

TEST_F(WahlTest, TheFrameClosesBankAndInformationButNeitherTheCountNorTheChoice)
{
    for (int eintrag : {kBank, kInfo}) {
        Wahl& w = oeffnen(eintrag);
        // Closing by the frame has to do the same as the panel's own exit: if the planet screen
        // stayed disabled, the player could not go on.
        w.closeByFrame();
        EXPECT_FALSE(w.isVisible()) << eintrag;
        EXPECT_TRUE(planeten().isEnabled()) << eintrag;
    }

    state().Ruf[0] = 0;   // nobody weighs anything: the count ends without a box
    Wahl& w = wahlZeigen();
    w.closeByFrame();
    EXPECT_TRUE(w.isVisible());
    // The refused close must leave the count able to run; it is the count itself that hides the
    // window at its end.
    EXPECT_TRUE(w.Auszaehlen());
    EXPECT_FALSE(w.isVisible());

    // Picture5 holds the character options. No choice has been made, so the frame must not close
    // it.
    w.Picture1->hide();
    w.Picture5->show();
    w.present();
    w.closeByFrame();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WahlTest, AChosenPanelIsTheOnlyVisibleOneAndNamesTheWindow)
{
    struct Fall {
        Wahl::Panel panel;
        // Position in the panels array below, not the value of the enum: Bank is 1 because
        // Picture2 stands second there.
        std::size_t sichtbar;
        const char* titel;
    };
    const Fall faelle[] = {
        {Wahl::Panel::Bank, 1, "Selvaran 2400 - Bank"},
        {Wahl::Panel::Charakter, 3, "Nova, wählen Sie Ihre Charakteroptionen !"},
        {Wahl::Panel::Info, 2, "Info und Optionen"},
        {Wahl::Panel::Wahlgang, 0, "Heute ist W A H L T A G !"},
    };
    Wahl& w = wahl();
    const std::array<QWidget*, 4> panels = {w.Picture1, w.Picture2, w.Picture3, w.Picture5};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        w.panelWaehlen(f.panel);
        w.present();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            // isVisibleTo asks for the panel's own state relative to the window, so one comparison
            // per panel proves both that the right one shows and that the others are hidden.
            EXPECT_EQ(panels[i]->isVisibleTo(&w), i == f.sichtbar) << i;
        }
        EXPECT_EQ(w.windowTitle().toStdString(), f.titel);
        w.hide();
    }
}

TEST_F(WahlTest, EveryShowingDrawsACharityWhateverThePanel)
{
    // The two scripted fractions sit at the ends of the range from 0 to below 1 and must give
    // different charities. The draw happens even on the information panel, so a test that scripts
    // ballots has to put one fraction for the charity in front.
    random().script({0.0});
    Wahl& w = oeffnen(kInfo);
    EXPECT_EQ(text(w.Label7), "Organisation für bedürftige Bettler");
    w.Label8_Click();
    random().script({0.9999});
    oeffnen(kBank);
    EXPECT_EQ(text(w.Label7), "Organisation für kaltgemachte Klingonen");
    EXPECT_EQ(random().scriptedLeft(), 0u);
}

TEST_F(WahlTest, TheBankTradesSharesOfHumanCompaniesOneAtATime)
{
    Spielstand& s = state();
    s.Aktienwert[2] = 130;
    // Set before opening, since the rows show the holdings of the current company: company 2 owns
    // none of Nova.
    s.AktuellerSpieler = 2;
    Wahl& w = oeffnen(kBank);
    EXPECT_EQ(w.windowTitle().toStdString(), "Selvaran 2400 - Bank");
    EXPECT_TRUE(w.Label3[1]->isVisibleTo(&w));
    EXPECT_TRUE(w.Label5[2]->isVisibleTo(&w));
    // Companies 3 and 4 are run by the computer, so the text, buy and sell labels of their rows
    // are all hidden.
    for (int i : {3, 4}) {
        EXPECT_FALSE(w.Label3[static_cast<std::size_t>(i)]->isVisibleTo(&w));
        EXPECT_FALSE(w.Label4[static_cast<std::size_t>(i)]->isVisibleTo(&w));
        EXPECT_FALSE(w.Label5[static_cast<std::size_t>(i)]->isVisibleTo(&w));
    }
    EXPECT_EQ(text(w.Label3[1]), "Sie besitzen  0 Anteile von Nova. Wert:  100/ Stück");

    // Company 2 sells two of its own shares: the row and the planet screen's money line follow.
    w.Label5_Click(2);
    w.Label5_Click(2);
    EXPECT_EQ(text(w.Label3[2]), "Sie besitzen  98 Anteile von Orbis. Wert:  130/ Stück");
    // Two shares at 130 each: 10000 + 260 = 10260.
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 10260");
    // A computer company's shares are not traded here.
    w.Label5_Click(3);
    EXPECT_EQ(s.Anteile[2][3], 0);
    w.Label6_Click();
    EXPECT_TRUE(planeten().isEnabled());

    // Company 1 buys the two, not a third; the refusal says nothing.
    s.AktuellerSpieler = 1;
    oeffnen(kBank);
    // Only shares nobody holds can be bought. Company 2 kept 98 of 100, so two clicks succeed and
    // the third changes nothing; the cost is 2 * 130, leaving 10000 - 260 = 9740.
    for (int i = 0; i < 3; ++i) {
        w.Label4_Click(2);
    }
    EXPECT_EQ(s.Anteile[1][2], 2);
    EXPECT_EQ(text(w.Label3[2]), "Sie besitzen  2 Anteile von Orbis. Wert:  130/ Stück");
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 9740");
    EXPECT_TRUE(platform().boxes.empty());

    // A share value below 0 from a saved file shows as 0.
    s.Aktienwert[1] = -5;
    w.Label5_Click(1);
    EXPECT_EQ(text(w.Label3[1]), "Sie besitzen  99 Anteile von Nova. Wert:  0/ Stück");
    // The share is gone but the money is unchanged: the negative value counts as 0 in the sale
    // too, instead of taking 5 Credit away.
    EXPECT_EQ(s.Geldmittel[1], 9740);
}

TEST_F(WahlTest, ASaleTheMoneyCannotTakeInWholeIsRefusedWithABox)
{
    Spielstand& s = state();
    // Leaves room for 99 Credit while the share is worth 100. The sale must be refused as a whole,
    // with neither the share taken nor the money filled up to the limit.
    s.Geldmittel[1] = 715827882 - 99;
    Wahl& w = oeffnen(kBank);
    // The answer has to be queued first, because the box is shown and answered inside the click.
    platform().answer(ui::Answer::Ok);
    w.Label5_Click(1);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text,
              "Eine Firma kann nicht mehr als 715827882 Credit besitzen. Es wurde kein Anteil verkauft.");
    EXPECT_EQ(s.Anteile[1][1], 100);
    EXPECT_EQ(s.Geldmittel[1], 715827882 - 99);
    EXPECT_EQ(text(w.Label3[1]), "Sie besitzen  100 Anteile von Nova. Wert:  100/ Stück");

    // With one Credit more room the share sells and the money stands at the top.
    s.Geldmittel[1] = 715827882 - 100;
    w.Label5_Click(1);
    EXPECT_EQ(s.Anteile[1][1], 99);
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 715827882");
    // Still the one box from the refused sale: reaching the limit exactly is allowed.
    EXPECT_EQ(platform().boxes.size(), 1u);
}

TEST_F(WahlTest, DonationsTakeTheMoneyAndRaiseTheReputation)
{
    Spielstand& s = state();
    // Enough for one gift of 3000, which leaves 499 and lifts the reputation from 10 to 15. The
    // remainder is too little for the other button, which then does nothing and shows no box.
    s.Geldmittel[1] = 3499;
    s.Ruf[1] = 10;
    Wahl& w = oeffnen(kBank);
    w.Command3_Click();
    EXPECT_EQ(s.Geldmittel[1], 499);
    EXPECT_FLOAT_EQ(s.Ruf[1], 15.0f);
    EXPECT_EQ(text(planeten().Label13), "Geldmittel 499");
    w.Command2_Click();
    EXPECT_EQ(s.Geldmittel[1], 499);
    EXPECT_FLOAT_EQ(s.Ruf[1], 15.0f);
    EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(WahlTest, TheBuyAndSellHighlightsMoveWithinTheirColumn)
{
    Wahl& w = oeffnen(kBank);
    // Entering and leaving are sent as pairs, as a real pointer would cause them. A highlight left
    // behind on the first label would show two marked lines at once.
    maus::rein(w.Label4[1]);
    maus::raus(w.Label4[1]);
    maus::rein(w.Label4[2]);
    EXPECT_FALSE(w.Label4[1]->highlighted());
    EXPECT_TRUE(w.Label4[2]->highlighted());
    maus::raus(w.Label4[2]);
    maus::rein(w.Label6);
    EXPECT_FALSE(w.Label4[2]->highlighted());
    EXPECT_TRUE(w.Label6->highlighted());
    // A press takes the frame off the line pressed.
    maus::rein(w.Label5[2]);
    // The pointer is still over the label here, so it is the press and not a leave event that ends
    // the highlight.
    QTest::mousePress(w.Label5[2], Qt::LeftButton);
    EXPECT_FALSE(w.Label5[2]->highlighted());
}

TEST_F(WahlTest, FourCompaniesChooseTheirCharacterOptionsInTurn)
{
    app().run();
    Start& start = app().start();
    // The index is one less than the number of companies: 3 stands for four, as 1 stands for two
    // in charakterOptionen.
    start.Label3_Click(3);
    const std::vector<std::string> namen = {"Nova", "Orbis", "Lyra", "Vega"};
    for (std::size_t i = 0; i < namen.size(); ++i) {
        start.Text1[i]->setText(QString::fromStdString(namen[i]));
    }
    start.Command1_Click();
    Wahl& w = wahl();
    ASSERT_TRUE(w.isVisible());
    for (std::size_t i = 0; i < namen.size(); ++i) {
        EXPECT_EQ(w.windowTitle().toStdString(), namen[i] + ", wählen Sie Ihre Charakteroptionen !");
        // Each turn must start again from the first option, even though the company before may
        // have picked another one.
        EXPECT_TRUE(w.Option1[0]->isChecked());
        w.Option1[i]->click();
        maus::rein(w.Label10);
        EXPECT_TRUE(w.Label10->highlighted());
        maus::raus(w.Label10);
        EXPECT_FALSE(w.Label10->highlighted());
        // Stores the choice and moves on to the next company; after the fourth it closes the
        // window and the planet screen appears.
        w.Label10_Click();
    }
    const Spielstand& s = state();
    for (int firma = 1; firma <= 4; ++firma) {
        // Specialities count from 1 while the options count from 0. Company n clicked option n - 1
        // and so holds speciality n.
        EXPECT_EQ(s.Spezialgebiet[firma], firma);
    }
    // The first speciality comes with goods in store, 200 steel and 50 medicine. The loop below
    // checks that the other three got no steel.
    EXPECT_EQ(s.Lager[1][2][ware::Stahl], 200);
    EXPECT_EQ(s.Lager[1][2][ware::Medikamente], 50);
    for (int firma = 2; firma <= 4; ++firma) {
        EXPECT_EQ(s.Lager[firma][2][ware::Stahl], 0) << firma;
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(start.isVisible());
    EXPECT_TRUE(planeten().isVisible());
}

// The start dialog opens the character options for two companies.
Wahl& charakterOptionen(App& app)
{
    app.run();
    Start& start = app.start();
    start.Label3_Click(1);
    start.Text1[0]->setText(QStringLiteral("Nova"));
    start.Text1[1]->setText(QStringLiteral("Orbis"));
    start.Check4->setChecked(true);
    start.Command1_Click();
    // The window system makes the shown screen the active window.
    QApplication::processEvents();
    return app.wahl();
}

// The keyboard stands on the checked option: the arrows choose from there for every company, also
// after the previous company left the focus on another option.
TEST_F(WahlTest, TheKeyboardFocusGoesWithTheCheckedCharacterOption)
{
    Wahl& w = charakterOptionen(app());
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.focusWidget(), w.Option1[0]);
    // An arrow key moves both the focus and the check mark within the group. The focus widget is
    // asked for anew before each key, since the first press has already moved it from option 0 to
    // option 1.
    QTest::keyClick(w.focusWidget(), Qt::Key_Down);
    QTest::keyClick(w.focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(w.Option1[2]->isChecked());
    EXPECT_EQ(w.focusWidget(), w.Option1[2]);
    w.Label10_Click();
    // Option index 2 is stored as speciality 3.
    EXPECT_EQ(state().Spezialgebiet[1], 3);

    // Orbis' turn: the first option is checked and has the keyboard; one arrow down is "Söldner".
    EXPECT_EQ(w.windowTitle().toStdString(), "Orbis, wählen Sie Ihre Charakteroptionen !");
    EXPECT_TRUE(w.Option1[0]->isChecked());
    // Without moving the focus along with the check mark, the arrow below would start from option
    // 2, where the first company left it.
    EXPECT_EQ(w.focusWidget(), w.Option1[0]);
    QTest::keyClick(w.focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(w.Option1[1]->isChecked());
    w.Label10_Click();
    EXPECT_EQ(state().Spezialgebiet[2], 2);
    EXPECT_TRUE(planeten().isVisible());
}

// Enter is "Ok" on the character options; a held Enter chooses for one company only.
TEST_F(WahlTest, EnterConfirmsTheCharacterOptionOfOneCompany)
{
    Wahl& w = charakterOptionen(app());
    ASSERT_TRUE(w.isVisible());
    w.Option1[3]->click();
    QTest::keyClick(w.Option1[3], Qt::Key_Return);
    EXPECT_EQ(state().Spezialgebiet[1], 4);
    ASSERT_EQ(w.windowTitle().toStdString(), "Orbis, wählen Sie Ihre Charakteroptionen !");

    // The last argument marks the event as an automatic repeat, which is what a key held down
    // since the previous company's choice sends.
    QKeyEvent gehalten(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w.focusWidget(), &gehalten);
    EXPECT_TRUE(w.isVisible()) << "a repeat of the held key chooses nothing";
    // 0 means that no speciality has been stored for company 2 yet.
    EXPECT_EQ(state().Spezialgebiet[2], 0);

    // A fresh press counts again, and the keypad's Enter works like Return. Option 0 was still
    // checked, so speciality 1 is stored.
    QTest::keyClick(w.focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(state().Spezialgebiet[2], 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(planeten().isVisible());
}

// ---- The election ----

TEST_F(WahlTest, TheCountCastsOneBallotAfterEachOfAHundredPauses)
{
    Spielstand& s = state();
    s.Ruf[0] = 10;
    s.Ruf[1] = 10;
    // The charity first, then half the ballots to the incumbent and half to company 1: a tie.
    std::vector<double> brueche = {0.5};
    // With weights 10 and 10, a fraction of 0.0 falls into the incumbent's half and 0.99 into that
    // of company 1. Together with the charity this makes 101 draws, one for the showing and 100
    // for the ballots.
    brueche.insert(brueche.end(), 50, 0.0);
    brueche.insert(brueche.end(), 50, 0.99);
    random().script(brueche);
    Wahl& w = wahlZeigen();
    EXPECT_EQ(w.windowTitle().toStdString(), "Heute ist W A H L T A G !");
    EXPECT_EQ(text(w.Label1[0]), "Bisheriger Präsident");
    EXPECT_EQ(text(w.Label1[2]), "Orbis");
    EXPECT_EQ(text(w.Label2[0]), "0 %");
    EXPECT_EQ(w.Stimmen, (wahlregeln::Gewichte{10, 10, 0, 0, 0}));

    // One timer tick casts one ballot without a pause. Auszaehlen continues from there, so it
    // needs only 99 pauses to reach 100 ballots.
    w.Timer1_Timer();
    EXPECT_EQ(text(w.Label2[0]), " 1 %");
    EXPECT_TRUE(w.Auszaehlen());
    EXPECT_EQ(platform().pauses, 99);
    EXPECT_EQ(balken(), (std::vector<int>{50, 50, 0, 0, 0}));
    EXPECT_EQ(text(w.Label2[1]), " 50 %");
    // A tie at 50 to 50 elects nobody: no message, no president, and the game goes on.
    EXPECT_TRUE(platform().boxes.empty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(s.PraesidentGewaehlt);

    // A new showing starts from empty bars.
    random().script({0.5});
    wahlZeigen();
    EXPECT_EQ(balken(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(text(w.Label2[1]), "0 %");
}

TEST_F(WahlTest, WithNoWeightEveryBallotDrawsButNoneIsCast)
{
    // A negative reputation gives no weight, the same as 0. With nothing to share out, each ballot
    // is drawn and lost, and the count still ends normally.
    state().Ruf[0] = -5;
    Wahl& w = wahlZeigen();
    // Taken after the showing, so that the charity's draw is not counted among the 100.
    const std::size_t vorher = random().draws();
    EXPECT_TRUE(w.Auszaehlen());
    EXPECT_EQ(random().draws() - vorher, 100u);
    EXPECT_EQ(platform().pauses, 100);
    EXPECT_EQ(balken(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(WahlTest, AnEndingProgramStopsTheCountAtOnce)
{
    Wahl& w = wahlZeigen();
    // The program is already ending when the count starts. It must return false before a ballot is
    // cast, although the incumbent has weight, and must not sit through the remaining pauses.
    platform().quit();
    EXPECT_FALSE(w.Auszaehlen());
    EXPECT_LE(platform().pauses, 1);
    EXPECT_EQ(balken(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(platform().boxes.empty());
}

TEST_F(WahlTest, TheIncumbentStaysOnWithAMessage)
{
    Wahl& w = wahlZeigen();
    platform().answer(ui::Answer::Ok);
    EXPECT_TRUE(w.Auszaehlen());
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].text, "Der bisherige Präsident bleibt eine weitere Periode im Amt");
    EXPECT_EQ(platform().boxes[0].title, "");
    // Only the incumbent has a positive weight here, so all 100 ballots go to bar 0.
    EXPECT_EQ(balken()[0], 100);
    EXPECT_EQ(platform().quits, 0);
}

// Company `sieger` takes every ballot in a game with `spieleranzahl` human companies.
class WahlSiegerTest : public WahlTest {
protected:
    Wahl& alleStimmenFuer(int sieger, int spieleranzahl)
    {
        Spielstand& s = state();
        s.Spieleranzahl = static_cast<std::uint8_t>(spieleranzahl);
        // Takes away the incumbent's 115 from SetUp, leaving the winner as the only one with
        // weight whatever fractions are drawn. A sieger above spieleranzahl is a computer company.
        s.Ruf[0] = 0;
        s.Ruf[sieger] = 50;
        // A known amount lets the tests tell whether the winner's prize was paid.
        s.Geldmittel[sieger] = 1000;
        return wahlZeigen();
    }
};

TEST_F(WahlSiegerTest, CompanyTwoAheadOfOneHumanCompanyEndsTheGameForEverybody)
{
    // Company 2 is the first computer company behind a single human one, the nearest case on that
    // side of the border.
    Wahl& w = alleStimmenFuer(2, 1);
    platform().answer(ui::Answer::Ok, "Sie haben zugelassen");
    EXPECT_FALSE(w.Auszaehlen());
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].title, "An alle Spieler");
    // rfind with start position 0 returns 0 only if the text begins with the phrase, so this is a
    // prefix test; the rest of the message is left open.
    EXPECT_EQ(platform().boxes[0].text.rfind("Sie haben zugelassen, daß einer Ihrer Konkurrenten", 0), 0u);
    EXPECT_EQ(platform().quits, 1);
}

TEST_F(WahlSiegerTest, CompanyFourAheadOfThreeHumanCompaniesIsGameOver)
{
    Wahl& w = alleStimmenFuer(4, 3);
    platform().answer(ui::Answer::Ok, "Sie haben zugelassen");
    EXPECT_FALSE(w.Auszaehlen());
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].title, "An alle Spieler");
    EXPECT_EQ(platform().boxes[0].text.rfind("GAME OVER\r\nSie haben zugelassen", 0), 0u);
    EXPECT_EQ(platform().quits, 1);
}

TEST_F(WahlSiegerTest, AHumanWinnerWhoPlaysOnBecomesPresident)
{
    // Company 3 of three is the last human one, so the comparison with the number of players must
    // include it.
    Wahl& w = alleStimmenFuer(3, 3);
    platform().answer(ui::Answer::Yes, "Q.w., Sie haben die Präsidentschaftswahlen");
    EXPECT_TRUE(w.Auszaehlen());
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes[0].title, "Gewonnen ! Weiterspielen ?");
    EXPECT_EQ(platform().boxes[0].buttons, ui::Buttons::YesNo);
    // Closing the question to look at the result must not end the game: only its buttons answer it.
    EXPECT_TRUE(platform().boxes[0].byButtonsOnly);
    EXPECT_TRUE(state().PraesidentGewaehlt);
    // The prize is 20000 on top of the 1000 set before the count.
    EXPECT_EQ(state().Geldmittel[3], 21000);
    EXPECT_EQ(platform().quits, 0);
    EXPECT_FALSE(w.isVisible());

    // The information panel names the president.
    oeffnen(kInfo);
    // This line otherwise tells the rounds left until the election, which no longer matters once a
    // president is chosen.
    EXPECT_EQ(text(w.Label9[2]), "Q.w. ist Präsident");
}

TEST_F(WahlSiegerTest, AHumanWinnerWhoDeclinesEndsTheProgram)
{
    Wahl& w = alleStimmenFuer(1, 1);
    platform().answer(ui::Answer::No, "Nova, Sie haben die Präsidentschaftswahlen");
    // Declining leads to a second box, the farewell, so two answers are queued in the order in
    // which they are needed.
    platform().answer(ui::Answer::Ok, "Toll gemacht ! Bis zum nächsten Mal !");
    EXPECT_FALSE(w.Auszaehlen());
    EXPECT_FALSE(state().PraesidentGewaehlt);
    // A winner who stops gets neither the office nor the prize: the money stays at 1000.
    EXPECT_EQ(state().Geldmittel[1], 1000);
    EXPECT_EQ(platform().quits, 1);
}

} // namespace
