/*
 * Pushes its alpha before the subtree is drawn and pops it afterwards, while interactability is
 * looked up on demand by climbing the parents.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/engine.h"
#include "engine/render/render_context.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Reflect(Fields& f) {
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
}

TweenHandle CanvasGroup::FadeTo(float targetAlpha, float duration) {
  // Each step is clamped by SetAlpha and the target beforehand, so a fade to 2 aims at 1.
  return GetEngine().GetTweens().To(
      this, [this] { return alpha; }, [this](float a) { SetAlpha(a); }, math::Clamp01(targetAlpha), duration);
}

void CanvasGroup::BeginSubtree(RenderContext& ctx, const Placement&) { ctx.PushAlpha(alpha); }
void CanvasGroup::EndSubtree(RenderContext& ctx, const Placement&) { ctx.PopAlpha(); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  // The climb does not stop at a canvas, so groups above a nested one still count.
  for (const GameObject* o = &object; o; o = o->Parent())
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->IsActiveAndEnabled() && !g->interactable) return false;
  return true;
}

}  // namespace eng
