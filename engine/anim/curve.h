#pragma once
// How a keyed value travels from one key to the next: in a straight line, held until the next
// key, along one of the tween eases, or along a cubic Bézier from (0, 0) to (1, 1) with two
// control points, written as in files:
//   "curve": "stepped"   "curve": "inOutSine"   "curve": [0.25, 0, 0.75, 1]
#include "engine/tween/ease.h"

namespace eng {

class JsonCursor;

struct Curve {
  enum class Kind { Linear, Stepped, Eased, Bezier };
  Kind kind = Kind::Linear;
  Ease ease = Ease::Linear;
  float c1x = 0, c1y = 0, c2x = 1, c2y = 1;  // Bézier control points

  // The share of the change reached at fraction T (0..1) of the way between two keys.
  float Apply(float t) const;

  // "linear", "stepped", an ease name ("inQuad", "outBack", ...) or [c1x, c1y, c2x, c2y] with
  // both x within 0..1, so the curve never runs backwards in time.
  static Curve Read(const JsonCursor& json);
};

}  // namespace eng
