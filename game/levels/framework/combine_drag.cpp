/*
 * Turns pointer events into movement of either a single piece or the group it has joined. A press
 * stores the distance from the finger to what it may move, and each drag places that object at the
 * finger plus the stored distance, so errors don't add up. The joined flag picks the target;
 * JoinPieces sets it, and FinishGroup ends the movement by disabling both pieces.
 */
#include "game/levels/framework/combine_drag.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(Cart);
ENG_REGISTER_COMPONENT(Cloud);
ENG_REGISTER_COMPONENT(HopNhac);
ENG_REGISTER_COMPONENT(MaiRapXiec);

void CombineDrag::Reflect(eng::Fields& f) {
  f("Target_Combine", Target_Combine);
  f("isDrag", isDrag);
  f("isCombine", isCombine);
  f("disable", disable);
  f("isActived", isActived);
}

void CombineDrag::Awake() { SetEnabled(true); }

void CombineDrag::HoldGroup(const eng::PointerEvent& e) {
  startPos_1 = e.worldPosition;
  if (Target_Combine) offset_1 = Target_Combine->GetTransform().Position() - e.worldPosition;
}

void CombineDrag::OnPointerDown(const eng::PointerEvent& e) {
  SetEnabled(true);
  // Fixed for the whole press: if JoinPieces sets isCombine mid-drag, this stays true and
  // OnPointerDrag returns, as offset_1 may not have been measured for this press.
  pressedAlone_ = !isCombine;
  if (!isCombine) {
    isDrag = true;
    isActived = true;
    startPos = e.worldPosition;
    offset = GetTransform().Position() - e.worldPosition;
    // With the finger at x 4, the piece at 5 and the group at 10, the offsets are 1 and 6;
    // dragging to 7 puts them at 8 and 13.
    if (CarriesGroupBeforeJoin()) HoldGroup(e);
    press_feedback::Press(Object(), /*sound=*/false);
    return;
  }
  if (disable && !PressesGroupWhenDisabled()) return;
  HoldGroup(e);
  if (Target_Combine) press_feedback::Press(*Target_Combine, /*sound=*/false);
}

void CombineDrag::OnPointerDrag(const eng::PointerEvent& e) {
  if (disable || (isCombine && pressedAlone_)) return;
  if (!isCombine) {
    GetTransform().SetPosition(e.worldPosition + offset);
    if (CarriesGroupBeforeJoin() && Target_Combine) Target_Combine->GetTransform().SetPosition(e.worldPosition + offset_1);
    return;
  }
  if (Target_Combine) Target_Combine->GetTransform().SetPosition(e.worldPosition + offset_1);
}

void CombineDrag::OnPointerUp(const eng::PointerEvent&) {
  isDrag = false;
  eng::GameObject* scaled = isCombine && Target_Combine ? Target_Combine.Get() : &Object();
  press_feedback::Release(*scaled);
}

void JoinPieces(CombineDrag& a, CombineDrag& b, eng::GameObject& first, eng::GameObject& second, eng::GameObject& group) {
  for (CombineDrag* piece : {&a, &b}) {
    piece->SetEnabled(false);
    piece->SetIsCombine(true);
  }
  first.SetParent(&group);
  second.SetParent(&group);
}

void FinishGroup(eng::GameObject& group, CombineDrag& a, CombineDrag& b) {
  if (auto* c = group.GetComponent<eng::Collider>()) c->SetEnabled(true);
  for (CombineDrag* piece : {&a, &b}) {
    piece->SetDisable(true);
    for (eng::Collider* c : piece->Object().GetComponents<eng::Collider>()) c->SetEnabled(false);
  }
}

}  // namespace game
