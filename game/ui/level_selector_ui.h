#pragma once
// The main level selector: one entry per level built, in order, with a native advertisement slot
// after every nativeAppearanceRate-th entry (the first, the fourth, ...). It builds its list the
// first time it shows in a visit, refreshes the entries on every show and scrolls the current
// level's entry into view.
#include <vector>

#include "engine/time/coroutine.h"
#include "game/ui/level_item.h"
#include "game/ui/selector_screen.h"

namespace game {

class LevelSelectorUI : public SelectorScreen {
  ENG_COMPONENT(LevelSelectorUI)
 public:
  static constexpr float kScrollToCurrent = 0.4f;

  std::vector<eng::Ref<LevelItem>> listLevels;

  LevelSelectorUI() { nativeAppearanceRate = 3; }

  void Reflect(eng::Fields& f) override { SelectorScreen::Reflect(f); }

  void Show();
  void Hide();
  void SetUp();
  void Refresh();
  // The normalised scroll position that brings the current level's entry into view.
  float ScrollPositionOfCurrent();

 protected:
  const char* NativeSlot() const override;

 private:
  eng::Co ScrollToCurrent();
};

}  // namespace game
