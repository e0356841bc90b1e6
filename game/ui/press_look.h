#pragma once
// The look of a control under the finger: its image sinks a little, shrinks and darkens, and
// comes back on release. Runs on real time, so it still answers while the game is paused.
#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {

class PressLook {
 public:
  static constexpr float kDuration = 0.1f;
  static constexpr float kSink = 5;  // canvas units

  // Remembers where IMAGE rests; the press sinks it from there and the release brings it back.
  void Rest(const eng::Image& image);
  float RestY() const { return restY_; }

  void Press(eng::Image& image, eng::Color tint, eng::Vec3 scale);
  void Release(eng::Image& image, eng::Color tint, eng::Vec3 scale);
  // Gives IMAGE the colour TINT at once, ending a colour change on its way (the move stays).
  void Tint(eng::Image& image, eng::Color tint);

 private:
  void Animate(eng::Image& image, eng::Color tint, float y, eng::Vec3 scale);

  float restY_ = 0;
  eng::TweenHandle colorTween_;
  eng::TweenHandle moveTween_;
};

}  // namespace game
