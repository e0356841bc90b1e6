#pragma once
// The rating popup: five stars. Four or five open the store's review; fewer thank the player.
// Either way the game never asks again.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/ui_button.h"

namespace game {

class UIRateUs : public eng::Component {
  ENG_COMPONENT(UIRateUs)
 public:
  static constexpr const char* kThanks = "Thank you for your rating!";

  eng::Ref<eng::CanvasGroup> canvas;
  eng::Ref<eng::GameObject> content;
  eng::Ref<eng::Label> txtSay;
  // Star I (from 0) chooses I + 1 stars; the stars up to the chosen one light up.
  std::vector<eng::Ref<UIButton>> starButtons;
  std::vector<eng::Ref<eng::Image>> starImages;
  eng::Color starLit{1, 1, 1, 1};
  eng::Color starDim{0.85f, 0.82f, 0.9f, 0.45f};
  std::function<void()> OnClose;
  std::function<void()> OnRatePositive;

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  void Show();
  void OnStarChosen(int rate);
  void Close(bool positive);
  // Closes as a choice of fewer than four stars does, without a choice: no star lit, no thanks
  // (the back button; the popup has no close of its own).
  void Dismiss();
  // Up, and not yet closing.
  bool IsShown() const { return shown_ && !closing_; }

 private:
  void LightStars(int count);
  bool shown_ = false;
  bool closing_ = false;
};

}  // namespace game
