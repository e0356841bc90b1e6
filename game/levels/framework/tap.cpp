/*
 * Turns a press and a quick release into the isTap latch and the scene's tap sound.
 */
#include "game/levels/framework/tap.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/time/tolerance.h"
#include "game/levels/framework/sounds.h"

namespace game {

ENG_REGISTER_COMPONENT(Tap);

void Tap::Reflect(eng::Fields& f) { f("isTap", isTap); }

void Tap::OnPointerDown(const eng::PointerEvent&) {
  if (Enabled()) timeStart = GetEngine().GetTime().time;
}

void Tap::OnPointerUp(const eng::PointerEvent&) {
  if (!Enabled()) return;
  // The tolerance keeps a release at the very limit a tap despite rounding in the time difference.
  if (GetEngine().GetTime().time - timeStart > kMaxPressTime + eng::kTimeTolerance) return;
  isTap = true;
  PlayTapSfx();
}

}  // namespace game
