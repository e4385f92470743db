#pragma once

#include "core/Spielstand.h"

#include <algorithm>
#include <cstdint>
#include <string>

// Set-up of the state that many screen and rule tests share: a company standing at a location on its
// turn, and units placed at a location.

// Company `firma` looks at `ort`, as it does after a turn there (its view and its previous view), and
// holds `geld` credits.
inline void amOrt(Spielstand& s, int firma, const std::string& ort, std::int32_t geld)
{
    s.Ansicht[firma] = ort;
    s.VorigeAnsicht[firma] = ort;
    s.Geldmittel[firma] = geld;
}

// The turn of company `firma`, named `name`, among `spieler` human companies; it looks at `ort` and
// holds `geld` credits.
inline void amZug(Spielstand& s, int spieler, int firma, const std::string& name, const std::string& ort,
                  std::int32_t geld)
{
    s.Spieleranzahl = static_cast<std::uint8_t>(spieler);
    s.AktuellerSpieler = static_cast<std::uint8_t>(firma);
    s.FirmenName[firma] = name;
    amOrt(s, firma, ort, geld);
}

// A unit of type `typ` of company `firma` in `slot` at `ort`, counted in the company's AnzahlSchiffe.
inline void einheitStellen(Spielstand& s, int firma, int slot, const std::string& ort, int typ)
{
    s.SchiffTyp[firma][slot] = static_cast<std::uint8_t>(typ);
    s.SchiffOrt[firma][slot] = ort;
    s.AnzahlSchiffe[firma] = std::max<std::uint8_t>(s.AnzahlSchiffe[firma], static_cast<std::uint8_t>(slot));
}

// `spieler` human companies at "2 - TARD" in round 3, company 1's turn, the other companies there too,
// nobody hostile, every company with 10000 credits as at the end of its last turn, every good at 20.
inline void ruhigeRunde(Spielstand& s, int spieler)
{
    s.Spieleranzahl = static_cast<std::uint8_t>(spieler);
    s.AktuellerSpieler = 1;
    s.Runde = 3;
    s.Gegnerlevel = 1;
    for (int a = 0; a <= 6; ++a) {
        for (int b = 0; b <= 6; ++b) {
            s.Feindschaft[a][b] = -1;
        }
    }
    for (int firma = 1; firma <= 4; ++firma) {
        amOrt(s, firma, "2 - TARD", 10000);
        s.GeldLetzteRunde[firma] = 10000;
        s.Aktienwert[firma] = 100;
        s.Besucht[firma][2] = true;
    }
    for (int planet = 1; planet <= 6; ++planet) {
        for (int ware = 1; ware <= 6; ++ware) {
            s.Preis[planet][ware] = 20;
        }
    }
}
