#pragma once
// A key pressed and let go as a keyboard gives it: SDL's key events into the input's platform
// path, applied at the next frame.
#include <SDL_events.h>

#include "engine/input/input.h"

namespace testing_support {

inline void PressAndReleaseKey(eng::Input& input, SDL_Scancode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  input.HandleEvent(e);
  e.type = SDL_KEYUP;
  input.HandleEvent(e);
}

}  // namespace testing_support
