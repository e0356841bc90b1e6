/*
 * Implements two drags: one adds two reflected flags to LiftedDrag, the other slides an object
 * along local x between two bounds.
 */
#include "game/levels/special/special_01_drags.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(DragKhanTay);
ENG_REGISTER_COMPONENT(DragChauCay);

void DragKhanTay::Reflect(eng::Fields& f) {
  LiftedDrag::Reflect(f);
  f("iscompleted", iscompleted)("isActive", isActive);
}

void DragChauCay::Reflect(eng::Fields& f) {
  f("KhoangCachGioiHan", KhoangCachGioiHan)("OriginalPos", OriginalPos)("newPos", newPos)("offset", offset);
}

void DragChauCay::Awake() { OriginalPos = GetTransform().LocalPosition().x; }

// Keeps the gap to the finger so the object does not jump: x 2.0 pressed at 2.3 gives -0.3.
void DragChauCay::OnPointerDown(const eng::PointerEvent& e) { offset = GetTransform().LocalPosition().x - e.worldPosition.x; }

void DragChauCay::OnPointerDrag(const eng::PointerEvent& e) {
  // std::clamp needs its low bound first, and the limit may lie on either side of the start.
  const float low = std::min(OriginalPos, KhoangCachGioiHan), high = std::max(OriginalPos, KhoangCachGioiHan);
  newPos = std::clamp(e.worldPosition.x + offset, low, high);
  eng::Vec3 at = GetTransform().LocalPosition();
  at.x = newPos;
  GetTransform().SetLocalPosition(at);
}

}  // namespace game
