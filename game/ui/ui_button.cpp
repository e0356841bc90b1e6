/*
 * Gives a button its press look and sound. Start records how the image rests and subscribes to the
 * base's finger events; a press then changes sprite, colour and scale, and the release returns to
 * the recorded values.
 */
#include "game/ui/ui_button.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/presentation/sound_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(UIButton);

void UIButton::Reflect(eng::Fields& f) {
  UIBaseInteractive::Reflect(f);
  f("avatar", avatar);
  f("spritePressed", spritePressed);
  f("spriteNormal", spriteNormal);
  f("soundOn", soundOn);
  f("sfxPress", sfxPress);
}

void UIButton::Start() {
  if (!avatar) avatar.Reset(GetComponent<eng::Image>());
  if (eng::Image* image = avatar.Get()) {
    // Recorded before any press alters them, since OnFingerUp restores these values. The image's
    // own sprite replaces a spriteNormal set through Reflect.
    spriteNormal = image->sprite;
    StartColor = image->color;
    startScale = image->GetTransform().LocalScale();
    look_.Rest(*image);
  }
  // Must follow the capture above, so that a button without a pressed sprite keeps its normal one.
  if (!spritePressed) spritePressed = spriteNormal;
  eng::Ref<UIButton> self(this);
  onFingerDown.AddListener([self] {
    if (self) self->OnFingerDown();
  });
  onFingerUp.AddListener([self] {
    if (self) self->OnFingerUp();
  });
}

void UIButton::OnFingerDown() {
  if (eng::Image* image = avatar.Get()) {
    image->sprite = spritePressed;
    look_.Press(*image, pressedColor(), startScale * 0.98f);
  }
  if (soundOn) PlayPressSound();
}

void UIButton::OnFingerUp() {
  if (eng::Image* image = avatar.Get()) {
    image->sprite = spriteNormal;
    look_.Release(*image, StartColor, startScale);
  }
}

void UIButton::SetRestColor(eng::Color color) {
  // Kept as well as tinted, because later presses darken from this colour and releases return to
  // it.
  StartColor = color;
  if (eng::Image* image = avatar.Get()) look_.Tint(*image, color);
}

void UIButton::PlayPressSound() const {
  SoundController* sound = SoundController::Instance();
  if (!sound) return;
  sound->PlaySingle(sfxPress ? sfxPress.asset : sound->SfxButton.asset);
}

}  // namespace game
