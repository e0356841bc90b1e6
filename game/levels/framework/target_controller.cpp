/*
 * Lays out one to three goal icons, flies found objects into them and hands the icons to the win
 * screen. A find builds a ring around the object, and a delayed flight carries both to the icon,
 * where they are hidden and the icon is marked. A single goal then starts the win by itself, while
 * two or three goals wait for FinishLevel_2 or FinishLevel_3. The steps are chained by named
 * Invokes and tween callbacks and share the icon and ring slots, so the layout has to be set
 * before a find is reported.
 */
#include "game/levels/framework/target_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/goal_icon.h"
#include "game/levels/framework/sounds.h"
#include "game/levels/framework/stage_point.h"

namespace game {

ENG_REGISTER_COMPONENT(TargetController);

namespace {

// Flights and the hand-over have separate names, so DestroyCircle can cancel waiting flights
// without cancelling a pending win.
constexpr const char* kFlight = "flight";
constexpr const char* kHandOver = "handover";
constexpr int kInterfaceLayer = 5;
constexpr float kRingFlightTime = 0.5f;
constexpr float kShrinkTime = 0.1f;
constexpr float kPulseTime = 0.1f;
constexpr float kHandOverDelay = 0.5f;
constexpr float kToResultTime = 0.5f;

void SetLayerRecursively(eng::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (eng::GameObject* child : object.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace

void TargetController::Reflect(eng::Fields& f) {
  f("result", result);
  f("InGame", InGame);
  f("Top", Top);
  f("Rings", Rings);
  f("targetCircle", targetCircle);
  f("ObjectToFindPref", ObjectToFindPref);
  f("Circle_Green_Pref", Circle_Green_Pref);
  f("target", target);
  f("targetPos", targetPos);
  f("ObjectPos_2_1", ObjectPos_2_1);
  f("ObjectPos_2_2", ObjectPos_2_2);
  f("targetPos_1", targetPos_1);
  f("targetPos_2", targetPos_2);
  f("ObjectPos_3_1", ObjectPos_3_1);
  f("ObjectPos_3_2", ObjectPos_3_2);
  f("ObjectPos_3_3", ObjectPos_3_3);
  f("CircleFinishPos_1", CircleFinishPos_1);
  f("CircleFinishPos_2", CircleFinishPos_2);
  f("CircleFinishPos_3", CircleFinishPos_3);
  f("Circle_Duration", Circle_Duration);
}

void TargetController::Awake() { InstanceSlot<TargetController>::Register(this); }

void TargetController::OnDestroy() {
  InstanceSlot<TargetController>::Unregister(this);
}

// ---- Layout -------------------------------------------------------------------------------------

eng::GameObject* TargetController::SingleHolder() const { return target ? target->Parent() : nullptr; }

void TargetController::DestroyIcons() {
  for (eng::Ref<eng::GameObject>* icon : {&Object_1, &Object_2, &Object_3}) {
    if (*icon) GetEngine().Destroy(icon->Get());
    icon->Reset();
  }
}

// Makes an icon under InGame, at the place of AT when given. Returns nullptr without a template or
// InGame, and also when the template fails to load, which is logged; callers must accept an empty
// icon.
eng::GameObject* TargetController::MakeIcon(eng::GameObject* at) {
  if (ObjectToFindPref.empty() || !InGame) return nullptr;
  eng::GameObject* icon = nullptr;
  try {
    icon = GetEngine().Instantiate(ObjectToFindPref.path, InGame.Get());
  } catch (const eng::TemplateError& e) {
    eng::log::Error(e.what());
    return nullptr;
  }
  icon->GetTransform().SetRotation(0);
  // Goes through stage_point because the icon and its place may be in different spaces.
  if (at) stage_point::Place(*icon, stage_point::Of(*at));
  return icon;
}

void TargetController::SetUp(int SoVatCanTim) {
  // Any other count leaves the present layout untouched.
  if (SoVatCanTim < 1 || SoVatCanTim > 3) return;
  if (eng::GameObject* holder = SingleHolder()) holder->SetActive(SoVatCanTim == 1);
  DestroyIcons();
  // A single goal uses the holder already in the scene, so no icons are made for it.
  if (SoVatCanTim == 1) return;
  const eng::Ref<eng::GameObject>* places[2][3] = {{&ObjectPos_2_1, &ObjectPos_2_2, nullptr},
                                                    {&ObjectPos_3_1, &ObjectPos_3_2, &ObjectPos_3_3}};
  eng::Ref<eng::GameObject>* icons[] = {&Object_1, &Object_2, &Object_3};
  // The row is the count minus 2: three goals read places[1][0] to places[1][2]. With two goals
  // the loop stops before the nullptr that fills the first row.
  for (int i = 0; i < SoVatCanTim; ++i) icons[i]->Reset(MakeIcon(places[SoVatCanTim - 2][i]->Get()));
}

void TargetController::ChangeObjectToFind(const eng::AssetRef<eng::Sprite>& target_spr) { ChangeObjectsToFind({&target_spr}); }

void TargetController::ChangeObjectToFind_2(const eng::AssetRef<eng::Sprite>& target_spr_1,
                                            const eng::AssetRef<eng::Sprite>& target_spr_2) {
  ChangeObjectsToFind({&target_spr_1, &target_spr_2});
}

void TargetController::ChangeObjectToFind_3(const eng::AssetRef<eng::Sprite>& target_spr_1,
                                            const eng::AssetRef<eng::Sprite>& target_spr_2,
                                            const eng::AssetRef<eng::Sprite>& target_spr_3) {
  ChangeObjectsToFind({&target_spr_1, &target_spr_2, &target_spr_3});
}

void TargetController::ChangeObjectsToFind(std::initializer_list<const eng::AssetRef<eng::Sprite>*> pictures) {
  const int count = static_cast<int>(pictures.size());
  // The layout changes even if a picture turns out to be missing; the check below then leaves all
  // the icons with the pictures they have.
  SetUp(count);
  for (const eng::AssetRef<eng::Sprite>* picture : pictures)
    if (!*picture) return;
  int i = 0;
  for (const eng::AssetRef<eng::Sprite>* picture : pictures) {
    // The cast relies on First, Second and Third being numbered 1 to 3, as i is raised before it
    // is used.
    eng::GameObject* icon = count == 1 ? SingleHolder() : IconFor(static_cast<Goal>(++i));
    if (!icon) continue;
    if (eng::GameObject* part = goal_icon::Child(*icon, 1)) goal_icon::SetPicture(*part, *picture);
  }
}

// ---- Finds --------------------------------------------------------------------------------------

eng::GameObject* TargetController::IconFor(Goal goal) const {
  switch (goal) {
    // The holder is the whole icon; a target without a parent stands in for it.
    case Goal::Single: return SingleHolder() ? SingleHolder() : target.Get();
    case Goal::First: return Object_1.Get();
    case Goal::Second: return Object_2.Get();
    case Goal::Third: return Object_3.Get();
  }
  return nullptr;
}

// The part that gets recoloured: target itself for the single goal, child 0 of the icon for the
// others. Child 1 holds the picture.
eng::GameObject* TargetController::FrameOf(Goal goal) const {
  if (goal == Goal::Single) return target.Get();
  eng::GameObject* icon = IconFor(goal);
  return icon ? goal_icon::Child(*icon, 0) : nullptr;
}

eng::Ref<eng::GameObject>& TargetController::RingSlot(Goal goal) {
  switch (goal) {
    case Goal::Second: return Circle_2;
    case Goal::Third: return Circle_3;
    // Single shares the first slot with First, as a level has either one goal or several.
    default: return Circle_1;
  }
}

void TargetController::HideTop() {
  if (Top) Top->SetActive(false);
}

// Wins a level with one goal. FOUND flies with its ring, and TAGETTOMOVE, if given, follows by
// itself after its own delay. The found sound plays here at once, whereas the goals of a multiple
// find play it when their ring is full.
void TargetController::LevelPass(eng::GameObject* found, eng::ParticleSystem* e, eng::GameObject* tagetToMove) {
  if (Sounds* sounds = Sounds::Instance()) sounds->playFoundSfx();
  SetUpCircle(Goal::Single, found, e);
  WaitMoveToTarget(kSecondFlightDelay, tagetToMove, Goal::Single);
}

void TargetController::FoundTarget1(eng::GameObject* found, eng::ParticleSystem* e) { SetUpCircle(Goal::First, found, e); }
void TargetController::FoundTarget2(eng::GameObject* found, eng::ParticleSystem* e) { SetUpCircle(Goal::Second, found, e); }
void TargetController::FoundTarget3(eng::GameObject* found, eng::ParticleSystem* e) { SetUpCircle(Goal::Third, found, e); }

// Puts a ring on FOUND, fills it over Circle_Duration and schedules the flight. Nothing happens
// without FOUND; a template that fails to load costs the picture, not the find.
void TargetController::SetUpCircle(Goal goal, eng::GameObject* found, eng::ParticleSystem* e) {
  if (!found) return;
  if (goal == Goal::Single) HideTop();

  eng::GameObject* ring = nullptr;
  if (!Circle_Green_Pref.empty()) {
    try {
      ring = GetEngine().Instantiate(Circle_Green_Pref.path, Rings.Get());
    } catch (const eng::TemplateError& error) {
      eng::log::Error(error.what());
    }
  }
  // Without its picture the ring is a bare holder: the found object still flies.
  if (!ring) ring = GetEngine().CreateObject("Ring", Rings.Get());
  // The ring is centred on the object before it becomes its parent, so that the two move as one
  // around the same point.
  ring->GetTransform().SetPosition(found->GetTransform().Position());
  ring->GetTransform().SetRotation(0);
  // Its own parts, found before the found object joins it.
  eng::Ref<eng::Image> fill(ring->GetComponentInChildren<eng::Image>(true));
  eng::Ref<eng::SpriteRenderer> done(ring->GetComponentInChildren<eng::SpriteRenderer>(true));
  if (fill) fill->fillAmount = 0;
  found->SetParent(ring);
  ring->SetActive(true);
  RingSlot(goal).Reset(ring);

  // The effect belongs to the caller and may be gone by the time the ring is full, so the callback
  // tests a Ref.
  eng::Ref<eng::ParticleSystem> effect(e);
  const bool multi = goal != Goal::Single;
  GetEngine()
      .GetTweens()
      .Value(0.f, 1.f, Circle_Duration, [fill](float v) { if (fill) fill->fillAmount = v; }, ring)
      .OnComplete([fill, done, effect, multi] {
        // LevelPass has already played the sound for a single goal.
        if (multi)
          if (Sounds* sounds = Sounds::Instance()) sounds->playFoundSfx();
        if (effect) effect->Play();
        if (done) done->SetEnabled(true);
        if (fill) fill->SetEnabled(false);
      });
  // The delay counts from now, not from the full ring: a Circle_Duration longer than kFlightDelay
  // would send the ring off while still filling.
  WaitMoveToTarget(kFlightDelay, found, goal);
}

void TargetController::WaitMoveToTarget(float timeWait, eng::GameObject* obj, Goal goal) {
  if (!obj) return;
  eng::Ref<eng::GameObject> flying(obj);
  Invoke(kFlight, [this, flying, goal] {
    // The object can be destroyed during the delay.
    if (flying) MoveToTarget(flying.Get(), goal);
  }, timeWait);
}

void TargetController::MoveToTarget(eng::GameObject* obj, Goal goal) {
  if (eng::GameObject* frame = FrameOf(goal)) goal_icon::StopIdle(*frame);
  SetLayerRecursively(*obj, kInterfaceLayer);
  // The ring carries the object it holds; anything else flies by itself.
  eng::GameObject* ring = RingSlot(goal).Get();
  // After LevelPass the found object is a child of the ring, so the ring moves; the second object
  // is not, so it moves alone.
  eng::GameObject* mover = ring && obj->Parent() == ring ? ring : obj;
  eng::GameObject* icon = IconFor(goal);
  // Without an icon the mover flies to where it already is, so the chain still reaches Landed and
  // a single goal is still won.
  const eng::Vec2 destination = icon ? stage_point::Of(*icon) : stage_point::Of(*mover);

  eng::Ref<TargetController> self(this);
  eng::Ref<eng::GameObject> found(obj);
  stage_point::Move(*mover, destination, kRingFlightTime).OnComplete([self, found, goal] {
    if (!self || !found) return;
    // The shrink starts when the flight ends and applies to the object, not to its ring. Both
    // callbacks test their Refs, since either side may be destroyed on the way.
    found->GetEngine().GetTweens().Scale(found.Get(), {0.1f, 0.1f, 1}, kShrinkTime).OnComplete([self, found, goal] {
      if (self && found) self->Landed(found.Get(), goal);
    });
  });
}

void TargetController::Landed(eng::GameObject* obj, Goal goal) {
  obj->SetActive(false);
  if (eng::GameObject* ring = RingSlot(goal).Get()) ring->SetActive(false);
  if (eng::GameObject* frame = FrameOf(goal)) goal_icon::SetColor(*frame, goal_icon::kFoundYellow);
  if (eng::GameObject* icon = IconFor(goal)) {
    eng::Tweens& tweens = GetEngine().GetTweens();
    eng::Ref<eng::GameObject> pulsed(icon);
    tweens.Scale(icon, {1.1f, 1.1f, 1}, kPulseTime).OnComplete([pulsed] {
      if (pulsed) pulsed->GetEngine().GetTweens().Scale(pulsed.Get(), {1, 1, 1}, kPulseTime);
    });
  }
  // From the start of the flight to the hand-over takes 0.5 s of flight, 0.1 s of shrinking and
  // this 0.5 s, about 1.1 s. Several goals do not hand over here, as the others may still be
  // unfound.
  if (goal == Goal::Single) Invoke(kHandOver, [this] { targetChange(); }, kHandOverDelay);
}

void TargetController::DestroyCircle() {
  // A waiting flight would otherwise start after its ring is gone and move the object alone.
  CancelInvoke(kFlight);
  for (eng::Ref<eng::GameObject>* ring : {&Circle_1, &Circle_2, &Circle_3}) {
    if (*ring) GetEngine().Destroy(ring->Get());
    ring->Reset();
  }
}

bool TargetController::CheckDistance(const eng::GameObject* obj1, const eng::GameObject* obj2, float dis) {
  // A missing object is never near; a distance of exactly DIS counts as near.
  if (!obj1 || !obj2) return false;
  return eng::PlanarDistance(obj1->GetTransform().Position(), obj2->GetTransform().Position()) <= dis;
}

// ---- The win ------------------------------------------------------------------------------------

void TargetController::FinishLevel_2() { FinishLevel(2); }
void TargetController::FinishLevel_3() { FinishLevel(3); }

void TargetController::FinishLevel(int count) {
  HideTop();
  // The pause leaves time after the call for the last find to play out. A count other than 2 takes
  // the three-goal path.
  Invoke(kHandOver, [this, count] { count == 2 ? targetChange_2() : targetChange_3(); }, kFinishDelay);
}

void TargetController::MoveNextToResult(eng::GameObject& icon) {
  if (!result) return;
  // The position is read before the change of parent and put back after it, so the icon does not
  // jump on screen when its parent's space differs.
  const eng::Vec2 onScreen = stage_point::Of(icon);
  icon.SetParent(result->Parent());
  // One after result in the sibling order, directly behind it in the list.
  icon.SetSiblingIndex(result->SiblingIndex() + 1);
  stage_point::Place(icon, onScreen);
}

void TargetController::ShowAsWon(eng::GameObject* frame) {
  if (!frame) return;
  // White removes the yellow given on landing, before the optional change of picture.
  goal_icon::SetColor(*frame, eng::Color::White());
  if (targetCircle) goal_icon::SetPicture(*frame, targetCircle);
}

void TargetController::EndWithWin() {
  // Set before End, so code that End reaches already sees the win as handed over.
  winHandedOver_ = true;
  if (StageController* stage = StageController::Instance()) stage->End(true);
}

TargetController::WonIcon TargetController::Won(Goal goal, eng::GameObject* place) const {
  // Unlike IconFor, a single goal without a holder gives no icon here: its frame is still
  // recoloured, but nothing is moved.
  return {goal == Goal::Single ? SingleHolder() : IconFor(goal), FrameOf(goal), place};
}

void TargetController::targetChange() { HandOver({Won(Goal::Single, targetPos.Get())}, 2); }

void TargetController::targetChange_2() {
  HandOver({Won(Goal::First, targetPos_1.Get()), Won(Goal::Second, targetPos_2.Get())}, 1.4f);
}

void TargetController::targetChange_3() {
  // The scale of 0 passed below means the icons keep their size and are just moved; one and two
  // goals grow to 2 and 1.4.
  HandOver({Won(Goal::First, CircleFinishPos_1.Get()), Won(Goal::Second, CircleFinishPos_2.Get()),
            Won(Goal::Third, CircleFinishPos_3.Get())},
           0);
}

// Moves the icons beside result and restyles them, ends the level, then starts the flights to
// their places. The icons change parent before End, and the places are read after it, so any
// layout change End makes is taken into account.
void TargetController::HandOver(std::initializer_list<WonIcon> icons, float scale) {
  for (const WonIcon& won : icons) {
    if (won.icon) MoveNextToResult(*won.icon);
    ShowAsWon(won.frame);
  }
  EndWithWin();
  for (const WonIcon& won : icons) {
    if (!won.icon) continue;
    // Scale and move last equally long, so an icon reaches its size and its place together.
    if (scale > 0) GetEngine().GetTweens().Scale(won.icon, {scale, scale, 1}, kToResultTime);
    if (won.place) stage_point::Move(*won.icon, stage_point::Of(*won.place), kToResultTime);
  }
}

}  // namespace game
