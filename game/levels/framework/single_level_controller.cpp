/*
 * Shows a level's hint, repeats it and removes it on a press. ShowHint starts the dismissal delay,
 * lets SetUpHint place the still hints, and for the animated ones has StartAnimation run one cycle
 * at once and schedule the rest. Each cycle method puts a fresh object in the hand slot through
 * Replace, which destroys the previous one, and then plays a HandMotion on it. Update calls
 * StopHint on a press once isHinting is set.
 */
#include "game/levels/framework/single_level_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/time/coroutine.h"
#include "game/levels/framework/hand.h"
#include "game/levels/framework/hand_motion.h"

namespace game {

ENG_REGISTER_COMPONENT(SingleLevelController);

namespace {

// One name shared by all animation types, so cancelling it stops whichever one is repeating.
constexpr const char* kRepeatName = "hint";
// Degrees; TiltTo draws this as a hand about 0.64 of its full height.
constexpr float kTilt = 50;

// Takes a reference instead of a raw pointer because the controller may be destroyed during the
// wait.
eng::Co BecomeDismissable(eng::Ref<SingleLevelController> self) {
  co_await eng::Wait(SingleLevelController::kUndismissableTime);
  if (self) self->isHinting = true;
}

// A press of the primary button, or any finger landing, this frame.
bool PressedAnywhere(const eng::Input& input) {
  // Both tests look for a press that begins in this frame, so a finger already resting on the
  // screen when the hint becomes dismissable does not remove it.
  if (input.GetMouseButtonDown(eng::Input::kPrimaryButton)) return true;
  for (int i = 0; i < input.TouchCount(); ++i)
    if (input.GetTouch(i).phase == eng::TouchPhase::Began) return true;
  return false;
}

}  // namespace

void SingleLevelController::Reflect(eng::Fields& f) {
  f("hintType", hintType);
// Each anchor is reflected under its field name, from the same list that declares the fields.
// Adding a name to GAME_HINT_ANCHORS is enough to declare and reflect it; renaming one changes the
// name its template value is looked up by.
#define GAME_REFLECT_ANCHOR(name) f(#name, name);
  GAME_HINT_ANCHORS(GAME_REFLECT_ANCHOR)
#undef GAME_REFLECT_ANCHOR
  f("Object1", Object1);
}

eng::Vec3 SingleLevelController::At(const eng::Ref<eng::GameObject>& anchor) {
  return anchor ? anchor->GetTransform().Position() : eng::Vec3{};
}

eng::GameObject* SingleLevelController::Replace(eng::Ref<eng::GameObject>& slot, eng::TemplateRef Hand::*picture,
                                                eng::Vec3 at) {
  // The old object goes first and the slot is emptied, so a failure further on leaves no stale
  // reference. The result is null when there is no Hand or its template cannot be made, which is
  // why the cycle methods test it before playing motions.
  if (slot) GetEngine().Destroy(slot.Get());
  slot.Reset();
  if (const Hand* templates = Hand::Instance()) slot.Reset(templates->Place(templates->*picture, Object(), at));
  return slot.Get();
}

eng::Vec3 SingleLevelController::IconPoint() {
  const Hand* templates = Hand::Instance();
  return templates ? templates->IconPoint() : eng::Vec3{};
}

// ---- Showing and stopping ---------------------------------------------------------------------

void SingleLevelController::ShowHint() {
  StartCoroutine(BecomeDismissable(eng::Ref<SingleLevelController>(this)));
  SetUpHint();
  // Tap is a single placed object with no repeat: neither SetUpHint nor StartAnimation has a case
  // for it.
  if (hintType == HintType::Tap) {
    Tap();
    return;
  }
  StartAnimation(hintType);
}

void SingleLevelController::SetUpHint() {
  switch (hintType) {
    case HintType::PressTwoPoints:
      Replace(hand, &Hand::handPress, At(DiemNhan_1));
      Replace(hand_1, &Hand::handPress, At(DiemNhan_2));
      if (hand) hand->SetActive(true);
      if (hand_1) hand_1->SetActive(true);
      break;
    case HintType::Icon_Rotation: Replace(hand, &Hand::icon_phone_rotation, IconPoint()); break;
    case HintType::Icon_Shake: Replace(hand, &Hand::icon_phone_shake, IconPoint()); break;
    case HintType::Icon_Rotation_horizontally: Replace(hand, &Hand::icon_phone_rotation_horizontally, IconPoint()); break;
    default: break;
  }
}

// Each period equals the summed tween times of its cycle, except MoveAndShake. MoveAndMove, for
// example, takes 1.5 + 0.1 + 5 * 0.2 = 2.6 seconds. Change the two together: with a shorter period
// the next cycle's Replace destroys the hand before it has finished.
float SingleLevelController::RepeatPeriod(HintType type) {
  switch (type) {
    case HintType::MoveWithTwoPoints: return 2;
    case HintType::MoveWithThreePoints: return 4;
    case HintType::MoveWithFourPoints: return 6;
    case HintType::MoveWithFourPoints_2: return 3;
    case HintType::MoveWithFivePoints: return 4.5f;
    case HintType::MoveWithSixPoints: return 6;
    case HintType::MoveWithSixPoints_2: return 7.5f;
    case HintType::MoveAndMove: return 2.6f;
    case HintType::TapAndMove: return 4;
    case HintType::TapAndDrag: return 3;
    case HintType::MoveAndShake: return 5;
    case HintType::Scratch: return 2.2f;
    case HintType::ZoomIn: return 2;
    default: return 0;
  }
}

void SingleLevelController::StartAnimation(HintType type) {
  // Picked once and used for both the immediate cycle and the repeats, so a change of hintType
  // takes effect at the next ShowHint, whereas changed anchors are picked up by the next cycle.
  void (SingleLevelController::*step)() = nullptr;
  switch (type) {
    case HintType::MoveWithTwoPoints: step = &SingleLevelController::MoveWithTwoPoints; break;
    case HintType::MoveWithThreePoints: step = &SingleLevelController::MoveWithThreePoints; break;
    case HintType::MoveWithFourPoints: step = &SingleLevelController::MoveWithFourPoints; break;
    case HintType::MoveWithFourPoints_2: step = &SingleLevelController::MoveWithFourPoints_2; break;
    case HintType::MoveWithFivePoints: step = &SingleLevelController::MoveWithFivePoints; break;
    case HintType::MoveWithSixPoints: step = &SingleLevelController::MoveWithSixPoints; break;
    case HintType::MoveWithSixPoints_2: step = &SingleLevelController::MoveWithSixPoints_2; break;
    case HintType::MoveAndMove: step = &SingleLevelController::MoveAndMove; break;
    case HintType::TapAndMove: step = &SingleLevelController::TapAndMove; break;
    case HintType::TapAndDrag: step = &SingleLevelController::TapAndDrag; break;
    case HintType::MoveAndShake: step = &SingleLevelController::MoveAndShake; break;
    case HintType::Scratch: step = &SingleLevelController::Scratch; break;
    case HintType::ZoomIn: step = &SingleLevelController::ZoomIn; break;
    default: return;  // the still types
  }
  CancelInvoke(kRepeatName);  // a hint shown again replaces the one running
  (this->*step)();
  // The repeat first fires after a full period, which is why the first cycle is run directly
  // above. With a period of 4, cycles start at 0, 4 and 8 seconds.
  const float period = RepeatPeriod(type);
  InvokeRepeating(kRepeatName, [this, step] { (this->*step)(); }, period, period);
}

void SingleLevelController::Update() {
  if (isHinting && PressedAnywhere(GetEngine().GetInput())) StopHint();
}

void SingleLevelController::StopHint() {
  // Without this the next scheduled cycle would create a new hand after the hint was dismissed.
  CancelInvoke();
  if (hand) GetEngine().Destroy(hand.Get());
  hand.Reset();
  // Hidden but kept in its slot; the next Replace of that slot destroys it.
  if (hand_1) hand_1->SetActive(false);
}

// ---- One cycle of each animation --------------------------------------------------------------

void SingleLevelController::MoveWithTwoPoints() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(DiemDau));
  // Done before the hand is tested, so Object1 appears even when no hand could be made.
  if (Object1) Object1->SetActive(true);
  if (h) HandMotion().MoveTo(At(DiemDich), 2).Play(*h);
}

void SingleLevelController::MoveWithThreePoints() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(Diem_1_3));
  if (!h) return;
  // The anchors are read here, while the chain is being built, so an anchor that moves during a
  // cycle affects the next one. The same holds for the other cycles.
  HandMotion().MoveTo(At(DiemDich_3), 2).JumpTo(At(Diem_2_3)).MoveTo(At(DiemDich_3), 2).Play(*h);
}

void SingleLevelController::MoveWithFourPoints() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(Diem_1_4));
  if (!h) return;
  HandMotion()
      .MoveTo(At(DiemDich_4), 2)
      .JumpTo(At(Diem_2_4))
      .MoveTo(At(DiemDich_4), 2)
      .JumpTo(At(Diem_3_4))
      .MoveTo(At(DiemDich_4), 2)
      .Play(*h);
}

void SingleLevelController::MoveWithFourPoints_2() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(Diem_1_4));
  if (!h) return;
  // Two separate strokes instead of three to a shared goal: first to second anchor in 2 seconds,
  // then third anchor to the goal in 1.
  HandMotion().MoveTo(At(Diem_2_4), 2).JumpTo(At(Diem_3_4)).MoveTo(At(DiemDich_4), 1).Play(*h);
}

void SingleLevelController::MoveWithFivePoints() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(Diem_1_5));
  if (!h) return;
  // The last stroke ends at Diem_4_5, not at the goal the first two share.
  HandMotion()
      .MoveTo(At(DiemDich_5), 1.5f)
      .JumpTo(At(Diem_2_5))
      .MoveTo(At(DiemDich_5), 1.5f)
      .JumpTo(At(Diem_3_5))
      .MoveTo(At(Diem_4_5), 1.5f)
      .Play(*h);
}

void SingleLevelController::MoveWithSixPoints() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(Diem_1_6));
  if (!h) return;
  // Three strokes share the goal, and the fourth runs from Diem_4_6 to Diem_5_6.
  HandMotion()
      .MoveTo(At(DiemDich_6), 1.5f)
      .JumpTo(At(Diem_2_6))
      .MoveTo(At(DiemDich_6), 1.5f)
      .JumpTo(At(Diem_3_6))
      .MoveTo(At(DiemDich_6), 1.5f)
      .JumpTo(At(Diem_4_6))
      .MoveTo(At(Diem_5_6), 1.5f)
      .Play(*h);
}

void SingleLevelController::MoveWithSixPoints_2() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(Diem_1_6));
  if (!h) return;
  HandMotion motion;
  motion.MoveTo(At(DiemDich_6), 1.5f);
  // Here Diem_5_6 is one more starting point. With the stroke above, that makes five strokes to
  // the same goal, 5 * 1.5 = 7.5 seconds.
  for (const eng::Ref<eng::GameObject>* from : {&Diem_2_6, &Diem_3_6, &Diem_4_6, &Diem_5_6})
    motion.JumpTo(At(*from)).MoveTo(At(DiemDich_6), 1.5f);
  motion.Play(*h);
}

void SingleLevelController::MoveAndMove() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(DiemDau_Move));
  if (!h) return;
  HandMotion motion;
  motion.MoveTo(At(DiemDich_Move), 1.5f).MoveXBy(-1, 0.1f);
  // Relative to the goal the hand is at -1 after the step above, then swings to 1, -1, 1, -1 and
  // 1. The first step is half as wide so that the swing is centred on the goal.
  for (float dx : {2.f, -2.f, 2.f, -2.f, 2.f}) motion.MoveXBy(dx, 0.2f);
  motion.Play(*h);
}

void SingleLevelController::Tap() { Replace(hand, &Hand::handPress, At(DiemTap)); }

void SingleLevelController::TapAndMove() {
  // Starts at the world origin and glides to the first tap point from there.
  eng::GameObject* h = Replace(hand, &Hand::hand, eng::Vec3{});
  if (!h) return;
  HandMotion()
      .MoveTo(At(DiemTap_1), 1)
      .TiltTo(kTilt, 0.5f)
      .TiltTo(0, 0.5f)
      .MoveTo(At(DiemTap_2), 1)
      .TiltTo(kTilt, 0.5f)
      .TiltTo(0, 0.5f)
      .Play(*h);
}

void SingleLevelController::TapAndDrag() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(DiemTapDau));
  if (!h) return;
  // The first pair of tilts is a tap. The third tilt is held through the move, which changes
  // position but not scale, and is released at the end.
  HandMotion()
      .TiltTo(kTilt, 0.5f)
      .TiltTo(0, 0.5f)
      .TiltTo(kTilt, 0.5f)
      .MoveTo(At(DiemDragDich), 1)
      .TiltTo(0, 0.5f)
      .Play(*h);
}

void SingleLevelController::MoveAndShake() {
  eng::GameObject* h = Replace(hand, &Hand::hand, At(DiemDiChuyen_1));
  if (!h) return;
  // The callback below runs about 3 seconds later, when the controller may already be gone.
  eng::Ref<SingleLevelController> self(this);
  // The strokes take 2 + 1 = 3 of the 5-second period, so the icon stays for the remaining 2. It
  // goes into the same slot as the hand, so the next cycle or StopHint removes it in the same way.
  // Replacing destroys the hand this chain runs on, so nothing can follow that step.
  HandMotion()
      .MoveTo(At(DiemDiChuyenDich), 2)
      .JumpTo(At(DiemDiChuyen_2))
      .MoveTo(At(DiemDiChuyenDich), 1)
      .Then([self](eng::GameObject&) {
        // The phone icon stands in for the hand until the next cycle.
        if (self) self->Replace(self->hand, &Hand::icon_phone_shake, IconPoint());
      })
      .Play(*h);
}

void SingleLevelController::Scratch() {
  eng::GameObject* h = Replace(hand, &Hand::hand, eng::Vec3{});
  if (!h) return;
  HandMotion motion;
  // From the origin to x -2, then full swings of 4 between -2 and 2; the half-width first step
  // centres them.
  motion.MoveXBy(-2, 0.2f);
  for (float dx : {4.f, -4.f, 4.f, -4.f, 4.f}) motion.MoveXBy(dx, 0.4f);
  motion.Play(*h);
}

void SingleLevelController::ZoomIn() {
  eng::GameObject* first = Replace(hand, &Hand::hand, At(DiemDeZoom_1));
  eng::GameObject* second = Replace(hand_1, &Hand::hand, At(DiemDeZoom_2));
  if (second) {
    // Mirrored: turned half a turn about the vertical axis.
    eng::Vec3 s = second->GetTransform().LocalScale();
    // The mirror survives the motions below because ScaleHeightTo keeps the x scale.
    second->GetTransform().SetLocalScale({-s.x, s.y, s.z});
  }
  // World units each hand travels along x, the first to the right and the second to the left. Each
  // hand is tested separately, so one still plays if the other could not be made.
  const float spread = 3;
  if (first)
    HandMotion().ScaleHeightTo(0.7f, 0.5f).MoveXTo(At(DiemDeZoom_1).x + spread, 1).ScaleHeightTo(1, 0.5f).Play(*first);
  if (second)
    HandMotion().ScaleHeightTo(0.7f, 0.5f).MoveXTo(At(DiemDeZoom_2).x - spread, 1).ScaleHeightTo(1, 0.5f).Play(*second);
}

}  // namespace game
