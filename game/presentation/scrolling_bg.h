#pragma once
// An interface picture that scrolls on its own, or by a share of a target's movement (parallax).
// Without a target it moves its texture rectangle moveSpeed along the scrolling direction per
// reference step (a 60th of a second); the picture repeats, so the rectangle is wrapped back into
// 0..1 without a visible jump. With a target it moves by the target's movement since the last
// frame times moveRatio.
#include "engine/core/component.h"
#include "game/presentation/parallax.h"
#include "game/presentation/repeating_image.h"

namespace game {

class ScrollingBg : public eng::Component {
  ENG_COMPONENT(ScrollingBg)
 public:
  static constexpr float kReferenceStep = 1.0f / 60.0f;

  float moveSpeed = 128;   // texture widths per reference step
  float texLength = 1280;  // the picture's length along the direction, set before the first frame
  float xOffset = 0;
  eng::Ref<RepeatingImage> bg;  // this object's own picture when not set
  Direction scrollingDirection = Direction::Horizontal;
  eng::Ref<eng::GameObject> target;
  float targetFollowRatio = 1;
  int NumTextures = 1;

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;

  // Scrolls SPEED pixels of the picture per second.
  void SetSpeedByTime(float speed);
  void SetNumTextures(int num);

  bool IsFollowingTarget() const { return isFollowingTarget_; }
  float MoveRatio() const { return moveRatio_; }

 private:
  eng::Vec3 lastTargetPos_{};
  bool isFollowingTarget_ = false;
  float moveRatio_ = 0;
};

}  // namespace game
