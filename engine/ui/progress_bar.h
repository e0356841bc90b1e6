#pragma once
// A bar that fills from the left as its value goes from 0 to 1, by driving a horizontally filled
// image (usually a child drawn over the bar's background).
#include "engine/ui/image.h"

namespace eng {

class ProgressBar : public Component {
  ENG_COMPONENT(ProgressBar)
 public:
  Ref<Image> fill;

  void Reflect(Fields& f) override;
  void Start() override;

  float Value() const { return value_; }
  void SetValue(float value);

 private:
  void Apply();
  float value_ = 0;
};

}  // namespace eng
