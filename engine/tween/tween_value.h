#pragma once
// The value a tween interpolates, packed into four floats so one tween record serves a float, a
// Vec2, a Vec3 or a Color alike.
#include <concepts>

#include "engine/core/math.h"

namespace eng {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                    std::same_as<T, Color>;

struct TweenValue {
  float v[4] = {0, 0, 0, 0};

  static TweenValue Lerp(const TweenValue& from, const TweenValue& to, float t) {
    TweenValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = from.v[i] + (to.v[i] - from.v[i]) * t;
    return out;
  }
};

inline TweenValue Pack(float f) { return {{f, 0, 0, 0}}; }
inline TweenValue Pack(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
inline TweenValue Pack(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
inline TweenValue Pack(Color c) { return {{c.r, c.g, c.b, c.a}}; }

template <Tweenable T>
T Unpack(const TweenValue& t) {
  if constexpr (std::same_as<T, float>) return t.v[0];
  else if constexpr (std::same_as<T, Vec2>) return {t.v[0], t.v[1]};
  else if constexpr (std::same_as<T, Vec3>) return {t.v[0], t.v[1], t.v[2]};
  else return {t.v[0], t.v[1], t.v[2], t.v[3]};
}

}  // namespace eng
