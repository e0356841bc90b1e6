#pragma once
// Scales a screen-space canvas so a layout made for the reference resolution fits any screen.
// MATCH blends between fitting the width (0) and the height (1) in log space, so a screen twice
// as wide and half as tall as the reference gets scale 1 at a match of 0.5.
#include "engine/core/component.h"

namespace eng {

class CanvasScaler : public Component {
  ENG_COMPONENT(CanvasScaler)
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  void Reflect(Fields& f) override;

  // Screen pixels per canvas unit on a screen of SCREEN pixels.
  float ScaleFactorFor(Vec2 screen) const { return ScaleFactor(screen, referenceResolution, matchWidthOrHeight); }
  static float ScaleFactor(Vec2 screen, Vec2 reference, float match);
};

}  // namespace eng
