/*
 * Changes the alpha of a group or image, at once or as a tween, after killing the tweens already
 * keyed to that same object.
 */
#include "game/ui/layer_fades.h"

#include "engine/core/engine.h"

namespace game::layers {

void SetInput(eng::CanvasGroup& group, bool input) {
  group.interactable = input;
  group.blocksRaycasts = input;
}

void Set(eng::CanvasGroup& group, float alpha, bool input) {
  group.GetEngine().GetTweens().KillTweensOf(&group);
  group.SetAlpha(alpha);
  SetInput(group, input);
}

// Leaves the input flags as they are, so a caller that fades a layer out must also call SetInput,
// as PopUp::Hide does.
eng::TweenHandle Fade(eng::CanvasGroup& group, float alpha, float duration) {
  group.GetEngine().GetTweens().KillTweensOf(&group);
  return group.FadeTo(alpha, duration);
}

eng::TweenHandle Fade(eng::Image& image, float alpha, float duration) {
  eng::Tweens& tweens = image.GetEngine().GetTweens();
  tweens.KillTweensOf(&image);
  eng::Image* target = &image;
  return tweens.Fade(
      target, [target] { return target->color; }, [target](eng::Color c) { target->color = c; }, alpha, duration);
}

}  // namespace game::layers
