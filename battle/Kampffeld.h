#pragma once

#include <array>
#include <cstdint>
#include <string>

// Geometry of the battle field: 20 columns by 15 rows, cell = column + 20 x row (column 1..20,
// row 0..14); cells 301..350 are spares outside the field. Positions are kept in twips, as the
// game's rules give them (495 twips per cell, 15 twips per pixel on the screen).
namespace feld {

inline constexpr int Spalten = 20;
inline constexpr int Zeilen = 15;
inline constexpr int Zellen = 300;         // cells 1..300 make the field
inline constexpr int ZellenMitReserve = 350;
inline constexpr int Zellmass = 495;       // twips per cell
inline constexpr int TwipsProPixel = 15;
inline constexpr int MarkerLaenge = 80;    // twips
inline constexpr int MarkerAbstand = 15;   // twips below the cell's top edge

// Row 0..14 and column 1..20 of a cell; the one place where both are worked out.
constexpr int zeile(int zelle) { return (zelle - 1) / Spalten; }
constexpr int spalte(int zelle) { return (zelle - 1) % Spalten + 1; }
constexpr int zelle(int spalte, int zeile) { return spalte + Spalten * zeile; }
constexpr bool imFeld(int zelle) { return zelle >= 1 && zelle <= Zellen; }
// Left and top edge of a cell in twips.
constexpr int links(int zelle) { return spalte(zelle) * Zellmass; }
constexpr int oben(int zelle) { return (zeile(zelle) + 1) * Zellmass; }

} // namespace feld

// What a cell shows. Unit, shot, explosion and container pictures carry the number of the unit
// picture catalogue (type code, + 1 for the mirror); installations and the asteroid have their own.
namespace bild {
inline constexpr int Keins = 0;
inline constexpr int Schuss = 39;
inline constexpr int Explosion = 40;
inline constexpr int Container = 43;
inline constexpr int GebaeudeBasis = 100;  // 100 + building type 1..6
inline constexpr int Asteroid = 200;
constexpr int gebaeude(int typ) { return GebaeudeBasis + typ; }
constexpr bool istGebaeude(int b) { return b > GebaeudeBasis && b < Asteroid; }
} // namespace bild

// Mouse pointer shapes of a cell.
namespace zeiger {
inline constexpr int Standard = 0;
inline constexpr int Fadenkreuz = 2;
inline constexpr int Vierfachpfeil = 5;
inline constexpr int Verboten = 12;
} // namespace zeiger

// One picture cell of the field: what it shows, its frame (1 = marked), its mouse pointer and
// its tool tip.
struct Zelle {
    int Bild = bild::Keins;
    int BorderStyle = 0;
    int MousePointer = zeiger::Standard;
    std::string ToolTipText;
};

// A unit marker of a company: a short horizontal line under the unit's cell, in twips.
struct Markerlinie {
    bool geladen = false;
    bool Visible = false;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

// A shape or picture placed on the field by its edges in twips (the selection frame, the shot).
struct Feldobjekt {
    bool Visible = false;
    int Left = 0;
    int Top = -1000;
};

// Everything the battle screen knows about the battle on its field: the cells and what stands in
// them, the hit points and per-round flags of the units, the retreat flags of the sides and which of
// them have left the battle, the markers
// and the cursors and working values the handlers and the other sides' rounds pass to one another.
// It lives as long as the battle screen; the set-up fills it anew for every battle and view.
struct Kampffeld {
    static constexpr int Parteien = 6;   // sides 0..6
    static constexpr int Slots = 150;    // unit slots 0..150; installations use 101..106
    // An installation of building slot 1..6 stands in the cell map as this number + its slot.
    static constexpr int InstallationBasis = 100;
    static constexpr int Firmen = 4;
    static constexpr int Suchplaetze = 500;

    template <typename T>
    using ProZelle = std::array<T, feld::ZellenMitReserve + 1>;
    template <typename T>
    using ProEinheit = std::array<std::array<T, Slots + 1>, Parteien + 1>;

    // ---- cells 0..350 (1..300 the field) ----
    ProZelle<Zelle> Image1{};
    ProZelle<std::uint8_t> SlotSchiff{};     // 0 empty, 1..100 slot, 99 asteroid or alien, 101..106 installation
    ProZelle<std::uint8_t> FeldBesitzer{};   // owner party; 0 for aliens, asteroids and empty cells
    ProZelle<bool> Blickrichtung{};          // true: the mirrored picture (facing left)
    ProZelle<std::array<std::int16_t, 7>> Feldladung{};  // goods lying in the cell, per good 1..6

    // ---- per unit (owner 0..6, slot 0..150) ----
    ProEinheit<std::int16_t> Struktur{};        // hit points in this battle
    ProEinheit<std::uint8_t> SchritteGenutzt{}; // movement points used in this combat round
    ProEinheit<bool> HatGefeuert{};             // fired in this combat round

    // ---- per side ----
    std::array<bool, Parteien + 1> Zurueckgezogen{};
    // The side's retreat has completed: it has left this battle. Its units that could not travel stay
    // at the location but are off the field; the side gets no further round and never the screen.
    std::array<bool, Parteien + 1> Abgezogen{};

    // ---- markers of companies 1..4: Line[company][slot] ----
    std::array<std::array<Markerlinie, Slots + 1>, Firmen + 1> Line{};

    // ---- the selection frame and the shot picture ----
    Feldobjekt Shape1{};
    Feldobjekt Image2{};

    // ---- single values ----
    int KampfSpieler = 0;     // the host side, whose units stand on the left
    int AuswahlFeld = 0;      // cell of the selected or acting unit; 0 = none
    int PosX = 0;
    int PosY = 0;
    int ZielX = 0;
    int ZielY = 0;
    int FeindX = 0;
    int FeindY = 0;
    int InfoFeld = 0;
    std::uint8_t Trefferchance = 0;
    double Hilfswert1 = 0;
    double Hilfswert3 = 0;
    // The battle screen's own scratch numbers, handed between the move animation and the rounds of
    // the other sides: Zaehler4 the animation state (0: the current position shows the moving unit
    // and is cleared on the next tick), Zaehler6 the moving unit's slot.
    double Zaehler4 = 0;
    double Zaehler6 = 0;

    // ---- the movement search ----
    std::array<std::int16_t, Suchplaetze + 1> Besuchtliste{};
    std::array<std::int16_t, Suchplaetze + 1> Suchstapel{};
    std::array<std::int16_t, Suchplaetze + 1> Feldkosten{};
    std::array<std::int16_t, Suchplaetze + 1> Wegkosten{};
    std::int16_t AnzahlBesucht = 0;
    std::int16_t AnzahlOffen = 0;
    std::int16_t NeueKosten = 0;

    // True when the cell shows any picture (a unit, installation, asteroid, container or explosion).
    bool belegt(int zelle) const { return Image1[zelle].Bild != bild::Keins; }
    // True when the cell holds an asteroid. Asteroids stand in the cell map as owner 0, slot 99, like an
    // alien unit in that slot: every rule that reads a cell's owner and slot tells the two apart by this.
    bool asteroid(int zelle) const { return Image1[zelle].Bild == bild::Asteroid; }
    // The marker of a company's unit.
    Markerlinie& marker(int firma, int slot) { return Line[firma][slot]; }
    // Turns the unit of type `typ` in a cell to face left (its mirrored picture, type + 1) or right.
    void blickSetzen(int zelle, int typ, bool links);
    // Enters unit (besitzer, slot) of type `typ` into a cell, facing left or right.
    void einheitEintragen(int zelle, int besitzer, int slot, int typ, bool links);
    // Puts a marker under a cell and shows it (created on first use).
    void markerSetzen(int firma, int slot, int zelle);
    // Takes the frame off every cell of the field and puts every mouse pointer back.
    void alleRahmenLoeschen();
};
