#pragma once
// Base of every component that draws. The renderer draws renderables by sorting layer, then
// sorting order, then depth (farther first); the pointer router uses the same key to break ties.
#include "engine/core/component.h"

namespace eng {

class RenderContext;

class Renderable : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
  Color color{1, 1, 1, 1};  // tint and alpha of everything it draws

  // Draws in world space (for scene renderables) or in canvas space (for interface elements).
  virtual void Draw(RenderContext& ctx) = 0;
  // Screen-space interface elements are drawn after the world, by their canvas.
  virtual bool IsInterface() const { return false; }
  // Most renderables vanish when switched off; a few only stop reacting and stay on screen.
  virtual bool DrawnWhenDisabled() const { return false; }
};

}  // namespace eng
