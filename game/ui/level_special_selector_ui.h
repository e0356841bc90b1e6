#pragma once
// The special-level selector: one entry per special level of the catalogue that is built (up to
// the stage's SpecialLevelLimit), special level k needing main level 3k, with a native
// advertisement slot after every nativeAppearanceRate-th entry. Opened over a level, closing it
// goes back to that level as it was; opened elsewhere, closing it plays on.
#include <vector>

#include "game/ui/level_special_item.h"
#include "game/ui/selector_screen.h"

namespace game {

class LevelSpecialSelectorUI : public SelectorScreen {
  ENG_COMPONENT(LevelSpecialSelectorUI)
 public:
  static constexpr float kFadeOut = 0.2f;
  static constexpr int kLevelsPerUnlock = 3;

  std::vector<eng::Ref<LevelSpecialItem>> listLevels;
  int countLevelUnlock = 0;

  void Reflect(eng::Fields& f) override { SelectorScreen::Reflect(f); }

  void Show();
  void Hide();
  void SetUp();
  void Refresh();
  void GetBackToGameScene();

  bool OpenedOverALevel() const { return openedOverLevel_; }

 protected:
  const char* NativeSlot() const override;

 private:
  void FadeOutAndClose();
  bool openedOverLevel_ = false;
};

}  // namespace game
