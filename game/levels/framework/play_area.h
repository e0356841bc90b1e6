#pragma once
// The part of the stage a player can reach on every screen shape (the design's 9:16, taller phones
// and tablets all show at least this much), clear of the in-game bar above and the banner below.
// Whatever a player carries stays inside it.
#include <algorithm>

#include "engine/core/math.h"

namespace game::play_area {

inline constexpr float kLeft = -4.2f, kRight = 4.2f, kBottom = -6.5f, kTop = 5.5f;

inline bool Contains(eng::Vec2 p) { return p.x >= kLeft && p.x <= kRight && p.y >= kBottom && p.y <= kTop; }
inline eng::Vec2 Clamp(eng::Vec2 p) { return {std::clamp(p.x, kLeft, kRight), std::clamp(p.y, kBottom, kTop)}; }

}  // namespace game::play_area
