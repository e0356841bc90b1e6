/*
 * Turns pointer drags into a limited rotation for the lamp and a limited slide for the sofa. A
 * press records where the finger took hold, and drags are measured from that press, not from the
 * previous event. The level's controller ends both movements by disabling the components.
 */
#include "game/levels/special/special_04_drags.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/core/stage_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(RotateLamp);
ENG_REGISTER_COMPONENT(MoveSofa);

void RotateLamp::Reflect(eng::Fields& f) {
  f("screenPoint", screenPoint)("offset", offset)("rotation", rotation)("isDraging", isDraging);
  f("previousMousePosition", previousMousePosition);
}

float RotateLamp::TurnBetween(eng::Vec2 pivot, eng::Vec2 from, eng::Vec2 to) {
  const float before = std::atan2(pivot.y - from.y, pivot.x - from.x);
  const float now = std::atan2(pivot.y - to.y, pivot.x - to.x);
  // The raw difference can jump by a full turn where atan2 wraps: from 170 to -170 it is -340,
  // which becomes 20.
  float turn = (now - before) * kDegreesPerRadian;
  while (turn > 180) turn -= 360;
  while (turn <= -180) turn += 360;
  return turn;
}

void RotateLamp::OnPointerDown(const eng::PointerEvent& e) {
  const eng::Vec3 at = GetTransform().Position();
  if (const eng::Camera* camera = GetEngine().MainCamera()) {
    const eng::Vec2 screen = camera->WorldToScreen(at.xy());
    screenPoint = {screen.x, screen.y, at.z};
  }
  offset = at - eng::Vec3{e.worldPosition.x, e.worldPosition.y, at.z};
  previousMousePosition = e.worldPosition.xy();
}

void RotateLamp::OnPointerDrag(const eng::PointerEvent& e) {
  if (const StageController* stage = StageController::Instance(); stage && stage->IsOver) return;
  const eng::Vec2 now = e.worldPosition.xy();
  if (eng::Vec2::Distance(now, previousMousePosition) <= kDeadZone || !Enabled() || !isDraging) return;
  // The turn since the press is added to the angle at the last release: 5 plus 12 gives 17, while
  // 5 plus 30 is held at 20.
  const float angle = rotation + TurnBetween(GetTransform().Position().xy(), previousMousePosition, now);
  GetTransform().SetLocalRotation(std::clamp(angle, kMinAngle, kMaxAngle));
}

void RotateLamp::OnPointerUp(const eng::PointerEvent&) {
  const float degrees = std::fmod(GetTransform().LocalRotation(), 360.0f);
  rotation = degrees < 0 ? degrees + 360 : degrees;
}

void MoveSofa::Reflect(eng::Fields& f) { f("offset", offset)("startPos", startPos); }

void MoveSofa::Awake() { startPos = GetTransform().Position().x; }

void MoveSofa::OnPointerDown(const eng::PointerEvent& e) {
  // Keeping this distance stops the sofa from jumping to the finger: with the sofa at -1 and the
  // press at -0.7 it is -0.3, so a finger at 0.5 puts the sofa at 0.2.
  if (Enabled()) offset = GetTransform().Position().x - e.worldPosition.x;
}

void MoveSofa::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  eng::Vec3 at = GetTransform().Position();
  // std::clamp needs its lower bound no greater than its upper; the min ensures that even for a
  // sofa that starts beyond kRightmost.
  at.x = std::clamp(e.worldPosition.x + offset, std::min(startPos, kRightmost), kRightmost);
  GetTransform().SetPosition(at);
}

}  // namespace game
