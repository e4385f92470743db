/*
 * Moves ships along the route and collects the places where a moving company meets an enemy. A
 * Gegnerorte is built first from the current positions; SchiffBewegen then places one ship at a
 * time, asks that index about the new location and passes a hit to KampfortEintragen. The index is
 * a snapshot, so it has to be built again once the other sides have moved or relations have
 * changed.
 */
#include "core/Bewegung.h"

#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Typen.h"

#include <algorithm>

void Gegnerorte::Orte::eintragen(const std::string& ort)
{
    // An empty location would otherwise land in the list of names off the route.
    if (ort.empty()) {
        return;
    }
    if (const int pos = routenPosition(ort); pos != 0) {
        position[static_cast<std::size_t>(pos)] = true;
    } else if (!enthaelt(ort)) {
        sonstige.push_back(ort);
    }
}

bool Gegnerorte::Orte::enthaelt(const std::string& ort) const
{
    if (const int pos = routenPosition(ort); pos != 0) {
        return position[static_cast<std::size_t>(pos)];
    }
    // Linear search, reached only by names without a route position.
    return std::find(sonstige.begin(), sonstige.end(), ort) != sonstige.end();
}

Gegnerorte::Gegnerorte(const Spielstand& stand, int firma)
{
    // Starting after the last human leaves out the other players: with two humans, owners 3 to 6
    // are looked at.
    for (int besitzer = stand.Spieleranzahl + 1; besitzer <= partei::Militaer; ++besitzer) {
        if (!(stand.Feindschaft[besitzer][firma] > 0)) {
            continue;
        }
        for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
            feinde_.eintragen(stand.SchiffOrt[besitzer][slot]);
        }
    }
    // Kept apart from feinde_ because ground units meet aliens but not the other sides.
    for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
        aliens_.eintragen(stand.SchiffOrt[partei::Alien][slot]);
    }
}

bool Gegnerorte::begegnung(const std::string& ort, bool bodeneinheit) const
{
    if (ort.empty()) {
        return false;
    }
    return (!bodeneinheit && feinde_.enthaelt(ort)) || aliens_.enthaelt(ort);
}

bool istBodeneinheit(int schiffTyp)
{
    const auto& boden = einheitentyp::Bodeneinheiten;
    return std::find(boden.begin(), boden.end(), schiffTyp) != boden.end();
}

void KampfortEintragen(Spielstand& stand, const std::string& ort)
{
    // The list counts from 1, so AnzahlKampfOrte is also the index of its last entry.
    for (int i = 1; i <= stand.AnzahlKampfOrte; ++i) {
        if (stand.KampfOrte[i] == ort) {
            return;
        }
    }
    // One place per route location: a pass can never meet more locations than there are.
    if (stand.AnzahlKampfOrte >= grenzen::KampfOrte) {
        return;
    }
    ++stand.AnzahlKampfOrte;
    stand.KampfOrte[stand.AnzahlKampfOrte] = ort;
}

void SchiffBewegen(Spielstand& stand, int firma, int slot, int position, const Gegnerorte& gegner)
{
    // A reference, so the assignment below moves the ship itself and the check sees its new place.
    std::string& ort = stand.SchiffOrt[firma][slot];
    if (position >= 1 && position <= kRoutenorte) {
        ort = Routenort[static_cast<std::size_t>(position)];
    }
    // Also runs for a ship that stayed put, which can thus be met where it stands.
    if (gegner.begegnung(ort, istBodeneinheit(stand.SchiffTyp[firma][slot]))) {
        KampfortEintragen(stand, ort);
    }
}
