#pragma once

class Random;
struct Spielstand;

// Builds every computer side's units anew: the military and the pirates in groups along the route,
// the military's "Station" at "nav f" and "Regierungssitz" at "5 - HEPHESTO", and, while fewer than
// four companies are human, a fleet for each computer company and two aliens at navigation points.
// Reads Gegnerlevel, Runde and Spieleranzahl. Every slot 1..100 of a side it handles afterwards holds
// a unit of this generation or has no location; slots 101..150 are never touched.
void FlottenErzeugen(Spielstand& s, Random& random);
