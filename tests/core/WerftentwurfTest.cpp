/*
 * Checks the ship design workshop from opening a design slot to storing it again. EntwurfOeffnen
 * copies a slot of the game record into a Werftentwurf, the hull, engine and item functions change
 * that copy and its running sums, and EntwurfSpeichern alone writes the result back. Hull values
 * come from one of two tables, depending on whether the hull was opened from the record or reached
 * by a hull change, so several tests run both ways. The fixture supplies a fresh record with the
 * start designs and start research, plus helpers for either way.
 */
#include "core/Werftentwurf.h"

#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Werftkatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Firma = 1;
constexpr int Leer = 5;  // the start designs fill slots 1 to 4

// Holds only the record. Designs are local values in the tests, so a plain copy of one serves as a
// snapshot to compare against later.
class WerftentwurfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = std::make_unique<Spielstand>();
        startwerteLaden(*s);
        startForschungSetzen(*s);
    }

    // A design on an empty slot, given `rumpf` by hull changes (the hull researched first).
    Werftentwurf gewechselt(int rumpf)
    {
        // Hull changes visit researched hulls only, and the hull code is also its index in the
        // research table.
        s->Erforscht[Firma][rumpf] = true;
        Werftentwurf e = EntwurfOeffnen(*s, Firma, Leer);
        // The limit of eight changes stops the loop when the wanted hull never comes up; the check
        // below then reports it.
        for (int i = 0; i < 8 && e.rumpf != rumpf; ++i) {
            RumpfWechseln(*s, e);
        }
        // EXPECT, because a function that returns a value cannot use ASSERT.
        EXPECT_EQ(e.rumpf, rumpf);
        return e;
    }

    // The empty slot filled with a hull and items in the record, then opened.
    Werftentwurf geoeffnet(int rumpf, const std::vector<std::string>& items = {})
    {
        s->DesignRumpf[Firma][Leer] = static_cast<std::int16_t>(rumpf);
        for (std::size_t k = 0; k < items.size(); ++k) {
            // Record places count from 1, the list from 0. Only the given places are written, so
            // items from an earlier, longer call on the same record stay behind them.
            s->DesignAusstattung[Firma][Leer][k + 1] = items[k];
        }
        return EntwurfOeffnen(*s, Firma, Leer);
    }

    static void einbauen(Werftentwurf& e, const std::vector<std::string>& items)
    {
        for (const std::string& item : items) {
            // ASSERT leaves only this helper, not the calling test, which goes on with the items
            // fitted so far.
            ASSERT_EQ(TeilEinbauen(e, item), Einbau::Eingebaut) << item;
        }
    }

    // Joins the four display texts, so one comparison covers armour, free and total space, free
    // and total weapon slots, and both costs.
    static std::string zeilen(const Werftentwurf& e)
    {
        return Panzerungszeile(e) + "|" + Frachtraumzeile(e) + "|" + Waffenslotzeile(e) + "|" + Kostenzeilen(e);
    }

    std::unique_ptr<Spielstand> s;
};

// ---- Opening ----

TEST_F(WerftentwurfTest, AnEmptySlotOpensWithZerosAndLeadingBlanks)
{
    const Werftentwurf e = EntwurfOeffnen(*s, Firma, Leer);
    EXPECT_EQ(e.rumpf, 0);
    EXPECT_TRUE(e.ausstattung.empty());
    // A number that is not negative carries a blank in the place of its sign, hence two blanks
    // after each colon.
    EXPECT_EQ(zeilen(e), "Panzerung:  0|Freier Frachtraum:  0 /  0|Waffenslots:  0 /  0|Stahl:  0\r\nTritan:  0");
}

TEST_F(WerftentwurfTest, StartDesignOneOpensWithoutEngineFromTheOpeningTable)
{
    const Werftentwurf e = EntwurfOeffnen(*s, Firma, 1);
    EXPECT_EQ(e.rumpf, 1);
    EXPECT_EQ(e.antrieb, 0);
    EXPECT_EQ(e.ausstattung, (std::vector<std::string>{"Laser", "Laser", "Arrow-Werfer"}));
    // Two lasers of 4 space and one "Arrow-Werfer" of 12 use 20 of the 30. Steel is the hull's 35
    // + 8 + 15 = 58, Tritan 15 + 4 + 3 = 22. No engine is booked, so its share is missing from
    // both.
    EXPECT_EQ(zeilen(e), "Panzerung:  12|Freier Frachtraum:  10 /  30|Waffenslots:  0 /  3|Stahl:  58\r\nTritan:  22");
    // Opening writes nothing: the stored costs and speeds stay until the design is stored again.
    EXPECT_EQ(s->DesignStahl[Firma][1], 74);
    EXPECT_EQ(s->DesignTritan[Firma][1], 30);
    EXPECT_EQ(s->DesignGefecht[Firma][1], 8);
}

TEST_F(WerftentwurfTest, OpeningCountsTheRecordsItemsWithoutGapsAndSkipsUnknownNames)
{
    s->DesignRumpf[Firma][Leer] = 1;
    s->DesignAusstattung[Firma][Leer][1] = "Laser";
    s->DesignAusstattung[Firma][Leer][2] = "Tritanpanzerung";
    s->DesignAusstattung[Firma][Leer][4] = "Laser";
    s->DesignAusstattung[Firma][Leer][6] = "0";  // an empty place as an old saved game writes it
    // An unknown name keeps its place in the list but adds nothing to space, slots or costs.
    s->DesignAusstattung[Firma][Leer][7] = "Wunderwaffe";
    const Werftentwurf e = EntwurfOeffnen(*s, Firma, Leer);
    EXPECT_EQ(e.ausstattung, (std::vector<std::string>{"Laser", "Tritanpanzerung", "Laser", "Wunderwaffe"}));
    // Hull 35/15, two lasers 8/4, the armour Int(30/8) = 3 space and Int(30/6) = 5 Tritan.
    EXPECT_EQ(e.platzBelegt, 11);
    EXPECT_EQ(e.slotsBelegt, 2);
    EXPECT_EQ(e.stahl, 43);
    EXPECT_EQ(e.tritan, 24);
}

TEST_F(WerftentwurfTest, AHullCodeTheCatalogueDoesNotKnowOpensAsAnEmptySlot)
{
    // The laser is still booked although there is no hull to hold it, so the free space is 0 - 4.
    // The minus sign takes the place of the leading blank.
    for (int code : {2, 4, 15, -3}) {
        const Werftentwurf e = geoeffnet(code, {"Laser"});
        EXPECT_EQ(e.rumpf, 0) << code;
        EXPECT_EQ(e.zuladung, 0) << code;
        EXPECT_EQ(e.panzerung, 0) << code;
        EXPECT_EQ(Frachtraumzeile(e), "Freier Frachtraum: -4 /  0") << code;
    }
}

TEST_F(WerftentwurfTest, ANewGameOffersElevenItemsAndThreeEnginesInOrder)
{
    EXPECT_EQ(ErforschteTeile(*s, Firma),
              (std::vector<std::string>{"Laser", "Urangeschütz", "Magnet-Impuls-Blaster", "Ionenkanone", "Mesonblaster",
                                        "Arrow-Rakete", "Arrow-Werfer", "Java-Rakete", "250 kg Bombe", "250 kg Schacht",
                                        "Tritanpanzerung"}));
    EXPECT_EQ(ErforschteAntriebe(*s, Firma),
              (std::vector<std::string>{"Micro Drive", "Standard Fighter Engine", "Super Drive"}));
    // None of these five technologies adds an entry to the item list, which stays at eleven.
    for (int t : {48, 49, 50, 59, 63}) {
        s->Erforscht[Firma][t] = true;
    }
    EXPECT_EQ(ErforschteTeile(*s, Firma).size(), 11u);
    s->Erforscht[Firma][62] = true;
    s->Erforscht[Firma][75] = true;
    EXPECT_EQ(ErforschteTeile(*s, Firma).back(), "Teflonpanzerung");
    EXPECT_EQ(ErforschteAntriebe(*s, Firma).back(), "Colossus IV");
}

// ---- Hull and engine ----

TEST_F(WerftentwurfTest, HullChangesStepThroughTheResearchedHulls)
{
    Werftentwurf e = EntwurfOeffnen(*s, Firma, Leer);
    EXPECT_FALSE(RumpfwechselFragt(e));
    std::vector<int> folge;
    for (int i = 0; i < 5; ++i) {
        RumpfWechseln(*s, e);
        folge.push_back(e.rumpf);
    }
    // Hulls come in ascending code order, passing over those not researched, and after the last
    // one the round starts again at hull 1.
    EXPECT_EQ(folge, (std::vector<int>{1, 3, 7, 9, 1}));

    s->Erforscht[Firma][13] = true;
    // Hull 13 is researched now and so follows 9, where the round above went back to 1.
    e = geoeffnet(9);
    RumpfWechseln(*s, e);
    EXPECT_EQ(e.rumpf, 13);
    RumpfWechseln(*s, e);
    EXPECT_EQ(e.rumpf, 1);
}

TEST_F(WerftentwurfTest, WithoutHullResearchTheChangeEndsOnItsStartingHull)
{
    // Clears the research of all hull codes in use, 1 to 13.
    for (int t = 1; t <= 13; ++t) {
        s->Erforscht[Firma][t] = false;
    }
    struct Fall {
        int von;
        int nach;
    };
    // From no hull the first hull comes unasked; otherwise one round finds nothing and stays.
    for (const Fall& f : {Fall{0, 1}, Fall{1, 1}, Fall{7, 7}, Fall{13, 13}}) {
        Werftentwurf e = geoeffnet(f.von, {"Laser"});
        RumpfWechseln(*s, e);
        EXPECT_EQ(e.rumpf, f.nach) << f.von;
        // The rest of the change still runs.
        EXPECT_TRUE(e.ausstattung.empty()) << f.von;
        // Even a change that ends on the same hull takes its values from the change table and no
        // longer from the opening table.
        EXPECT_EQ(e.zuladung, werftkatalog::rumpfwerte(f.nach, werftkatalog::Rumpftabelle::Wechsel).zuladung);
    }
}

TEST_F(WerftentwurfTest, AHullChangeStartsTheDesignAfreshWithTheChangeTable)
{
    // Hull 7 follows 3 among the start hulls. The engine and both items have to go with the old
    // hull, which leaves the bare values of hull 7: all 63 space and all 6 slots free.
    Werftentwurf e = geoeffnet(3, {"Laser", "Arrow-Werfer"});
    ASSERT_EQ(AntriebWaehlen(e, "Micro Drive"), Antriebswahl::Gewaehlt);
    EXPECT_TRUE(RumpfwechselFragt(e));
    RumpfWechseln(*s, e);
    EXPECT_EQ(e.rumpf, 7);
    EXPECT_EQ(e.antrieb, 0);
    EXPECT_TRUE(e.ausstattung.empty());
    EXPECT_EQ(zeilen(e), "Panzerung:  30|Freier Frachtraum:  63 /  63|Waffenslots:  6 /  6|Stahl:  65\r\nTritan:  40");

    // An engine without items asks nothing.
    ASSERT_EQ(AntriebWaehlen(e, "Super Drive"), Antriebswahl::Gewaehlt);
    EXPECT_FALSE(RumpfwechselFragt(e));
}

TEST_F(WerftentwurfTest, CombatSpeedsOfHullOneDependOnTheTableThatSetIt)
{
    // Two of these engines are not part of the start research. AntriebWaehlen gets no record to
    // look that up in and accepts them; research only limits what ErforschteAntriebe offers.
    const std::vector<std::string> namen = {"Micro Drive", "Standard Fighter Engine", "Power Warrior", "Super Drive",
                                            "Colossus IV"};
    struct Fall {
        bool nachWechsel;
        std::vector<int> speeds;
    };
    // The speed fits power / (load x armour), rounded down. Hull 1 carries 30 either way, but its
    // armour is 14 after a change and 12 after opening, so the Micro Drive with 2500 gives 2500 /
    // 420 = 5 or 2500 / 360 = 6.
    for (const Fall& f : {Fall{true, {5, 9, 16, 19, 142}}, Fall{false, {6, 11, 19, 22, 166}}}) {
        Werftentwurf e = f.nachWechsel ? gewechselt(1) : geoeffnet(1);
        for (std::size_t i = 0; i < namen.size(); ++i) {
            ASSERT_EQ(AntriebWaehlen(e, namen[i]), Antriebswahl::Gewaehlt);
            const werftkatalog::Antrieb& a = *werftkatalog::antrieb(e.antrieb);
            EXPECT_EQ(Gefechtsgeschwindigkeit(a.leistung, e.zuladung, e.panzerung), f.speeds[i]) << namen[i];
        }
    }
    EXPECT_EQ(Gefechtsgeschwindigkeit(2500, 670, 38), 0);
    // 60000 / (670 x 38) = 2.36, which rounds down to 2.
    EXPECT_EQ(Gefechtsgeschwindigkeit(60000, 670, 38), 2);
    EXPECT_EQ(Gefechtsgeschwindigkeit(2500, 130, 26), 0);
    // A load or an armour of zero gives speed 0 instead of a division by zero.
    EXPECT_EQ(Gefechtsgeschwindigkeit(2500, 0, 12), 0);
    EXPECT_EQ(Gefechtsgeschwindigkeit(2500, 30, 0), 0);
}

TEST_F(WerftentwurfTest, EngineChoiceSwapsTheBookedEngineAndNeedsAHull)
{
    Werftentwurf leer = EntwurfOeffnen(*s, Firma, Leer);
    // Without a hull the choice is refused before anything is booked.
    EXPECT_EQ(AntriebWaehlen(leer, "Micro Drive"), Antriebswahl::OhneRumpf);
    EXPECT_EQ(leer.antrieb, 0);
    EXPECT_EQ(leer.platzBelegt, 0);

    Werftentwurf e = gewechselt(1);
    ASSERT_EQ(AntriebWaehlen(e, "Micro Drive"), Antriebswahl::Gewaehlt);
    EXPECT_EQ(Antriebsinfo(e), "Leistung: 2500 mp\r\nGefechtsgeschw. in Verbindung mit diesem Rumpftyp:  5\r\n"
                               "Reisegeschw. : 2\r\nPlatzbedarf: 5");
    // The new engine replaces the old one in the sums: the Micro Drive's 5 space is given back
    // before 10 is booked, leaving 20 of 30 free. The hull's 35 steel and 15 Tritan grow by 12 and
    // 8.
    ASSERT_EQ(AntriebWaehlen(e, "Standard Fighter Engine"), Antriebswahl::Gewaehlt);
    EXPECT_EQ(e.antrieb, 2);
    EXPECT_EQ(zeilen(e), "Panzerung:  14|Freier Frachtraum:  20 /  30|Waffenslots:  3 /  3|Stahl:  47\r\nTritan:  23");
    ASSERT_EQ(AntriebWaehlen(e, "Standard Fighter Engine"), Antriebswahl::Gewaehlt);
    // Choosing the same engine again must not book it twice, so it stays at 10 and not 20.
    EXPECT_EQ(e.platzBelegt, 10);
    // An unknown name is turned down before the fitted engine is taken out, so engine and costs
    // stay as they were.
    EXPECT_EQ(AntriebWaehlen(e, "Warp Drive"), Antriebswahl::Unbekannt);
    EXPECT_EQ(e.antrieb, 2);
    EXPECT_EQ(e.stahl, 47);

    s->Erforscht[Firma][75] = true;
    ASSERT_EQ(AntriebWaehlen(e, "Super Drive"), Antriebswahl::Gewaehlt);
    EXPECT_EQ(Frachtraumzeile(e), "Freier Frachtraum:  0 /  30");
    // The choice does not test the space: 30 - 65 = -35 is allowed here, and only storing refuses
    // such a design.
    ASSERT_EQ(AntriebWaehlen(e, "Colossus IV"), Antriebswahl::Gewaehlt);
    EXPECT_EQ(Frachtraumzeile(e), "Freier Frachtraum: -35 /  30");
}

TEST_F(WerftentwurfTest, ItemInformationIsOneLineWithLeadingBlanks)
{
    // The second argument is the hull's load. A turret has fixed values and ignores it, while
    // "Teflonpanzerung" takes a third of it as space, Int(130 / 3) = 43, and half of it as Tritan,
    // 65. A name not in the catalogue gives zeros.
    EXPECT_EQ(Teilinfo("Laserturm", 0), " 12 Platz,  10 Stahl,  4 Tritan");
    EXPECT_EQ(Teilinfo("Teflonpanzerung", 130), " 43 Platz,  0 Stahl,  65 Tritan");
    EXPECT_EQ(Teilinfo("Unbekannt", 130), " 0 Platz,  0 Stahl,  0 Tritan");
}

// ---- Fitting and removing ----

TEST_F(WerftentwurfTest, FittingTestsSpaceAndWeaponSlots)
{
    struct Fall {
        const char* wie;
        int rumpf;
        std::vector<std::string> vorher;
        const char* teil;
        Einbau ergebnis;
    };
    // An item needs enough free space, and a weapon also needs a free slot. Two "Arrow-Werfer" use
    // 24 of 30 space, so the "Arrow-Rakete" with 6 fits exactly and the "Mesonblaster" is refused
    // for space although a slot is still free. "Laserturm" counts as a module and gets by without
    // a slot, even on hull 9, which has none.
    const Fall faelle[] = {
        // Hull 1 after a change: 30 space, 3 weapon slots.
        {"exact fit", 1, {"Arrow-Werfer", "Arrow-Werfer"}, "Arrow-Rakete", Einbau::Eingebaut},
        {"one short", 1, {"Arrow-Werfer", "Arrow-Werfer"}, "Mesonblaster", Einbau::Abgelehnt},
        {"slots full", 1, {"Laser", "Laser", "Laser"}, "Laser", Einbau::Abgelehnt},
        {"slots full, module", 1, {"Laser", "Laser", "Laser"}, "Laserturm", Einbau::Eingebaut},
        {"no hull slots, weapon", 9, {}, "Magnet-Impuls-Blaster", Einbau::Abgelehnt},
        {"no hull slots, module", 9, {}, "Laserturm", Einbau::Eingebaut},
        {"no hull slots, armour", 9, {}, "Teflonpanzerung", Einbau::Eingebaut},
        {"not an item", 9, {}, "Micro Drive", Einbau::Abgelehnt},
        // Hull 9: 130 space; 103 used leaves 27: "Duraniumpanzerung" (26) fits, "Teflonpanzerung" (43) not.
        {"armour fits", 9, {"Teflonpanzerung", "Duraniumpanzerung", "Duraniumpanzerung", "Teilchenstabilisator"},
         "Duraniumpanzerung", Einbau::Eingebaut},
        {"armour too big", 9, {"Teflonpanzerung", "Duraniumpanzerung", "Duraniumpanzerung", "Teilchenstabilisator"},
         "Teflonpanzerung", Einbau::Abgelehnt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        Werftentwurf e = gewechselt(f.rumpf);
        einbauen(e, f.vorher);
        // Snapshot for the refused cases, which have to leave sums and item list untouched.
        const Werftentwurf vorher = e;
        EXPECT_EQ(TeilEinbauen(e, f.teil), f.ergebnis);
        if (f.ergebnis == Einbau::Eingebaut) {
            EXPECT_EQ(e.ausstattung.back(), f.teil);
            EXPECT_EQ(e.ausstattung.size(), vorher.ausstattung.size() + 1);
        } else {
            EXPECT_EQ(zeilen(e), zeilen(vorher));
            EXPECT_EQ(e.ausstattung, vorher.ausstattung);
        }
    }
}

TEST_F(WerftentwurfTest, MoreWeaponsThanSlotsRefuseWeaponsButNotModulesOrArmour)
{
    // Hull 1 has three weapon slots; a record from a file carries four weapons.
    for (const char* teil : {"Laserturm", "Tritanpanzerung"}) {
        SCOPED_TRACE(teil);
        Werftentwurf e = geoeffnet(1, {"Laser", "Laser", "Laser", "Laser"});
        // Opening does not cut surplus weapons off, so the free slots can be negative. Only
        // weapons may be tested against that number; otherwise modules and armour would be refused
        // as well.
        ASSERT_EQ(e.freieSlots(), -1);
        EXPECT_EQ(TeilEinbauen(e, "Laser"), Einbau::Abgelehnt);
        EXPECT_EQ(TeilEinbauen(e, teil), Einbau::Eingebaut);
        EXPECT_EQ(e.ausstattung.back(), teil);
        EXPECT_EQ(e.freieSlots(), -1);
    }
}

TEST_F(WerftentwurfTest, ExactFitLeavesNoSpaceAndDuraniumLeavesOne)
{
    Werftentwurf e = gewechselt(1);
    einbauen(e, {"Arrow-Werfer", "Arrow-Werfer", "Arrow-Rakete"});
    EXPECT_EQ(e.freierPlatz(), 0);
    EXPECT_EQ(e.freieSlots(), 0);

    Werftentwurf g = gewechselt(9);
    einbauen(g, {"Teflonpanzerung", "Duraniumpanzerung", "Duraniumpanzerung", "Teilchenstabilisator",
                 "Duraniumpanzerung"});
    // 130 - 43 - 26 - 26 - 8 - 26 = 1.
    EXPECT_EQ(g.freierPlatz(), 1);
    // The hull's 20 plus the items in the order they were fitted. Each "Duraniumpanzerung" costs
    // Int(130 / 4) = 32.
    EXPECT_EQ(g.tritan, 20 + 65 + 32 + 32 + 14 + 32);
}

TEST_F(WerftentwurfTest, WithoutHullOnlyTheProportionalItemsFitAndCostNothing)
{
    Werftentwurf e = EntwurfOeffnen(*s, Firma, Leer);
    // These four take a share of the hull's load. With a load of 0 that is 0 space and 0 cost,
    // which fits into 0 free space, while the laser and the turret need fixed space and are
    // refused.
    for (const char* name : {"Externer Frachtraum", "Tritanpanzerung", "Duraniumpanzerung", "Teflonpanzerung"}) {
        EXPECT_EQ(TeilEinbauen(e, name), Einbau::Eingebaut) << name;
    }
    for (const char* name : {"Laser", "Laserturm"}) {
        EXPECT_EQ(TeilEinbauen(e, name), Einbau::Abgelehnt) << name;
    }
    EXPECT_EQ(zeilen(e), "Panzerung:  0|Freier Frachtraum:  0 /  0|Waffenslots:  0 /  0|Stahl:  0\r\nTritan:  0");
}

TEST_F(WerftentwurfTest, FittingThenRemovingRestoresEveryValue)
{
    struct Fall {
        const char* teil;
        int rumpf;
    };
    for (const Fall& f : {Fall{"Java-Rakete", 3}, Fall{"Laserturm", 9}, Fall{"Tritanpanzerung", 9},
                          Fall{"Externer Frachtraum", 9}}) {
        SCOPED_TRACE(f.teil);
        // The design starts with an item and an engine, so the removal has to leave their shares
        // in the sums alone.
        Werftentwurf e = geoeffnet(f.rumpf, {"Nachbrenner"});
        ASSERT_EQ(AntriebWaehlen(e, "Micro Drive"), Antriebswahl::Gewaehlt);
        const Werftentwurf vorher = e;
        ASSERT_EQ(TeilEinbauen(e, f.teil), Einbau::Eingebaut);
        // Makes sure that fitting changed the display; without it, a pair of functions doing
        // nothing would pass.
        EXPECT_NE(zeilen(e), zeilen(vorher));
        ASSERT_TRUE(TeilAusbauen(e, e.ausstattung.size() - 1));
        EXPECT_EQ(zeilen(e), zeilen(vorher));
        EXPECT_EQ(e.platzBelegt, vorher.platzBelegt);
        EXPECT_EQ(e.slotsBelegt, vorher.slotsBelegt);
        EXPECT_EQ(e.ausstattung, vorher.ausstattung);
    }
}

TEST_F(WerftentwurfTest, TenItemsAreTheLimitUntilOneIsTakenOff)
{
    Werftentwurf e = gewechselt(9);
    // Ten turrets need 120 of the 130 space, so the space does not stop the loop early.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(TeilEinbauen(e, "Laserturm"), Einbau::Eingebaut) << i;
    }
    const Werftentwurf voll = e;
    // Only 10 space is left and the hold needs 16. The answer is still Voll and not Abgelehnt, so
    // the limit of ten is tested before the space.
    EXPECT_EQ(TeilEinbauen(e, "Externer Frachtraum"), Einbau::Voll);
    EXPECT_EQ(zeilen(e), zeilen(voll));
    ASSERT_TRUE(TeilAusbauen(e, 3));
    EXPECT_EQ(TeilEinbauen(e, "Externer Frachtraum"), Einbau::Eingebaut);
}

TEST_F(WerftentwurfTest, RemovingTakesTheChosenPlaceAndLeavesUnknownNames)
{
    Werftentwurf e = geoeffnet(7, {"Laser", "Wunderwaffe", "Laser", "Laserturm"});
    const int stahl = e.stahl;
    // Places count from 0 here. Index 2 is the second laser, and it goes by its position and not
    // by its name, so the first one stays.
    ASSERT_TRUE(TeilAusbauen(e, 2));
    EXPECT_EQ(e.ausstattung, (std::vector<std::string>{"Laser", "Wunderwaffe", "Laserturm"}));
    EXPECT_EQ(e.stahl, stahl - 4);
    EXPECT_EQ(e.slotsBelegt, 1);
    // Removing "Laserturm" frees no weapon slot.
    ASSERT_TRUE(TeilAusbauen(e, 2));
    EXPECT_EQ(e.slotsBelegt, 1);
    // Index 1 is the unknown name, which cannot be removed and stays in the list.
    EXPECT_FALSE(TeilAusbauen(e, 1));
    EXPECT_EQ(e.ausstattung, (std::vector<std::string>{"Laser", "Wunderwaffe"}));
    // Only two items are left, so index 2 lies past the end and is refused.
    EXPECT_FALSE(TeilAusbauen(e, 2));
}

// ---- Storing ----

TEST_F(WerftentwurfTest, StoringDerivesSpeedsAndCargo)
{
    struct Fall {
        const char* wie;
        int rumpf;
        bool nachWechsel;
        const char* antrieb;
        std::vector<std::string> items;
        int reise;
        int gefecht;
        int fracht;
    };
    // Cargo is the free space rounded down to a multiple of 50: hull 9 with the Micro Drive has
    // 125 free and carries 100. An external hold adds half before the rounding, so 109 free become
    // 163 and then 150. Below 50 free nothing is carried, hold or not; 49 would otherwise reach 73
    // and give 50. A second hold or afterburner brings nothing more.
    const Fall faelle[] = {
        {"hull 1 changed", 1, true, "Micro Drive", {}, 2, 5, 0},
        {"hull 1 reopened", 1, false, "Micro Drive", {}, 2, 6, 0},
        {"afterburner", 1, true, "Micro Drive", {"Nachbrenner"}, 2, 7, 0},
        {"afterburner counts once", 13, true, "Colossus IV", {"Nachbrenner", "Nachbrenner"}, 4, 4, 400},
        {"freighter", 9, true, "Micro Drive", {}, 2, 0, 100},
        {"external hold", 9, true, "Micro Drive", {"Externer Frachtraum"}, 2, 0, 150},
        {"external hold counts once", 11, true, "Colossus IV", {"Externer Frachtraum", "Externer Frachtraum"}, 4, 2, 600},
        // 50 free with an external hold: 75 rounds down to 50; 49 free: nothing.
        {"free 50", 9, true, "Micro Drive", {"Externer Frachtraum", "Teflonpanzerung", "Tritanpanzerung"}, 2, 0, 50},
        {"free 49", 9, true, "Micro Drive",
         {"Externer Frachtraum", "Duraniumpanzerung", "Laserturm", "Zielcomputer", "ELOGM"}, 2, 0, 0},
        {"whole space used", 1, true, "Super Drive", {}, 2, 19, 0},
        {"power warrior", 3, false, "Power Warrior", {"Laser"}, 3, 10, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        // Replaces the record for each case, since the stored design and its items would otherwise
        // be found by the next one.
        SetUp();
        for (int t : {13, 51, 54, 55, 56, 57, 61, 62, 73, 75}) {
            s->Erforscht[Firma][t] = true;
        }
        Werftentwurf e = f.nachWechsel ? gewechselt(f.rumpf) : geoeffnet(f.rumpf);
        ASSERT_EQ(AntriebWaehlen(e, f.antrieb), Antriebswahl::Gewaehlt);
        einbauen(e, f.items);
        ASSERT_EQ(EntwurfSpeichern(*s, e, "Testschiff"), Speicherung::Gespeichert);
        EXPECT_EQ(s->DesignRumpf[Firma][Leer], f.rumpf);
        EXPECT_EQ(s->DesignReise[Firma][Leer], f.reise);
        EXPECT_EQ(s->DesignGefecht[Firma][Leer], f.gefecht);
        EXPECT_EQ(s->DesignFracht[Firma][Leer], f.fracht);
        EXPECT_EQ(s->DesignStahl[Firma][Leer], e.stahl);
        EXPECT_EQ(s->DesignTritan[Firma][Leer], e.tritan);
        EXPECT_EQ(s->DesignName[Firma][Leer], "Testschiff");
        // Places behind the last item have to be empty too, so all ten are compared.
        for (std::size_t k = 1; k <= 10; ++k) {
            EXPECT_EQ(s->DesignAusstattung[Firma][Leer][k], k <= f.items.size() ? f.items[k - 1] : "") << k;
        }
    }
}

TEST_F(WerftentwurfTest, RefusalsComeInTheirOrderAndWriteNothing)
{
    struct Fall {
        const char* wie;
        int rumpf;
        bool nachWechsel;
        const char* antrieb;  // empty: none
        std::string name;
        Speicherung ergebnis;
    };
    // Overloading is reported before a missing engine, and a missing engine before a missing name.
    // The Colossus IV needs 65 space: hull 7 has only 63 after a change but enough after opening.
    // Three blanks do pass as a ship name, unlike a company name.
    const Fall faelle[] = {
        {"engine too big, no name", 1, true, "Colossus IV", "", Speicherung::ZuvielGeladen},
        {"colossus on hull 7 after a change", 7, true, "Colossus IV", "Koloss", Speicherung::ZuvielGeladen},
        {"colossus on hull 7 after opening", 7, false, "Colossus IV", "Koloss", Speicherung::Gespeichert},
        {"no engine, no name", 1, false, "", "", Speicherung::KeinAntrieb},
        {"no name", 1, false, "Micro Drive", "", Speicherung::KeinName},
        {"blanks", 1, false, "Micro Drive", "   ", Speicherung::Gespeichert},
        {"double quote", 1, false, "Micro Drive", "Der \"Blitz\"", Speicherung::Anfuehrungszeichen},
        {"outside Windows-1252", 1, false, "Micro Drive", "J\xC3\xA4ger \xCE\xA9", Speicherung::Zeichensatz},
        {"emoji", 1, false, "Micro Drive", "\xF0\x9F\x98\x80", Speicherung::Zeichensatz},
        {"pasted line break", 1, false, "Micro Drive", "Sturm\nvogel", Speicherung::Zeichensatz},
        {"a byte Windows-1252 leaves free", 1, false, "Micro Drive", "\xC2\x90", Speicherung::Zeichensatz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        SetUp();
        s->Erforscht[Firma][75] = true;
        Werftentwurf e = f.nachWechsel ? gewechselt(f.rumpf) : geoeffnet(f.rumpf);
        if (*f.antrieb != '\0') {
            ASSERT_EQ(AntriebWaehlen(e, f.antrieb), Antriebswahl::Gewaehlt);
        }
        // Marks the slot after the design was opened, so any write by a refused call would
        // overwrite a known value.
        s->DesignName[Firma][Leer] = "Vorher";
        s->DesignStahl[Firma][Leer] = 11;
        s->DesignGefecht[Firma][Leer] = 12;
        // A full copy of the record, for the fields that got no marker of their own.
        const auto vorher = std::make_unique<Spielstand>(*s);
        EXPECT_EQ(EntwurfSpeichern(*s, e, f.name), f.ergebnis);
        if (f.ergebnis != Speicherung::Gespeichert) {
            // Each kind of refusal needs a text to show to the player.
            EXPECT_FALSE(Speichermeldung(f.ergebnis).empty());
            EXPECT_EQ(s->DesignRumpf[Firma][Leer], vorher->DesignRumpf[Firma][Leer]);
            EXPECT_EQ(s->DesignStahl[Firma][Leer], 11);
            EXPECT_EQ(s->DesignGefecht[Firma][Leer], 12);
            EXPECT_EQ(s->DesignName[Firma][Leer], "Vorher");
            EXPECT_EQ(s->DesignAusstattung[Firma][Leer], vorher->DesignAusstattung[Firma][Leer]);
        } else {
            EXPECT_EQ(s->DesignName[Firma][Leer], f.name);
        }
    }
    EXPECT_EQ(Speichermeldung(Speicherung::ZuvielGeladen), "Schiff anders ausrüsten, zuviel geladen");
    EXPECT_EQ(Speichermeldung(Speicherung::KeinAntrieb), "Schiff hat keinen Antrieb");
    EXPECT_EQ(Speichermeldung(Speicherung::KeinName), "Schiff hat noch keinen Namen");
    EXPECT_EQ(Speichermeldung(Speicherung::Anfuehrungszeichen),
              "Bitte geben Sie dem Schiff einen Namen (ohne Anführungszeichen).");
}

TEST_F(WerftentwurfTest, StoringWithoutHullEmptiesNameSpeedsAndItemsButKeepsCostsAndCargo)
{
    s->DesignName[Firma][Leer] = "Altlast";
    s->DesignReise[Firma][Leer] = 3;
    s->DesignGefecht[Firma][Leer] = 9;
    s->DesignFracht[Firma][Leer] = 150;
    s->DesignStahl[Firma][Leer] = 99;
    // Without a hull the slot is emptied, whatever else is wrong: the laser leaves -4 free space
    // and no engine is set, yet the result is Geleert and not a refusal. The name passed along is
    // dropped.
    const Werftentwurf e = geoeffnet(0, {"Laser", "Tritanpanzerung"});
    EXPECT_EQ(EntwurfSpeichern(*s, e, "Neuer Name"), Speicherung::Geleert);
    EXPECT_EQ(s->DesignRumpf[Firma][Leer], 0);
    EXPECT_EQ(s->DesignName[Firma][Leer], "");
    EXPECT_EQ(s->DesignReise[Firma][Leer], 0);
    EXPECT_EQ(s->DesignGefecht[Firma][Leer], 0);
    EXPECT_EQ(s->DesignFracht[Firma][Leer], 150);
    // The running costs of the opened slot: no hull, the laser's 4 and 2.
    EXPECT_EQ(s->DesignStahl[Firma][Leer], 4);
    EXPECT_EQ(s->DesignTritan[Firma][Leer], 2);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(s->DesignAusstattung[Firma][Leer][k], "") << k;
    }
}

TEST_F(WerftentwurfTest, ItemsWithGapsInTheRecordAreStoredClosedUp)
{
    s->DesignRumpf[Firma][Leer] = 7;
    s->DesignAusstattung[Firma][Leer][1] = "Laser";
    s->DesignAusstattung[Firma][Leer][2] = "Phaser";
    s->DesignAusstattung[Firma][Leer][4] = "Laserturm";
    Werftentwurf e = EntwurfOeffnen(*s, Firma, Leer);
    ASSERT_EQ(AntriebWaehlen(e, "Micro Drive"), Antriebswahl::Gewaehlt);
    ASSERT_EQ(EntwurfSpeichern(*s, e, "Lücke"), Speicherung::Gespeichert);
    EXPECT_EQ(s->DesignAusstattung[Firma][Leer][1], "Laser");
    // The unknown name is written back like the others, so storing loses no item.
    EXPECT_EQ(s->DesignAusstattung[Firma][Leer][2], "Phaser");
    EXPECT_EQ(s->DesignAusstattung[Firma][Leer][3], "Laserturm");
    // Place 4 has to be cleared once the turret has moved up to place 3; otherwise it would be in
    // the record twice.
    EXPECT_EQ(s->DesignAusstattung[Firma][Leer][4], "");
}

TEST_F(WerftentwurfTest, StartDesignOneStoredWithAnEngine)
{
    Werftentwurf e = EntwurfOeffnen(*s, Firma, 1);
    // Opening leaves the engine unset even for a start design, so it cannot be stored again until
    // one is chosen.
    EXPECT_EQ(EntwurfSpeichern(*s, e, s->DesignName[Firma][1]), Speicherung::KeinAntrieb);
    ASSERT_EQ(AntriebWaehlen(e, "Standard Fighter Engine"), Antriebswahl::Gewaehlt);
    ASSERT_EQ(EntwurfSpeichern(*s, e, s->DesignName[Firma][1]), Speicherung::Gespeichert);
    // The opened hull has armour 12, which gives 11 with this engine in place of the 8 in the
    // start record. The engine also takes the last 10 space, so no cargo remains.
    EXPECT_EQ(s->DesignGefecht[Firma][1], 11);
    EXPECT_EQ(s->DesignReise[Firma][1], 2);
    EXPECT_EQ(s->DesignFracht[Firma][1], 0);
    // 58 from opening plus the engine's 12 replace the 74 of the start record. For Tritan, 22 + 8
    // happens to give the same 30 as before.
    EXPECT_EQ(s->DesignStahl[Firma][1], 70);
    EXPECT_EQ(s->DesignTritan[Firma][1], 30);
    EXPECT_EQ(s->DesignName[Firma][1], "Hellclaw (Abfangjäger)");
}

} // namespace
