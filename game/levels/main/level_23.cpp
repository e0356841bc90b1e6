/*
 * Lets the player carry the sign, then plays a fixed sequence once it is close to the truck.
 * Update calls PutOnTheTruck, whose drive ends in ChildSeesTheCake, and that shows the cake after
 * the child's first animation. Update also watches the Donut's flag and passes the level when it
 * is set. iscombined lets the sequence start only once and also turns off the press and drag
 * handlers.
 */
#include "game/levels/main/level_23.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/sounds.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(Sale);

namespace {
constexpr float kSettleTime = 0.01f;  // the sign loses its press enlargement on the truck
}

void Sale::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Truck", Truck)("Point", Point)("Banh_Can_Do", Banh_Can_Do)("AnimChild", AnimChild);
}

void Sale::Awake() {
  Sale_Sr.Reset(GetComponent<eng::SpriteRenderer>());
  truck_drag.Reset(level_script::ComponentOf<DragTruck>(Truck));
  Donut.Reset(level_script::ComponentOf<game::Donut>(Banh_Can_Do));
}

void Sale::OnPointerDown(const eng::PointerEvent& e) {
  if (iscombined) return;
  if (Sale_Sr) Sale_Sr->sortingOrder = kHeldOrder;
  eng::Vec3 at = GetTransform().Position();
  at.z = kHeldDepth;
  GetTransform().SetPosition(at);
  startPos = e.worldPosition;
  // Keeps the sign from jumping to the finger: with the sign at x 2 and the finger at 2.5 the
  // offset is -0.5, so a drag to 4 puts the sign at 3.5.
  offset = at - e.worldPosition;
  isClick = true;
  press_feedback::Press(Object());
}

void Sale::OnPointerDrag(const eng::PointerEvent& e) {
  if (iscombined) return;
  GetTransform().SetPosition({e.worldPosition.x + offset.x, e.worldPosition.y + offset.y, kHeldDepth});
}

void Sale::OnPointerUp(const eng::PointerEvent&) { press_feedback::Release(Object()); }

void Sale::Update() {
  // isClick keeps a sign that starts within the join distance from joining before it is first
  // pressed.
  if (Truck && isClick && TargetController::CheckDistance(&Object(), Truck.Get(), kJoinDistance) &&
      level_script::FirstTime(iscombined))
    PutOnTheTruck();
  if (Donut && Donut->IsTapped() && !m_isWin) {
    if (AnimChild) AnimChild->StopAllAnimations();
    PassOnce(Banh_Can_Do.Get());
  }
}

// Guarded by iscombined rather than by where the template puts Point: a sign that sits on the
// truck within the join distance must not start the drive again every frame.
void Sale::PutOnTheTruck() {
  // A truck still following the finger would work against the Move tween below.
  level_script::SetEnabled(false, truck_drag);
  if (Point) GetTransform().SetPosition(Point->GetTransform().Position());
  // Parented before the drive starts, so the truck carries the sign along.
  Object().SetParent(Truck.Get());
  auto& tweens = GetEngine().GetTweens();
  tweens.Scale(&Object(), {1, 1, 1}, kSettleTime);
  eng::Vec3 stop = Truck->GetTransform().Position();
  // Only x changes: a truck at (-3, 1, 0) stops at (1.77, 1, 0).
  stop.x = kTruckStopX;
  eng::Ref<Sale> self(this);
  tweens.Move(Truck.Get(), stop, kDriveTime).OnComplete([self] {
    if (self) self->ChildSeesTheCake();
  });
}

void Sale::ChildSeesTheCake() {
  eng::Ref<Sale> self(this);
  level_script::PlayThen(AnimChild.Get(), "After1", [self] {
    if (!self) return;
    if (self->AnimChild) self->AnimChild->PlayAnim("After2", true);
    if (self->Banh_Can_Do) self->Banh_Can_Do->SetActive(true);
  });
}

}  // namespace game
