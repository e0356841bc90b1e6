/*
 * Plays a level's hint as repeated cycles built from a table row. ShowHint picks the row for
 * hintType, plays one cycle and schedules the rest; a cycle replaces the hint objects, puts them
 * at their anchors and starts their motions. Update watches for a press once isHinting is set and
 * then stops the cycles. The two slots, hand and hand_1, are shared by these steps, and objects
 * are put into them through Replace.
 */
#include "game/levels/framework/single_level_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/time/coroutine.h"
#include "engine/ui/canvas.h"
#include "game/levels/framework/hand.h"
#include "game/levels/framework/hand_motion.h"
#include "game/levels/framework/hint_animations.h"
#include "game/levels/framework/stage_point.h"

namespace game {

ENG_REGISTER_COMPONENT(SingleLevelController);

namespace {

constexpr const char* kRepeatName = "hint";

// Holds a Ref, not a plain pointer, because the controller may be destroyed during the wait.
eng::Co BecomeDismissable(eng::Ref<SingleLevelController> self) {
  co_await eng::Wait(SingleLevelController::kUndismissableTime);
  if (self) self->isHinting = true;
}

// A press of the primary button, or any finger landing, this frame.
bool PressedAnywhere(const eng::Input& input) {
  // A held button or a resting finger does not count, just the frame in which it goes down.
  if (input.GetMouseButtonDown(eng::Input::kPrimaryButton)) return true;
  for (int i = 0; i < input.TouchCount(); ++i)
    if (input.GetTouch(i).phase == eng::TouchPhase::Began) return true;
  return false;
}

eng::Vec3 IconPoint() {
  const Hand* templates = Hand::Instance();
  return templates ? templates->IconPoint() : eng::Vec3{};
}

}  // namespace

void SingleLevelController::Reflect(eng::Fields& f) {
  f("hintType", hintType);
  // The anchors come from a table of names and member pointers, so a new anchor is added there and
  // not here.
  for (const auto& [name, anchor] : kHintAnchorFields) f(name, this->*anchor);
  f("Object1", Object1);
}

eng::Vec3 SingleLevelController::At(HintAnchor anchor) const {
  const eng::Ref<eng::GameObject>& node = this->*anchor;
  if (!node) return {};
  // An anchor on the interface (a goal icon's part) is the stage point under it on screen.
  if (const eng::Canvas* canvas = node->GetComponentInParent<eng::Canvas>(); canvas && &canvas->Object() != node.Get())
    return {stage_point::Of(*node), 0};
  return node->GetTransform().Position();
}

eng::GameObject* SingleLevelController::Replace(eng::Ref<eng::GameObject>& slot, eng::TemplateRef Hand::*picture,
                                                eng::Vec3 at) {
  // The old object goes before the new one is made, so a repeating cycle does not pile up hands.
  // Without templates the slot ends up empty and nullptr is returned.
  if (slot) GetEngine().Destroy(slot.Get());
  slot.Reset();
  if (const Hand* templates = Hand::Instance()) slot.Reset(templates->Place(templates->*picture, Object(), at));
  return slot.Get();
}

// ---- Showing and stopping ---------------------------------------------------------------------

void SingleLevelController::ShowHint() {
  StartCoroutine(BecomeDismissable(eng::Ref<SingleLevelController>(this)));
  const HintAnimation& animation = HintAnimationOf(hintType);
  CancelInvoke(kRepeatName);  // a hint shown again replaces the one running
  PlayCycle(animation);
  // A period of 0 plays the cycle once. The repeat keeps a reference to the row, so the row must
  // outlive it; a changed hintType takes effect at the next ShowHint, while anchors are read again
  // in each cycle.
  if (animation.period > 0)
    InvokeRepeating(kRepeatName, [this, &animation] { PlayCycle(animation); }, animation.period, animation.period);
}

void SingleLevelController::PlayCycle(const HintAnimation& animation) {
  Show(hand, animation.hand);
  if (animation.hand_1) Show(hand_1, *animation.hand_1);
  if (animation.showsObject1 && Object1) Object1->SetActive(true);
}

void SingleLevelController::Show(eng::Ref<eng::GameObject>& slot, const HintObject& object) {
  // The icon point wins over an anchor; with neither, the object starts at the world origin.
  const eng::Vec3 from = object.from.iconPoint ? IconPoint() : object.from.anchor ? At(object.from.anchor) : eng::Vec3{};
  eng::GameObject* shown = Replace(slot, object.picture, from);
  if (!shown) return;
  // A second object that a stop hid comes back with the next hint.
  shown->SetActive(true);
  // A negative x scale flips the picture and keeps its size.
  if (object.mirrored) {
    const eng::Vec3 s = shown->GetTransform().LocalScale();
    shown->GetTransform().SetLocalScale({-s.x, s.y, s.z});
  }
  if (object.motions.empty()) return;
  HandMotion motion;
  eng::Ref<SingleLevelController> self(this);
  for (const HintMotion& m : object.motions) {
    switch (m.kind) {
      case HintMotion::Kind::MoveTo: motion.MoveTo(At(m.anchor), m.seconds); break;
      case HintMotion::Kind::JumpTo: motion.JumpTo(At(m.anchor)); break;
      case HintMotion::Kind::MoveXBy: motion.MoveXBy(m.amount, m.seconds); break;
      // The target is measured from the anchor, not from the hand: an anchor at x 2 with amount -1
      // ends at x 1.
      case HintMotion::Kind::MoveXFrom: motion.MoveXTo(At(m.anchor).x + m.amount, m.seconds); break;
      case HintMotion::Kind::TiltTo: motion.TiltTo(m.amount, m.seconds); break;
      case HintMotion::Kind::ScaleHeightTo: motion.ScaleHeightTo(m.amount, m.seconds); break;
      // Swaps whatever the hand slot holds for the shake icon, so it ends the life of the object
      // first shown there.
      case HintMotion::Kind::BecomeShakeIcon:
        motion.Then([self](eng::GameObject&) {
          if (self) self->Replace(self->hand, &Hand::icon_phone_shake, IconPoint());
        });
        break;
    }
  }
  motion.Play(*shown);
}

void SingleLevelController::Update() {
  if (isHinting && PressedAnywhere(GetEngine().GetInput())) StopHint();
}

void SingleLevelController::StopHint() {
  // Without this the next repeat would bring the hint back.
  CancelInvoke();
  if (hand) GetEngine().Destroy(hand.Get());
  hand.Reset();
  // The second object is hidden and keeps its slot; the next Show destroys and replaces it.
  if (hand_1) hand_1->SetActive(false);
}

}  // namespace game
