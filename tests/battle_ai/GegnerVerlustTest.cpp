/*
 * Each test lets one computer unit shoot a weak neighbour with a scripted random sequence, then
 * checks what the kill leaves behind. The fixture's state pointers s and k are filled first, the
 * draws are scripted next, and runde plays the side's turn; sounds, log lines, pauses and boxes
 * are read back from the recorder anzeige. The first half covers the wreck: freed cell and slot,
 * loot, loss counters, the chief's death and cries. The second half covers how a kill can end the
 * battle, which shows in the returned Ausgang, in KampfModus and in AktuellerSpieler.
 */
#include "tests/battle_ai/GegnerFixture.h"

#include "core/Typen.h"

#include <string>
#include <vector>

// A unit destroyed by a computer shot, its wreck and loot, and the end of the battle after a kill.

namespace {

constexpr int kPiraten = partei::Piraten;
constexpr int kMilitaer = partei::Militaer;
// Company 1 is human in all these tests, and AktuellerSpieler falls back to it when a battle ends.
constexpr int kHost = 1;
// A computer company while one human company plays.
constexpr int kRechner = 3;

constexpr const char* kChefText =
    "Hoppla ! Wie es aussieht, wurden Sie gerade in Ihre Einzelteile zerlegt. Ihr Geschäfte werden jetzt einem "
    "Nachfolger übergeben, der allerdings noch völlig unbekannt ist. Das Image liegt jetzt wieder bei Null !";

// A pirate laser in column 5, row 5 destroys the unit beside it with its first hit (search 0.0,
// roll 0.0). A ship of the host waits at the site off the field, and the pirates are hostile to
// the host, so the battle goes on unless a test says otherwise.
class Verlust : public GegnerTest {
protected:
    // Cells count 20 to a row, so this is 106, column 6 of row 5, directly right of the shooter in
    // cell 105.
    static constexpr int kZiel = 6 + 20 * 5;

    // Sets up one certain kill. Tests with another shooter than the pirates place their units by
    // hand, and values such as cargo, pilot or losses are filled in afterwards.
    void aufstellen(int seite, int typ = 19, int slot = 1)
    {
        // Speed 0 keeps the shooter in its cell, so no approach or side-step takes draws from the
        // script.
        einheit(kPiraten, 1, zelle(5, 5), 29, 0, 20);
        waffen(kPiraten, 1, {"Laser"});
        // Structure 2 equals the damage of one laser hit, so the first hit destroys the unit and
        // no second shot is needed.
        einheit(seite, slot, kZiel, typ, 0, 2);
        feinde(kPiraten, seite);
        feinde(kPiraten, kHost);
        // With this ship the host still has a unit at the site when its unit on the field dies; a
        // test that wants the squadron gone clears the location of slot 9 again.
        abseits(kHost, 9);
        // The explosion picture is gone from the cell when the round returns, so the recorder has
        // to note it while the round runs.
        anzeige.watchCell = kZiel;
    }
};

TEST_F(Verlust, ExplosionProtokollUndFreiesFeld)
{
    aufstellen(kMilitaer);
    random.script({0.0, 0.0});
    EXPECT_EQ(runde(kPiraten), Gegnerrunde::Ausgang::Weiter);
    EXPECT_EQ(anzeige.log, (std::vector<std::string>{"Attackiert Militär", "Laser  85% HIT", "Ziel zerstört"}));
    EXPECT_EQ(anzeige.selected, 2);
    EXPECT_EQ(anzeige.sounds,
              (std::vector<RecordingDisplay::Sound>{{"neutron.wav", false}, {"biggun.wav", false}}));
    // One pause belongs to the hit and one to the explosion; the second picture noted for the
    // watched cell must be the explosion.
    EXPECT_EQ(anzeige.pauses,
              (std::vector<Kampfanzeige::Pause>{Kampfanzeige::Pause::Treffer, Kampfanzeige::Pause::Explosion}));
    ASSERT_EQ(anzeige.watchedPictures.size(), 2U);
    EXPECT_EQ(anzeige.watchedPictures[1], bild::Explosion);
    EXPECT_EQ(k->Image1[kZiel].Bild, bild::Keins);
    EXPECT_EQ(k->SlotSchiff[kZiel], 0);
    EXPECT_EQ(k->FeldBesitzer[kZiel], 0);
    // The recorder holds "(unchanged)" while nothing is written, so an empty text proves that the
    // armour display was cleared.
    EXPECT_EQ(anzeige.armour, "");
    EXPECT_TRUE(anzeige.boxes.empty());
    EXPECT_EQ(s->KampfModus, kampfmodus::Begegnung);
}

// The alien attacker replaces the usual closing line "Ziel zerstört" with its own.
TEST_F(Verlust, AliensMeldenMahlzeit)
{
    einheit(partei::Alien, 1, zelle(5, 5), 46, 0, 50);
    waffen(partei::Alien, 1, {"Klauen"});
    einheit(kMilitaer, 1, kZiel, 19, 0, 2);
    feinde(partei::Alien, kMilitaer);
    feinde(partei::Alien, kHost);
    abseits(kHost, 9);
    random.script({0.0, 0.0});
    runde(partei::Alien);
    ASSERT_FALSE(anzeige.log.empty());
    EXPECT_EQ(anzeige.log.back(), "Mahlzeit !");
}

// Fills the slot with distinct values to separate what a kill wipes from what stays in the slot.
// Name, hold size and magazine counters outlive the unit, so code that reuses a slot cannot take
// them for empty.
TEST_F(Verlust, DerSlotWirdFreiNameTempoUndMagazineBleiben)
{
    aufstellen(kRechner, 5, 7);
    s->SchiffName[kRechner][7] = "Kurier";
    s->SchiffPilot[kRechner][7] = "Leutnant";
    s->PilotErfahrung[kRechner][7] = 3;
    s->SchiffZiel[kRechner][7] = "nav q";
    s->ReiseSpeed[kRechner][7] = 2;
    s->Frachtraum[kRechner][7] = 200;
    s->SchiffAusstattung[kRechner][7][1] = "Laser";
    s->SchiffAusstattung[kRechner][7][2] = "Arrow-Rakete";
    s->Munition[kRechner][7][2] = 4;
    s->Abgefeuert[kRechner][7][2] = 1;
    random.script({0.0, 0.0});
    runde(kPiraten);
    EXPECT_EQ(s->SchiffTyp[kRechner][7], 0);
    EXPECT_EQ(s->SchiffPilot[kRechner][7], "");
    EXPECT_EQ(s->SchiffOrt[kRechner][7], "");
    EXPECT_EQ(s->SchiffZiel[kRechner][7], "");
    EXPECT_EQ(s->PilotErfahrung[kRechner][7].zahl(), 0);
    EXPECT_EQ(s->ReiseSpeed[kRechner][7], 0);
    // A surviving target would carry damage 2 after this hit; the freed slot starts again at 0.
    EXPECT_EQ(s->Schaden[kRechner][7], 0);
    // Equipment slots are numbered from 1 up to and including the limit; the streamed index names
    // the slot that failed.
    for (int e = 1; e <= grenzen::Ausstattung; ++e) {
        EXPECT_EQ(s->SchiffAusstattung[kRechner][7][e], "") << e;
    }
    EXPECT_EQ(s->SchiffName[kRechner][7], "Kurier");
    EXPECT_EQ(s->SchiffGefecht[kRechner][7], 0);
    EXPECT_EQ(s->SchiffReise[kRechner][7], 3);
    EXPECT_EQ(s->Frachtraum[kRechner][7], 200);
    EXPECT_EQ(s->Munition[kRechner][7][2], 4);
    EXPECT_EQ(s->Abgefeuert[kRechner][7][2], 1);
    // The marker line belongs to the unit and must be unloaded with it, or it would stay on the
    // field over an empty cell.
    EXPECT_FALSE(k->Line[kRechner][7].geladen);
}

// One wreck with its site, owner and hold, and the cell's expected contents. For computer
// freighters the extra draws choose the ware and then the amount; for human targets they are the
// two cries, and the loot is the real cargo.
struct Beutefall {
    const char* name;
    const char* ort;
    int seite;
    int typ;
    int frachtraum;
    int stahl;
    int medikamente;
    std::vector<double> ziehungen;   // after the search and the roll
    bool container;
    int stahlDanach;
    int medikamenteDanach;
    int androidenDanach;
    int werkzeugDanach;   // 50 lay in the cell before
};

class Beute : public Verlust, public ::testing::WithParamInterface<Beutefall> {};

// The cell already holds 50 tools. Random loot of a computer freighter is added beside them, while
// the cargo of a human unit replaces the cell's contents, so the tools drop to 0. Where no
// container appears, they stay.
TEST_P(Beute, WrackeAnNavigationspunktenLassenLadungLiegen)
{
    const Beutefall& f = GetParam();
    schauplatz(f.ort);
    aufstellen(f.seite, f.typ);
    s->Frachtraum[f.seite][1] = static_cast<std::int16_t>(f.frachtraum);
    s->Fracht[f.seite][1][ware::Stahl] = static_cast<std::int16_t>(f.stahl);
    s->Fracht[f.seite][1][ware::Medikamente] = static_cast<std::int16_t>(f.medikamente);
    k->Feldladung[kZiel][ware::Werkzeug] = 50;
    // Starts as the crosshair of a target, so the check further down can tell that a container
    // resets the pointer.
    k->Image1[kZiel].MousePointer = zeiger::Fadenkreuz;
    std::vector<double> skript = {0.0, 0.0};
    // The search and the roll come first because the loot is drawn after the kill. For a hold of
    // 200, amount draws of 0.0 and 0.99 give 50 and 200; for a hold of 300, 0.5 gives 200. These
    // rows fit steps of 50: (Int(draw x hold / 50) + 1) x 50.
    skript.insert(skript.end(), f.ziehungen.begin(), f.ziehungen.end());
    random.script(skript);
    runde(kPiraten);
    EXPECT_EQ(k->Image1[kZiel].Bild, f.container ? bild::Container : bild::Keins);
    if (f.container) {
        EXPECT_EQ(k->Image1[kZiel].MousePointer, zeiger::Standard);
    }
    EXPECT_EQ(k->Feldladung[kZiel][ware::Stahl], f.stahlDanach);
    EXPECT_EQ(k->Feldladung[kZiel][ware::Medikamente], f.medikamenteDanach);
    EXPECT_EQ(k->Feldladung[kZiel][ware::Androiden], f.androidenDanach);
    EXPECT_EQ(k->Feldladung[kZiel][ware::Werkzeug], f.werkzeugDanach);
    EXPECT_EQ(k->SlotSchiff[kZiel], 0);
}

// Human targets draw twice more: the cry when hit and the cry when destroyed.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Beute,
    ::testing::Values(
        Beutefall{"Frachter kleinste Menge", "nav c", kRechner, 9, 200, 0, 0, {0.0, 0.0}, true, 50, 0, 0, 50},
        Beutefall{"Frachter groesste Menge", "nav c", kRechner, 9, 200, 0, 0, {0.0, 0.99}, true, 200, 0, 0, 50},
        Beutefall{"Shuttle Androiden", "nav c", kMilitaer, 44, 100, 0, 0, {0.99, 0.5}, true, 0, 0, 100, 50},
        Beutefall{"Transporter", "nav h", kRechner, 13, 300, 0, 0, {0.7, 0.5}, true, 0, 200, 0, 50},
        Beutefall{"kein Frachter", "nav c", kMilitaer, 19, 200, 0, 0, {}, false, 0, 0, 0, 50},
        Beutefall{"Frachter am Planeten", "2 - TARD", kRechner, 9, 200, 0, 0, {}, false, 0, 0, 0, 50},
        Beutefall{"Mensch mit Ladung", "nav c", kHost, 5, 200, 100, 50, {0.0, 0.0}, true, 100, 50, 0, 0},
        Beutefall{"Mensch am Planeten", "2 - TARD", kHost, 5, 200, 100, 50, {0.0, 0.0}, false, 0, 0, 0, 50},
        Beutefall{"Mensch ohne Ladung", "nav c", kHost, 5, 200, 0, 0, {0.0, 0.0}, false, 0, 0, 0, 50}),
    fallname<Beutefall>);

struct Verlustfall {
    const char* name;
    int seite;
    int vorher;
    int nachher;
};

class Verluste : public Verlust, public ::testing::WithParamInterface<Verlustfall> {};

// A loss adds 2 as long as the counter is below 50. The limit is tested before adding, not applied
// to the sum: 49 becomes 51, while 50 stays 50.
TEST_P(Verluste, ComputerfirmenZaehlenIhreVerlusteBisFuenfzig)
{
    const Verlustfall& f = GetParam();
    aufstellen(f.seite, 5);
    s->Verluste[f.seite] = static_cast<std::uint8_t>(f.vorher);
    random.script({0.0, 0.0});
    runde(kPiraten);
    EXPECT_EQ(s->Verluste[f.seite], f.nachher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Verluste,
                         ::testing::Values(Verlustfall{"knapp darunter", kRechner, 49, 51},
                                           Verlustfall{"Grenze", kRechner, 50, 50},
                                           Verlustfall{"vierte Firma", 4, 0, 2},
                                           Verlustfall{"Militaer zaehlt nicht", kMilitaer, 10, 10}),
                         fallname<Verlustfall>);

// A unit is the chief's when its pilot bears the company's name. The image starts at -5, so the
// expected 0 shows a reset and not a deduction.
TEST_F(Verlust, DerFirmenchefVerliertSeinImage)
{
    aufstellen(kRechner, 5);
    s->SchiffPilot[kRechner][1] = "Sternfracht";
    s->Ruf[kRechner] = -5;
    random.script({0.0, 0.0});
    runde(kPiraten);
    ASSERT_EQ(anzeige.boxes.size(), 1U);
    EXPECT_EQ(anzeige.boxes[0].first, kChefText);
    EXPECT_EQ(anzeige.boxes[0].second, "Rest in Peace Sternfracht");
    EXPECT_FLOAT_EQ(s->Ruf[kRechner], 0);
}

// The pirates' chief gets the same box, but no image is reset. Here the military shoots, so its
// hostility to the host is what keeps the battle going once the pirate is gone.
TEST_F(Verlust, DerPiratenchefHatKeinImage)
{
    einheit(kMilitaer, 1, zelle(5, 5), 19, 0, 20);
    waffen(kMilitaer, 1, {"Laser"});
    einheit(kPiraten, 1, kZiel, 29, 0, 2);
    s->SchiffPilot[kPiraten][1] = "Piraten-Clan";
    feinde(kPiraten, kMilitaer);
    feinde(kMilitaer, kHost);
    abseits(kHost, 9);
    // Kept from before the round, so that the images of all sides are compared and not just one
    // entry.
    const auto ruf = s->Ruf;
    random.script({0.0, 0.0});
    runde(kMilitaer);
    ASSERT_EQ(anzeige.boxes.size(), 1U);
    EXPECT_EQ(anzeige.boxes[0].second, "Rest in Peace Piraten-Clan");
    EXPECT_EQ(s->Ruf, ruf);
}

struct Schreifall {
    const char* name;
    double schrei;
    bool schreit;
};

class Schrei : public Verlust, public ::testing::WithParamInterface<Schreifall> {};

// The third draw of 0.0 keeps the cry for being hit silent; the fourth decides the death cry. At
// 0.4 the unit cries: the round waits for "aah.wav", and the explosion sound is played a second
// time.
TEST_P(Schrei, EinMenschSchreitBeiEinemDrittelDerZiehungen)
{
    const Schreifall& f = GetParam();
    aufstellen(kHost, 5);
    random.script({0.0, 0.0, 0.0, f.schrei});
    runde(kPiraten);
    using Sound = RecordingDisplay::Sound;
    std::vector<Sound> klaenge = {{"neutron.wav", false}, {"biggun.wav", false}};
    if (f.schreit) {
        klaenge.push_back({"aah.wav", true});
        klaenge.push_back({"biggun.wav", false});
    }
    EXPECT_EQ(anzeige.sounds, klaenge);
    EXPECT_EQ(anzeige.messages, f.schreit ? std::vector<std::string>{"AAAAARRRGH !"} : std::vector<std::string>{});
    EXPECT_FALSE(k->Line[kHost][1].geladen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schrei,
                         ::testing::Values(Schreifall{"still", 0.0, false}, Schreifall{"Schrei", 0.4, true}),
                         fallname<Schreifall>);

// Buildings act on the field as units numbered 100 plus their building slot, so destroying unit
// 103 must clear slot 3 in the building tables too, including the remaining construction time.
TEST_F(Verlust, EineZerstoerteInstallationRaeumtIhrenBauplatz)
{
    schauplatz("3 - CORRENA");
    einheit(kPiraten, 1, zelle(5, 5), 29, 0, 20);
    waffen(kPiraten, 1, {"Laser"});
    // Company 2's factory in building slot 3 stands on the field as unit 103.
    k->Image1[kZiel].Bild = bild::gebaeude(gebaeudetyp::Fabrik);
    k->SlotSchiff[kZiel] = 103;
    k->FeldBesitzer[kZiel] = 2;
    // The structure is set by hand to 2, again one laser hit.
    k->Struktur[2][103] = 2;
    s->SchiffOrt[2][103] = ort;
    s->Gebaeude[2][3][3] = gebaeudetyp::Fabrik;
    s->Bauzeit[2][3][3] = 4;
    feinde(kPiraten, 2);
    feinde(kPiraten, kHost);
    abseits(kHost, 9);
    random.script({0.0, 0.0});
    runde(kPiraten);
    EXPECT_EQ(s->Gebaeude[2][3][3], 0);
    EXPECT_EQ(s->Bauzeit[2][3][3], 0);
    EXPECT_EQ(k->SlotSchiff[kZiel], 0);
}

// ---- the end of the battle ----

struct Eliminierungsfall {
    const char* name;
    const char* vorigeAnsicht;
    bool karte;
};

class Eliminierung : public Verlust, public ::testing::WithParamInterface<Eliminierungsfall> {};

// Slot 9 is taken off the site, so the destroyed unit is the host's last one there. The battle
// ends at once, and the previous view picks the next screen: a navigation point or an empty text
// leads to the map, a planet to the planet screen.
TEST_P(Eliminierung, DieStaffelIstWegUndDerSchirmWechselt)
{
    const Eliminierungsfall& f = GetParam();
    aufstellen(kHost, 5);
    s->SchiffOrt[kHost][9].clear();
    s->VorigeAnsicht[kHost] = f.vorigeAnsicht;
    s->SchiffeGewaehlt = true;
    // A second pirate, scanned later, never gets its turn.
    einheit(kPiraten, 2, zelle(7, 9), 29, 0, 20);
    waffen(kPiraten, 2, {"Laser"});
    // Search, roll and the two cries of the human target; the second pirate gets no draws.
    random.script({0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(runde(kPiraten), Gegnerrunde::Ausgang::Zurueck);
    ASSERT_EQ(anzeige.boxes.size(), 1U);
    EXPECT_EQ(anzeige.boxes[0].first, "Ihre Staffel wurde eliminiert");
    EXPECT_EQ(anzeige.boxes[0].second, "");
    EXPECT_EQ(s->KampfModus, kampfmodus::Keiner);
    EXPECT_EQ(s->AktuellerSpieler, kHost);
    EXPECT_FALSE(s->SchiffeGewaehlt);
    EXPECT_EQ(anzeige.maps, f.karte ? 1 : 0);
    EXPECT_EQ(anzeige.planets, f.karte ? 0 : 1);
    // Both pirates stand in odd cells, 105 and 187, so the second would be scanned after the
    // first. It has not fired because the round returned right after the kill.
    EXPECT_FALSE(k->HatGefeuert[kPiraten][2]);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Eliminierung,
                         ::testing::Values(Eliminierungsfall{"Navigationspunkt", "nav e", true},
                                           Eliminierungsfall{"keine Ansicht", "", true},
                                           Eliminierungsfall{"Planet", "2 - TARD", false}),
                         fallname<Eliminierungsfall>);

// With two human companies, a ship of company 2 at the site is enough to keep the squadron alive
// although the host has none left.
TEST_F(Verlust, JedeMenschlicheFirmaZaehltFuerDieStaffel)
{
    s->Spieleranzahl = 2;
    aufstellen(kHost, 5);
    s->SchiffOrt[kHost][9].clear();
    abseits(2, 4);
    random.script({0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(runde(kPiraten), Gegnerrunde::Ausgang::Weiter);
    EXPECT_TRUE(anzeige.boxes.empty());
    EXPECT_EQ(s->KampfModus, kampfmodus::Begegnung);
}

struct Ansichtsfall {
    const char* name;
    float militaerZumHost;
    bool vorbei;
};

class Ansicht : public Verlust, public ::testing::WithParamInterface<Ansichtsfall> {};

// The squadron survives here, and the battle ends for the other reason: no remaining side at the
// site is hostile to the host. Feindschaft is read from the other side toward the host and must be
// above 0 to count, so -1 and 0 end the battle while 0.5 keeps it going.
TEST_P(Ansicht, OhneFeindDesHostsWirdDerKampfZurAnsicht)
{
    const Ansichtsfall& f = GetParam();
    // The military destroys the pirate; the military itself and a company that is exactly neutral stay.
    einheit(kMilitaer, 1, zelle(5, 5), 19, 0, 20);
    waffen(kMilitaer, 1, {"Laser"});
    einheit(kPiraten, 1, kZiel, 29, 0, 2);
    feinde(kPiraten, kMilitaer);
    feinde(kPiraten, kHost);
    abseits(kHost, 9);
    abseits(kRechner, 2);
    // Exactly 0 is the border value; were it counted as hostile, this company alone would keep the
    // battle running in all rows.
    s->Feindschaft[kRechner][kHost] = 0;
    s->Feindschaft[kMilitaer][kHost] = f.militaerZumHost;
    random.script({0.0, 0.0});
    EXPECT_EQ(runde(kMilitaer), f.vorbei ? Gegnerrunde::Ausgang::Zurueck : Gegnerrunde::Ausgang::Weiter);
    EXPECT_EQ(anzeige.viewModes, f.vorbei ? 1 : 0);
    EXPECT_EQ(s->KampfModus, f.vorbei ? kampfmodus::Keiner : kampfmodus::Begegnung);
    // When the battle goes on, the turn stays with the side that is playing its round.
    EXPECT_EQ(s->AktuellerSpieler, f.vorbei ? kHost : kMilitaer);
    EXPECT_TRUE(anzeige.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ansicht,
                         ::testing::Values(Ansichtsfall{"Militaer nicht feindlich", -1, true},
                                           Ansichtsfall{"Militaer genau neutral", 0, true},
                                           Ansichtsfall{"Militaer feindlich", 0.5f, false}),
                         fallname<Ansichtsfall>);

} // namespace
