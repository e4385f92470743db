/*
 * Answers lookups on fixed tables of hulls, engines and items. Hulls are found by code, items by
 * exact name, and engines by name or by number, which is the table place plus one. Callers get
 * pointers or references into the constant tables, or small value structs built from them. An
 * item's space and costs are held as Menge values and become numbers only when a hull's space is
 * passed in. The tables never change, so calls need no order.
 */
#include "core/Werftkatalog.h"

#include "core/Zahlen.h"

namespace werftkatalog {

namespace {

// code, table A armour / space, table B armour / space, weapon slots, Stahl, Tritan
constexpr std::array<Rumpf, kRuempfe> kRumpfTabelle = {{
    {1, 14, 30, 12, 30, 3, 35, 15},
    {3, 19, 40, 16, 40, 4, 45, 24},
    {5, 25, 55, 22, 53, 5, 50, 28},
    {7, 30, 63, 26, 65, 6, 65, 40},
    {9, 30, 130, 26, 130, 0, 80, 20},
    {11, 40, 670, 38, 670, 0, 400, 100},
    {13, 37, 530, 34, 530, 4, 360, 180},
}};

// name, research flag, power, cruise speed, space, Stahl, Tritan
constexpr std::array<Antrieb, kAntriebe> kAntriebTabelle = {{
    {"Micro Drive", 71, 2500, 2, 5, 7, 5},
    {"Standard Fighter Engine", 72, 4000, 2, 10, 12, 8},
    {"Power Warrior", 73, 7000, 3, 16, 18, 15},
    {"Super Drive", 74, 8000, 2, 30, 20, 12},
    {"Colossus IV", 75, 60000, 4, 65, 45, 16},
}};

// Divisor 0 marks the amount as fixed; Menge::bei tests for it first.
constexpr Menge fest(int wert) { return Menge{wert, 0}; }
// The divisor must not be 0, which would be read as a fixed amount of 0.
constexpr Menge anteil(int teiler) { return Menge{0, teiler}; }

// research flag, name, space, weapon slot, Stahl, Tritan
constexpr std::array<Ausstattungsteil, kTeile> kTeilTabelle = {{
    {21, "Laser", fest(4), 1, fest(4), fest(2)},
    {22, "Photonenkanone", fest(6), 1, fest(6), fest(4)},
    {23, "Phaser", fest(9), 1, fest(8), fest(5)},
    {24, "Urangeschütz", fest(5), 1, fest(3), fest(2)},
    {25, "Magnet-Impuls-Blaster", fest(3), 1, fest(3), fest(1)},
    {26, "Ionenkanone", fest(6), 1, fest(6), fest(3)},
    {27, "Mesonblaster", fest(7), 1, fest(7), fest(3)},
    {28, "Neutrinogeschütz", fest(8), 1, fest(6), fest(5)},
    {29, "Plasma-Fusions-Waffe", fest(10), 1, fest(10), fest(6)},
    {30, "Tachyonkanone", fest(15), 1, fest(10), fest(6)},
    {31, "Antimateriewaffe", fest(21), 1, fest(15), fest(15)},
    {32, "Arrow-Rakete", fest(6), 1, fest(5), fest(1)},
    {33, "Arrow-Werfer", fest(12), 1, fest(15), fest(3)},
    {34, "Java-Rakete", fest(10), 1, fest(6), fest(3)},
    {35, "Java-Werfer", fest(20), 1, fest(18), fest(6)},
    {36, "Leech-Rakete", fest(16), 1, fest(10), fest(5)},
    {37, "Leech-Werfer", fest(32), 1, fest(30), fest(15)},
    {38, "Stingray-Rakete", fest(15), 1, fest(13), fest(8)},
    {39, "Stingray-Werfer", fest(30), 1, fest(30), fest(20)},
    {40, "Triton-Torpedo", fest(22), 1, fest(20), fest(10)},
    {41, "Dragon-Torpedo", fest(26), 1, fest(25), fest(14)},
    {42, "250 kg Bombe", fest(4), 1, fest(3), fest(4)},
    {43, "250 kg Schacht", fest(8), 1, fest(9), fest(10)},
    {44, "500 kg Bombe", fest(5), 1, fest(6), fest(6)},
    {45, "500 kg Schacht", fest(10), 1, fest(18), fest(15)},
    {46, "1500 kg Bombe", fest(7), 1, fest(10), fest(15)},
    {47, "1500 kg Schacht", fest(14), 1, fest(30), fest(34)},
    {51, kExternerFrachtraum, anteil(8), 0, anteil(8), fest(0)},
    {52, "Laserturm", fest(12), 0, fest(10), fest(4)},
    {54, kNachbrenner, fest(14), 0, fest(12), fest(14)},
    {55, "ELOGM", fest(12), 0, fest(15), fest(11)},
    {56, "Zielcomputer", fest(10), 0, fest(8), fest(12)},
    {57, "Zielführsystem", fest(10), 0, fest(6), fest(12)},
    {58, "Teilchenstabilisator", fest(8), 0, fest(5), fest(14)},
    {60, "Tritanpanzerung", anteil(8), 0, fest(0), anteil(6)},
    {61, "Duraniumpanzerung", anteil(5), 0, fest(0), anteil(4)},
    {62, "Teflonpanzerung", anteil(3), 0, fest(0), anteil(2)},
}};

// Compares codes rather than computing an index, as the codes run 1, 3, 5 with gaps. The pointer
// stays valid because the table is static.
const Rumpf* rumpf(int code)
{
    for (const Rumpf& r : kRumpfTabelle) {
        if (r.code == code) {
            return &r;
        }
    }
    return nullptr;
}

const Ausstattungsteil* teil(std::string_view name)
{
    for (const Ausstattungsteil& t : kTeilTabelle) {
        if (t.name == name) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace

const std::array<Rumpf, kRuempfe>& ruempfe() { return kRumpfTabelle; }

bool istRumpf(int code) { return rumpf(code) != nullptr; }

Rumpfwerte rumpfwerte(int code, Rumpftabelle tabelle)
{
    const Rumpf* r = rumpf(code);
    if (r == nullptr) {
        return {};
    }
    // Only armour and space depend on the table: hull 5 has space 55 for Wechsel but 53 for
    // Oeffnen, while slots and costs are shared.
    const bool wechsel = tabelle == Rumpftabelle::Wechsel;
    return Rumpfwerte{wechsel ? r->panzerungWechsel : r->panzerungOeffnen,
                      wechsel ? r->zuladungWechsel : r->zuladungOeffnen, r->waffenslots, r->stahl, r->tritan};
}

const std::array<Antrieb, kAntriebe>& antriebe() { return kAntriebTabelle; }

const Antrieb* antrieb(int nummer)
{
    // Number 0, which antriebsnummer gives for an unknown name, ends here as null, so one null
    // check covers a lookup by name and then by number.
    if (nummer < 1 || nummer > kAntriebe) {
        return nullptr;
    }
    return &kAntriebTabelle[static_cast<std::size_t>(nummer - 1)];
}

// The result is a table place, so reordering the rows would change which engine a kept number
// means.
int antriebsnummer(std::string_view name)
{
    for (int n = 1; n <= kAntriebe; ++n) {
        if (kAntriebTabelle[static_cast<std::size_t>(n - 1)].name == name) {
            return n;
        }
    }
    return 0;
}

int Menge::bei(int zuladung) const
{
    if (teiler == 0) {
        return fest;
    }
    // The fraction is dropped towards minus infinity: with divisor 5, space 53 gives 10.6 and so
    // 10, while space 55 gives 11.
    return static_cast<int>(zahlen::Int(static_cast<double>(zuladung) / teiler));
}

const std::array<Ausstattungsteil, kTeile>& ausstattungsteile() { return kTeilTabelle; }

std::optional<Teilwerte> teilwerte(std::string_view name, int zuladung)
{
    const Ausstattungsteil* t = teil(name);
    if (t == nullptr) {
        return std::nullopt;
    }
    // Each amount is rounded down on its own, and the weapon slot does not scale: Tritanpanzerung
    // on space 130 takes 130 / 8 = 16 space and costs 130 / 6 = 21 Tritan.
    return Teilwerte{t->platz.bei(zuladung), t->waffenslot, t->stahl.bei(zuladung), t->tritan.bei(zuladung)};
}

} // namespace werftkatalog
