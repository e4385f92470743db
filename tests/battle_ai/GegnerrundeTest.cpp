#include "tests/battle_ai/GegnerFixture.h"

#include "core/Typen.h"

#include <string>
#include <vector>

// The computer side's round: which unit acts, its target search, the approach and the fire.

namespace {

constexpr int kPiraten = partei::Piraten;
constexpr int kMilitaer = partei::Militaer;
constexpr int kFirma = 1;

TEST_F(GegnerTest, GeradeFelderHandelnVorUngeraden)
{
    einheit(kPiraten, 1, 42);
    waffen(kPiraten, 1, {"Laser"});
    einheit(kPiraten, 2, 41);
    waffen(kPiraten, 2, {"Phaser"});
    einheit(kFirma, 1, zelle(2, 3), 5, 0, 20);
    feinde(kFirma, kPiraten);
    random.script({0.0, 0.99, 0.0, 0.99});
    EXPECT_EQ(runde(kPiraten), Gegnerrunde::Ausgang::Weiter);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"Attackiert Nova AG", "Laser  85% MISS", "Phaser  71% MISS"}));
    EXPECT_EQ(anzeige.selected, 2);
    EXPECT_TRUE(k->HatGefeuert[kPiraten][1]);
    EXPECT_TRUE(k->HatGefeuert[kPiraten][2]);
    // Every shot, hit or miss, makes the target side more hostile toward the shooters.
    EXPECT_FLOAT_EQ(s->Feindschaft[kFirma][kPiraten], 12);
    // Combat speed 0 with no points used still acts, and stays where it is.
    EXPECT_EQ(zelleVon(kPiraten, 1), 42);
    EXPECT_EQ(zelleVon(kPiraten, 2), 41);
}

// ---- target search ----

struct Suchfall {
    const char* name;
    int abstand;     // columns to the right of the shooter, same row
    int struktur;
    int schaden;
    bool neutralerNachbar;  // a unit of a side the pirates are not hostile toward, right beside them
    int kandidat;    // the candidate search that is accepted
};

class Zielsuche : public GegnerTest, public ::testing::WithParamInterface<Suchfall> {};

TEST_P(Zielsuche, RegelnLockernSichMitJedemVerworfenenKandidaten)
{
    const Suchfall& f = GetParam();
    // Nine lasers and a meson blaster: damage sum 21, smallest range 2, greatest range 4; speed 0.
    einheit(kPiraten, 1, zelle(5, 5));
    waffen(kPiraten, 1, {"Laser", "Laser", "Laser", "Laser", "Laser", "Laser", "Laser", "Laser", "Laser", "Mesonblaster"});
    k->HatGefeuert[kPiraten][1] = true;
    einheit(kMilitaer, 1, zelle(5 + f.abstand, 5), 19, 3, f.struktur);
    s->Schaden[kMilitaer][1] = static_cast<std::int16_t>(f.schaden);
    feinde(kPiraten, kMilitaer);
    if (f.neutralerNachbar) {
        einheit(2, 1, zelle(4, 5), 5, 3, 1);
        s->Feindschaft[kPiraten][2] = 0;
        s->Feindschaft[2][kPiraten] = 10;
    }
    random.script(std::vector<double>(static_cast<std::size_t>(f.kandidat), 0.5));
    runde(kPiraten);
    // One draw of the start cell per candidate search, and nothing else: a unit that has fired
    // approaches but does not fire again.
    EXPECT_EQ(random.draws(), static_cast<std::size_t>(f.kandidat));
    EXPECT_TRUE(anzeige.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zielsuche,
                         ::testing::Values(Suchfall{"zerstoerbar in Reichweite", 2, 21, 0, false, 1},
                                           Suchfall{"beschaedigt in kleinster Reichweite", 2, 50, 5, false, 6},
                                           Suchfall{"beschaedigt in groesster Reichweite", 4, 50, 5, false, 15},
                                           Suchfall{"heil in kleinster Reichweite", 2, 50, 0, false, 20},
                                           Suchfall{"heil in groesster Reichweite", 4, 50, 0, false, 40},
                                           Suchfall{"ausser jeder Reichweite", 8, 20, 0, false, 100},
                                           Suchfall{"nicht feindlich ist nie Kandidat", 8, 20, 0, true, 100}),
                         fallname<Suchfall>);

struct Startseitenfall {
    const char* name;
    int alienSlot;
    const char* angegriffen;
};

class Startseite : public GegnerTest, public ::testing::WithParamInterface<Startseitenfall> {};

TEST_P(Startseite, DieSucheBeginntNachDerSeiteDieDerFeindtestMeldet)
{
    const Startseitenfall& f = GetParam();
    // A pirate that cannot move, with a laser, between the company's unit (slot 1) in cell 42 and an
    // alien in cell 46; both are hostile and within reach, and either would be taken.
    einheit(kPiraten, 1, 44, 29, 0, 20);
    waffen(kPiraten, 1, {"Laser"});
    einheit(kFirma, 1, 42, 5, 0, 10);
    einheit(partei::Alien, f.alienSlot, 46, einheitentyp::AlienSchiff, 0, 10);
    feinde(kFirma, kPiraten);
    feinde(partei::Alien, kPiraten);
    // The search starts at cell 42; the laser misses.
    random.script({0.1405, 0.99});
    runde(kPiraten);
    ASSERT_FALSE(anzeige.log.empty());
    EXPECT_EQ(anzeige.log.front(), f.angegriffen);
}

// The test for hostile units looks the slot number of cell 42 up among every side's units, the aliens
// first: when the alien shares the company's slot number it reports the aliens, and the search tries
// the company's unit in cell 42 first. Otherwise it reports the company, and the search goes on past
// cell 42 to the alien.
INSTANTIATE_TEST_SUITE_P(Faelle, Startseite,
                         ::testing::Values(Startseitenfall{"Alien mit gleicher Slotnummer", 1, "Attackiert Nova AG"},
                                           Startseitenfall{"Alien mit anderer Slotnummer", 2, "Attackiert Alien"}),
                         fallname<Startseitenfall>);

TEST_F(GegnerTest, ImAbstandDerKleinstenReichweiteGehtEsAufsZielfeldUndWirdAbgedraengt)
{
    // Within range on both axes: the destination is the target's own cell.
    einheit(kPiraten, 1, zelle(10, 7), 29, 5, 20);
    waffen(kPiraten, 1, {"Laser"});
    k->HatGefeuert[kPiraten][1] = true;
    k->Blickrichtung[zelle(10, 7)] = true;
    k->Image1[zelle(10, 7)].Bild = 30;
    einheit(kFirma, 1, zelle(11, 7), 5, 3, 20);
    feinde(kFirma, kPiraten);
    const int container = zelle(12, 7);
    k->Image1[container].Bild = bild::Container;
    k->Feldladung[container][ware::Stahl] = 150;
    // Search, then side-steps: right onto the container (taken, go on), then up into a free cell.
    random.script({0.0, 0.3, 0.0});
    runde(kPiraten);
    const int ziel = zelle(12, 6);
    EXPECT_EQ(zelleVon(kPiraten, 1), ziel);
    EXPECT_EQ(k->AuswahlFeld, ziel);
    EXPECT_EQ(k->Image1[ziel].Bild, 29);
    EXPECT_FALSE(k->Blickrichtung[ziel]);
    EXPECT_EQ(k->SchritteGenutzt[kPiraten][1], 1);
    EXPECT_EQ(k->Image1[zelle(10, 7)].Bild, bild::Keins);
    EXPECT_EQ(k->SlotSchiff[zelle(10, 7)], 0);
    // The target and the container are untouched.
    EXPECT_EQ(zelleVon(kFirma, 1), zelle(11, 7));
    EXPECT_EQ(k->Image1[zelle(11, 7)].Bild, 5);
    EXPECT_EQ(k->Image1[container].Bild, bild::Container);
    EXPECT_EQ(k->Feldladung[container][ware::Stahl], 150);
    EXPECT_EQ(k->SlotSchiff[container], 0);
    EXPECT_TRUE(anzeige.log.empty());
}

TEST_F(GegnerTest, WerAnrueckendHochAusweichtBehaeltDenBlickSeinesLetztenSeitenschritts)
{
    // Moving right to the smallest range, the pirate ends on a taken cell; a side-step left finds a
    // container, one up a free cell. It faces left as after the step left (a retreating unit would
    // face the way it moved).
    einheit(kPiraten, 1, zelle(6, 7), 29, 5, 20);
    waffen(kPiraten, 1, {"Laser"});
    k->HatGefeuert[kPiraten][1] = true;
    einheit(kFirma, 1, zelle(11, 7), 5, 3, 10);
    einheit(kMilitaer, 1, zelle(9, 7), 19, 0, 20);
    feinde(kFirma, kPiraten);
    k->Image1[zelle(8, 7)].Bild = bild::Container;
    random.script({0.0, 0.9, 0.0});
    runde(kPiraten);
    const int ende = zelle(8, 6);
    ASSERT_EQ(zelleVon(kPiraten, 1), ende);
    EXPECT_TRUE(k->Blickrichtung[ende]);
    EXPECT_EQ(k->Image1[ende].Bild, 30);
}

TEST_F(GegnerTest, MarkerFolgtDerFirmeneinheit)
{
    // A computer company's unit carries a marker line like every company's unit.
    einheit(3, 4, zelle(6, 7), 5, 2, 20);
    waffen(3, 4, {"Laser"});
    k->HatGefeuert[3][4] = true;
    einheit(kPiraten, 1, zelle(10, 7), 29, 0, 2);
    feinde(3, kPiraten);
    // Two columns to the smallest range; the even cell reached is scanned next, where the unit acts
    // once more with no points left.
    random.script({0.0, 0.0});
    runde(3);
    EXPECT_EQ(zelleVon(3, 4), zelle(8, 7));
    EXPECT_TRUE(k->Line[3][4].geladen);
    EXPECT_EQ(k->Line[3][4].X1, feld::links(zelle(8, 7)));
    EXPECT_EQ(k->Line[3][4].Y1, feld::oben(zelle(8, 7)) + feld::MarkerAbstand);
    EXPECT_EQ(k->SchritteGenutzt[3][4], 2);
}

struct Zweitfall {
    const char* name;
    int startSpalte;
    int endSpalte;
    int ziehungen;
};

class ZweiterZug : public GegnerTest, public ::testing::WithParamInterface<Zweitfall> {};

TEST_P(ZweiterZug, WerInEinNochNichtBesuchtesFeldZiehtHandeltDortNochEinmal)
{
    const Zweitfall& f = GetParam();
    einheit(kPiraten, 1, zelle(f.startSpalte, 2), 29, 3, 20);
    waffen(kPiraten, 1, {"Laser"});
    einheit(kFirma, 1, zelle(10, 2), 5, 3, 20);
    feinde(kFirma, kPiraten);
    random.script(std::vector<double>(static_cast<std::size_t>(f.ziehungen), 0.5));
    runde(kPiraten);
    EXPECT_EQ(zelleVon(kPiraten, 1), zelle(f.endSpalte, 2));
    EXPECT_EQ(random.draws(), static_cast<std::size_t>(f.ziehungen));
    EXPECT_TRUE(anzeige.log.empty());
}

// Too far at first: candidate 40 is taken and the unit moves 3 columns. From cell 42 it reaches the
// odd cell 45, which the scan visits later: there the target lies within reach and candidate 1 is
// taken. From 43 it reaches the even cell 46, already passed.
INSTANTIATE_TEST_SUITE_P(Faelle, ZweiterZug,
                         ::testing::Values(Zweitfall{"in ungerades Feld", 2, 5, 41},
                                           Zweitfall{"in gerades Feld", 3, 6, 40}),
                         fallname<Zweitfall>);

TEST_F(GegnerTest, AusweichschritteOhneFreiesFeldFuehrenInsStartfeldZurueck)
{
    // Every cell is taken, and column 1 cannot be reached by side-steps: the unit that moved onto
    // its target's cell goes back to the cell it came from instead of drawing for ever.
    for (int c = 1; c <= feld::Zellen; ++c) {
        k->Image1[c].Bild = bild::Asteroid;
        k->SlotSchiff[c] = 99;
    }
    einheit(kPiraten, 1, zelle(1, 5), 29, 5, 20);
    waffen(kPiraten, 1, {"Laser"});
    k->HatGefeuert[kPiraten][1] = true;
    einheit(kMilitaer, 1, zelle(2, 5), 19, 3, 2);
    feinde(kPiraten, kMilitaer);
    random.setStrict(false);
    runde(kPiraten);
    EXPECT_EQ(zelleVon(kPiraten, 1), zelle(1, 5));
    EXPECT_EQ(k->Image1[zelle(1, 5)].Bild, 29);
    EXPECT_EQ(zelleVon(kMilitaer, 1), zelle(2, 5));
    EXPECT_GT(random.draws(), 10000U);
}

TEST_F(GegnerTest, EndetDasProgrammWaehrendDesZugesKehrtDieRundeSofortZurueck)
{
    einheit(kPiraten, 1, zelle(12, 7), 29, 5, 20);
    waffen(kPiraten, 1, {"Laser"});
    einheit(kFirma, 1, zelle(6, 7), 5, 3, 2);
    feinde(kFirma, kPiraten);
    anzeige.ending = true;
    random.script({0.0});
    EXPECT_EQ(runde(kPiraten), Gegnerrunde::Ausgang::Zurueck);
    EXPECT_TRUE(anzeige.log.empty());
    EXPECT_FALSE(k->HatGefeuert[kPiraten][1]);
}

// ---- fire ----

// The shooter stands in column 5, row 5, a military target beside it; both hostile.
class Feuer : public GegnerTest {
protected:
    void schuetze(const std::vector<std::string>& items, int tempo = 0, int spalte = 5, int zeile = 5)
    {
        einheit(kPiraten, 1, zelle(spalte, zeile), 29, tempo, 20);
        // All points used: the unit stays put, and its speed still counts for the evasion.
        k->SchritteGenutzt[kPiraten][1] = static_cast<std::uint8_t>(tempo);
        waffen(kPiraten, 1, items);
        feinde(kPiraten, kMilitaer);
    }
    void ziel(int spalte, int zeile, int tempo = 0, int struktur = 20, int typ = 19)
    {
        einheit(kMilitaer, 1, zelle(spalte, zeile), typ, tempo, struktur);
    }
};

struct Reichweitenfall {
    const char* name;
    const char* waffe;
    const char* modul;
    int dx;
    int dy;
    bool feuert;
};

class Reichweite : public Feuer, public ::testing::WithParamInterface<Reichweitenfall> {};

TEST_P(Reichweite, GeradeLinieUngerundet)
{
    const Reichweitenfall& f = GetParam();
    schuetze({f.waffe, f.modul}, 2);
    ziel(5 + f.dx, 5 + f.dy);
    random.script(f.feuert ? std::vector<double>{0.0, 0.99} : std::vector<double>{0.0});
    runde(kPiraten);
    EXPECT_EQ(k->HatGefeuert[kPiraten][1], f.feuert);
    EXPECT_EQ(anzeige.log.size(), f.feuert ? 2U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Reichweite,
                         ::testing::Values(Reichweitenfall{"drei Spalten", "Ionenkanone", "", 3, 0, true},
                                           Reichweitenfall{"zwei und zwei", "Ionenkanone", "", 2, 2, true},
                                           Reichweitenfall{"drei und eins", "Ionenkanone", "", 3, 1, false},
                                           Reichweitenfall{"Laser drei Spalten", "Laser", "", 3, 0, false},
                                           Reichweitenfall{"Teilchenstabilisator", "Laser", "Teilchenstabilisator", 3, 0, true},
                                           Reichweitenfall{"Teilchenstabilisator nur fuer Strahlen", "Arrow-Rakete",
                                                           "Teilchenstabilisator", 4, 0, false},
                                           Reichweitenfall{"Saeurespeichel feuert auf fuenf", "Säurespeichel", "", 5, 0, true}),
                         fallname<Reichweitenfall>);

struct Klassenfall {
    const char* name;
    const char* waffe;
    int zielTempo;
    int zielTyp;
    bool feuert;
};

class Klasse : public Feuer, public ::testing::WithParamInterface<Klassenfall> {};

TEST_P(Klasse, TorpedosUndBombenWaehlenIhreZiele)
{
    const Klassenfall& f = GetParam();
    schuetze({f.waffe}, 1);
    ziel(6, 5, f.zielTempo, 20, f.zielTyp);
    random.script(f.feuert ? std::vector<double>{0.0, 0.99} : std::vector<double>{0.0});
    runde(kPiraten);
    EXPECT_EQ(k->HatGefeuert[kPiraten][1], f.feuert);
    // Missiles, torpedoes and bombs are heard being launched, and the round waits for the sound.
    const std::vector<RecordingDisplay::Sound> start = {{"rak.wav", true}};
    EXPECT_EQ(anzeige.sounds, f.feuert ? start : std::vector<RecordingDisplay::Sound>{});
}

INSTANTIATE_TEST_SUITE_P(Faelle, Klasse,
                         ::testing::Values(Klassenfall{"Torpedo Tempo 4", "Triton-Torpedo", 4, 19, true},
                                           Klassenfall{"Torpedo Tempo 5", "Triton-Torpedo", 5, 19, false},
                                           Klassenfall{"Torpedo Bodeneinheit", "Dragon-Torpedo", 9, 15, true},
                                           Klassenfall{"Bombe Tempo 0", "250 kg Bombe", 0, 19, true},
                                           Klassenfall{"Bombe Tempo 1", "500 kg Schacht", 1, 19, false},
                                           Klassenfall{"Bombe Bodeneinheit", "1500 kg Bombe", 6, 17, true},
                                           Klassenfall{"Rakete immer", "Stingray-Rakete", 9, 19, true}),
                         fallname<Klassenfall>);

struct Chancenfall {
    const char* name;
    std::vector<std::string> items;
    const char* pilot;
    const char* firma;
    const char* zeile;
};

class Chance : public Feuer, public ::testing::WithParamInterface<Chancenfall> {};

TEST_P(Chance, ModuleUndPilotJederFaktorAbgerundet)
{
    const Chancenfall& f = GetParam();
    // Shooter speed 5, target speed 2, one column apart: evasion 100 for beams, 105 for the others.
    schuetze(f.items, 5);
    s->SchiffPilot[kPiraten][1] = f.pilot;
    s->FirmenName[kPiraten] = f.firma;
    ziel(6, 5, 2, 10);
    random.script({0.0, 0.99});
    runde(kPiraten);
    ASSERT_EQ(anzeige.log.size(), 2U);
    EXPECT_EQ(anzeige.log[1], f.zeile);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Chance,
    ::testing::Values(
        Chancenfall{"ohne alles", {"Laser"}, "", "Piraten-Clan", "Laser  89% MISS"},
        Chancenfall{"zwei Zielfuehrsysteme und Captain", {"Laser", "Zielführsystem", "Zielführsystem"}, "Captain",
                    "Piraten-Clan", "Laser  152% HIT"},
        Chancenfall{"Faehnrich", {"Laser"}, "Fähnrich", "Piraten-Clan", "Laser  97% MISS"},
        Chancenfall{"Leutnant", {"Laser"}, "Leutnant", "Piraten-Clan", "Laser  99% MISS"},
        Chancenfall{"Commander", {"Laser"}, "Commander", "Piraten-Clan", "Laser  102% HIT"},
        Chancenfall{"Firmenchef", {"Laser"}, "Piraten-Clan", "Piraten-Clan", "Laser  111% HIT"},
        Chancenfall{"Firma namens Captain", {"Laser"}, "Captain", "Captain", "Laser  132% HIT"},
        Chancenfall{"Zielcomputer", {"Java-Rakete", "Zielcomputer"}, "", "Piraten-Clan", "Java-Rakete  99% MISS"},
        Chancenfall{"Rakete ohne Zielcomputer", {"Java-Rakete"}, "", "Piraten-Clan", "Java-Rakete  84% MISS"},
        Chancenfall{"Zielcomputer nicht fuer Torpedos", {"Triton-Torpedo", "Zielcomputer"}, "", "Piraten-Clan",
                    "Triton-Torpedo  71% MISS"},
        Chancenfall{"Zielfuehrsystem nicht fuer Raketen", {"Java-Rakete", "Zielführsystem"}, "", "Piraten-Clan",
                    "Java-Rakete  84% MISS"}),
    fallname<Chancenfall>);

struct Ausweichfall {
    const char* name;
    const char* waffe;
    int schuetzenTempo;
    int zielTempo;
    int struktur;
    const char* zielPilot;
    int elogm;
    int dx;
    int dy;
    const char* zeile;
};

class Ausweichen : public Feuer, public ::testing::WithParamInterface<Ausweichfall> {};

TEST_P(Ausweichen, ChanceAusDemGanzzahligenProdukt)
{
    const Ausweichfall& f = GetParam();
    schuetze({f.waffe}, f.schuetzenTempo);
    ziel(5 + f.dx, 5 + f.dy, f.zielTempo, f.struktur);
    s->SchiffPilot[kMilitaer][1] = f.zielPilot;
    for (int e = 1; e <= f.elogm; ++e) {
        s->SchiffAusstattung[kMilitaer][1][e] = "ELOGM";
    }
    random.script({0.0, 0.0});
    runde(kPiraten);
    ASSERT_EQ(anzeige.log.size(), 2U);
    EXPECT_EQ(anzeige.log[1], f.zeile);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ausweichen,
    ::testing::Values(
        // 100 - 30 + 12 - 5 x Int(2.24) - 20 = 52; 80 x 52 / 100 = 41.6.
        Ausweichfall{"Captain im Abstand", "Ionenkanone", 4, 6, 20, "Captain", 0, 2, 1, "Ionenkanone  42% HIT"},
        Ausweichfall{"ELOGM gegen Rakete", "Java-Rakete", 0, 0, 20, "", 3, 1, 0, "Java-Rakete  32% HIT"},
        Ausweichfall{"ELOGM gegen Torpedo", "Dragon-Torpedo", 0, 0, 60, "", 1, 1, 0, "Dragon-Torpedo  58% HIT"},
        Ausweichfall{"ELOGM nicht gegen Strahlen", "Ionenkanone", 0, 0, 20, "", 3, 1, 0, "Ionenkanone  76% HIT"},
        Ausweichfall{"Firmenchef als Ziel", "Laser", 0, 0, 20, "Militär", 0, 1, 0, "Laser  62% HIT"},
        // 89 x 50 / 100 = 44.5 and 82 x 75 / 100 = 61.5: halves to the even number.
        Ausweichfall{"Haelfte zur geraden Zahl", "Laser", 0, 9, 20, "", 0, 1, 0, "Laser  44% HIT"},
        Ausweichfall{"Produkt vor der Teilung", "Mesonblaster", 0, 4, 20, "", 0, 1, 0, "Mesonblaster  62% HIT"},
        Ausweichfall{"zehneinhalb zur Zehn", "Phaser", 3, 18, 20, "", 0, 1, 0, "Phaser  10% HIT"},
        Ausweichfall{"negativer Ausweichwert trifft nie", "Laser", 0, 30, 20, "", 0, 1, 0, "Laser  0% MISS"}),
    fallname<Ausweichfall>);

TEST_F(Feuer, KopfzeileNurWennDieVorletzteZeileSieNichtNennt)
{
    schuetze({"Ionenkanone", "Ionenkanone", "Ionenkanone"});
    ziel(6, 5, 0, 30);
    random.script({0.0, 0.99, 0.99, 0.99});
    runde(kPiraten);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"Attackiert Militär", "Ionenkanone  76% MISS",
                                                     "Ionenkanone  76% MISS", "Attackiert Militär",
                                                     "Ionenkanone  76% MISS"}));
    EXPECT_EQ(anzeige.selected, 4);
}

struct Munitionsfall {
    const char* name;
    int munition;
    int abgefeuert;
    bool feuert;
    int abgefeuertDanach;
};

class Munition : public Feuer, public ::testing::WithParamInterface<Munitionsfall> {};

TEST_P(Munition, SchuesseGezaehltNurBeiBegrenzterMunition)
{
    const Munitionsfall& f = GetParam();
    schuetze({"Arrow-Rakete"});
    s->Munition[kPiraten][1][1] = static_cast<std::int16_t>(f.munition);
    s->Abgefeuert[kPiraten][1][1] = static_cast<std::int16_t>(f.abgefeuert);
    ziel(6, 5, 0, 8);
    random.script(f.feuert ? std::vector<double>{0.0, 0.99} : std::vector<double>{0.0});
    runde(kPiraten);
    EXPECT_EQ(k->HatGefeuert[kPiraten][1], f.feuert);
    EXPECT_EQ(anzeige.log.size(), f.feuert ? 2U : 0U);
    EXPECT_EQ(anzeige.sounds.size(), f.feuert ? 1U : 0U);
    EXPECT_EQ(s->Abgefeuert[kPiraten][1][1], f.abgefeuertDanach);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Munition,
                         ::testing::Values(Munitionsfall{"kein Schuss mehr", 4, 3, false, 3},
                                           Munitionsfall{"unbegrenzt", 0, 0, true, 0},
                                           Munitionsfall{"noch ein Schuss", 4, 2, true, 3},
                                           Munitionsfall{"ein Schuss von einem", 2, 0, true, 1},
                                           Munitionsfall{"leer", 2, 1, false, 1}),
                         fallname<Munitionsfall>);

TEST_F(Feuer, ListenplatzWirdGegenDenGleichnamigenSlotGeprueft)
{
    // Slot 2's rocket has no shot and is not listed; the missile of slot 3 moves up to position 2
    // and is tested against slot 2, where nothing is left.
    schuetze({"Laser", "Arrow-Rakete", "Java-Rakete"});
    s->Munition[kPiraten][1][2] = 1;
    s->Munition[kPiraten][1][3] = 3;
    ziel(6, 5, 0, 20);
    random.script({0.0, 0.99});
    runde(kPiraten);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"Attackiert Militär", "Laser  85% MISS"}));
    EXPECT_EQ(s->Abgefeuert[kPiraten][1][2], 0);
    EXPECT_EQ(s->Abgefeuert[kPiraten][1][3], 0);
}

struct Blickfall {
    const char* name;
    int zielSpalte;
    int zielZeile;
    bool links;
};

class Blick : public Feuer, public ::testing::WithParamInterface<Blickfall> {};

TEST_P(Blick, DerSchuetzeWendetSichZumZiel)
{
    const Blickfall& f = GetParam();
    schuetze({"Laser"});
    const int feld = zelle(5, 5);
    k->Blickrichtung[feld] = !f.links;
    k->Image1[feld].Bild = f.links ? 29 : 30;
    ziel(f.zielSpalte, f.zielZeile);
    random.script({0.0, 0.99});
    runde(kPiraten);
    EXPECT_EQ(k->Blickrichtung[feld], f.links);
    EXPECT_EQ(k->Image1[feld].Bild, f.links ? 30 : 29);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Blick,
                         ::testing::Values(Blickfall{"rechts", 6, 5, false}, Blickfall{"links", 4, 5, true},
                                           Blickfall{"gleiche Spalte", 5, 6, true}),
                         fallname<Blickfall>);

struct Feindschaftsfall {
    const char* name;
    float vorher;
    double wurf;
    float nachher;
};

class Feindschaft : public Feuer, public ::testing::WithParamInterface<Feindschaftsfall> {};

TEST_P(Feindschaft, JederSchussMachtDasZielFeindlicherBisFuenfzig)
{
    const Feindschaftsfall& f = GetParam();
    schuetze({"Laser"});
    ziel(6, 5);
    s->Feindschaft[kMilitaer][kPiraten] = f.vorher;
    random.script({0.0, f.wurf});
    runde(kPiraten);
    EXPECT_FLOAT_EQ(s->Feindschaft[kMilitaer][kPiraten], f.nachher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Feindschaft,
                         ::testing::Values(Feindschaftsfall{"Fehlschuss", 10, 0.99, 11},
                                           Feindschaftsfall{"Treffer", 10, 0.0, 11},
                                           Feindschaftsfall{"knapp darunter", 49.5f, 0.99, 50.5f},
                                           Feindschaftsfall{"Grenze", 50, 0.99, 50}),
                         fallname<Feindschaftsfall>);

struct Trefferfall {
    const char* name;
    double schrei;
    bool getroffen;
};

class Treffer : public Feuer, public ::testing::WithParamInterface<Trefferfall> {};

TEST_P(Treffer, BlitzPauseSchadenUndPanzerung)
{
    const Trefferfall& f = GetParam();
    schuetze({"Laser"});
    einheit(kFirma, 1, zelle(6, 5), 5, 0, 20);
    feinde(kFirma, kPiraten);
    // The search, the roll, then the human target's cry.
    random.script({0.0, 0.0, f.schrei});
    runde(kPiraten);
    const int ziel = zelle(6, 5);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"Attackiert Nova AG", "Laser  85% HIT"}));
    EXPECT_EQ(anzeige.selected, 1);
    EXPECT_EQ(anzeige.sounds, (std::vector<RecordingDisplay::Sound>{{"neutron.wav", false}}));
    ASSERT_EQ(anzeige.pauses, (std::vector<Kampfanzeige::Pause>{Kampfanzeige::Pause::Treffer}));
    EXPECT_EQ(anzeige.flashes[0].left, feld::links(ziel) - 50);
    EXPECT_EQ(anzeige.flashes[0].top, feld::oben(ziel) - 50);
    EXPECT_EQ(k->Image2.Top, -1000);
    EXPECT_EQ(s->Schaden[kFirma][1], 2);
    EXPECT_EQ(anzeige.armour, "Panzerung\r\n 18 /  20");
    EXPECT_EQ(anzeige.messages,
              f.getroffen ? std::vector<std::string>{"Ich bin getroffen !"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Faelle, Treffer,
                         ::testing::Values(Trefferfall{"still", 0.0, false}, Trefferfall{"Ruf", 0.2, true}),
                         fallname<Trefferfall>);

TEST_F(Feuer, FehlschussOhneBlitzUndPause)
{
    schuetze({"Laser"});
    ziel(6, 5);
    random.script({0.0, 0.99});
    runde(kPiraten);
    EXPECT_TRUE(anzeige.pauses.empty());
    EXPECT_TRUE(anzeige.sounds.empty());
    EXPECT_EQ(anzeige.armour, "(unchanged)");
    EXPECT_EQ(s->Schaden[kMilitaer][1], 0);
}

TEST_F(Feuer, ZerstoertesZielRaeumtSeinFeldUndDieUebrigenWaffenSchweigen)
{
    schuetze({"Laser", "Phaser"});
    ziel(6, 5, 0, 2);
    random.script({0.0, 0.0});
    runde(kPiraten);
    const int ziel = zelle(6, 5);
    EXPECT_EQ(k->SlotSchiff[ziel], 0);
    EXPECT_EQ(k->FeldBesitzer[ziel], 0);
    EXPECT_EQ(k->Image1[ziel].Bild, bild::Keins);
    EXPECT_EQ(s->SchiffTyp[kMilitaer][1], 0);
    EXPECT_EQ(s->SchiffOrt[kMilitaer][1], "");
    EXPECT_EQ(anzeige.armour, "");
    ASSERT_GE(anzeige.log.size(), 2U);
    EXPECT_EQ(anzeige.log[1], "Laser  85% HIT");
    for (const std::string& zeile : anzeige.log) {
        EXPECT_EQ(zeile.find("Phaser"), std::string::npos);
    }
}

// An alien kept in slot 99 by a saved game shares its number with the asteroids; it stands at the site
// but has no cell. No asteroid acts in its stead, nor is one fired at.
TEST_F(GegnerTest, EinAsteroidHandeltNichtAlsAlien)
{
    schauplatz("nav i");
    abseits(partei::Alien, 99, einheitentyp::AlienSchiff);
    s->SchiffGefecht[partei::Alien][99] = 3;
    k->Struktur[partei::Alien][99] = 100;
    const int asteroid = zelle(5, 5);
    k->Image1[asteroid].Bild = bild::Asteroid;
    k->SlotSchiff[asteroid] = 99;
    EXPECT_EQ(runde(partei::Alien), Gegnerrunde::Ausgang::Weiter);
    EXPECT_EQ(k->Image1[asteroid].Bild, bild::Asteroid);
    EXPECT_EQ(k->SlotSchiff[asteroid], 99);
    EXPECT_EQ(anzeige.moves, 0);
}

TEST_F(GegnerTest, AufEinenAsteroidenWirdNichtGeschossen)
{
    schauplatz("nav i");
    abseits(partei::Alien, 99, einheitentyp::AlienSchiff);
    k->Struktur[partei::Alien][99] = 100;
    feinde(partei::Piraten, partei::Alien);
    einheit(partei::Piraten, 1, zelle(5, 5));
    waffen(partei::Piraten, 1, {"Laser"});
    const int asteroid = zelle(6, 5);
    k->Image1[asteroid].Bild = bild::Asteroid;
    k->SlotSchiff[asteroid] = 99;
    EXPECT_EQ(runde(partei::Piraten), Gegnerrunde::Ausgang::Weiter);
    EXPECT_TRUE(anzeige.log.empty());
    EXPECT_EQ(k->Image1[asteroid].Bild, bild::Asteroid);
}

} // namespace
