#include "game/ui/press_look.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

void PressLook::Rest(const eng::Image& image) { restY_ = image.GetTransform().LocalPosition().y; }

void PressLook::Press(eng::Image& image, eng::Color tint, eng::Vec3 scale) {
  // A press caught while the image is still on its way back must not take that height as the
  // rest, or quick taps would walk the control down the screen.
  if (!moveTween_.IsActive()) Rest(image);
  Animate(image, tint, restY_ - kSink, scale);
}

void PressLook::Release(eng::Image& image, eng::Color tint, eng::Vec3 scale) { Animate(image, tint, restY_, scale); }

void PressLook::Tint(eng::Image& image, eng::Color tint) {
  colorTween_.Kill();
  image.color = tint;
}

void PressLook::Animate(eng::Image& image, eng::Color tint, float y, eng::Vec3 scale) {
  eng::Tweens& tweens = image.GetEngine().GetTweens();
  eng::GameObject* object = &image.Object();
  colorTween_.Kill();
  tweens.KillTweensOf(object);
  eng::Image* target = &image;
  colorTween_ = tweens
                    .To<eng::Color>(
                        target, [target] { return target->color; }, [target](eng::Color c) { target->color = c; },
                        tint, kDuration)
                    .SetIgnoreTimeScale();
  eng::Vec3 at = object->GetTransform().LocalPosition();
  moveTween_ = tweens.LocalMove(object, {at.x, y, at.z}, kDuration).SetIgnoreTimeScale();
  tweens.Scale(object, scale, kDuration).SetIgnoreTimeScale();
}

}  // namespace game
