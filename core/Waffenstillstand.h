#pragma once

#include <functional>
#include <string>

class Random;
struct Spielstand;

// A Yes/No question to the player: the box's title and text; true when he answers Yes.
using JaNeinFrage = std::function<bool(const std::string& titel, const std::string& text)>;

// At most one cease-fire offer per turn to company `firma`: a computer company it is hostile toward may
// offer one for nothing, for a payment by the player, or with a payment to him. On Yes both relations
// become 0 and the money moves. An offer the player cannot pay is not made.
void WaffenstillstandAnbieten(Spielstand& s, Random& random, int firma, const JaNeinFrage& frage);
