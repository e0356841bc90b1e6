/*
 * Runs a scratch-card puzzle: rubbing a box far enough frees its star, two joins gather the stars
 * round one of them, and a tap on the combined target passes the level. Update runs scratching,
 * matching, the hand-over to the target, hints and the win test in that order, so the last join
 * and the hand-over share a frame. highStar and PointRightIsMatch, written by the first join, tell
 * the second join and the last hint which slot is still free.
 */
#include "game/levels/main/level_50.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/target_controller.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv50);

namespace {
void PlaySfx(const std::string& clip) {
  if (SoundEffects* sfx = Sfx::Get(); sfx && !clip.empty()) sfx->PlaySingle(clip);
}

bool Near(const eng::GameObject* a, const eng::GameObject* b) {
  return a && b && TargetController::CheckDistance(a, b, GameController_Lv50::kReach);
}

// The hint's steps.
enum HintStepNo { kRubBox1 = 1, kRubBox2, kRubBox3, kFirstJoin, kLastJoin, kNoHintLeft };
}  // namespace

void GameController_Lv50::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("NgoiSao1", NgoiSao1)("NgoiSao2", NgoiSao2)("NgoiSao3", NgoiSao3)("PointStar1_1", PointStar1_1)(
      "PointStar1_2", PointStar1_2)("PointStar2_1", PointStar2_1)("PointStar2_2", PointStar2_2)(
      "PointStar3_1", PointStar3_1)("PointStar3_2", PointStar3_2)("Box1", Box1)("Box2", Box2)("Box3", Box3)(
      "target_Combine", target_Combine)("target_img", target_img)("scratchSfx", scratchSfx)("outSfx", outSfx)(
      "joinSfx", joinSfx);
}

void GameController_Lv50::Awake() {
  NgoiSao1_dr.Reset(level_script::ComponentOf<DragLv50>(NgoiSao1));
  NgoiSao2_dr.Reset(level_script::ComponentOf<DragLv50>(NgoiSao2));
  NgoiSao3_dr.Reset(level_script::ComponentOf<DragLv50>(NgoiSao3));
  target_Combine_tap.Reset(level_script::ComponentOf<Tap>(target_Combine));
}

void GameController_Lv50::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_img);
  level.Reset(hint_offer::LevelOf(*this));
}

eng::GameObject* GameController_Lv50::Star(int n) const {
  const eng::Ref<eng::GameObject>* stars[] = {&NgoiSao1, &NgoiSao2, &NgoiSao3};
  return n >= 1 && n <= 3 ? stars[n - 1]->Get() : nullptr;
}

DragLv50* GameController_Lv50::DragOf(int n) const {
  const eng::Ref<DragLv50>* drags[] = {&NgoiSao1_dr, &NgoiSao2_dr, &NgoiSao3_dr};
  return n >= 1 && n <= 3 ? drags[n - 1]->Get() : nullptr;
}

// Slots lie in pairs, left then right: star 2's right slot is index (2 - 1) * 2 + 1 = 3,
// PointStar2_2. A number outside 1 to 3 gives null, as in Star and DragOf.
eng::GameObject* GameController_Lv50::Slot(int n, bool right) const {
  const eng::Ref<eng::GameObject>* slots[] = {&PointStar1_1, &PointStar1_2, &PointStar2_1,
                                              &PointStar2_2, &PointStar3_1, &PointStar3_2};
  return n >= 1 && n <= 3 ? slots[(n - 1) * 2 + (right ? 1 : 0)]->Get() : nullptr;
}

void GameController_Lv50::Update() {
  // The steps below use these refs without testing them, so a missing one stops the whole frame.
  // level is left out because UpdateHint tests it itself.
  if (!level_script::Found({{"NgoiSao1", NgoiSao1}, {"NgoiSao2", NgoiSao2}, {"NgoiSao3", NgoiSao3},
                            {"PointStar1_1", PointStar1_1}, {"PointStar1_2", PointStar1_2}, {"PointStar2_1", PointStar2_1},
                            {"PointStar2_2", PointStar2_2}, {"PointStar3_1", PointStar3_1}, {"PointStar3_2", PointStar3_2},
                            {"Box1", Box1}, {"Box2", Box2}, {"Box3", Box3}, {"target_Combine", target_Combine},
                            NgoiSao1_dr, NgoiSao2_dr, NgoiSao3_dr, target_Combine_tap}))
    return;
  CratchBox();
  MatchStar();
  // Runs once, in the frame of the last join. The target moves onto the holder before taking it as
  // a child, and the stars' colliders go off so that a press reaches the target and not a star.
  if (matchDone && !setTarget && highStar != HighStar::Zero) {
    eng::GameObject* holder = Star(static_cast<int>(highStar));
    target_Combine->GetTransform().SetPosition(holder->GetTransform().Position());
    holder->SetParent(target_Combine.Get());
    level_script::SetColliders(target_Combine.Get(), true);
    DisableCollider();
    setTarget = true;
  }
  UpdateHint();
  // The tap is tested first because FirstTime sets isWin: the other way round the flag would be
  // used up before any tap.
  if (target_Combine_tap->IsTap() && level_script::FirstTime(isWin)) level_script::Pass(target_Combine.Get(), e_get.Get());
}

void GameController_Lv50::CratchBox() {
  struct Box {
    eng::ScratchSurface* box;
    bool* done;
    int star;
  };
  // done points at the member flag, so an opened box is remembered although this table is rebuilt
  // each frame.
  const std::array<Box, 3> boxes{{{Box1.Get(), &box1Done, 1}, {Box2.Get(), &box2Done, 2}, {Box3.Get(), &box3Done, 3}}};
  ScratchSound();
  for (const Box& b : boxes) {
    if (b.box->ErasedFraction() < kScratched || *b.done) continue;
    *b.done = true;
    eng::GameObject* star = Star(b.star);
    level_script::SetColliders(star, true);
    press_feedback::SetSortingOrder(*star, kOutOrder);
    // A press goes to the nearest collider first, whatever draws on top: the box takes none from
    // now on, and the star lies at the depth it is carried at.
    level_script::SetColliders(&b.box->Object(), false);
    eng::Vec3 at = star->GetTransform().Position();
    at.z = 0;
    star->GetTransform().SetPosition(at);
    PlaySfx(outSfx);
  }
}

// The rasp of a coin on the card, while a box is being rubbed away.
void GameController_Lv50::ScratchSound() {
  const float erased = Box1->ErasedFraction() + Box2->ErasedFraction() + Box3->ErasedFraction();
  const double now = GetEngine().GetTime().time;
  // Rubbing counts only if the sum over the boxes grew by more than 0.0001 since the last frame.
  // After a rasp at 10.00 s the next can start at 10.12 s at the earliest; the initial -1 lets the
  // very first one play at once.
  if (erased > lastErased_ + 1e-4f && now - lastScratchSfx_ >= kScratchSfxGap) {
    PlaySfx(scratchSfx);
    lastScratchSfx_ = now;
  }
  // Updated even when no sound played, so that growth is measured from frame to frame.
  lastErased_ = erased;
}

// The first join fixes the holder and the side, then returns, so the last join comes in a later
// frame. Example: star 1 carried to 0.9 from the left slot of star 2, which has been touched, sets
// highStar to Star2 and leaves PointRightIsMatch false, so the last star belongs at PointStar2_2.
void GameController_Lv50::MatchStar() {
  if (highStar == HighStar::Zero) {
    // Each star on each slot of the two others, star 1 first, left slot before right.
    for (int a = 1; a <= 3 && highStar == HighStar::Zero; ++a)
      for (int b = 1; b <= 3 && highStar == HighStar::Zero; ++b) {
        if (a == b) continue;
        for (bool right : {false, true}) {
          if (highStar != HighStar::Zero) break;
          DragLv50* moving = DragOf(a);
          if (!Near(Star(a), Slot(b, right)) || !DragOf(b)->IsActived() || !moving->IsDrag() || moving->IsCombine())
            continue;
          highStar = static_cast<HighStar>(b);
          if (right) PointRightIsMatch = true;
          Join(a, b, right);
        }
      }
    return;
  }
  if (matchDone) return;
  const int holder = static_cast<int>(highStar);
  const bool freeRight = !PointRightIsMatch;
  eng::GameObject* freeSlot = Slot(holder, freeRight);
  for (int r = 1; r <= 3; ++r) {
    if (r == holder || DragOf(r)->IsCombine()) continue;
    // Unlike the first join this does not ask for IsDrag: a star already let go near the free slot
    // joins too, once activated.
    if (!Near(Star(r), freeSlot) || !DragOf(r)->IsActived()) continue;
    matchDone = true;
    Join(r, holder, freeRight);
    disableDrag();
    break;
  }
}

// Takes only x and y from the slot and keeps star A's own depth. A's drag is off from here on,
// while the holder's stays on until the last join.
void GameController_Lv50::Join(int a, int b, bool right) {
  DragLv50* drag = DragOf(a);
  drag->SetIsCombine(true);
  drag->SetEnabled(false);
  eng::GameObject* star = Star(a);
  const eng::Vec3 slot = Slot(b, right)->GetTransform().Position();
  star->GetTransform().SetPosition({slot.x, slot.y, star->GetTransform().Position().z});
  star->SetParent(Star(b));
  PlaySfx(joinSfx);
}

void GameController_Lv50::disableDrag() { level_script::SetEnabled(false, NgoiSao1_dr, NgoiSao2_dr, NgoiSao3_dr); }

void GameController_Lv50::DisableCollider() {
  for (int n = 1; n <= 3; ++n) level_script::SetColliders(Star(n), false);
}

void GameController_Lv50::UpdateHint() {
  if (!level) return;
  // The lowest unopened box decides: opening box 2 first leaves the value at 1, and opening box 1
  // after it moves the value to 3. If two stars are joined before the third box opens, the value
  // goes from a rubbing step straight to kLastJoin.
  int now = !box1Done ? kRubBox1 : !box2Done ? kRubBox2 : !box3Done ? kRubBox3 : kFirstJoin;
  if (now == kFirstJoin && highStar != HighStar::Zero) now = matchDone ? kNoHintLeft : kLastJoin;
  if (now == offeredHint_ || now == kNoHintLeft) return;
  offeredHint_ = now;
  SingleLevelController* hint = level.Get();
  if (now <= kRubBox3) {
    // Three strokes across the box from its left edge and one down its right side.
    const eng::Ref<eng::ScratchSurface>* boxes[] = {&Box1, &Box2, &Box3};
    eng::GameObject& box = (*boxes[now - kRubBox1])->Object();
    hint->Diem_1_6.Reset(box.Find("RubFromTop"));
    hint->Diem_2_6.Reset(box.Find("RubFromMiddle"));
    hint->Diem_3_6.Reset(box.Find("RubFromBottom"));
    hint->DiemDich_6.Reset(box.Find("RubTo"));
    hint->Diem_4_6.Reset(box.Find("RubDownFrom"));
    hint->Diem_5_6.Reset(box.Find("RubDownTo"));
    hint_offer::OfferAgain(hint, HintType::MoveWithSixPoints);
    return;
  }
  if (now == kFirstJoin) {
    // The middle star touched where it is, then the left one brought to its left slot (each
    // star floats a unit above the finger, so the finger aims a unit below).
    hint->Diem_1_4 = NgoiSao2;
    hint->Diem_2_4.Reset(NgoiSao2->Find("HintHere"));
    hint->Diem_3_4 = NgoiSao1;
    hint->DiemDich_4.Reset(NgoiSao2->Find("HintLeft"));
    hint_offer::OfferAgain(hint, HintType::MoveWithFourPoints_2);
    return;
  }
  // After the first join just one star is neither the holder nor combined. The hint starts at that
  // star and ends on the holder's unused side.
  eng::GameObject* holder = Star(static_cast<int>(highStar));
  for (int r = 1; r <= 3; ++r)
    if (r != static_cast<int>(highStar) && !DragOf(r)->IsCombine()) hint->DiemDau.Reset(Star(r));
  hint->DiemDich.Reset(holder->Find(PointRightIsMatch ? "HintLeft" : "HintRight"));
  hint_offer::OfferAgain(hint, HintType::MoveWithTwoPoints);
}

}  // namespace game
