/*
 * Turns press, drag and release events into movement of either the piece or its group. The press
 * records the distance from the pointer to what will move, each drag passes that distance through
 * HeldAt to get a target, and MoveKeepingInPlay limits the target before applying it. A free piece
 * and a joined one use separate stored values, so isCombine picks both the object and its offset.
 */
#include "game/levels/framework/group_drag.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/play_area.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(Drag_Lv46);
ENG_REGISTER_COMPONENT(DragLv50);

void GroupDrag::Reflect(eng::Fields& f) { f("isDrag", isDrag)("isCombine", isCombine)("isActived", isActived); }

void Drag_Lv46::Reflect(eng::Fields& f) {
  GroupDrag::Reflect(f);
  f("Object_Combine", Object_Combine);
}

void GroupDrag::Awake() { SetEnabled(true); }

void GroupDrag::OnPointerDown(const eng::PointerEvent& e) {
  SetEnabled(true);
  const eng::Vec2 pointer = e.worldPosition.xy();
  if (!isCombine) {
    isDrag = true;
    isActived = true;
    startPos = pointer;
    offset = GetTransform().Position().xy() - pointer;
    if (EnlargesOnPress()) press_feedback::Press(Object(), /*sound=*/false);
    return;
  }
  startPos_1 = pointer;
  eng::GameObject* group = Group();
  if (!group) return;
  offset_1 = group->GetTransform().Position().xy() - pointer;
  if (EnlargesOnPress()) press_feedback::Press(*group, /*sound=*/false);
}

void GroupDrag::OnPointerDrag(const eng::PointerEvent& e) {
  // offset_1 is written only by a press made while joined, so a drag running on across the join
  // would move the group by an older value.
  if (!Enabled()) return;
  const eng::Vec2 pointer = e.worldPosition.xy();
  if (!isCombine) {
    MoveKeepingInPlay(Object(), HeldAt(pointer, offset));
    return;
  }
  if (eng::GameObject* group = Group()) MoveKeepingInPlay(*group, HeldAt(pointer, offset_1));
}

void GroupDrag::OnPointerUp(const eng::PointerEvent&) {
  isDrag = false;
  eng::GameObject* group = isCombine ? Group() : nullptr;
  press_feedback::Release(group ? *group : Object());
}

void GroupDrag::MoveKeepingInPlay(eng::GameObject& moved, eng::Vec2 at) {
  // This piece moves with what is moved; it is held back where it would leave the play area.
  const eng::Vec2 piece = GetTransform().Position().xy() + (at - moved.GetTransform().Position().xy());
  // If the piece would land 0.3 past the right edge, the correction is -0.3 in x; the moved object
  // takes the same shift, which keeps the piece's place within the group.
  at += play_area::Clamp(piece) - piece;
  moved.GetTransform().SetPosition({at.x, at.y, 0});
}

}  // namespace game
