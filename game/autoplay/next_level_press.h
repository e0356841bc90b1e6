#pragma once
// Between two levels of a run the bot does what a player does: it presses the home screen's play
// control or the end screen's next control, gives the rating prompt five stars when it asks, skips
// the special-level offer once its skip control has come, and waits for the next level to be
// placed. A press that the screen was not ready for yet (still fading in) is made again after a
// while, as a player would press again.
#include <memory>

#include "engine/core/ref.h"
#include "game/autoplay/fingers.h"
#include "game/autoplay/gestures.h"

namespace eng {
class Engine;
}

namespace game {
class LevelRoot;
}

namespace game::autoplay {

class NextLevelPress {
 public:
  static constexpr double kPressAgainAfter = 3;  // game seconds without any sign of the press

  // Remembers the level on screen now (none on the home screen).
  explicit NextLevelPress(eng::Engine& engine);
  // Call before every frame; true once a level other than the remembered one is placed.
  bool Tick(eng::Engine& engine);

 private:
  // The control that moves on from what is on screen, or "" when there is nothing to press.
  static const char* ControlOnScreen(eng::Engine& engine);
  static bool RatePromptUp(eng::Engine& engine);

  Fingers fingers_;
  eng::Ref<LevelRoot> previous_;
  int loadsBefore_ = 0;
  double pressedAt_ = -1;
  bool rated_ = false;
  std::unique_ptr<Gesture> tap_;
};

}  // namespace game::autoplay
