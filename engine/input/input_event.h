#pragma once
// One input happening, as the input system queues it. Platform events and injected input are
// both turned into these, so the two paths cannot behave differently.
#include <SDL_scancode.h>

#include "engine/core/math.h"

namespace eng {

struct InputEvent {
  enum class Kind {
    PointerDown,    // pointerId at position (pointer 0 is also the primary mouse button)
    PointerMove,
    PointerUp,
    SecondaryDown,  // the secondary mouse button, at position
    SecondaryUp,
    KeyDown,
    KeyUp,
    Wheel,          // wheel steps, positive away from the user
    Acceleration,   // a device reading in units of g
    CancelAll,      // the window lost focus: everything held is let go
    Back,           // the player asks to go back (a phone's back button; Escape on a desktop)
  };
  Kind kind = Kind::PointerMove;
  int pointerId = 0;
  Vec2 position{};
  SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
  float wheel = 0;
  Vec3 acceleration{};

  static InputEvent Pointer(Kind kind, int id, Vec2 position) { return {kind, id, position, SDL_SCANCODE_UNKNOWN, 0, {}}; }
  static InputEvent Secondary(Kind kind, Vec2 position) { return {kind, 0, position, SDL_SCANCODE_UNKNOWN, 0, {}}; }
  static InputEvent Key(Kind kind, SDL_Scancode key) { return {kind, 0, {}, key, 0, {}}; }
  static InputEvent Wheel(float steps) { return {Kind::Wheel, 0, {}, SDL_SCANCODE_UNKNOWN, steps, {}}; }
  static InputEvent Acceleration(Vec3 g) { return {Kind::Acceleration, 0, {}, SDL_SCANCODE_UNKNOWN, 0, g}; }
  static InputEvent CancelAll() { return {Kind::CancelAll, 0, {}, SDL_SCANCODE_UNKNOWN, 0, {}}; }
  static InputEvent Back() { return {Kind::Back, 0, {}, SDL_SCANCODE_UNKNOWN, 0, {}}; }
};

}  // namespace eng
