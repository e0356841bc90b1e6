/*
 * Scrolls a RepeatingImage by writing to its uvPosition. Start measures the picture and chooses
 * the mode once: following a target if there is one, otherwise moving at moveSpeed. Update then
 * advances one axis of the texture rectangle each frame.
 */
#include "game/presentation/scrolling_bg.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(ScrollingBg);

void ScrollingBg::Reflect(eng::Fields& f) {
  f("moveSpeed", moveSpeed);
  f("texLength", texLength);
  f("xOffset", xOffset);
  f("bg", bg);
  f("scrollingDirection", scrollingDirection);
  f("target", target);
  f("targetFollowRatio", targetFollowRatio);
  f("NumTextures", NumTextures);
}

void ScrollingBg::Start() {
  if (!bg) bg = GetComponent<RepeatingImage>();
  if (bg) {
    const eng::Rect rect = bg->GetPlacement().rect;
    texLength = scrollingDirection == Direction::Horizontal ? rect.w : rect.h;
  }
  if (target) {
    lastTargetPos_ = target->GetTransform().Position();
    isFollowingTarget_ = true;
  }
  moveRatio_ = ParallaxRatio(targetFollowRatio, texLength, GetEngine());
}

void ScrollingBg::Update() {
  if (!bg) return;
  float& position = Along(bg->uvPosition, scrollingDirection);
  if (!isFollowingTarget_) {
    // Dividing by the reference step keeps the speed independent of the frame rate: a frame of
    // 1/30 s counts as two steps.
    position = WrapTextureCoordinate(position + moveSpeed * GetEngine().GetTime().deltaTime / kReferenceStep);
    return;
  }
  // The mode stays as Start set it, so a cleared target halts the picture instead of switching to
  // moveSpeed.
  if (!target) return;
  const eng::Vec3 now = target->GetTransform().Position();
  position += Along(now - lastTargetPos_, scrollingDirection) * moveRatio_;
  lastTargetPos_ = now;
}

// Needs the measured texLength. With 1280 pixels, a speed of 640 gives 640 / 1280 / 60 per step,
// half a picture per second.
void ScrollingBg::SetSpeedByTime(float speed) {
  if (texLength > 0) moveSpeed = kReferenceStep * speed / texLength;
}

void ScrollingBg::SetNumTextures(int num) {
  if (num <= 0) return;
  NumTextures = num;
  xOffset = 1.0f / static_cast<float>(num);
}

}  // namespace game
