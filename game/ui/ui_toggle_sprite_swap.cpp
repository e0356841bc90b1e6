/*
 * Keeps a boolean and a sprite in step and raises an event when a press flips them. A click flips
 * the state only if RaisePress accepts it; SetIsOn and Toggle both go through ShowState. The tint
 * and scale of a held finger are separate and leave the state alone.
 */
#include "game/ui/ui_toggle_sprite_swap.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(UIToggleSpriteSwap);

namespace {
constexpr eng::Color kPressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr eng::Vec3 kPressedScale{0.98f, 0.98f, 1};
constexpr eng::Vec3 kRestScale{1, 1, 1};
}  // namespace

void UIToggleSpriteSwap::Reflect(eng::Fields& f) {
  UIBaseInteractive::Reflect(f);
  f("avatar", avatar);
  f("spriteOn", spriteOn);
  f("spriteOff", spriteOff);
  f("isOn", isOn);
}

void UIToggleSpriteSwap::Start() {
  // The fallback has to come before ShowState, which does nothing without an avatar.
  if (!avatar) avatar.Reset(GetComponent<eng::Image>());
  if (eng::Image* image = avatar.Get()) look_.Rest(*image);
  ShowState();
  eng::Ref<UIToggleSpriteSwap> self(this);
  onFingerDown.AddListener([self] {
    if (self && self->avatar) self->look_.Press(*self->avatar, kPressedTint, kPressedScale);
  });
  onFingerUp.AddListener([self] {
    if (self && self->avatar) self->look_.Release(*self->avatar, eng::Color::White(), kRestScale);
  });
}

void UIToggleSpriteSwap::SetIsOn(bool on) {
  isOn = on;
  ShowState();
}

void UIToggleSpriteSwap::Toggle() {
  SetIsOn(!isOn);
  // Raised last, so listeners find the new state and sprite in place.
  OnValueChange.Invoke(isOn);
}

void UIToggleSpriteSwap::OnClicked() {
  // A drag that ends over the switch is not a press, so it does not flip it either.
  if (RaisePress()) Toggle();
}

void UIToggleSpriteSwap::ShowState() {
  if (eng::Image* image = avatar.Get()) image->sprite = isOn ? spriteOn : spriteOff;
}

}  // namespace game
