/*
 * Turns a target's movement in world units into texture scrolling, based on the stage width this
 * screen shows.
 */
#include "game/presentation/parallax.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/core/global_controller.h"

namespace game {

eng::Vec2 VisibleStageArea(const eng::Engine& engine) {
  const eng::Vec2 screen = engine.ScreenSize();
  const float height = GlobalController::StageCameraSize * 2;
  // The camera size is half the height: a size of 5 on a 1000 by 2000 screen gives 5 by 10.
  return {screen.y > 0 ? height * screen.x / screen.y : 0, height};
}

float ParallaxRatio(float followRatio, float length, const eng::Engine& engine) {
  const float visibleWidth = VisibleStageArea(engine).x;
  if (visibleWidth <= 0) return 0;
  // With a ratio of 1, a picture as long as the reference width and 5 units visible, this is 0.2:
  // moving 5 units scrolls one whole picture.
  return followRatio * (length / GlobalController::ScreenResolution.x) / visibleWidth;
}

// Rounding down also wraps negative values: -0.25 becomes 0.75.
float WrapTextureCoordinate(float v) { return v - std::floor(v); }

}  // namespace game
