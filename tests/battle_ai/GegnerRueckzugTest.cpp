#include "tests/battle_ai/GegnerFixture.h"

#include "core/Typen.h"

#include <string>
#include <vector>

// The retreat of a side: its units move to their edge of the field and leave the battle there.

namespace {

constexpr int kPiraten = partei::Piraten;
constexpr int kHost = 1;
constexpr int kGast = 2;   // a second human company

// Two human companies; the pirates, hostile to both, wait at the site off the field.
class Rueckzug : public GegnerTest {
protected:
    void SetUp() override
    {
        GegnerTest::SetUp();
        s->Spieleranzahl = 2;
    }
    void piraten()
    {
        abseits(kPiraten, 1, 29);
        feinde(kPiraten, kHost);
        feinde(kPiraten, kGast);
    }
};

TEST_F(Rueckzug, DerHostZiehtNachLinks)
{
    piraten();
    einheit(kHost, 1, zelle(5, 5), 5, 3, 20);
    k->Shape1.Visible = true;
    k->Image1[zelle(9, 9)].BorderStyle = 1;
    k->Image1[zelle(9, 9)].MousePointer = zeiger::Fadenkreuz;
    EXPECT_EQ(rueckzug(kHost), Gegnerrunde::Ausgang::Weiter);
    const int ziel = zelle(2, 5);
    EXPECT_EQ(zelleVon(kHost, 1), ziel);
    EXPECT_EQ(k->Image1[ziel].Bild, 6);
    EXPECT_TRUE(k->Blickrichtung[ziel]);
    EXPECT_EQ(k->SchritteGenutzt[kHost][1], 3);
    EXPECT_EQ(k->Line[kHost][1].X1, feld::links(ziel));
    EXPECT_TRUE(k->Zurueckgezogen[kHost]);
    EXPECT_FALSE(k->Shape1.Visible);
    EXPECT_EQ(k->Image1[zelle(9, 9)].BorderStyle, 0);
    EXPECT_EQ(k->Image1[zelle(9, 9)].MousePointer, zeiger::Standard);
    EXPECT_EQ(s->SchiffOrt[kHost][1], ort);
}

TEST_F(Rueckzug, AusweichschritteLassenDenMarkerWoDerZugEndete)
{
    piraten();
    einheit(kHost, 1, zelle(5, 5), 5, 3, 20);
    const int container = zelle(2, 5);
    k->Image1[container].Bild = bild::Container;
    // The move ends on the container; a side-step to the right finds a free cell.
    random.script({0.3});
    rueckzug(kHost);
    EXPECT_EQ(zelleVon(kHost, 1), zelle(3, 5));
    EXPECT_FALSE(k->Blickrichtung[zelle(3, 5)]);
    EXPECT_EQ(k->Image1[container].Bild, bild::Container);
    EXPECT_EQ(k->Line[kHost][1].X1, feld::links(container));
}

struct Ausweichfall {
    const char* name;
    int seite;
    int startSpalte;
    // The move ends in column `endSpalte` of row 5, which is taken, and so is the cell beside it that
    // the first side-step reaches; the second side-step goes up or down into a free cell.
    int endSpalte;
    int nebenSpalte;
    std::vector<double> ziehungen;
    int zeile;
    bool links;
};

class RueckzugAusweichen : public Rueckzug, public ::testing::WithParamInterface<Ausweichfall> {};

TEST_P(RueckzugAusweichen, HochOderRunterBlicktWieImStartfeld)
{
    const Ausweichfall& f = GetParam();
    piraten();
    // Speed 2 from an odd cell: every cell the unit can end in is even, and the pass has gone by it.
    einheit(f.seite, 1, zelle(f.startSpalte, 5), 5, 2, 20);
    einheit(kPiraten, 2, zelle(f.endSpalte, 5), 29, 0, 20);
    k->Image1[zelle(f.nebenSpalte, 5)].Bild = bild::Container;
    random.script(f.ziehungen);
    EXPECT_EQ(rueckzug(f.seite), Gegnerrunde::Ausgang::Weiter);
    const int ende = zelle(f.nebenSpalte, f.zeile);
    ASSERT_EQ(zelleVon(f.seite, 1), ende);
    EXPECT_EQ(k->Blickrichtung[ende], f.links);
    EXPECT_EQ(k->Image1[ende].Bild, f.links ? 6 : 5);
}

// The host retreats to the left and faces left; every other side retreats to the right.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RueckzugAusweichen,
    ::testing::Values(Ausweichfall{"Host rechts dann hoch", kHost, 7, 5, 6, {0.3, 0.0}, 4, true},
                      Ausweichfall{"Host rechts dann runter", kHost, 7, 5, 6, {0.3, 0.6}, 6, true},
                      Ausweichfall{"Gast links dann hoch", kGast, 11, 13, 12, {0.9, 0.0}, 4, false},
                      Ausweichfall{"Gast links dann runter", kGast, 11, 13, 12, {0.9, 0.6}, 6, false}),
    fallname<Ausweichfall>);

TEST_F(Rueckzug, DerLetzteHostVerlaesstDasFeldUndDieKarteFolgt)
{
    piraten();
    // From the even cell 106 to the odd cell 103, which the pass reaches later: the unit moves once
    // more, to column 1, and leaves toward "3 - CORRENA" (no destination: one step back).
    einheit(kHost, 1, zelle(6, 5), 5, 3, 20);
    s->Ruf[kHost] = 10;
    s->SchiffeGewaehlt = true;
    s->AktuellerSpieler = kHost;
    EXPECT_EQ(rueckzug(kHost), Gegnerrunde::Ausgang::Zurueck);
    EXPECT_EQ(s->SchiffOrt[kHost][1], "3 - CORRENA");
    EXPECT_TRUE(s->Besucht[kHost][3]);
    EXPECT_FLOAT_EQ(s->Ruf[kHost], 9.25f);
    EXPECT_EQ(s->KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(s->AktuellerSpieler, kHost);
    EXPECT_FALSE(s->SchiffeGewaehlt);
    // Always the map, also when the unit reached a planet.
    EXPECT_EQ(anzeige.maps, 1);
    EXPECT_EQ(anzeige.planets, 0);
    EXPECT_EQ(zelleVon(kHost, 1), 0);
    EXPECT_FALSE(k->Line[kHost][1].geladen);
}

struct Routenfall {
    const char* name;
    const char* ort;
    const char* ziel;
    const char* neuerOrt;
    int besuchterPlanet;
};

class Route : public Rueckzug, public ::testing::WithParamInterface<Routenfall> {};

TEST_P(Route, EinSchrittZumZielSonstZurueck)
{
    const Routenfall& f = GetParam();
    schauplatz(f.ort);
    piraten();
    einheit(kHost, 1, zelle(3, 8), 5, 3, 20);
    // The second company's unit in column 17 moves 4 to the right, clamped to 19, and leaves.
    einheit(kGast, 1, zelle(17, 5), 5, 4, 20);
    s->SchiffZiel[kGast][1] = f.ziel;
    s->ReiseSpeed[kGast][1] = 2;
    s->Fracht[kGast][1][ware::Stahl] = 100;
    EXPECT_EQ(rueckzug(kGast), Gegnerrunde::Ausgang::Weiter);
    EXPECT_EQ(s->SchiffOrt[kGast][1], f.neuerOrt);
    EXPECT_EQ(s->SchiffZiel[kGast][1], f.ziel);
    EXPECT_EQ(s->ReiseSpeed[kGast][1], 2);
    EXPECT_EQ(s->Fracht[kGast][1][ware::Stahl], 100);
    EXPECT_EQ(zelleVon(kGast, 1), 0);
    EXPECT_FALSE(k->Line[kGast][1].geladen);
    for (int planet = 1; planet <= grenzen::Planeten; ++planet) {
        EXPECT_EQ(s->Besucht[kGast][planet], planet == f.besuchterPlanet) << planet;
    }
    // The host still stands on the field: nothing else happens.
    EXPECT_EQ(anzeige.maps, 0);
    EXPECT_EQ(s->KampfModus, kampfmodus::Begegnung);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Route,
                         ::testing::Values(Routenfall{"zum Ziel", "nav f", "6 - RIMON", "nav g", 0},
                                           Routenfall{"Ziel zurueck", "nav f", "1 - KRELL", "nav e", 0},
                                           Routenfall{"ohne Ziel", "nav f", "", "nav e", 0},
                                           Routenfall{"Ziel hier", "nav f", "nav f", "nav e", 0},
                                           Routenfall{"auf einen Planeten", "nav c", "6 - RIMON", "2 - TARD", 2},
                                           Routenfall{"von KRELL ohne Ziel", "1 - KRELL", "", "nav a", 0},
                                           Routenfall{"von KRELL nach KRELL", "1 - KRELL", "1 - KRELL", "nav a", 0},
                                           Routenfall{"bis RIMON", "nav q", "6 - RIMON", "6 - RIMON", 6}),
                         fallname<Routenfall>);

struct Endefall {
    const char* name;
    int seite;
    bool feindDa;
    // The side also has a ground unit on the field, which cannot travel.
    bool bodeneinheit;
    // What follows: the map (the host's last unit left), the view of the location, or the host's round.
    int karten;
    int ansichten;
    int kampfmodus;
};

class RueckzugEnde : public Rueckzug, public ::testing::WithParamInterface<Endefall> {};

TEST_P(RueckzugEnde, OhneBeweglicheEinheitGehtJedeDieReisenKann)
{
    const Endefall& f = GetParam();
    schauplatz("2 - TARD");
    if (f.feindDa) {
        piraten();
    }
    s->AktuellerSpieler = static_cast<std::uint8_t>(f.seite);
    s->Ruf[f.seite] = 5;
    if (f.seite != kHost) {
        einheit(kHost, 5, zelle(3, 3), 5, 3, 20);
    }
    // A ship of combat speed 0 is not moved to the edge; it leaves with the retreat, one step back
    // along the route. A ground unit, which moves in battle but cannot travel, stays at its planet but
    // goes off the field, and a ship that was never placed stays where it is.
    einheit(f.seite, 1, zelle(5, 5), 5, 0, 20);
    const int boden = zelle(5, 7);
    if (f.bodeneinheit) {
        einheit(f.seite, 2, boden, 15, 2, 20);
        s->SchiffReise[f.seite][2] = 0;
    }
    abseits(f.seite, 3);
    k->Zurueckgezogen[f.seite] = true;
    EXPECT_EQ(rueckzug(f.seite), Gegnerrunde::Ausgang::Zurueck);
    EXPECT_FALSE(k->Zurueckgezogen[f.seite]);
    // The side has left the battle.
    EXPECT_TRUE(k->Abgezogen[f.seite]);
    EXPECT_EQ(zelleVon(f.seite, 1), 0);
    EXPECT_EQ(s->SchiffOrt[f.seite][1], "nav c");
    if (f.bodeneinheit) {
        EXPECT_EQ(zelleVon(f.seite, 2), 0);
        EXPECT_EQ(k->Image1[boden].Bild, bild::Keins);
        EXPECT_FALSE(k->Line[f.seite][2].geladen);
        EXPECT_EQ(s->SchiffOrt[f.seite][2], "2 - TARD");
        EXPECT_EQ(s->SchiffTyp[f.seite][2], 15);
    }
    EXPECT_EQ(s->SchiffOrt[f.seite][3], ort);
    EXPECT_EQ(anzeige.maps, f.karten);
    EXPECT_EQ(anzeige.viewModes, f.ansichten);
    EXPECT_EQ(s->KampfModus, f.kampfmodus);
    EXPECT_EQ(s->AktuellerSpieler, kHost);
    // Only a host that has left the field loses reputation.
    EXPECT_FLOAT_EQ(s->Ruf[f.seite], f.karten > 0 ? 4.25f : 5.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RueckzugEnde,
    ::testing::Values(Endefall{"Host mit Feind", kHost, true, false, 1, 0, kampfmodus::Keiner},
                      Endefall{"Host ohne Feind", kHost, false, false, 1, 0, kampfmodus::Keiner},
                      Endefall{"Host mit Feind und Bodeneinheit", kHost, true, true, 1, 0, kampfmodus::Keiner},
                      Endefall{"Host ohne Feind mit Bodeneinheit", kHost, false, true, 1, 0, kampfmodus::Keiner},
                      Endefall{"Gast mit Feind des Hosts", kGast, true, true, 0, 0, kampfmodus::Begegnung},
                      Endefall{"Gast ohne Feind des Hosts", kGast, false, true, 0, 1, kampfmodus::Keiner}),
    fallname<Endefall>);

// A side with nothing that can travel completes its retreat at once and leaves the battle all the same.
struct Bodenfall {
    const char* name;
    int seite;
    // The host (when it is not the side itself) still has a ship on the field.
    bool hostDa;
    const char* vorigeAnsicht;
    // What follows: the map, the planet, the elimination box, and whether the host plays on.
    int karten;
    int planeten;
    bool eliminiert;
    int kampfmodus;
    float ruf;
};

class RueckzugNurBoden : public Rueckzug, public ::testing::WithParamInterface<Bodenfall> {};

TEST_P(RueckzugNurBoden, DieSeiteVerlaesstDenKampfUndIhreBodeneinheitBleibt)
{
    const Bodenfall& f = GetParam();
    schauplatz("2 - TARD");
    piraten();
    s->VorigeAnsicht[kHost] = f.vorigeAnsicht;
    s->Ruf[f.seite] = 5;
    s->SchiffeGewaehlt = true;
    if (f.hostDa) {
        einheit(kHost, 5, zelle(3, 3), 5, 3, 20);
    }
    const int boden = zelle(9, 7);
    einheit(f.seite, 2, boden, 17, 2, 20);
    s->SchiffReise[f.seite][2] = 0;
    s->Schaden[f.seite][2] = 4;
    EXPECT_EQ(rueckzug(f.seite), Gegnerrunde::Ausgang::Zurueck);
    EXPECT_TRUE(k->Abgezogen[f.seite]);
    EXPECT_EQ(k->Image1[boden].Bild, bild::Keins);
    EXPECT_EQ(k->SlotSchiff[boden], 0);
    EXPECT_EQ(s->SchiffOrt[f.seite][2], "2 - TARD");
    EXPECT_EQ(s->Schaden[f.seite][2], 4);
    EXPECT_EQ(anzeige.maps, f.karten);
    EXPECT_EQ(anzeige.planets, f.planeten);
    EXPECT_EQ(anzeige.boxes.size(), f.eliminiert ? 1U : 0U);
    if (f.eliminiert) {
        EXPECT_EQ(anzeige.boxes.front().first, "Ihre Staffel wurde eliminiert");
    }
    EXPECT_EQ(s->KampfModus, f.kampfmodus);
    EXPECT_EQ(s->AktuellerSpieler, kHost);
    EXPECT_FLOAT_EQ(s->Ruf[f.seite], f.ruf);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RueckzugNurBoden,
    ::testing::Values(
        // The host has left: the map, and the reputation a host's retreat costs.
        Bodenfall{"Host", kHost, false, "2 - TARD", 1, 0, false, kampfmodus::Keiner, 4.25f},
        // The host plays on against the pirates.
        Bodenfall{"Gast neben dem Host", kGast, true, "2 - TARD", 0, 0, false, kampfmodus::Begegnung, 5.0f},
        // No human company is left in the battle: it ends as the host's squadron's elimination, and the
        // host's view follows.
        Bodenfall{"Gast ohne Host am Planeten", kGast, false, "2 - TARD", 0, 1, true, kampfmodus::Keiner, 5.0f},
        Bodenfall{"Gast ohne Host im Raum", kGast, false, "nav c", 1, 0, true, kampfmodus::Keiner, 5.0f}),
    fallname<Bodenfall>);

// A guest retreats after the host has lost everything on the field. Its ships leave one after another;
// that the host has nothing left ends nothing. When the guest's last unit has gone its retreat is
// complete, and the battle ends only when no human company is left in it. Nobody loses reputation: that
// loss belongs to a host's own retreat.
struct Gastfall {
    const char* name;
    // A third company still fights at the site.
    bool dritteFirma;
    // The guest also has a ship of combat speed 0, which leaves only when its retreat completes, in the
    // guest's second pass.
    bool schiffOhneTempo;
    const char* vorigeAnsicht;
    // What follows the last pass: its end, the elimination box with the host's view, the mode, and the
    // side whose turn it is.
    Gegnerrunde::Ausgang ausgang;
    bool eliminiert;
    int karten;
    int planeten;
    int kampfmodus;
    int amZug;
};

class GastOhneHost : public Rueckzug, public ::testing::WithParamInterface<Gastfall> {};

TEST_P(GastOhneHost, DerGastZiehtAbUndDerKampfEndetErstOhneMenschen)
{
    const Gastfall& f = GetParam();
    schauplatz("2 - TARD");
    piraten();
    s->VorigeAnsicht[kHost] = f.vorigeAnsicht;
    s->Ruf[kHost] = 5;
    s->Ruf[kGast] = 5;
    if (f.dritteFirma) {
        s->Spieleranzahl = 3;
        einheit(3, 1, zelle(12, 3), 5, 0, 20);
        feinde(kPiraten, 3);
    }
    // Both ships reach column 19 in one move and leave: the one in the even cell first.
    einheit(kGast, 1, zelle(17, 5), 5, 4, 20);
    einheit(kGast, 2, zelle(16, 9), 5, 4, 20);
    if (f.schiffOhneTempo) {
        einheit(kGast, 3, zelle(10, 11), 11, 0, 20);
        EXPECT_EQ(rueckzug(kGast), Gegnerrunde::Ausgang::Weiter);
        EXPECT_TRUE(anzeige.boxes.empty());
        EXPECT_EQ(zelleVon(kGast, 3), zelle(10, 11));
    }
    EXPECT_EQ(rueckzug(kGast), f.ausgang);
    for (int slot = 1; slot <= (f.schiffOhneTempo ? 3 : 2); ++slot) {
        EXPECT_EQ(s->SchiffOrt[kGast][slot], "nav c") << slot;
        EXPECT_EQ(zelleVon(kGast, slot), 0) << slot;
    }
    EXPECT_EQ(anzeige.maps, f.karten);
    EXPECT_EQ(anzeige.planets, f.planeten);
    EXPECT_EQ(s->KampfModus, f.kampfmodus);
    EXPECT_EQ(s->AktuellerSpieler, f.amZug);
    EXPECT_FLOAT_EQ(s->Ruf[kHost], 5.0f);
    EXPECT_FLOAT_EQ(s->Ruf[kGast], 5.0f);
    ASSERT_EQ(anzeige.boxes.size(), f.eliminiert ? 1U : 0U);
    if (f.eliminiert) {
        EXPECT_EQ(anzeige.boxes.front().first, "Ihre Staffel wurde eliminiert");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GastOhneHost,
    ::testing::Values(
        Gastfall{"allein im Raum", false, false, "nav c", Gegnerrunde::Ausgang::Zurueck, true, 1, 0,
                 kampfmodus::Keiner, kHost},
        Gastfall{"allein am Planeten", false, false, "2 - TARD", Gegnerrunde::Ausgang::Zurueck, true, 0, 1,
                 kampfmodus::Keiner, kHost},
        Gastfall{"allein mit Frachter", false, true, "2 - TARD", Gegnerrunde::Ausgang::Zurueck, true, 0, 1,
                 kampfmodus::Keiner, kHost},
        // The third company fights on: the pass ends as any pass, and the next side's round follows.
        Gastfall{"neben einer dritten Firma", true, false, "2 - TARD", Gegnerrunde::Ausgang::Weiter, false, 0, 0,
                 kampfmodus::Begegnung, kGast},
        // The completed retreat hands the turn to the host, from whom the rotation goes on.
        Gastfall{"mit Frachter neben einer dritten Firma", true, true, "2 - TARD", Gegnerrunde::Ausgang::Zurueck,
                 false, 0, 0, kampfmodus::Begegnung, kHost}),
    fallname<Gastfall>);

TEST_F(Rueckzug, EinSchiffOhneGefechtstempoWirdNichtBewegt)
{
    piraten();
    einheit(kHost, 1, zelle(5, 5), 5, 0, 20);
    einheit(kHost, 2, zelle(5, 9), 5, 1, 20);
    EXPECT_EQ(rueckzug(kHost), Gegnerrunde::Ausgang::Weiter);
    EXPECT_EQ(zelleVon(kHost, 1), zelle(5, 5));
    EXPECT_EQ(zelleVon(kHost, 2), zelle(4, 9));
    EXPECT_EQ(anzeige.moves, 1);
}

} // namespace
