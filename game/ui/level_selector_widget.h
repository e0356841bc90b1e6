#pragma once
// The testers' shortcut in the level selector (shown in test mode only): a number field with the
// level the player is up to, controls that step it down and up, and one that loads that level.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/number_field.h"
#include "game/ui/ui_button.h"

namespace game {

class LevelSelectorWidget : public eng::Component {
  ENG_COMPONENT(LevelSelectorWidget)
 public:
  eng::Ref<eng::NumberField> inpLevel;
  eng::Ref<UIButton> btnLess;
  eng::Ref<UIButton> btnMore;
  eng::Ref<UIButton> btnLoad;
  int selectedLevel = 0;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

  // The field's text as a level: 0 when it is not a number.
  void OnLevelInput(const std::string& lv);
  void OnLevelAlter(int alterNum);
  void LoadSelectedLevel();

  // TEXT as a whole number, 0 when it is not one or does not fit a level number.
  static int ParseLevel(const std::string& text);

 private:
  void ShowSelected();
};

}  // namespace game
