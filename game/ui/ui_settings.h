#pragma once
// The settings panel: switches for sound effects, music and vibration, stored as soon as they
// change. It does not open once the level is over, so it never covers the end screen.
#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/ui_toggle_sprite_swap.h"

namespace game {

class UISettings : public eng::Component {
  ENG_COMPONENT(UISettings)
 public:
  eng::Ref<UIToggleSpriteSwap> tgSound;
  eng::Ref<UIToggleSpriteSwap> tgBgm;
  eng::Ref<UIToggleSpriteSwap> tgHaptic;
  eng::Ref<eng::CanvasGroup> canvas;
  // The panel inside the layer, which grows into place as it opens.
  eng::Ref<eng::GameObject> content;

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  void Show();
  void Hide();
  bool IsShown() const;
  void OnToggleSound(bool isOn);
  void OnToggleBgm(bool isOn);
  void OnToggleHaptic(bool isOn);
  // Asks the advertisement network's consent question again.
  void ShowPrivacy();

 private:
  void Store(const char* key, bool isOn);
};

}  // namespace game
