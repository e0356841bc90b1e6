#pragma once
// Turns SDL events into input events. Mouse positions arrive in game-area pixels (the host sets a
// logical render size); touch positions arrive from 0 to 1 and are scaled to the screen. Real
// fingers get the lowest free pointer ids. Mouse events SDL synthesises from touches are dropped,
// since the touches themselves are used. Escape and a phone's back button, besides being keys,
// are a request to go back.
#include <SDL_events.h>

#include <map>
#include <vector>

#include "engine/input/input_event.h"

namespace eng {

class SdlEventTranslator {
 public:
  // Appends what EVENT stands for (often nothing) to OUT.
  void Translate(const SDL_Event& event, Vec2 screenSize, std::vector<InputEvent>& out);

 private:
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace eng
