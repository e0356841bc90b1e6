#pragma once
// Draws the world and the interface. (Placeholder interface: the renderer replaces this file.)
namespace eng {
class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(Engine& engine) = 0;
};
}  // namespace eng
