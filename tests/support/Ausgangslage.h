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
