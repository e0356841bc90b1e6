/*
 * Turns the current touches into a hold flag that each subclass stores under its own name. Each
 * frame the update puts the touches in order through a ray test from the main camera's view, then
 * vibrates on the change from free to held.
 */
#include "game/levels/framework/touch_hold.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/presentation/haptic_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(Fire);
ENG_REGISTER_COMPONENT(Lamp);
ENG_REGISTER_COMPONENT(Outlet);

void TouchHold::Reflect(eng::Fields& f) { f(HeldName(), Held())("isVibrated", isVibrated); }

bool TouchHold::Touches(eng::Vec2 screen) {
  const eng::Camera* camera = GetEngine().MainCamera();
  if (!camera) return false;
  const eng::Vec2 p = camera->ScreenToWorld(screen);
  const eng::RaycastHit hit = GetEngine().GetPhysics().Raycast(p, -p);
  return hit && &hit.collider->Object() == &Object() && eng::Vec2::Distance(hit.point, p) <= kReach;
}

void TouchHold::Update() {
  const eng::Input& input = GetEngine().GetInput();
  bool& held = Held();
  for (int i = 0; i < input.TouchCount(); ++i) {
    const eng::Touch& touch = input.GetTouch(i);
    if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) {
      held = false;
      // An ended touch clears the flag but the search goes on, so if one finger lifts while a
      // later one rests on the object, the frame still ends held.
      continue;
    }
    held = Touches(touch.position);
    if (held) break;
  }
  if (held && !isVibrated) {
    isVibrated = true;
    HapticController::TriggerHaptic(HapticType::Medium);
  } else if (!held) {
    isVibrated = false;
  }
}

}  // namespace game
