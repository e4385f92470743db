#pragma once

#include <cstdint>
#include <string_view>

// The ammunition value a freshly fitted item starts with: one more than its shots (a missile,
// torpedo or bomb 2 = one shot, a launcher or bomb bay 4 = three shots), 0 for every item without
// an ammunition count (guns, "Laserturm", modules, armour, an empty slot).
std::int16_t Startmunition(std::string_view item);
