#pragma once

struct Spielstand;
struct Kampffeld;

// One tick of the move animation, for the player's moves and the other sides' alike: the unit in
// AuswahlFeld (of the side whose round runs) goes one column and one row from PosX/PosY toward
// ZielX/ZielY, faces the way it moves, pays one movement point per axis and shows in the cell reached
// when that cell is free. A computer side's unit stops once its movement points are used up (the
// target then becomes where it stands). Returns true when the unit moved.
bool zugSchritt(const Spielstand& s, Kampffeld& k);
