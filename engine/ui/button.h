#pragma once
// A pressable widget: the pointer events of UIInteractive (onClick is the usual one), and a tint
// of its image while pressed or while it cannot be used.
#include "engine/ui/image.h"
#include "engine/ui/ui_interactive.h"

namespace eng {

class Button : public UIInteractive {
  ENG_COMPONENT(Button)
 public:
  // The image tinted to show the state; the image on the same object when unset.
  Ref<Image> targetImage;
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

  void Reflect(Fields& f) override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
};

}  // namespace eng
