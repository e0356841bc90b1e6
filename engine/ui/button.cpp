/*
 * Recomputes the image's tint from the interaction state in every LateUpdate, with disabled
 * winning over pressed, so state changes need no event handling.
 */
#include "engine/ui/button.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(Button);

void Button::Reflect(Fields& f) {
  UIInteractive::Reflect(f);
  f("targetImage", targetImage);
  f("pressedTint", pressedTint);
  f("disabledTint", disabledTint);
}

void Button::Start() {
  if (!targetImage) targetImage.Reset(GetComponent<Image>());
}

void Button::LateUpdate() {
  if (Image* image = targetImage.Get())
    image->stateTint = !IsInteractable() ? disabledTint : IsPressed() ? pressedTint : Color::White();
}

void Button::OnDisable() {
  UIInteractive::OnDisable();
  // Back to neutral, since the image would otherwise keep the last state's colour.
  if (Image* image = targetImage.Get()) image->stateTint = Color::White();
}

}  // namespace eng
