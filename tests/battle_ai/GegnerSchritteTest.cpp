#include "tests/battle_ai/GegnerFixture.h"

#include "core/Typen.h"

#include <string>
#include <vector>

// The moves of computer units that do not fire: the drift of unarmed units and the random step of
// units that find nothing hostile on the field.

namespace {

constexpr int kPiraten = partei::Piraten;
constexpr int kHost = 1;

// Something in a cell that is not a unit the pirates care about.
enum class Hindernis { Keins, Asteroid, Container };

void hindernis(Kampffeld& k, int zelle, Hindernis art)
{
    if (art == Hindernis::Asteroid) {
        k.Image1[zelle].Bild = bild::Asteroid;
        k.SlotSchiff[zelle] = 99;
    } else if (art == Hindernis::Container) {
        k.Image1[zelle].Bild = bild::Container;
        k.Feldladung[zelle][ware::Stahl] = 50;
    }
}

struct Driftfall {
    const char* name;
    int spalte;
    int tempo;
    int genutzt;
    std::vector<double> ziehungen;
    int hindernisSpalte;
    Hindernis hindernis;
    int endSpalte;
};

class Drift : public GegnerTest, public ::testing::WithParamInterface<Driftfall> {};

TEST_P(Drift, UnbewaffneteTreibenNachRechts)
{
    const Driftfall& f = GetParam();
    // An unarmed pirate in row 5; a hostile ship far away in the corner.
    const int start = zelle(f.spalte, 5);
    einheit(kPiraten, 1, start, 29, f.tempo, 20);
    waffen(kPiraten, 1, {"Nachbrenner"});
    k->SchritteGenutzt[kPiraten][1] = static_cast<std::uint8_t>(f.genutzt);
    einheit(kHost, 1, zelle(2, 14), 5, 3, 20);
    feinde(kPiraten, kHost);
    if (f.hindernisSpalte > 0) {
        hindernis(*k, zelle(f.hindernisSpalte, 5), f.hindernis);
    }
    random.script(f.ziehungen);
    runde(kPiraten);
    const int ende = zelle(f.endSpalte, 5);
    EXPECT_EQ(zelleVon(kPiraten, 1), ende);
    EXPECT_EQ(k->Image1[ende].Bild, 29);
    if (ende != start) {
        EXPECT_EQ(k->Image1[start].Bild, bild::Keins);
        EXPECT_EQ(k->SlotSchiff[start], 0);
    }
    if (f.hindernisSpalte > 0) {
        EXPECT_EQ(k->Image1[zelle(f.hindernisSpalte, 5)].Bild,
                  f.hindernis == Hindernis::Container ? bild::Container : bild::Asteroid);
    }
    EXPECT_TRUE(anzeige.log.empty());
}

// Moves into odd cells further right are scanned again in the same round and drift once more. A unit
// with few points left stops short of the cell the distance reaches: both cells must be free.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Drift,
    ::testing::Values(Driftfall{"Tempo 0", 11, 0, 0, {0.5}, 0, Hindernis::Keins, 11},
                      Driftfall{"Tempo 1", 11, 1, 0, {0.9}, 0, Hindernis::Keins, 11},
                      Driftfall{"frei", 11, 5, 0, {0.3}, 0, Hindernis::Keins, 12},
                      Driftfall{"Spalte 17", 17, 5, 0, {0.3}, 0, Hindernis::Keins, 18},
                      Driftfall{"Spalte 18", 18, 5, 0, {0.3}, 0, Hindernis::Keins, 18},
                      Driftfall{"nie bis Spalte 19", 15, 5, 0, {0.9}, 0, Hindernis::Keins, 15},
                      Driftfall{"Container am Ende", 11, 5, 0, {0.3}, 12, Hindernis::Container, 11},
                      Driftfall{"Durchflug ungeprueft", 11, 5, 0, {0.7}, 12, Hindernis::Asteroid, 14},
                      Driftfall{"wenige Punkte Haltefeld besetzt", 5, 5, 3, {0.7}, 7, Hindernis::Asteroid, 5},
                      Driftfall{"wenige Punkte Ziel besetzt", 5, 5, 3, {0.7}, 8, Hindernis::Asteroid, 5},
                      Driftfall{"wenige Punkte weites Ziel besetzt", 5, 5, 3, {0.8}, 9, Hindernis::Container, 5},
                      Driftfall{"wenige Punkte Ziel und Haltefeld frei", 5, 5, 3, {0.7, 0.0}, 9, Hindernis::Asteroid, 7}),
    fallname<Driftfall>);

TEST_F(GegnerTest, EineTreibendeFirmeneinheitNimmtIhrenMarkerMit)
{
    einheit(3, 2, zelle(11, 5), 5, 5, 20);
    einheit(kPiraten, 1, zelle(2, 14), 29, 0, 20);
    feinde(3, kPiraten);
    random.script({0.3});
    runde(3);
    EXPECT_EQ(zelleVon(3, 2), zelle(12, 5));
    EXPECT_EQ(k->Line[3][2].X1, feld::links(zelle(12, 5)));
    EXPECT_EQ(k->SchritteGenutzt[3][2], 1);
}

struct Schrittfall {
    const char* name;
    int spalte;
    int zeile;
    int tempo;
    bool linksVorher;
    std::vector<double> ziehungen;
    int hindernisSpalte;   // in the unit's row
    int endSpalte;
    int endZeile;
    bool linksDanach;
};

class Zufallsschritt : public GegnerTest, public ::testing::WithParamInterface<Schrittfall> {};

TEST_P(Zufallsschritt, OhneFeindEinSchrittInEinFreiesNachbarfeld)
{
    const Schrittfall& f = GetParam();
    const int start = zelle(f.spalte, f.zeile);
    einheit(kPiraten, 1, start, 29, f.tempo, 20);
    waffen(kPiraten, 1, {"Laser"});
    k->Blickrichtung[start] = f.linksVorher;
    k->Image1[start].Bild = f.linksVorher ? 30 : 29;
    // A company the pirates are not hostile toward.
    einheit(kHost, 1, zelle(2, 14), 5, 3, 20);
    s->Feindschaft[kHost][kPiraten] = 10;
    if (f.hindernisSpalte > 0) {
        hindernis(*k, zelle(f.hindernisSpalte, f.zeile), Hindernis::Container);
    }
    random.script(f.ziehungen);
    runde(kPiraten);
    const int ende = zelle(f.endSpalte, f.endZeile);
    EXPECT_EQ(zelleVon(kPiraten, 1), ende);
    EXPECT_EQ(k->Blickrichtung[ende], f.linksDanach);
    EXPECT_EQ(k->Image1[ende].Bild, f.linksDanach ? 30 : 29);
    if (ende != start) {
        EXPECT_EQ(k->Image1[start].Bild, bild::Keins);
        EXPECT_EQ(k->SlotSchiff[start], 0);
        EXPECT_EQ(k->FeldBesitzer[start], 0);
    }
    EXPECT_EQ(k->SchritteGenutzt[kPiraten][1], 0);
    EXPECT_TRUE(anzeige.log.empty());
}

// Draws 0.2, 0.3, 0.4 and 0.55 give the directions up, right, down and left; 0.0 and 0.95 no step.
// A step into an odd cell further on is scanned again and draws once more.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zufallsschritt,
    ::testing::Values(Schrittfall{"hoch", 11, 5, 3, false, {0.2}, 0, 11, 4, false},
                      Schrittfall{"nie ueber Zeile 2", 11, 2, 3, false, {0.2}, 0, 11, 2, false},
                      Schrittfall{"rechts", 11, 5, 3, false, {0.3}, 0, 12, 5, false},
                      Schrittfall{"nie rechts aus Spalte 19", 19, 5, 3, false, {0.3}, 0, 19, 5, false},
                      Schrittfall{"runter", 11, 5, 3, false, {0.4, 0.95}, 0, 11, 6, false},
                      Schrittfall{"nie unter Zeile 14", 11, 14, 3, false, {0.4}, 0, 11, 14, false},
                      Schrittfall{"links", 11, 5, 3, false, {0.55}, 0, 10, 5, true},
                      Schrittfall{"nie links aus Spalte 2", 2, 5, 3, false, {0.55}, 0, 2, 5, false},
                      Schrittfall{"kein Schritt dreht nach rechts", 11, 5, 3, true, {0.0}, 0, 11, 5, false},
                      Schrittfall{"Container blockiert", 11, 5, 3, false, {0.3}, 12, 11, 5, false},
                      Schrittfall{"Spalte 20 bleibt in ihrer Zeile", 20, 5, 3, false, {0.55, 0.55}, 0, 18, 5, true},
                      Schrittfall{"Tempo 0 steht", 11, 5, 0, true, {}, 0, 11, 5, true}),
    fallname<Schrittfall>);

TEST_F(GegnerTest, EinZufallsschrittNimmtDenMarkerMit)
{
    einheit(3, 2, zelle(11, 5), 5, 3, 20);
    random.script({0.3});
    runde(3);
    EXPECT_EQ(zelleVon(3, 2), zelle(12, 5));
    EXPECT_TRUE(k->Line[3][2].geladen);
    EXPECT_EQ(k->Line[3][2].X1, feld::links(zelle(12, 5)));
}

} // namespace
