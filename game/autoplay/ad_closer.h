#pragma once
// The bot meets the advertisement network's screens as a player does: it agrees to the consent
// question, it waits for a full-screen advertisement's close control (for a rewarded video, for
// its countdown to end, so the reward is earned) and presses it, and it collapses the collapsible
// banner, all through the input system.
#include <memory>

#include "game/autoplay/fingers.h"

namespace eng {
class Engine;
}

namespace game::autoplay {

class AdCloser {
 public:
  // Call before every frame. True while an advertisement's screen is up (the bot's play waits).
  bool Busy(eng::Engine& engine);
  // Full-screen advertisements closed so far.
  int Closed() const { return closed_; }

 private:
  static constexpr int kFinger = 0;
  std::unique_ptr<Fingers> fingers_;
  bool pressing_ = false;
  int closed_ = 0;
};

}  // namespace game::autoplay
