#pragma once
// A two-state switch: a press flips it, swaps its picture and tells OnValueChange. Setting IsOn
// from code changes only the picture, so a panel can show the saved state without echoing it.
#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"
#include "game/ui/press_look.h"
#include "game/ui/ui_base_interactive.h"

namespace game {

class UIToggleSpriteSwap : public UIBaseInteractive {
  ENG_COMPONENT(UIToggleSpriteSwap)
 public:
  // The image that shows the state; the toggle's own image when unset.
  eng::Ref<eng::Image> avatar;
  eng::AssetRef<eng::Sprite> spriteOn;
  eng::AssetRef<eng::Sprite> spriteOff;
  bool isOn = true;
  eng::UIEvent<bool> OnValueChange;

  void Reflect(eng::Fields& f) override;
  void Start() override;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);
  // Flips the state, swaps the picture and raises OnValueChange.
  void Toggle();

 protected:
  void OnClicked() override;

 private:
  void ShowState();
  PressLook look_;
};

}  // namespace game
