#pragma once
// A keyed value over time, shared by skeletal timelines and animator clips. Each key holds a
// value and the curve that leads from it to the next key. Before the first key a track holds
// the first value and after the last key the last value.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/json_cursor.h"
#include "engine/core/math.h"

namespace eng {

inline float KeyLerp(float a, float b, float t) { return math::Lerp(a, b, t); }
inline Vec2 KeyLerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 KeyLerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color KeyLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
struct Keyframe {
  float time = 0;  // seconds
  T value{};
  Curve curve;     // towards the next key
};

template <class T>
struct Keyframes {
  std::vector<Keyframe<T>> keys;  // in time order

  float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

  // The last key at or before T, or -1 before the first key.
  int IndexAt(float t) const {
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const Keyframe<T>& k) { return time < k.time; });
    return static_cast<int>(after - keys.begin()) - 1;
  }

  // The interpolated value at T (for values that interpolate).
  T Sample(float t) const {
    int i = IndexAt(t);
    if (i < 0) return keys.front().value;
    if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
    const Keyframe<T>& a = keys[i];
    const Keyframe<T>& b = keys[i + 1];
    float span = b.time - a.time;
    float share = a.curve.Apply(span > 0 ? (t - a.time) / span : 1.0f);
    return KeyLerp(a.value, b.value, share);
  }
};

// Where a playhead TIME seconds in stands in a clip of DURATION: wrapped for loops (the exact
// end of a loop shows that loop's last frame, not the next one's first), held at the end
// otherwise.
inline float PlayheadTime(float time, float duration, bool loop) {
  if (duration <= 0) return 0;
  if (!loop) return std::min(time, duration);
  const float t = std::fmod(time, duration);
  return (t == 0 && time > 0) ? duration : t;
}

// Reads a list of keys. Each key is an object with "t" (seconds from the start, 0 when left
// out), an optional "curve", and the value members VALUE_KEYS that READ takes from it. Times may
// repeat (an instant jump) but never go back.
template <class T, class ReadValue>
Keyframes<T> ReadKeyframes(const JsonCursor& list, std::vector<std::string_view> valueKeys, ReadValue&& read) {
  valueKeys.push_back("t");
  valueKeys.push_back("curve");
  Keyframes<T> out;
  list.ForEachItem([&](size_t, const JsonCursor& json) {
    json.AllowKeys(valueKeys);
    Keyframe<T> key;
    key.time = json.Number("t", 0);
    if (key.time < 0) json.Member("t").Fail("times are seconds from the start, never negative");
    if (!out.keys.empty() && key.time < out.keys.back().time)
      json.Member("t").Fail("keys must be in time order (the key before is at " +
                            std::to_string(out.keys.back().time) + " s)");
    if (json.Has("curve")) key.curve = Curve::Read(json.Member("curve"));
    key.value = read(json);
    out.keys.push_back(std::move(key));
  });
  if (out.keys.empty()) list.Fail("has no keys");
  return out;
}

}  // namespace eng
