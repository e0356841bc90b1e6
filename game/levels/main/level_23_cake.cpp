/*
 * Carries the cake with the finger and puts it back on release, using the position and offset
 * stored at the press.
 */
#include "game/levels/main/level_23_cake.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(Cake);

// Takes x and y from the main camera but keeps the event's own z; without a camera the event's
// world position serves as it is.
eng::Vec3 Cake::Finger(const eng::PointerEvent& e) const {
  const eng::Camera* camera = GetEngine().MainCamera();
  if (!camera) return e.worldPosition;
  return {camera->ScreenToWorld(e.screenPosition), e.worldPosition.z};
}

void Cake::OnPointerDown(const eng::PointerEvent& e) {
  m_pos = GetTransform().Position().xy();
  offset = GetTransform().Position() - Finger(e);
}

void Cake::OnPointerDrag(const eng::PointerEvent& e) { GetTransform().SetPosition(Finger(e) + offset); }

void Cake::OnPointerUp(const eng::PointerEvent&) { GetTransform().SetPosition({m_pos, kWindowDepth}); }

}  // namespace game
