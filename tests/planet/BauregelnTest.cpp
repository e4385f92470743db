/*
 * Checks the building, land and queue rules directly on a game state, without screens or message
 * boxes. Tests put land, stock, money and buildings in place through the fixture's helpers, call
 * one rule and compare both its result and the changed state. For building orders, bauPruefen
 * works out the offer or the reason for refusal, the text functions turn that into words, and
 * bauen carries the order out. Refusals have to leave the state as it was, and several tests sit
 * exactly on a limit or one step beside it.
 */
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Bauregeln.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace bauregeln;

// Company and planet both have number 1 here, but they index different dimensions of the arrays.
constexpr int kFirma = 1;
constexpr int kKrell = 1;
constexpr int kTard = 2;
constexpr int kHephesto = 5;
// The largest value of the 16-bit land holding.
constexpr std::int16_t kLandMax = 32767;

// A company looking at "2 - TARD", land price 140, "Stahl" 5 and "Tritan" 15 a unit.
class Bauregeln : public ::testing::Test {
protected:
    std::unique_ptr<Spielstand> stand_ = std::make_unique<Spielstand>();
    // Bound to the object above, so stand_ has to be declared first: members are initialised in
    // the order of their declaration.
    Spielstand& s = *stand_;

    void SetUp() override
    {
        s.AktuellerSpieler = kFirma;
        s.Ansicht[kFirma] = "2 - TARD";
        s.Preis[kTard][0] = 140;
        s.Preis[kTard][ware::Stahl] = 5;
        s.Preis[kTard][ware::Tritan] = 15;
    }

    // Puts a building into slot k without cost. Planets other than Tard are needed for the
    // refusals on Krell and Hephesto.
    void gebaeude(int k, int typ, int bauzeit = 0, int planet = kTard)
    {
        s.Gebaeude[kFirma][planet][k] = static_cast<std::uint8_t>(typ);
        s.Bauzeit[kFirma][planet][k] = static_cast<std::uint8_t>(bauzeit);
    }

    // Enough of everything for any building on Tard.
    void reich()
    {
        s.Geldmittel[kFirma] = 100000;
        s.Landbesitz[kFirma][kTard] = 200;
        s.Lager[kFirma][kTard][ware::Stahl] = 5000;
        s.Lager[kFirma][kTard][ware::Tritan] = 5000;
    }

    // These helpers return references, so a test can assign through them as well as read.
    std::int32_t& stahl() { return s.Lager[kFirma][kTard][ware::Stahl]; }
    std::int32_t& tritan() { return s.Lager[kFirma][kTard][ware::Tritan]; }
    std::int16_t& land() { return s.Landbesitz[kFirma][kTard]; }
    std::int32_t& geld() { return s.Geldmittel[kFirma]; }
    // The number in queue place e; a free place reads as 0, whether it was emptied or never used.
    double platz(int e) { return s.Produktion[kFirma][kTard][e].zahl(); }
};

// ---- Slots ----

TEST_F(Bauregeln, TheInfoBoxNamesTheBuildingAndItsStatusAndWhatItLeadsTo)
{
    struct Fall {
        int typ;
        int bauzeit;
        Info art;
        std::string text;
    };
    // "Status :" with a blank stands in the factory's text alone, the other buildings have
    // "Status:". Both are compared letter by letter.
    const Fall faelle[] = {
        {gebaeudetyp::Fabrik, 0, Info::Baumenue,
         "Gebäude: FABRIK\r\nStatus : Einsatzbereit\r\nWollen Sie das Baumenü öffnen ?"},
        {gebaeudetyp::Fabrik, 4, Info::Baumenue,
         "Gebäude: FABRIK\r\nStatus : Im Bau -  4 Runden\r\nWollen Sie das Baumenü öffnen ?"},
        {gebaeudetyp::Akademie, 3, Info::Optionen,
         "Gebäude: AKADEMIE\r\nStatus: Im Bau -  3 Runden\r\nWollen Sie das Gebäude-Optionsfenster öffnen ?"},
        {gebaeudetyp::Labor, 0, Info::Optionen,
         "Gebäude: LABOR\r\nStatus: Einsatzbereit\r\nWollen Sie das Gebäude-Optionsfenster öffnen ?"},
        {gebaeudetyp::Mine, 10, Info::NurHinweis, "Gebäude: MINE\r\nStatus: Im Bau -  10 Runden"},
        {gebaeudetyp::Bar, 0, Info::NurHinweis, "Gebäude: BAR\r\nStatus: Einsatzbereit"},
        {gebaeudetyp::Werkstatt, 1, Info::NurHinweis, "Gebäude: WERKSTATT\r\nStatus: Im Bau -  1 Runden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // The same slot is overwritten in each pass, so type and building time always come from
        // the current case.
        gebaeude(3, f.typ, f.bauzeit);
        EXPECT_EQ(infoArt(s, kFirma, kTard, 3), f.art);
        EXPECT_EQ(infoText(s, kFirma, kTard, 3), f.text);
    }
    // An empty slot yields Keine, which is what lets the planet screen stay silent on a click.
    gebaeude(3, gebaeudetyp::Leer);
    EXPECT_EQ(infoArt(s, kFirma, kTard, 3), Info::Keine);
    EXPECT_FALSE(belegt(s, kFirma, kTard, 3));
}

TEST_F(Bauregeln, DemolitionGivesBackTheMaterialsAndLandInFullButNoMoney)
{
    struct Fall {
        int typ;
        int stahl;
        int tritan;
        int land;
    };
    // Type, Stahl, Tritan and land for each of the six buildings, the same amounts that a new
    // building uses up.
    const Fall faelle[] = {{1, 600, 300, 12}, {2, 400, 50, 40}, {3, 2000, 400, 100},
                           {4, 250, 350, 8},  {5, 200, 100, 4}, {6, 300, 150, 8}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        // Starting amounts other than 0 show that the refund is added and does not replace the
        // stock: a mine makes 10 + 2000 = 2010 Stahl.
        stahl() = 10;
        tritan() = 20;
        land() = 3;
        geld() = 500;
        // Still being built: the refund is the same.
        gebaeude(2, f.typ, 2);
        abreissen(s, kFirma, kTard, 2);
        EXPECT_EQ(stahl(), 10 + f.stahl);
        EXPECT_EQ(tritan(), 20 + f.tritan);
        EXPECT_EQ(land(), 3 + f.land);
        EXPECT_EQ(geld(), 500);
        EXPECT_EQ(s.Gebaeude[kFirma][kTard][2], 0);
        EXPECT_EQ(s.Bauzeit[kFirma][kTard][2], 0);
    }
    // An empty slot gives nothing back.
    abreissen(s, kFirma, kTard, 2);
    // The last case was type 6 with 8 land, so 3 + 8 = 11. The second demolition finds the slot
    // empty and adds nothing.
    EXPECT_EQ(land(), 3 + 8);
}

TEST_F(Bauregeln, ARefundStopsAtTheLargestHoldingInsteadOfWrapping)
{
    // A mine gives back 100 land where only 5 more fit, and 2000 Stahl where only 647 more fit.
    // Both stop at the maximum of their type, and the rest of the refund is lost.
    land() = kLandMax - 5;
    stahl() = 2147483000;
    gebaeude(1, gebaeudetyp::Mine);
    abreissen(s, kFirma, kTard, 1);
    EXPECT_EQ(land(), kLandMax);
    EXPECT_EQ(stahl(), 2147483647);
}

// ---- Land ----

TEST_F(Bauregeln, LandCostsFourTimesThePriceAndExactlyThatIsEnough)
{
    // 4 x 140 = 560: the comparison has to accept equality, and the holding grows by a whole
    // parcel from 3 to 7.
    geld() = 560;
    land() = 3;
    EXPECT_EQ(landKaufen(s, kFirma, kTard), Landkauf::Gekauft);
    EXPECT_EQ(geld(), 0);
    EXPECT_EQ(land(), 7);

    EXPECT_EQ(landKaufen(s, kFirma, kTard), Landkauf::ZuwenigGeld);
    EXPECT_EQ(landkaufAbsage(Landkauf::ZuwenigGeld), "Zuwenig Geld !");
    EXPECT_EQ(land(), 7);

    // One credit short is refused and nothing is taken.
    geld() = 559;
    EXPECT_EQ(landKaufen(s, kFirma, kTard), Landkauf::ZuwenigGeld);
    EXPECT_EQ(geld(), 559);
}

TEST_F(Bauregeln, KrellAndHephestoSellNoLandWhateverTheMoney)
{
    for (int planet : {kKrell, kHephesto}) {
        SCOPED_TRACE(planet);
        // Refused before the money test: a company without money hears the same.
        for (std::int32_t geldmittel : {0, 100000}) {
            geld() = geldmittel;
            // KeinLand instead of ZuwenigGeld, even at 0 credits, shows which test comes first.
            EXPECT_EQ(landKaufen(s, kFirma, planet), Landkauf::KeinLand);
            EXPECT_EQ(geld(), geldmittel);
            EXPECT_EQ(s.Landbesitz[kFirma][planet], 0);
        }
    }
    EXPECT_EQ(landkaufAbsage(Landkauf::KeinLand), "Auf diesem Planeten können Sie kein Land erwerben");
}

TEST_F(Bauregeln, LandThatCannotGrowByAParcelIsNotBought)
{
    // More than the 560 a parcel costs, so the full holding is the reason for the refusal and not
    // the money.
    geld() = 1000;
    // 32764 + 4 = 32768 would be one above the limit.
    land() = kLandMax - 3;
    EXPECT_EQ(landKaufen(s, kFirma, kTard), Landkauf::Voll);
    EXPECT_EQ(landkaufAbsage(Landkauf::Voll),
              "Eine Firma kann auf einem Planeten nicht mehr als 32767 Tsd. m² Land besitzen. Es wurde kein Land gekauft.");
    EXPECT_EQ(land(), kLandMax - 3);
    EXPECT_EQ(geld(), 1000);
}

TEST_F(Bauregeln, AParcelSellsForWhatItCostsAndLessThanOneDoesNotSell)
{
    geld() = 100;
    land() = 3;
    EXPECT_EQ(landVerkaufen(s, kFirma, kTard), Landverkauf::ZuWenigLand);
    // The empty text means that there is nothing to show, so the planet screen opens no box in
    // this case.
    EXPECT_EQ(landverkaufAbsage(Landverkauf::ZuWenigLand), "");
    EXPECT_EQ(land(), 3);
    EXPECT_EQ(geld(), 100);

    // One parcel of 4 leaves 1, and the money grows to 100 + 560 = 660.
    land() = 5;
    EXPECT_EQ(landVerkaufen(s, kFirma, kTard), Landverkauf::Verkauft);
    EXPECT_EQ(land(), 1);
    EXPECT_EQ(geld(), 660);

    // Selling works where buying does not; Krell's land price is 0.
    s.Landbesitz[kFirma][kKrell] = 8;
    EXPECT_EQ(landVerkaufen(s, kFirma, kKrell), Landverkauf::Verkauft);
    EXPECT_EQ(s.Landbesitz[kFirma][kKrell], 4);
}

TEST_F(Bauregeln, AParcelTheMoneyCannotTakeInWholeIsNotSold)
{
    // 100 below the top, a parcel brings 4 x 140 = 560: nothing is sold, nothing is lost.
    geld() = 715827782;
    land() = 8;
    EXPECT_EQ(landVerkaufen(s, kFirma, kTard), Landverkauf::Obergrenze);
    EXPECT_EQ(land(), 8);
    EXPECT_EQ(geld(), 715827782);
    EXPECT_EQ(landverkaufAbsage(Landverkauf::Obergrenze),
              "Eine Firma kann nicht mehr als 715827882 Credit besitzen. Es wurde kein Land verkauft.");

    // Exactly the price below the top: sold, and the money stands at the top.
    geld() = 715827882 - 560;
    EXPECT_EQ(landVerkaufen(s, kFirma, kTard), Landverkauf::Verkauft);
    EXPECT_EQ(land(), 4);
    EXPECT_EQ(geld(), 715827882);
}

// ---- Building orders ----

TEST_F(Bauregeln, AnOrderIsRefusedInTheOrderPlanetSlotsChoiceLandStahlTritanMoney)
{
    // One case of refusal. lage changes the rich starting position so that the wanted reason
    // applies, and vollerPlanet fills all six slots.
    struct Fall {
        const char* name;
        std::string ansicht;
        bool vollerPlanet;
        int typ;
        std::function<void(Spielstand&)> lage;
        Absage absage;
        std::string text;
    };
    // For cases in which planet, slots or choice alone decide.
    const auto nichts = [](Spielstand&) {};
    const Fall faelle[] = {
        {"Krell before full slots and no choice", "1 - KRELL", true, 0, nichts, Absage::Krell,
         "Auf Krell können keine Gebäude errichtet werden"},
        {"Hephesto", "5 - HEPHESTO", false, gebaeudetyp::Bar, nichts, Absage::Hephesto,
         "Auf Hephesto können keine Gebäude errichtet werden"},
        {"full slots before no choice", "2 - TARD", true, 0, nichts, Absage::Maximalzahl,
         "Maximalzahl an Gebäuden auf diesem Planeten überschritten"},
        {"full slots with a choice", "2 - TARD", true, gebaeudetyp::Bar, nichts, Absage::Maximalzahl,
         "Maximalzahl an Gebäuden auf diesem Planeten überschritten"},
        {"nothing chosen", "2 - TARD", false, 0, nichts, Absage::NichtsGewaehlt, ""},
        {"land before Stahl", "2 - TARD", false, gebaeudetyp::Akademie,
         [](Spielstand& st) {
             // An academy needs 40 land and 400 Stahl. Both are missing here, and land has to be
             // named first.
             st.Landbesitz[kFirma][kTard] = 39;
             st.Lager[kFirma][kTard][ware::Stahl] = 0;
         },
         Absage::Land, "Sie besitzen zuwenig Land auf diesem Planeten, um dieses Gebäude zu errichten"},
        {"a MINE with 1500 Stahl", "2 - TARD", false, gebaeudetyp::Mine,
         [](Spielstand& st) {
             // A mine needs 2000 Stahl and 400 Tritan. Both are short, and Stahl is named before
             // Tritan.
             st.Lager[kFirma][kTard][ware::Stahl] = 1500;
             st.Lager[kFirma][kTard][ware::Tritan] = 0;
         },
         Absage::Stahl, "Zuwenig Stahl für Bau vorhanden"},
        {"Tritan", "2 - TARD", false, gebaeudetyp::Labor,
         [](Spielstand& st) { st.Lager[kFirma][kTard][ware::Tritan] = 349; }, Absage::Tritan,
         "Zuwenig Tritan für Bau vorhanden"},
        {"money", "2 - TARD", false, gebaeudetyp::Fabrik, [](Spielstand& st) { st.Geldmittel[kFirma] = 1999; },
         Absage::ZuWenigMittel,
         "Grundpreis in Credit für dieses Gebäude:  2000\r\nNotwendiger Landkauf:  0 Tsd m²\r\n"
         "Zusätzlich erforderlicher Stahl:  0\r\nZusätzlich erforderliches Tritan:  0\r\n\r\n"
         "GESAMTPREIS FÜR GEBÄUDE   2000\r\nZu wenig Mittel"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Restores what the case before took away, and has to run before lage.
        reich();
        s.Ansicht[kFirma] = f.ansicht;
        // bauPruefen takes no planet and goes by the company's view, so the slots have to be
        // filled on the planet that the view names.
        const int planet = f.ansicht == "1 - KRELL" ? kKrell : (f.ansicht == "5 - HEPHESTO" ? kHephesto : kTard);
        for (int k = 1; k <= 6; ++k) {
            // One of the six is still being built: it takes its slot all the same.
            gebaeude(k, f.vollerPlanet ? gebaeudetyp::Bar : gebaeudetyp::Leer, k == 6 ? 2 : 0, planet);
        }
        f.lage(s);
        // Recorded after lage has run, so that the comparison below covers just what bauPruefen
        // and bauen do.
        const auto geldVorher = s.Geldmittel;
        const auto landVorher = s.Landbesitz;
        const auto lagerVorher = s.Lager;
        const auto gebaeudeVorher = s.Gebaeude;
        const Bauangebot angebot = bauPruefen(s, kFirma, f.typ);
        EXPECT_EQ(angebot.absage, f.absage);
        EXPECT_EQ(absageText(angebot), f.text);
        // The choice is dropped only when land or a raw material is missing. After the other
        // refusals the construction screen keeps it.
        EXPECT_EQ(absageVerwirftWahl(f.absage),
                  f.absage == Absage::Land || f.absage == Absage::Stahl || f.absage == Absage::Tritan);
        // 0 stands for no building erected; a successful order returns the slot number, which
        // starts at 1.
        EXPECT_EQ(bauen(s, kFirma, f.typ), 0);
        EXPECT_EQ(s.Geldmittel, geldVorher);
        EXPECT_EQ(s.Landbesitz, landVorher);
        EXPECT_EQ(s.Lager, lagerVorher);
        EXPECT_EQ(s.Gebaeude, gebaeudeVorher);
    }
}

TEST_F(Bauregeln, ABarWithThreeTsdAndAutomaticLandBuysOneAndSpendsTheMoneyToTheLastCredit)
{
    s.AutoLandkauf = true;
    // One short of the 4 a bar needs: 1 x 140 is added to the 3000, so 3140 is just enough.
    land() = 3;
    stahl() = 200;
    tritan() = 150;
    geld() = 3140;
    const Bauangebot angebot = bauPruefen(s, kFirma, gebaeudetyp::Bar);
    ASSERT_EQ(angebot.absage, Absage::Keine);
    // The breakdown is available for an accepted order too, as the text of the confirmation box,
    // while the refusal text stays empty.
    EXPECT_EQ(aufschluesselung(angebot),
              "Grundpreis in Credit für dieses Gebäude:  3000\r\nNotwendiger Landkauf:  1 Tsd m²\r\n"
              "Zusätzlich erforderlicher Stahl:  0\r\nZusätzlich erforderliches Tritan:  0\r\n\r\n"
              "GESAMTPREIS FÜR GEBÄUDE   3140");
    EXPECT_EQ(absageText(angebot), "");

    EXPECT_EQ(bauen(s, kFirma, gebaeudetyp::Bar), 1);
    EXPECT_EQ(geld(), 0);
    EXPECT_EQ(land(), 0);
    EXPECT_EQ(stahl(), 0);
    // 150 in stock minus the 100 used; nothing had to be bought.
    EXPECT_EQ(tritan(), 50);
    EXPECT_EQ(s.Gebaeude[kFirma][kTard][1], gebaeudetyp::Bar);
    EXPECT_EQ(s.Bauzeit[kFirma][kTard][1], 3);
    EXPECT_EQ(landzeileBaumenue(land()), "Sie besitzen 0T m² unbebaute Oberfläche dieses Planeten.");
}

TEST_F(Bauregeln, MissingRawMaterialsAreBoughtAtThePlanetsPricesAndUsedUpAtOnce)
{
    // Only raw materials are bought automatically here; the 20 land already cover the factory's
    // 12.
    s.AutoRohstoffkauf = true;
    land() = 20;
    stahl() = 500;
    tritan() = -40;  // a damaged saved game: what is missing is still counted right
    geld() = 10000;
    const Bauangebot angebot = bauPruefen(s, kFirma, gebaeudetyp::Fabrik);
    ASSERT_EQ(angebot.absage, Absage::Keine);
    EXPECT_EQ(angebot.landKauf, 0);
    EXPECT_EQ(angebot.stahlKauf, 100);
    // 300 needed minus -40 in stock makes 340. Counting the negative stock as 0 would buy 300 and
    // leave the stock at -40 after building.
    EXPECT_EQ(angebot.tritanKauf, 340);
    // 2000 + 500 + 5100 = 7600, with the purchases priced at this planet's 5 and 15 a unit.
    EXPECT_EQ(angebot.gesamt, 2000 + 100 * 5 + 340 * 15);

    EXPECT_EQ(bauen(s, kFirma, gebaeudetyp::Fabrik), 1);
    EXPECT_EQ(geld(), 10000 - 7600);
    // What was in stock plus what was bought equals the need, so nothing remains.
    EXPECT_EQ(stahl(), 0);
    EXPECT_EQ(tritan(), 0);
    EXPECT_EQ(land(), 8);
}

TEST_F(Bauregeln, WithEnoughOfEverythingTheTotalIsTheBasePrice)
{
    reich();
    // bauPruefen only works out the offer and spends nothing; the order itself is not placed in
    // this test.
    const Bauangebot angebot = bauPruefen(s, kFirma, gebaeudetyp::Werkstatt);
    EXPECT_EQ(angebot.gesamt, 2400);
    EXPECT_NE(aufschluesselung(angebot).find("Notwendiger Landkauf:  0 Tsd m²\r\nZusätzlich erforderlicher Stahl:  0\r\n"
                                             "Zusätzlich erforderliches Tritan:  0"),
              std::string::npos);
}

TEST_F(Bauregeln, ANewBuildingTakesTheFirstFreeSlotAndABauherrBuildsFaster)
{
    // Indexed by building type, with an unused entry at 0.
    const int runden[] = {0, 4, 6, 10, 5, 3, 4};
    // Half the normal time, rounded up: 5 rounds become 3, and 3 become 2.
    const int bauherr[] = {0, 2, 3, 5, 3, 2, 2};
    for (int typ = gebaeudetyp::Fabrik; typ <= gebaeudetyp::Werkstatt; ++typ) {
        SCOPED_TRACE(typ);
        for (bool istBauherr : {false, true}) {
            // Stock and slots are put back in each pass; otherwise slot 3 would still hold the
            // building from the pass before.
            reich();
            s.Spezialgebiet[kFirma] = istBauherr ? spezialgebiet::Bauherr : spezialgebiet::Forscher;
            gebaeude(1, gebaeudetyp::Mine);
            // Still under construction, but its slot is taken, so the new building goes to slot 3.
            gebaeude(2, gebaeudetyp::Bar, 1);
            gebaeude(3, gebaeudetyp::Leer);
            gebaeude(4, gebaeudetyp::Leer);
            EXPECT_EQ(bauen(s, kFirma, typ), 3);
            EXPECT_EQ(s.Gebaeude[kFirma][kTard][3], typ);
            EXPECT_EQ(s.Bauzeit[kFirma][kTard][3], istBauherr ? bauherr[typ] : runden[typ]);
        }
    }
}

// ---- The production queue ----

TEST_F(Bauregeln, OnlyFinishedFactoriesMakeRoomInTheQueue)
{
    // A hull makes design 3 a filled slot; without it einreihen would return Nichts before it
    // looks at the factories.
    s.DesignRumpf[kFirma][3] = 5;
    gebaeude(1, gebaeudetyp::Fabrik, 2);
    EXPECT_EQ(fertigeFabriken(s, kFirma, kTard), 0);
    EXPECT_EQ(einreihen(s, kFirma, kTard, 3), Einreihung::ZuWenigFabriken);
    EXPECT_EQ(fabrikAbsage(0), "Sie haben  0 fertiggebaute Fabrik(en) auf diesem Planeten. So können also maximal  0 "
                               "Einheiten pro Runde bauen");

    // Slots 1 and 4 now hold finished factories, and the bar in slot 5 does not count. That gives
    // two places.
    gebaeude(1, gebaeudetyp::Fabrik);
    gebaeude(4, gebaeudetyp::Fabrik);
    gebaeude(5, gebaeudetyp::Bar);
    EXPECT_EQ(fertigeFabriken(s, kFirma, kTard), 2);
    EXPECT_EQ(einreihen(s, kFirma, kTard, 3), Einreihung::Eingereiht);
    // The same design may be queued more than once; each entry takes a place of its own.
    EXPECT_EQ(einreihen(s, kFirma, kTard, 3), Einreihung::Eingereiht);
    EXPECT_EQ(einreihen(s, kFirma, kTard, 3), Einreihung::ZuWenigFabriken);
    EXPECT_EQ(fabrikAbsage(2), "Sie haben  2 fertiggebaute Fabrik(en) auf diesem Planeten. So können also maximal  2 "
                               "Einheiten pro Runde bauen");
    EXPECT_EQ(belegtePlaetze(s, kFirma, kTard), 2);
}

TEST_F(Bauregeln, AnEmptyOrUnchosenDesignSlotAddsNothingEvenWithoutFactories)
{
    // 0 is no choice, 4 is a slot without a hull and 14 lies behind the last of the 13 slots. No
    // factory stands here, so Nichts also shows that the design is tested before the factories.
    for (int design : {0, 4, 14}) {
        EXPECT_EQ(einreihen(s, kFirma, kTard, design), Einreihung::Nichts);
    }
    EXPECT_EQ(belegtePlaetze(s, kFirma, kTard), 0);
}

TEST_F(Bauregeln, ANewEntryFillsTheFirstFreePlaceEvenBetweenUsedOnes)
{
    // Six finished factories, so the number of places never limits the entries below.
    for (int k = 1; k <= 6; ++k) {
        gebaeude(k, gebaeudetyp::Fabrik);
    }
    s.DesignRumpf[kFirma][7] = 9;
    // Place 1 was built and became 0, place 3 was never used (empty).
    s.Produktion[kFirma][kTard][1] = 0.0;
    s.Produktion[kFirma][kTard][2] = 4.0;
    // The first free place is 1, in front of the used one, so the order of the queue need not be
    // the order of entry.
    EXPECT_EQ(einreihen(s, kFirma, kTard, 7), Einreihung::Eingereiht);
    EXPECT_EQ(platz(1), 7);
    EXPECT_EQ(platz(2), 4);
    EXPECT_EQ(einreihen(s, kFirma, kTard, 7), Einreihung::Eingereiht);
    EXPECT_EQ(platz(3), 7);
    EXPECT_EQ(eintrag(s, kFirma, kTard, 3), 7);
}

TEST_F(Bauregeln, RemovingAnEntryClosesUpThePlacesBehindIt)
{
    for (int e = 1; e <= 6; ++e) {
        s.Produktion[kFirma][kTard][e] = e + 0.0;
    }
    entfernen(s, kFirma, kTard, 2);
    // Place 2 is gone, 3 to 6 each move up by one and the last place becomes 0. The entry at index
    // 0 is unused.
    const double nachher[] = {0, 1, 3, 4, 5, 6, 0};
    for (int e = 1; e <= 6; ++e) {
        EXPECT_EQ(platz(e), nachher[e]) << e;
    }
    // Place 5 now holds design 6, the last entry. Nothing follows it, so the places before it stay
    // as they are.
    entfernen(s, kFirma, kTard, 5);
    EXPECT_EQ(platz(5), 0);
    EXPECT_EQ(platz(4), 5);
    EXPECT_EQ(platz(6), 0);
}

TEST_F(Bauregeln, ADesignCaptionNamesItsRawMaterials)
{
    s.DesignName[kFirma][2] = "Kestrel";
    s.DesignRumpf[kFirma][2] = 5;
    s.DesignStahl[kFirma][2] = 100;
    s.DesignTritan[kFirma][2] = 40;
    EXPECT_EQ(entwurfText(s, kFirma, 2), "Kestrel\r\nStahl:  100. Tritan:  40");
    // A slot without a design gives an empty caption instead of a line with zeros.
    EXPECT_EQ(entwurfText(s, kFirma, 3), "");
}

} // namespace
