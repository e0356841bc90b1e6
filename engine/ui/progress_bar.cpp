#include "engine/ui/progress_bar.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Reflect(Fields& f) {
  f("fill", fill);
  f("value", value_);
}

// Template references are bound after construction, so the image is set up on start.
void ProgressBar::Start() { SetValue(value_); }

void ProgressBar::SetValue(float value) {
  value_ = math::Clamp01(value);
  Apply();
}

void ProgressBar::Apply() {
  if (Image* image = fill.Get()) {
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = FillOrigin::Left;
    image->fillAmount = value_;
  }
}

}  // namespace eng
