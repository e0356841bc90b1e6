#pragma once
// Box2D world, colliders and rigid bodies. (Placeholder interface: the full physics layer
// replaces this file.)
namespace eng {
class Engine;

class Physics {
 public:
  explicit Physics(Engine& engine);
  ~Physics();
  // Follows moved transforms, steps the simulation, writes dynamic bodies back, sends contacts.
  void Step(float deltaTime);

 private:
  Engine& engine_;
};
}  // namespace eng
