/*
 * Plays one random action on the planet screen by calling the handlers of the screens' controls
 * directly and reading the game state through s() to decide what makes sense. planetenAktion picks
 * the action: a few urgent situations are tested first, then a weighted draw decides. An action
 * that opens another screen checks that it is visible, works it and closes it again, so that the
 * next action starts from the planet screen. Unit actions share the selection kept in Planeten,
 * which outlives a single action, and the answer for the rename box travels through
 * naechsterName_. A screen that fails to open or return is reported through fehler.
 */
#include "tests/game/SoakSpieler.h"

#include "app/App.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Bauen.h"
#include "planet/Bauregeln.h"
#include "planet/Fracht.h"
#include "planet/Hausoption.h"
#include "planet/Planeten.h"
#include "shipyard/Design.h"
#include "system/Bankregeln.h"
#include "system/Boerse.h"
#include "system/Markt.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "ui/ClickLabel.h"
#include "ui/ClickList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <array>

// The scripted player on the planet screen and the screens it opens: selection, cargo, travel orders,
// land, buildings, production, the designer, the exchange, the auction, the bank, the options, pilots,
// renaming and scrapping.

namespace {

// The most clock ticks one auction may take.
constexpr int kAuktionsTakteGrenze = 2000;
// The script keeps enough money to buy a freighter at the exchange, spends freely above a second
// mark, and asks for money with the rename box's code word when it runs low.
constexpr std::int32_t kReserve = 1500;
constexpr std::int32_t kWohlstand = 6000;
constexpr std::int32_t kGeldNot = 2000;
// The cheapest of the exchange's standard ships.
constexpr std::int32_t kBilligstesSchiff = 1000;

// name() takes its index modulo the array size, so a number beyond the ten entries wraps round: 23
// gives entry 3, "Sternfähre Ölgard".
constexpr std::array<const char*, 10> kEinheitennamen = {
    "Möwe", "Eisenfaust", "Lastesel", "Sternfähre Ölgard", "Nachtfalke",
    "Große Bärin", "Quäker", "Zugvogel", "Ährenträger", "Blauer Bote"};
// These bytes are decoded with QString::fromUtf8 in entwerfen, so the source has to stay UTF-8 or
// names such as "Wächter" arrive garbled.
constexpr std::array<const char*, 6> kEntwurfsnamen = {
    "Falke", "Brummer", "Wächter", "Späher", "Lastkahn", "Hammerhai"};

} // namespace

// ---------------------------------------------------------------------------------------------------
// The planet screen

std::string SoakSpieler::name(int n) { return kEinheitennamen[static_cast<std::size_t>(n) % kEinheitennamen.size()]; }

// The guards run from top to bottom and the first that fires ends the call. One whose dice fail
// falls through to the next, and in the end to the weighted draw, so no situation blocks the
// ordinary actions for good.
void SoakSpieler::planetenAktion()
{
    // Pairs a weight with a member function pointer. A weight counts only relative to the sum of
    // them all, so a new entry makes the others rarer without any change to them.
    struct Wahlmoeglichkeit {
        int gewicht;
        void (SoakSpieler::*tun)();
    };
    static constexpr std::array<Wahlmoeglichkeit, 21> kAktionen = {{
        {6, &SoakSpieler::einheitenWaehlen},
        {8, &SoakSpieler::frachtBewegen},
        {9, &SoakSpieler::reiseUeberListe},
        {4, &SoakSpieler::reiseUeberKarte},
        {3, &SoakSpieler::weltraum},
        {2, &SoakSpieler::taktischeKarte},
        {3, &SoakSpieler::landHandeln},
        {4, &SoakSpieler::gebaeudeBauen},
        {5, &SoakSpieler::aufbauen},
        {5, &SoakSpieler::produktionOrdern},
        {2, &SoakSpieler::schiffEntwerfen},
        {6, &SoakSpieler::boerseHandeln},
        {2, &SoakSpieler::auktionBesuchen},
        {1, &SoakSpieler::optionenSetzen},
        {2, &SoakSpieler::bankBesuchen},
        {3, &SoakSpieler::pilotZuweisen},
        {2, &SoakSpieler::umbenennen},
        {1, &SoakSpieler::verschrotten},
        {2, &SoakSpieler::gebaeudeAnsehen},
        {1, &SoakSpieler::frachtbericht},
        {1, &SoakSpieler::einheitenWaehlen},
    }};
    if (geld() < kGeldNot && chance(25)) {
        umbenennen();
        return;
    }
    if (wahlkampfZeit() && chance(50)) {
        wahlkampf();
        return;
    }
    // With no unit here most unit actions return at once, so the script often moves the view to a
    // planet that has some.
    if (symboleMitEinheit().empty() && chance(40)) {
        zuDenEinheiten();
        return;
    }
    // Without a single unit the company can neither travel nor haul cargo; a ship from the
    // exchange gets it going again.
    if (ohneEinheiten() && geld() >= kBilligstesSchiff && chance(50)) {
        schiffKaufen();
        return;
    }
    int summe = 0;
    for (const Wahlmoeglichkeit& w : kAktionen) {
        summe += w.gewicht;
    }
    // The weights add up to 72, so the roll must lie in 0..71. Each entry that is passed takes its
    // weight off: a roll of 16 becomes 10 after einheitenWaehlen (6), then 2 after frachtBewegen
    // (8), and 2 is below 9, so reiseUeberListe runs. The sum is computed from the table, which
    // keeps the draw right when entries change.
    int wurf = zahl(summe);
    for (const Wahlmoeglichkeit& w : kAktionen) {
        if (wurf < w.gewicht) {
            (this->*w.tun)();
            return;
        }
        wurf -= w.gewicht;
    }
}

// Collects the 1-based symbol numbers whose slot is not 0, that is, those showing a unit. The list
// can be empty, and the callers test for that before they let eines() draw from it.
std::vector<int> SoakSpieler::symboleMitEinheit()
{
    std::vector<int> symbole;
    for (int k = 1; k <= Einheitenauswahl::kSymbole; ++k) {
        if (fracht::symbolSlot(s(), k) != 0) {
            symbole.push_back(k);
        }
    }
    return symbole;
}

void SoakSpieler::einheitenWaehlen()
{
    aktion("einheitenWaehlen");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    if (chance(30)) {
        planeten.Command2_Click();
        return;
    }
    // The draws are independent, so the same symbol can come up twice. A click on a chosen symbol
    // takes its mark away again, which verschrotten relies on, so the selection may end smaller
    // than the number of clicks.
    for (int i = 0, n = 1 + zahl(3); i < n; ++i) {
        planeten.Image3_Click(eines(symbole));
    }
}

// Leaves an existing selection alone, so units marked by an earlier action stay part of the next
// one. With no unit on the planet it does nothing, and callers must cope with an empty selection.
void SoakSpieler::auswahlSicherstellen()
{
    Planeten& planeten = app_.planeten();
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty() || planeten.Auswahl.irgendeine()) {
        return;
    }
    if (chance(40)) {
        planeten.Command2_Click();
    } else {
        planeten.Image3_Click(eines(symbole));
    }
}

void SoakSpieler::frachtBewegen()
{
    aktion("frachtBewegen");
    if (symboleMitEinheit().empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    auswahlSicherstellen();
    if (chance(30)) {
        planeten.Image4_Click();
    } else {
        // The combo box counts the goods from 0, whereas Lager and the exchange labels count them
        // from 1.
        planeten.Combo1->setCurrentIndex(zahl(grenzen::Waren));
    }
    if (chance(40)) {
        planeten.Command3_Click(zahl(2));
        return;
    }
    for (int i = 0, n = 1 + zahl(4); i < n; ++i) {
        // The bar moves in single steps with a slight lean upwards. QScrollBar clamps the value to
        // its range, so a step past either end changes nothing.
        planeten.HScroll1->setValue(planeten.HScroll1->value() + (chance(55) ? 1 : -1));
    }
}

void SoakSpieler::reiseUeberListe()
{
    aktion("reiseUeberListe");
    Planeten& planeten = app_.planeten();
    auswahlSicherstellen();
    // isVisibleTo asks whether the label itself is shown within the planet screen, whatever the
    // state of the window around it. A hidden label means no travel order can be given now, so the
    // action stops.
    if (!planeten.Label9->isVisibleTo(&planeten)) {
        return;
    }
    if (chance(15)) {
        planeten.Check1->click();
    }
    planeten.Label9_Click();
    // The click on Label9 need not bring up the list, so this is tested again before a row is set.
    if (!planeten.List2->isVisibleTo(&planeten)) {
        return;
    }
    // Draws from rows 0 to Planeten - 1, the direct destinations. Row Planeten hands over to the
    // system map and is left to reiseUeberKarte. The handler is called by hand once the row is
    // set, since it works on the current row.
    planeten.List2->setCurrentRow(zahl(grenzen::Planeten));
    planeten.List2_Click();
}

void SoakSpieler::reiseUeberKarte()
{
    aktion("reiseUeberKarte");
    Planeten& planeten = app_.planeten();
    auswahlSicherstellen();
    if (!planeten.Label9->isVisibleTo(&planeten)) {
        return;
    }
    planeten.Label9_Click();
    if (!planeten.List2->isVisibleTo(&planeten)) {
        return;
    }
    // The last row: the system map gives the order.
    planeten.List2->setCurrentRow(grenzen::Planeten);
    planeten.List2_Click();
    zielAufDerKarte();
}

void SoakSpieler::weltraum()
{
    aktion("weltraum");
    app_.planeten().Label14_Click();
}

void SoakSpieler::zuDenEinheiten()
{
    aktion("zuDenEinheiten");
    const int c = firma();
    // Holds one entry per unit, not per planet, so a planet with three units is three times as
    // likely to be drawn as a planet with one.
    std::vector<int> planeten;
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        const int p = planetNummer(s().SchiffOrt[c][slot]);
        // Three conditions: the slot is in use, the unit stands at a planet (planetNummer gives 0
        // otherwise), and the company has visited that planet.
        if (s().SchiffTyp[c][slot] != einheitentyp::Frei && p != 0 && s().Besucht[c][p]) {
            planeten.push_back(p);
        }
    }
    if (planeten.empty()) {
        return;
    }
    // Over the map to a planet where units of the company stand.
    const int p = eines(planeten);
    // The map has to be in front before its handlers are called. The single click comes before the
    // double click, as it would with a real mouse.
    app_.planeten().Label14_Click();
    Sol& sol = app_.sol();
    sol.Planet_Click(p);
    sol.Planet_DblClick(p);
}

void SoakSpieler::taktischeKarte()
{
    aktion("taktischeKarte");
    app_.planeten().Label10_Click();
    schauplatz();
}

void SoakSpieler::landHandeln()
{
    aktion("landHandeln");
    // The direction is settled once for all the clicks. Above 3000 the script mostly buys land
    // (left button), otherwise it mostly sells (right button).
    const bool kaufen = geld() > 2 * kReserve ? chance(85) : chance(15);
    for (int i = 0, n = 1 + zahl(3); i < n; ++i) {
        app_.planeten().Label6_MouseDown(kaufen ? Qt::LeftButton : Qt::RightButton);
    }
}

void SoakSpieler::gebaeudeBauen()
{
    aktion("gebaeudeBauen");
    app_.planeten().Label5_Click();
    Bauen& bauen = app_.bauen();
    if (!bauen.isVisible()) {
        fehler("Das Baumenü öffnet nicht");
        return;
    }
    const int c = firma();
    const int p = planetNummer(s().Ansicht[c]);
    bool fabrik = false;
    // With p at 0 the loop body never runs, so the array is not read for a planet that does not
    // exist and fabrik stays false.
    for (int k = 1; k <= grenzen::GebaeudeSlots && p != 0; ++k) {
        fabrik = fabrik || s().Gebaeude[c][p][k] == gebaeudetyp::Fabrik;
    }
    for (int i = 0, n = 1 + zahl(2); i < n; ++i) {
        // The menu images count from 0 and the building types from 1, hence Fabrik - 1;
        // zahl(Werkstatt) covers types 1 to Werkstatt in the same way. While the planet has no
        // factory the choice leans towards one. fabrik is not read again between passes, so both
        // passes can order a factory.
        bauen.Image3_Click(!fabrik && chance(60) ? gebaeudetyp::Fabrik - 1 : zahl(gebaeudetyp::Werkstatt));
        bauen.Label2_Click();
    }
    bauenSchliessen();
}

// Works towards a producing factory: with a finished one it mostly goes on to production, with
// none it gathers what a factory costs and orders it.
void SoakSpieler::aufbauen()
{
    aktion("aufbauen");
    const int c = firma();
    const int p = app_.planeten().planet();
    // Counts the factories here, either all of them or just those whose Bauzeit has run down to 0.
    const auto fabriken = [&](bool nurFertige) {
        int n = 0;
        for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
            n += s().Gebaeude[c][p][k] == gebaeudetyp::Fabrik && (!nurFertige || s().Bauzeit[c][p][k] == 0) ? 1 : 0;
        }
        return n;
    };
    if (fabriken(true) > 0 && chance(60)) {
        produktionOrdern();
        return;
    }
    // A factory still being built counts here too, so a second one is not started while the first
    // is under way. It also ends the call when a finished factory exists but the dice above chose
    // against production.
    if (fabriken(false) > 0 || geld() < kWohlstand) {
        return;
    }
    // A factory where there is none: first the land, "Stahl" and "Tritan" it takes, then the order.
    const bauregeln::Gebaeudedaten& fabrik = bauregeln::kKatalog[gebaeudetyp::Fabrik];
    // The click count is capped because a purchase may bring nothing; without the cap the loop
    // could spin for ever on unchanged land. Buying also stops once money is down to 6000, which
    // leaves something for the materials.
    for (int i = 0; i < 4 && s().Landbesitz[c][p] < fabrik.land && geld() > kWohlstand; ++i) {
        app_.planeten().Label6_MouseDown(Qt::LeftButton);
    }
    app_.planeten().Label4_Click(0);
    Boerse& boerse = app_.boerse();
    if (!boerse.isVisible()) {
        fehler("Die Börse öffnet nicht");
        return;
    }
    constexpr int kKaeufe = 12;
    // Each material gets at most twelve purchases and stops when the store holds enough or money
    // falls to 1500. A shortage is not checked afterwards: the building order below is tried
    // either way.
    for (int i = 0; i < kKaeufe && s().Lager[c][p][ware::Stahl] < fabrik.stahl && geld() > kReserve; ++i) {
        boerse.Label1_MouseDown(ware::Stahl, Qt::LeftButton, Qt::NoModifier);
    }
    for (int i = 0; i < kKaeufe && s().Lager[c][p][ware::Tritan] < fabrik.tritan && geld() > kReserve; ++i) {
        boerse.Label1_MouseDown(ware::Tritan, Qt::LeftButton, Qt::NoModifier);
    }
    boerse.Label3_Click();
    app_.planeten().Label5_Click();
    Bauen& bauen = app_.bauen();
    if (!bauen.isVisible()) {
        fehler("Das Baumenü öffnet nicht");
        return;
    }
    bauen.Image3_Click(gebaeudetyp::Fabrik - 1);
    bauen.Label2_Click();
    bauenSchliessen();
}

void SoakSpieler::produktionOrdern()
{
    aktion("produktionOrdern");
    app_.planeten().Label5_Click();
    Bauen& bauen = app_.bauen();
    if (!bauen.isVisible()) {
        fehler("Das Baumenü öffnet nicht");
        return;
    }
    // Comes before any work on designs or the queue when the menu was opened from the planet
    // screen; gebaeudeBauen, which orders buildings, does without it.
    bauen.Command1_Click();
    warteschlangeBearbeiten();
    bauenSchliessen();
}

// Expects the build menu to be open already. Callers reach it from the production view, after a
// design, or through a click on a building.
void SoakSpieler::warteschlangeBearbeiten()
{
    aktion("warteschlangeBearbeiten");
    Bauen& bauen = app_.bauen();
    const int c = firma();
    std::vector<int> entwuerfe;
    for (int d = 1; d <= grenzen::Designs; ++d) {
        if (s().DesignRumpf[c][d] != 0) {
            entwuerfe.push_back(d);
        }
    }
    // A click can close the menu, so its visibility is tested before every pass.
    for (int i = 0, n = 1 + zahl(3); i < n && bauen.isVisible(); ++i) {
        const int w = zahl(100);
        // With designs at hand, about 70 in 100 passes order one, 20 double-click a building slot
        // and 10 try any design slot, filled or not. Without designs the first share falls to the
        // second branch, so a roll of 50 works on a building slot instead.
        if (w < 70 && !entwuerfe.empty()) {
            const int d = eines(entwuerfe);
            if (chance(50)) {
                bauen.Image2_DblClick(d);
            } else {
                bauen.Image2_Click(d);
                bauen.Label5_Click();
            }
        } else if (w < 90) {
            bauen.Image4_DblClick(1 + zahl(grenzen::GebaeudeSlots));
        } else {
            bauen.Image2_Click(1 + zahl(grenzen::Designs));
            bauen.Label5_Click();
        }
    }
}

// Can be called when the menu has already closed itself; the click is then skipped, but the check
// that the planet screen is in front still runs.
void SoakSpieler::bauenSchliessen()
{
    Bauen& bauen = app_.bauen();
    if (bauen.isVisible()) {
        bauen.Label3_Click();
    }
    if (schirm() != Schirm::Planet) {
        fehler("Nach dem Baumenü steht nicht der Planetenbildschirm vorn");
    }
}

void SoakSpieler::schiffEntwerfen()
{
    aktion("schiffEntwerfen");
    app_.planeten().Label5_Click();
    Bauen& bauen = app_.bauen();
    if (!bauen.isVisible()) {
        fehler("Das Baumenü öffnet nicht");
        return;
    }
    bauen.Command1_Click();
    // Mostly the free design slots; now and then one of the four the company started with.
    constexpr int kErsterFreierEntwurf = 5;
    // The first case yields 5 up to Designs inclusive, which is why 1 is added to the difference;
    // the second yields 1 to 4.
    const int d = chance(85) ? kErsterFreierEntwurf + zahl(grenzen::Designs - kErsterFreierEntwurf + 1) : 1 + zahl(4);
    bauen.Image2_Click(d);
    bauen.Label8_Click();
    if (!app_.design().isVisible()) {
        fehler("Der Designer öffnet nicht auf Entwurf " + std::to_string(d));
        // The build menu may still be open behind the failed step, so it is closed before leaving.
        bauenSchliessen();
        return;
    }
    entwerfen();
    if (!bauen.isVisible()) {
        fehler("Der Designer gibt nicht an das Baumenü zurück");
        return;
    }
    if (chance(50)) {
        warteschlangeBearbeiten();
    }
    bauenSchliessen();
}

// Fills in hull, drive, parts and name at random and then tries to confirm. It leaves the designer
// closed in every case, since schiffEntwerfen expects the build menu back afterwards.
void SoakSpieler::entwerfen()
{
    aktion("entwerfen");
    Design& design = app_.design();
    // A design without a hull goes through the hull button for certain; one that has a hull is
    // changed only now and then.
    if (design.entwurf().rumpf == 0 || chance(40)) {
        for (int i = 0, n = 1 + zahl(3); i < n; ++i) {
            design.Command1_Click();
        }
    }
    const auto antriebWaehlen = [&] {
        // The list can be empty, and a row can only be drawn when it has entries.
        if (design.List3->count() > 0) {
            design.List3->setCurrentRow(zahl(design.List3->count()));
            design.List3_Click();
        }
    };
    if (design.entwurf().antrieb == 0 || chance(30)) {
        antriebWaehlen();
    }
    // Up to five parts. The count is read afresh in each pass because the list may change after a
    // part is taken.
    for (int i = 0, n = zahl(6); i < n && design.List2->count() > 0; ++i) {
        design.List2->setCurrentRow(zahl(design.List2->count()));
        if (chance(30)) {
            design.List2_Click();
        }
        if (chance(80)) {
            design.Command3_Click();
        } else {
            design.List2_DblClick();
        }
    }
    if (chance(20) && design.List1->count() > 0) {
        design.List1->setCurrentRow(zahl(design.List1->count()));
        design.Command4_Click();
    }
    const auto gueltigerName = [&] {
        return QString::fromUtf8(kEntwurfsnamen[static_cast<std::size_t>(zahl(kEntwurfsnamen.size()))]) +
               QStringLiteral(" %1").arg(1 + zahl(99));
    };
    const int w = zahl(100);
    // Rolls 0 to 5 give an empty name and 6 to 9 one with quotation marks; the other 90 give a
    // valid one such as "Falke 17". The first two kinds lead into the retry loop below if the
    // designer refuses them.
    design.Text1->setText(w < 6 ? QString() : (w < 10 ? QStringLiteral("Falke \"Zwei\"") : gueltigerName()));

    // "Design Ok"; a refusal says what is missing, and the script mends it before it tries again.
    constexpr int kVersuche = 4;
    // Success shows only in the designer being hidden after Command2_Click. After a refusal
    // everything that may be at fault is changed at once: a new name, another drive, and
    // Command4_Click on the first entry of List1. The limit keeps a design that cannot be mended
    // from looping for ever.
    for (int versuch = 0; versuch < kVersuche && design.isVisible(); ++versuch) {
        if (chance(8)) {
            design.Command5_Click();
            break;
        }
        design.Command2_Click();
        if (!design.isVisible()) {
            break;
        }
        design.Text1->setText(gueltigerName());
        antriebWaehlen();
        if (design.List1->count() > 0) {
            design.List1->setCurrentRow(0);
            design.Command4_Click();
        }
    }
    // Four refusals leave the designer open, so it is cancelled here.
    if (design.isVisible()) {
        design.Command5_Click();
    }
}

void SoakSpieler::boerseHandeln()
{
    aktion("boerseHandeln");
    app_.planeten().Label4_Click(0);
    Boerse& boerse = app_.boerse();
    if (!boerse.isVisible()) {
        fehler("Die Börse öffnet nicht");
        return;
    }
    // On the exchange labels the standard ships are 7 to 9; goods start at 1.
    constexpr int kErstesSchiff = 7;
    const int c = firma();
    const int p = planetNummer(s().Ansicht[c]);
    for (int i = 0, n = 1 + zahl(6); i < n; ++i) {
        if (chance(10) && geld() > kReserve * 2) {
            boerse.Label1_MouseDown(kErstesSchiff + zahl(3), Qt::LeftButton, Qt::NoModifier);
            continue;
        }
        const int ware = 1 + zahl(grenzen::Waren);
        // Buys while there is money to spare, sells what is stored when money runs short.
        const bool kaufen = geld() > kWohlstand || (geld() > kReserve && chance(40));
        // Shift makes a large trade. Selling may use it at any time, buying only above 60000, so
        // that one click does not eat the reserve.
        const bool gross = chance(15) && (!kaufen || geld() > 10 * kWohlstand);
        // Selling from an empty store is mostly skipped, but some of these clicks go through and
        // reach the exchange with nothing to sell.
        if (!kaufen && p != 0 && s().Lager[c][p][ware] == 0 && chance(70)) {
            continue;
        }
        boerse.Label1_MouseDown(ware, kaufen ? Qt::LeftButton : Qt::RightButton,
                                gross ? Qt::ShiftModifier : Qt::NoModifier);
    }
    boerse.Label3_Click();
}

// Looks at all moving slots of the company, wherever the units are, unlike symboleMitEinheit,
// which sees only the planet on view.
bool SoakSpieler::ohneEinheiten()
{
    const int c = firma();
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        if (s().SchiffTyp[c][slot] != einheitentyp::Frei) {
            return false;
        }
    }
    return true;
}

void SoakSpieler::schiffKaufen()
{
    aktion("schiffKaufen");
    app_.planeten().Label4_Click(0);
    Boerse& boerse = app_.boerse();
    if (!boerse.isVisible()) {
        fehler("Die Börse öffnet nicht");
        return;
    }
    constexpr int kErstesSchiff = 7;
    // Any of the three ships may be clicked, although the caller only made sure of the price of
    // the cheapest.
    boerse.Label1_MouseDown(kErstesSchiff + zahl(3), Qt::LeftButton, Qt::NoModifier);
    boerse.Label3_Click();
}

void SoakSpieler::auktionBesuchen()
{
    aktion("auktionBesuchen");
    app_.planeten().Label4_Click(1);
    Markt& markt = app_.markt();
    if (!markt.isVisible()) {
        // Refused: the visits of this turn are used up, or the planet has no room.
        return;
    }
    if (chance(10)) {
        // The other answer to the entry question: the visit ends here without an auction.
        markt.Label8_Click(1);
        return;
    }
    markt.Label8_Click(0);
    // Every human company at the screen may bid with its number key while the clock runs.
    for (int takt = 0; markt.isVisible(); ++takt) {
        // The clock is driven by hand, so an auction that never finishes would hang the whole run.
        // Hiding the window gives the next action a usable screen.
        if (takt > kAuktionsTakteGrenze) {
            fehler("Die Auktion endet nicht nach " + std::to_string(kAuktionsTakteGrenze) + " Takten");
            markt.hide();
            return;
        }
        for (int h = 1; h <= s().Spieleranzahl; ++h) {
            if (s().Geldmittel[h] > kWohlstand && chance(12)) {
                // The bid key is the company's digit: company 3 presses '3'. The money test is
                // made for each bidder, not for the company whose turn it is.
                markt.Form_KeyPress('0' + h);
            }
        }
        markt.Timer1_Timer();
    }
}

void SoakSpieler::optionenSetzen()
{
    aktion("optionenSetzen");
    app_.planeten().Label4_Click(3);
    Wahl& wahl = app_.wahl();
    if (!wahl.isVisible()) {
        fehler("Der Informationsbildschirm öffnet nicht");
        return;
    }
    // click() flips a box rather than setting it, so the options wander between states over a long
    // run.
    for (QCheckBox* box : {wahl.Check1, wahl.Check2, wahl.Check3}) {
        if (chance(30)) {
            box->click();
        }
    }
    if (chance(10)) {
        wahl.Command1_Click();
    }
    wahl.Label8_Click();
}

void SoakSpieler::bankBesuchen()
{
    aktion("bankBesuchen");
    // Label4 leads to the exchange (0), the auction (1), the bank (2) and the options (3). Bank
    // and options share the Wahl screen, so the visibility test below cannot tell which of the two
    // came up.
    app_.planeten().Label4_Click(2);
    Wahl& wahl = app_.wahl();
    if (!wahl.isVisible()) {
        fehler("Die Bank öffnet nicht");
        return;
    }
    for (int i = 0, n = 1 + zahl(4); i < n; ++i) {
        const int w = zahl(100);
        // This local hides the method firma() inside the loop: it is a randomly drawn company,
        // possibly the player's own.
        const int firma = 1 + zahl(s().Spieleranzahl);
        // A roll whose money test fails slides on to the later branches. With 1000 in hand a roll
        // of 20 ends at Label5; with 5000 a roll of 80 does nothing; with 13000 a roll of 80
        // reaches Command2 and one of 95 reaches Command3.
        if (w < 40 && geld() > kReserve) {
            wahl.Label4_Click(firma);
        } else if (w < 75) {
            wahl.Label5_Click(firma);
        } else if (w < 90 && geld() > kWohlstand) {
            wahl.Command2_Click();
        } else if (geld() > 2 * kWohlstand) {
            wahl.Command3_Click();
        }
    }
    wahl.Label6_Click();
}

bool SoakSpieler::wahlkampfZeit()
{
    // A third of the companies run for president: in the last rounds before an election they buy
    // reputation with donations, so that elections are won and lost, not only held.
    constexpr int kWahlAlle = 20;
    constexpr int kWahlkampfAb = 10;
    const int c = firma();
    // Seed and company number decide who runs, so the choice stays the same for a whole game: with
    // seed 7, companies 2 and 5 qualify. The round test holds in rounds 10 to 19, 30 to 39 and so
    // on, and it ends once a president has been elected.
    return (seed_ + static_cast<std::uint64_t>(c)) % 3 == 0 && !s().PraesidentGewaehlt && runde() % kWahlAlle >= kWahlkampfAb;
}

void SoakSpieler::wahlkampf()
{
    aktion("wahlkampf");
    constexpr int kSpenden = 3;
    // Tests for three donations plus the reserve of 1500. The code word needs a unit symbol to
    // open the rename box on, so without one the campaign goes on with the money there is.
    if (geld() < kSpenden * bankregeln::kGrosseSpende.betrag + kReserve && !symboleMitEinheit().empty()) {
        // The money for the donations comes from the rename box's code word.
        naechsterName_ = "geldschein";
        app_.planeten().Image3_MouseDown(eines(symboleMitEinheit()), 2);
        // Cleared at once so that a later rename box does not get the code word again.
        naechsterName_.clear();
    }
    app_.planeten().Label4_Click(2);
    Wahl& wahl = app_.wahl();
    if (!wahl.isVisible()) {
        fehler("Die Bank öffnet nicht");
        return;
    }
    // Money is checked before each donation, so the reserve survives and a poor company gives
    // fewer than three, or none.
    for (int i = 0; i < kSpenden && geld() >= bankregeln::kGrosseSpende.betrag + kReserve; ++i) {
        wahl.Command3_Click();
    }
    wahl.Label6_Click();
}

void SoakSpieler::pilotZuweisen()
{
    aktion("pilotZuweisen");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    // The panel may still be open from an earlier visit, because the last step below closes it
    // only half the time.
    if (planeten.Picture1->isVisible()) {
        planeten.Command6_Click();
    }
    auswahlSicherstellen();
    // Row 0 is a recruit; rows 1..30 are the pool's places, mostly the ones with a pilot.
    const int c = firma();
    // Row 0 is in the list from the start, so eines() has something to draw even when the pool is
    // empty.
    std::vector<int> zeilen = {0};
    for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
        if (!s().PilotPool[c][planeten.planet()][k].empty()) {
            zeilen.push_back(k);
        }
    }
    // The rarer case draws from all rows, including pool places without a pilot.
    planeten.List1->setCurrentRow(chance(85) ? eines(zeilen) : zahl(grenzen::PoolPlaetze + 1));
    if (chance(50)) {
        planeten.Command4_Click();
    } else {
        planeten.List1_DblClick();
    }
    if (chance(50)) {
        planeten.Command6_Click();
    }
}

void SoakSpieler::umbenennen()
{
    aktion("umbenennen");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    // Now and then a code word of the rename box, an empty answer or a name the game refuses; the
    // money code word mostly when money runs low.
    const int w = geld() < kGeldNot && chance(70) ? 0 : zahl(100);
    // Below 2000 the roll is mostly forced to 0, the money code word. Otherwise, of 100 rolls, 4
    // give that word, 3 and 2 the other two, 5 an empty answer, 3 a name with quotation marks and
    // 83 an ordinary name such as "Möwe 4". The answer must be in place before the click that
    // opens the box.
    naechsterName_ = w < 4    ? "geldschein"
                     : w < 7  ? "wissenswert"
                     : w < 9  ? "wanderlustig"
                     : w < 14 ? ""
                     : w < 17 ? "Der \"Blitz\""
                              : name(zahl(100)) + " " + std::to_string(1 + zahl(9));
    app_.planeten().Image3_MouseDown(eines(symbole), 2);
    naechsterName_.clear();
}

void SoakSpieler::verschrotten()
{
    aktion("verschrotten");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    // Only the units chosen now: the marks of earlier actions go first.
    for (int k : symbole) {
        // Only marked symbols are clicked, since a click on an unmarked one would select it.
        if (planeten.Auswahl.gewaehlt(k)) {
            planeten.Image3_Click(k);
        }
    }
    for (int i = 0, n = 1 + zahl(2); i < n; ++i) {
        planeten.Image3_Click(eines(symbole));
    }
    // The second click may have hit the same symbol and cleared it, so the selection can be empty
    // here; Image5 is used only while it is shown.
    if (planeten.Image5->isVisibleTo(&planeten)) {
        planeten.Image5_Click();
    }
}

void SoakSpieler::gebaeudeAnsehen()
{
    aktion("gebaeudeAnsehen");
    Planeten& planeten = app_.planeten();
    const int c = firma();
    std::vector<int> belegt;
    for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
        if (s().Gebaeude[c][planeten.planet()][k] != gebaeudetyp::Leer) {
            belegt.push_back(k);
        }
    }
    if (belegt.empty()) {
        return;
    }
    // Depending on the building and the button, this may open the build menu, the house options or
    // neither, so both screens are tested and left closed.
    planeten.Image1_MouseDown(eines(belegt), chance(80) ? Qt::LeftButton : Qt::RightButton);
    if (app_.bauen().isVisible()) {
        warteschlangeBearbeiten();
        bauenSchliessen();
    }
    if (app_.hausoption().isVisible()) {
        hausoptionWaehlen();
    }
}

void SoakSpieler::hausoptionWaehlen()
{
    aktion("hausoptionWaehlen");
    Hausoption& option = app_.hausoption();
    if (chance(60)) {
        option.Label1_Click(1 + zahl(4));
    }
    if (chance(60)) {
        option.Label4_Click(1 + zahl(4));
    }
    // Closes the screen even when neither option was touched.
    option.Label3_Click();
}

void SoakSpieler::frachtbericht()
{
    aktion("frachtbericht");
    const std::vector<int> symbole = symboleMitEinheit();
    if (symbole.empty()) {
        return;
    }
    Planeten& planeten = app_.planeten();
    const int k = eines(symbole);
    // The pointer moves over the symbol before the double click, as with a real mouse; both calls
    // must name the same symbol.
    planeten.Image3_MouseMove(k);
    planeten.Image3_DblClick(k);
}
