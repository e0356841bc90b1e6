#include "engine/physics/physics.h"

namespace eng {
// Placeholder until the physics layer lands.
Physics::Physics(Engine& engine) : engine_(engine) {}
Physics::~Physics() = default;
void Physics::Step(float) {}
}  // namespace eng
