#pragma once
// The game's pressable button: the pointer base of the game's controls with a press look (its
// image sinks onto its shadow, shrinks and darkens to half) and a press sound.
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/ui/press_look.h"
#include "game/ui/ui_base_interactive.h"

namespace game {

class UIButton : public UIBaseInteractive {
  ENG_COMPONENT(UIButton)
 public:
  // The image that shows the press; the button's own image when unset.
  eng::Ref<eng::Image> avatar;
  eng::AssetRef<eng::Sprite> spritePressed;
  eng::AssetRef<eng::Sprite> spriteNormal;
  bool soundOn = true;
  // The press sound; the sound controller's button sound when unset.
  eng::AssetRef<eng::AudioClip> sfxPress;

  eng::Vec3 startScale{1, 1, 1};
  eng::Color StartColor{1, 1, 1, 1};

  void Reflect(eng::Fields& f) override;
  void Start() override;

  eng::Color pressedColor() const { return {StartColor.r * 0.5f, StartColor.g * 0.5f, StartColor.b * 0.5f, StartColor.a}; }
  // The avatar's height at rest, which a press sinks from.
  float pressedY() const { return look_.RestY(); }

  void OnFingerDown();
  void OnFingerUp();
  // Changes the colour the button rests in, at once, even while a press eases back to the old one.
  void SetRestColor(eng::Color color);

 private:
  void PlayPressSound() const;
  PressLook look_;
};

}  // namespace game
