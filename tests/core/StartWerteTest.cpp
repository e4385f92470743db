/*
 * Checks what a new game record contains, what starting a game adds to it, and which company names
 * are accepted. The fixture fills one Spielstand with startwerteLaden and then
 * startForschungSetzen; its tests either read the resulting tables or hand the record on to
 * spielStarten and read it again. The plain tests at the end need no record: they call
 * firmennamePruefen and use Variante directly.
 */
#include "core/StartWerte.h"

#include "core/Spielstand.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// GoogleTest builds a new fixture object for each test, so whatever a test writes through s is
// gone before the next one starts.
class StartWerteTest : public ::testing::Test {
protected:
    StartWerteTest()
    {
        startwerteLaden(s);
        startForschungSetzen(s);
    }
    std::unique_ptr<Spielstand> state = std::make_unique<Spielstand>();
    // Has to stay declared after state: members are initialised in declaration order, and this
    // reference binds to the object that state already owns.
    Spielstand& s = *state;
};

TEST_F(StartWerteTest, EveryCompanyStartsAtTardWithItsOwnSharesAndNoMoney)
{
    EXPECT_EQ(s.Spieleranzahl, 1);
    EXPECT_EQ(s.Runde, 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.Ansicht[i], "2 - TARD");
        EXPECT_EQ(s.VorigeAnsicht[i], "2 - TARD");
        EXPECT_EQ(s.Aktienwert[i], 100);
        EXPECT_EQ(s.AkademieOption[i], 1);
        EXPECT_EQ(s.LaborOption[i], 1);
        EXPECT_TRUE(s.Spezialgebiet[i].leer());
        EXPECT_EQ(s.Geldmittel[i], 0);
        for (int c = 0; c <= 4; ++c) {
            // Company 2, for example, has 100 in column 2 and 0 in columns 0, 1, 3 and 4.
            EXPECT_EQ(s.Anteile[i][c], c == i ? 100 : 0) << i << "," << c;
        }
        for (int p = 0; p <= 6; ++p) {
            EXPECT_EQ(s.Besucht[i][p], p == 2) << i << "," << p;
        }
    }
}

TEST_F(StartWerteTest, RelationMatrix)
{
    // The matrix is symmetric. Companies 1 to 4 have -1 towards each other, towards themselves and
    // towards index 6, while the diagonal holds 0 for 0, 5 and 6. Indexes 5 and 6 stand at 10 to
    // each other, the highest value in the table.
    const float erwartet[7][7] = {
        {0, 5, 5, 5, 5, 5, 5},       {5, -1, -1, -1, -1, 5, -1}, {5, -1, -1, -1, -1, 5, -1},
        {5, -1, -1, -1, -1, 5, -1},  {5, -1, -1, -1, -1, 5, -1}, {5, 5, 5, 5, 5, 0, 10},
        {5, -1, -1, -1, -1, 10, 0},
    };
    for (int a = 0; a <= 6; ++a) {
        for (int b = 0; b <= 6; ++b) {
            EXPECT_EQ(s.Feindschaft[a][b], erwartet[a][b]) << a << "," << b;
        }
    }
}

TEST_F(StartWerteTest, PriceTable)
{
    EXPECT_EQ(s.Preis[3][0], 175);
    EXPECT_EQ(s.Preis[1][0], 0);
    EXPECT_EQ(s.Preis[5][0], 0);
    EXPECT_EQ(s.Preis[6][6], 40);
    EXPECT_EQ(s.Preis[2][1], 5);
    EXPECT_EQ(s.Preis[4][3], 7);
    // Row 0 has to be zero in all seven columns, unlike the other rows, where single prices are
    // sampled.
    for (int g = 0; g <= 6; ++g) {
        EXPECT_EQ(s.Preis[0][g], 0);
    }
}

TEST_F(StartWerteTest, StartDesignsAndTheirAmmunition)
{
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.DesignName[i][1], "Hellclaw (Abfangjäger)");
        EXPECT_EQ(s.DesignAusstattung[i][1][3], "Arrow-Werfer");
        EXPECT_EQ(s.DesignName[i][2], "Thunderbird (Allzweckjäger)");
        EXPECT_EQ(s.DesignAusstattung[i][2][3], "Urangeschütz");
        EXPECT_EQ(s.DesignName[i][3], "Firestorm (Takt. Bomber)");
        EXPECT_EQ(s.DesignRumpf[i][3], 7);
        EXPECT_EQ(s.DesignStahl[i][3], 116);
        EXPECT_EQ(s.DesignTritan[i][3], 72);
        EXPECT_EQ(s.DesignAusstattung[i][3][5], "250 kg Schacht");
        EXPECT_EQ(s.DesignAusstattung[i][3][6], "");
        EXPECT_EQ(s.DesignName[i][4], "Rhino (Mittelschw. Frachter)");
        EXPECT_EQ(s.DesignRumpf[i][4], 9);
        EXPECT_EQ(s.DesignFracht[i][4], 100);
        EXPECT_EQ(s.DesignFracht[i][1], 0);
        EXPECT_EQ(s.DesignAusstattung[i][4][1], "");
        EXPECT_EQ(s.DesignRumpf[i][5], 0);
        // The last index is the equipment place of the design, so the 4 at [1][3] belongs to the
        // "Arrow-Werfer" checked above and the 4 at [3][5] to the "250 kg Schacht". Place 1 of the
        // first design has no ammunition.
        EXPECT_EQ(s.Munition[i][1][3], 4);
        EXPECT_EQ(s.Munition[i][2][4], 4);
        EXPECT_EQ(s.Munition[i][3][5], 4);
        EXPECT_EQ(s.Munition[i][1][1], 0);
    }
    EXPECT_EQ(s.DesignRumpf[0][1], 0);
}

TEST_F(StartWerteTest, ExactlyTheStartTechnologiesAreResearched)
{
    // The set drops duplicates, so a size of 19 also proves that kStartForschung lists no
    // technology twice.
    const std::set<int> start(kStartForschung.begin(), kStartForschung.end());
    EXPECT_EQ(start.size(), 19u);
    for (int i = 0; i <= 4; ++i) {
        for (int t = 0; t <= 150; ++t) {
            // Compares both ways: a listed technology must be set and an unlisted one must not.
            // For index 0 the expectation is false throughout, because research belongs to
            // companies 1 to 4.
            EXPECT_EQ(s.Erforscht[i][t], i >= 1 && start.count(t) == 1) << i << "," << t;
        }
    }
}

TEST_F(StartWerteTest, SpielstartGivesEveryCompanyTheCapitalAndSetsTheLevel)
{
    struct Fall {
        Startkapital kapital;
        Gegnerwahl gegner;
        int geld;
        int aktienwert;
        int level;
        float ruf;
    };
    // All cases run on the same record, so each spielStarten has to replace the money, share
    // value, level and Ruf left by the case before. The share value follows the capital, with 150
    // at K20000 and 100 below it. Niedrig and Tutorial share a Ruf of 115 and differ in the level,
    // 1 against 0.
    for (Fall f : {Fall{Startkapital::K10000, Gegnerwahl::Hoch, 10000, 100, 3, 180.0f},
                   Fall{Startkapital::K15000, Gegnerwahl::Niedrig, 15000, 100, 1, 115.0f},
                   Fall{Startkapital::K20000, Gegnerwahl::Mittel, 20000, 150, 2, 140.0f},
                   Fall{Startkapital::K20000, Gegnerwahl::Tutorial, 20000, 150, 0, 115.0f}}) {
        Spieleinstellungen e;
        e.startkapital = f.kapital;
        e.gegner = f.gegner;
        e.namen = {"Alpha", "", "", ""};
        spielStarten(s, e);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(s.Geldmittel[i], f.geld);
            EXPECT_EQ(s.GeldLetzteRunde[i], f.geld);
            EXPECT_EQ(s.Aktienwert[i], f.aktienwert);
        }
        EXPECT_EQ(s.Gegnerlevel, f.level);
        EXPECT_EQ(s.Ruf[0], f.ruf);
    }
}

TEST_F(StartWerteTest, SpielstartTakesOnlyTheNamesOfTheChosenPlayers)
{
    Spieleinstellungen e;
    e.spieleranzahl = 2;
    e.namen = {"Alpha", "Beta", "Gamma", "Delta"};
    // The two switches get opposite values, so mixing them up while copying would show.
    e.autoLandkauf = false;
    e.autoRohstoffkauf = true;
    spielStarten(s, e);
    EXPECT_EQ(s.Spieleranzahl, 2);
    EXPECT_EQ(s.FirmenName[1], "Alpha");
    EXPECT_EQ(s.FirmenName[2], "Beta");
    // "Gamma" and "Delta" were entered but lie beyond the two chosen players, so their places stay
    // empty.
    EXPECT_EQ(s.FirmenName[3], "");
    EXPECT_EQ(s.FirmenName[4], "");
    EXPECT_FALSE(s.AutoLandkauf);
    EXPECT_TRUE(s.AutoRohstoffkauf);
    EXPECT_TRUE(s.NeuesSpielAusstehend);
}

TEST(Firmenname, NamesTheGameCannotKeepAreRefusedWithTheirReason)
{
    struct Fall {
        const char* name;
        Namensfehler fehler;
    };
    // A name of nothing but blanks counts as empty, and the no-break space (C2 A0 in UTF-8) is a
    // blank here too; blanks around other text do no harm. A rank is refused only as the whole
    // name in its exact spelling, so "captain" and "Captain Kid" pass. Œ and € exist in
    // Windows-1252, Ł and the star do not, and FF FE is not valid UTF-8.
    const Fall faelle[] = {
        {"Spieler1", Namensfehler::Keiner},
        {"O'Neill & Söhne", Namensfehler::Keiner},
        {"Œuvre €uro-Handel", Namensfehler::Keiner},
        {"", Namensfehler::LeerOderAnfuehrung},
        {"   ", Namensfehler::LeerOderAnfuehrung},
        {" ", Namensfehler::LeerOderAnfuehrung},
        {"\xC2\xA0 \xC2\xA0", Namensfehler::LeerOderAnfuehrung},
        {" Nova ", Namensfehler::Keiner},
        {"\xC2\xA0X", Namensfehler::Keiner},
        {"Die \"Firma\"", Namensfehler::LeerOderAnfuehrung},
        {"Captain", Namensfehler::Pilotenrang},
        {"Fähnrich", Namensfehler::Pilotenrang},
        {"Rekrut", Namensfehler::Pilotenrang},
        {"captain", Namensfehler::Keiner},
        {"Captain Kid", Namensfehler::Keiner},
        {"Łódź Transport", Namensfehler::Zeichensatz},
        {"Sternwerft \xE2\x98\x85", Namensfehler::Zeichensatz},
        {"\xFF\xFE", Namensfehler::Zeichensatz},
        {"Erste\r\nZeile", Namensfehler::Zeichensatz},
        {"Tab\tFirma", Namensfehler::Zeichensatz},
        // The control characters of the five bytes Windows-1252 leaves free, which show nothing.
        {"\xC2\x81", Namensfehler::Zeichensatz},
        {"Nova\xC2\x9DWerft", Namensfehler::Zeichensatz},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(firmennamePruefen(f.name), f.fehler) << f.name;
    }
}

TEST(Variante, EmptyReadsAsZeroUntilSet)
{
    Variante v;
    EXPECT_TRUE(v.leer());
    // An empty value compares equal to 0, so only leer() tells it apart from a stored zero.
    EXPECT_EQ(v, 0.0);
    // Adding to an empty value counts from 0 and ends the empty state, which gives 1.
    v += 1;
    EXPECT_FALSE(v.leer());
    EXPECT_EQ(v, 1.0);
    v = 3;
    EXPECT_TRUE(v == 3);
    v.leeren();
    EXPECT_TRUE(v.leer());
}

} // namespace
