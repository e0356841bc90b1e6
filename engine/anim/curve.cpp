/*
 * Turns the fraction of time passed between two keys into the share of the value change reached,
 * and parses the written forms of a curve. Curve::Read settles the kind and stores an ease or four
 * control coordinates; Curve::Apply later switches on that kind. The range check made while
 * reading is what the Bézier search in Apply relies on.
 */
#include "engine/anim/curve.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/anim/json_cursor.h"

namespace eng {

namespace {

constexpr std::array<std::pair<std::string_view, Ease>, 13> kEaseNames{{
    {"linear", Ease::Linear},
    {"inQuad", Ease::InQuad}, {"outQuad", Ease::OutQuad}, {"inOutQuad", Ease::InOutQuad},
    {"inCubic", Ease::InCubic}, {"outCubic", Ease::OutCubic}, {"inOutCubic", Ease::InOutCubic},
    {"inSine", Ease::InSine}, {"outSine", Ease::OutSine}, {"inOutSine", Ease::InOutSine},
    {"inBack", Ease::InBack}, {"outBack", Ease::OutBack}, {"inOutBack", Ease::InOutBack},
}};

// One coordinate of the cubic through 0, P1, P2, 1 at parameter S.
float Bezier(float p1, float p2, float s) {
  float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

}  // namespace

float Curve::Apply(float t) const {
  switch (kind) {
    case Kind::Linear: return t;
    // The old value holds right up to the next key: t = 0.99 still gives 0.
    case Kind::Stepped: return t >= 1 ? 1.0f : 0.0f;
    case Kind::Eased: return ApplyEase(ease, t);
    case Kind::Bezier: break;
  }
  // x(s) rises monotonically (control x within 0..1), so halving the interval finds s for t.
  float lo = 0, hi = 1;
  // Each pass halves the interval, so 24 passes pin s down to about 2^-24, near float precision.
  // With [0.25, 0, 0.75, 1], s = 0.25 gives x = 0.227 and y = 0.156, so t = 0.227 returns about
  // 0.156.
  for (int i = 0; i < 24; ++i) {
    float mid = (lo + hi) / 2;
    (Bezier(c1x, c2x, mid) < t ? lo : hi) = mid;
  }
  return Bezier(c1y, c2y, (lo + hi) / 2);
}

Curve Curve::Read(const JsonCursor& json) {
  Curve curve;
  if (json.Raw().is_array()) {
    if (json.Size() != 4) json.Fail("a Bézier curve is [c1x, c1y, c2x, c2y]");
    curve.kind = Kind::Bezier;
    curve.c1x = json.Item(0).AsNumber();
    curve.c1y = json.Item(1).AsNumber();
    curve.c2x = json.Item(2).AsNumber();
    curve.c2y = json.Item(3).AsNumber();
    if (curve.c1x < 0 || curve.c1x > 1 || curve.c2x < 0 || curve.c2x > 1)
      json.Fail("the control points' x must lie within 0..1");
    return curve;
  }
  const std::string name = json.AsString();
  // This name has no Ease behind it, so it is matched before the table.
  if (name == "stepped") {
    curve.kind = Kind::Stepped;
    return curve;
  }
  for (auto [easeName, ease] : kEaseNames) {
    if (easeName != name) continue;
    // "linear" gets its own kind, so Apply returns t without going through ApplyEase.
    curve.kind = ease == Ease::Linear ? Kind::Linear : Kind::Eased;
    curve.ease = ease;
    return curve;
  }
  std::string known = "stepped";
  for (auto [easeName, ease] : kEaseNames) known += ", " + std::string(easeName);
  json.Fail("unknown curve \"" + name + "\" (known: " + known + ", or [c1x, c1y, c2x, c2y])");
}

}  // namespace eng
