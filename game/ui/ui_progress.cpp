/*
 * Drives a progress bar either through a tween, which feeds each intermediate value to the image
 * and the percentage text, or by one direct write to the image. The stars switch at once in both
 * cases, without waiting for the tween.
 */
#include "game/ui/ui_progress.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace game {

ENG_REGISTER_COMPONENT(UIProgress);

void UIProgress::Reflect(eng::Fields& f) {
  f("fill", fill);
  f("txtPercent", txtPercent);
  f("starsPass", starsPass);
}

void UIProgress::SetProgress(float amount, int starPass, float duration, std::function<void()> callback) {
  if (duration > 0) {
    if (fill) fill->fillAmount = 0;
    // The tween callback can run after this component is gone, so it tests a Ref instead of using
    // this.
    eng::Ref<UIProgress> self(this);
    GetEngine()
        .GetTweens()
        .Value(0.0f, amount, duration,
               [self](float v) {
                 if (!self) return;
                 if (self->fill) self->fill->fillAmount = v;
                 // The cast truncates: 0.999 shows as 99%.
                 if (self->txtPercent) self->txtPercent->text = std::to_string(static_cast<int>(v * 100)) + "%";
               },
               this)
        .OnComplete([callback = std::move(callback)] {
          if (callback) callback();
        });
  } else if (fill) {
    fill->fillAmount = amount;
  }
  for (size_t i = 0; i < starsPass.size(); ++i)
    if (starsPass[i]) starsPass[i]->SetActive(static_cast<int>(i) < starPass);
}

}  // namespace game
