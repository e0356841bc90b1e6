#pragma once
// Draws the world and the interface once per frame; Engine::Render calls it when a display
// exists. SdlRenderer is the one the game uses.
namespace eng {
class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(Engine& engine) = 0;
};
}  // namespace eng
