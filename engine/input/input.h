#pragma once
// Pointer, touch, key and device-motion input. (Placeholder interface: the full input system
// replaces this file.)
union SDL_Event;

namespace eng {
class Engine;

class Input {
 public:
  explicit Input(Engine& engine);
  ~Input();
  // Queues a platform event (mouse, touch, key, window); applied at the next BeginFrame.
  void HandleEvent(const SDL_Event& event);
  // Applies the events queued since the last frame to the input state.
  void BeginFrame();
  // Delivers press, drag and release to the objects under the pointers.
  void DispatchPointerEvents();

 private:
  Engine& engine_;
};
}  // namespace eng
