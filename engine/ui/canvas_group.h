#pragma once
// A fading group: its alpha multiplies everything drawn in its subtree, and it gates the pointer
// for the subtree. With blocksRaycasts off nothing in the subtree takes the pointer (presses go
// to whatever lies behind); with interactable off widgets in it still catch presses but ignore
// them. Groups nest: every enclosing group must allow.
#include "engine/tween/tweens.h"
#include "engine/ui/ui_element.h"

namespace eng {

class CanvasGroup : public UIElement {
  ENG_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Reflect(Fields& f) override;

  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = math::Clamp01(a); }
  // Tweens the alpha to ALPHA (the tween ends with this group).
  TweenHandle FadeTo(float targetAlpha, float duration);

  void BeginSubtree(RenderContext& ctx, const Placement& at) override;
  void EndSubtree(RenderContext& ctx, const Placement& at) override;
  bool HidesSubtreeFromPointer() const override { return !blocksRaycasts; }

  // False when an enabled group at or above OBJECT is not interactable.
  static bool AllowsInteraction(const GameObject& object);
};

}  // namespace eng
