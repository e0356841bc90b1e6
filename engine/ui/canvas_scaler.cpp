/*
 * Blends the width and height ratios as a weighted geometric mean, with scale 1 for empty sizes.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Reflect(Fields& f) {
  f("referenceResolution", referenceResolution);
  f("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  // A 2160x1920 screen against 1080x1920 gives logs 1 and 0, so match 0.5 yields about 1.41.
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(match)));
}

}  // namespace eng
