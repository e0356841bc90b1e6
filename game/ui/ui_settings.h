#pragma once
// The settings panel: switches for sound effects, music and vibration, stored as soon as they
// change, and the language the texts are shown in, which changes every text at once (the
// platform keeps the choice, not the game's store). It does not open once the level is over, so
// it never covers the end screen.
#include "engine/core/component.h"
#include "engine/text/translations.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_toggle_sprite_swap.h"

namespace game {

class UISettings : public eng::Component {
  ENG_COMPONENT(UISettings)
 public:
  eng::Ref<UIToggleSpriteSwap> tgSound;
  eng::Ref<UIToggleSpriteSwap> tgBgm;
  eng::Ref<UIToggleSpriteSwap> tgHaptic;
  // The language row: one control for each language, the one in use lit.
  eng::Ref<UIButton> btnChinese;
  eng::Ref<UIButton> btnEnglish;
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
  void OnChooseLanguage(eng::Language language);
  // Asks the advertisement network's consent question again.
  void ShowPrivacy();

 private:
  void Store(const char* key, bool isOn);
  // Lights the control of the language in use.
  void ShowLanguage();
};

}  // namespace game
