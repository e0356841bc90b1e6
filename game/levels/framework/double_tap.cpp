/*
 * Compares the game time of each press with that of the press before, and lets Update clear the
 * result once the window has passed.
 */
#include "game/levels/framework/double_tap.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/time/tolerance.h"

namespace game {

ENG_REGISTER_COMPONENT(DoubleTap);

void DoubleTap::Reflect(eng::Fields& f) { f("doubleTaps", doubleTaps); }

void DoubleTap::OnPointerDown(const eng::PointerEvent&) {
  const double now = GetEngine().GetTime().time;
  if (timeStart == 0) {
    timeStart = now;
    return;
  }
  // Presses half a second or more apart start a new pair.
  if (now - timeStart < kWindow - eng::kTimeTolerance) doubleTaps = true;
  // The second press also opens the next pair: presses at 1.0, 1.3 and 1.6 seconds make two pairs.
  timeStart = now;
}

void DoubleTap::Update() {
  if (GetEngine().GetTime().time - timeStart > kWindow + eng::kTimeTolerance) doubleTaps = false;
}

}  // namespace game
