/*
 * Turns template JSON into the ranges, curves, gradients and bursts of a particle effect, and
 * samples curves and gradients at a point of a particle's life. The codecs check values as they
 * read them and throw FieldError on bad input. ReadKeys serves both curves and gradients, which
 * differ only in how a value is read and blended, and the key order it enforces is what Sample
 * relies on later.
 */
#include "engine/fx/particle_values.h"

#include <string>

namespace eng {

namespace {

// The share between the keys around T, for any key list with a .t member.
template <class Key, class Lerp>
auto Sample(const std::vector<Key>& keys, float t, Lerp&& lerp) {
  // KEYS must not be empty, which both Evaluate methods check before calling.
  if (t <= keys.front().t) return lerp(keys.front(), keys.front(), 0.0f);
  // With keys (0, 1), (0.8, 1), (1, 0) and t = 0.9, the search ends at the third key: the share is
  // 0.1 / 0.2 = 0.5, so a curve gives 0.5. Of two keys at the same t, the first answers at exactly
  // that t and the second just after it, which makes a step.
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].t) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.t - a.t;
      return lerp(a, b, span > 0 ? (t - a.t) / span : 1.0f);
    }
  }
  return lerp(keys.back(), keys.back(), 0.0f);
}

// Reads [[t, value], ...] with t in 0..1, never going back.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const Json& j, ReadValue&& readValue) {
  if (!j.is_array()) throw FieldError("expected a list of [t, value] keys, found " + j.dump());
  std::vector<Key> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& item = j[i];
    const std::string where = "key " + std::to_string(i) + ": ";
    if (!item.is_array() || item.size() != 2) throw FieldError(where + "expected [t, value], found " + item.dump());
    const float t = detail::Number(item[0]);
    if (t < 0 || t > 1) throw FieldError(where + "t runs from 0 (birth) to 1 (death), found " + item[0].dump());
    // Equal t is let through, so a list can hold a step.
    if (!keys.empty() && t < keys.back().t) throw FieldError(where + "keys must be in increasing t");
    try {
      keys.push_back({t, readValue(item[1])});
    } catch (const FieldError& e) {
      // Adds the key's index to an error from the value's own reader, which knows nothing of the
      // list.
      throw FieldError(where + e.what());
    }
  }
  return keys;
}

}  // namespace

float LifetimeCurve::Evaluate(float t) const {
  if (keys.empty()) return 1;
  return Sample(keys, t, [](const Key& a, const Key& b, float s) { return math::Lerp(a.value, b.value, s); });
}

Color LifetimeGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  return Sample(keys, t, [](const Key& a, const Key& b, float s) { return Color::Lerp(a.color, b.color, s); });
}

void FieldCodec<FloatRange>::Read(const Json& j, FloatRange& v, BindContext&) {
  if (j.is_number()) {
    v = FloatRange(detail::Number(j));
    return;
  }
  if (!j.is_array() || j.size() != 2) throw FieldError("expected a number or a range [min, max], found " + j.dump());
  v = FloatRange(detail::Number(j[0]), detail::Number(j[1]));
  if (v.max < v.min) throw FieldError("a range is [min, max] with min <= max, found " + j.dump());
}

void FieldCodec<ColorRange>::Read(const Json& j, ColorRange& v, BindContext& ctx) {
  // A list whose items are colours is a range; anything else is one colour.
  const bool isRange = j.is_array() && !j.empty() && !j[0].is_number();
  // A single colour written as a list of numbers lands here too, as does an empty list; the colour
  // codec judges both.
  if (!isRange) {
    Color c;
    FieldCodec<Color>::Read(j, c, ctx);
    v = ColorRange(c);
    return;
  }
  if (j.size() != 2) throw FieldError("expected a colour or a range [from, to] of two colours, found " + j.dump());
  Color lo, hi;
  FieldCodec<Color>::Read(j[0], lo, ctx);
  FieldCodec<Color>::Read(j[1], hi, ctx);
  v = ColorRange(lo, hi);
}

void FieldCodec<LifetimeCurve>::Read(const Json& j, LifetimeCurve& v, BindContext&) {
  v.keys = ReadKeys<LifetimeCurve::Key>(j, [](const Json& value) { return detail::Number(value); });
}

void FieldCodec<LifetimeGradient>::Read(const Json& j, LifetimeGradient& v, BindContext& ctx) {
  v.keys = ReadKeys<LifetimeGradient::Key>(j, [&ctx](const Json& value) {
    Color c;
    FieldCodec<Color>::Read(value, c, ctx);
    return c;
  });
}

void FieldCodec<ParticleBurst>::Read(const Json& j, ParticleBurst& v, BindContext&) {
  if (!j.is_object()) throw FieldError("expected a burst { \"time\": seconds, \"count\": n }, found " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "time" && it.key() != "count") throw FieldError("a burst has no \"" + it.key() + "\"");
  // Starting from the defaults gives a burst without a time the time 0, whatever V held before.
  v = {};
  if (j.contains("time")) v.time = detail::Number(j["time"]);
  if (!j.contains("count") || !j["count"].is_number_integer() || j["count"].get<int>() < 0)
    throw FieldError("a burst needs a whole \"count\" of 0 or more, found " + j.dump());
  v.count = j["count"].get<int>();
  if (v.time < 0) throw FieldError("a burst's time is seconds into the cycle, never negative");
}

}  // namespace eng
