#pragma once
// The screens the stage flow drives: the home screen, the in-game bar, the end screen, the
// selectors, the rating popup, the special-level offer and the screen cover. The interface controller registers itself;
// without it the flow still runs, and every transition completes at once.
#include <functional>

#include "game/core/instance_slot.h"

namespace game {

struct LevelAsset;

class StageScreens {
 public:
  virtual ~StageScreens() = default;
  // Shows the screen of CurrentStage (home, in-game, selector), with or without a cover fade.
  virtual void SwitchStageUI(bool coverFade) = 0;
  virtual void ShowInGameUI(int level) = 0;
  // The next level is known: what its screen shows is made ahead where that helps (its title).
  virtual void PrepareInGameUI(int level) { (void)level; }
  virtual void ShowGameEnd(bool win) = 0;
  virtual void ShowConfetti() = 0;
  virtual void ClearResultScreen() = 0;
  // Fades the cover in over DURATION, blocking input, then runs CALLBACK; with HIDE_COVER it
  // fades out again after DELAY, otherwise the cover stays until the next visit removes it.
  virtual void ShowLevelBreak(std::function<void()> callback, float duration, float delay, bool hideCover) = 0;
  virtual void ShowRateUs(std::function<void()> onClose, std::function<void()> onPositiveRate) = 0;
  virtual void ShowLevelSelector() = 0;
  virtual void HideLevelSelector() = 0;
  virtual void ShowSpecialLevelSelector() = 0;
  virtual void HideSpecialLevelSelector() = 0;
  // Shows the in-game bar's hint control again, which showing a hint hid: a level that has moved
  // on to its next step offers the hint for that step.
  virtual void ShowHintControl() {}
  // Offers special level LEVEL; ON_CLOSE runs when the offer closes, accepted or skipped. Where
  // there is no offer to show, the way on is taken at once.
  virtual void ShowSpecialLevelOffer(const LevelAsset& level, std::function<void()> onClose) {
    (void)level;
    if (onClose) onClose();
  }
};
using Screens = InstanceSlot<StageScreens>;

}  // namespace game
