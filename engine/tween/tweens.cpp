#include "engine/tween/tweens.h"

namespace eng {
// Placeholder until the tween engine lands.
Tweens::Tweens(Engine& engine) : engine_(engine) {}
Tweens::~Tweens() = default;
void Tweens::Update(const Time&) {}
void Tweens::KillTweensOf(const Tracked*, bool) {}
}  // namespace eng
