/*
 * Turns presses on a paint pot into a blob that appears, trails the finger and goes home, as long
 * as the component is enabled.
 */
#include "game/levels/main/level_16_hue.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/sounds.h"

namespace game {

ENG_REGISTER_COMPONENT(Hue);

void Hue::Reflect(eng::Fields& f) { f("Color", Color); }

void Hue::OnPointerDown(const eng::PointerEvent&) {
  if (!Enabled() || !Color) return;
  PlayTapSfx();
  Color->SetActive(true);
}

void Hue::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled() || !Color) return;
  Color->GetTransform().SetPosition(press_feedback::Lifted(e, kLift, 0));
}

void Hue::OnPointerUp(const eng::PointerEvent&) {
  if (!Enabled() || !Color) return;
  Color->SetActive(false);
  // The next press shows the blob without moving it, so it has to be back on the pot by then.
  Color->GetTransform().SetPosition(GetTransform().Position());
}

}  // namespace game
