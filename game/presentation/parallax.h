#pragma once
// What the scrolling backgrounds share: the direction they scroll in and how far a picture
// scrolls for a followed target's movement.
#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/fields.h"

namespace eng {
class Engine;
}

namespace game {

enum class Direction { Horizontal, Vertical };

// The stage area the game camera shows at the standard size, in world units.
eng::Vec2 VisibleStageArea(const eng::Engine& engine);

// Texture units per world unit of the target's movement, for a picture LENGTH long (in pixels of
// the reference resolution, or world units of a mesh), scaled by FOLLOW_RATIO.
float ParallaxRatio(float followRatio, float length, const eng::Engine& engine);

// Keeps a scrolling texture coordinate in 0..1; the picture repeats, so nothing shows the jump.
float WrapTextureCoordinate(float v);

// The coordinate of V along DIRECTION.
inline float& Along(eng::Vec2& v, Direction direction) { return direction == Direction::Horizontal ? v.x : v.y; }
inline float Along(eng::Vec3 v, Direction direction) { return direction == Direction::Horizontal ? v.x : v.y; }

}  // namespace game

template <>
struct eng::EnumNames<game::Direction> {
  static constexpr std::array<std::string_view, 2> names = {"Horizontal", "Vertical"};
};
