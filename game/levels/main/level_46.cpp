/*
 * Each frame of the game, Update offers every scooter frame to MatchItem, which joins pieces that
 * are close enough and records it in their drags' IsCombine flags and in keGheIsCombine. Attach
 * then places the joined piece a moment later, from a tween's callback, and gathers the pieces
 * under Object_Combine. When a frame is chosen and all four parts are on, that group goes under
 * ParentCenter, whose collider and Tap are switched on to pass the level. UpdateHint reads the
 * same flags to find the next join to show. The order of the table from Parts is shared by the
 * matching and the hint.
 */
#include "game/levels/main/level_46.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv46);

namespace {
// A missing object on either side counts as not near, so a place left out of the data simply takes
// no piece. A piece 1.4 away from its place joins, one 1.6 away does not.
bool Near(const eng::Ref<eng::GameObject>& a, const eng::Ref<eng::GameObject>& b) {
  return a && b && TargetController::CheckDistance(a.Get(), b.Get(), GameController_Lv46::kReach);
}

void PlaySfx(const std::string& clip) {
  if (SoundEffects* sfx = Sfx::Get(); sfx && !clip.empty()) sfx->PlaySingle(clip);
}

// The hint's steps: the first join, then each missing part by its index.
constexpr int kFirstJoin = 0;
// Lies outside the real steps, which are 0 for the first join and 1 to 4 for the parts.
constexpr int kNoHintLeft = 99;
}  // namespace

void GameController_Lv46::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("BanhXe1", BanhXe1)("BanhXe2", BanhXe2)("OngLoa", OngLoa)("ChanDo", ChanDo)("PointOfBanhXe1", PointOfBanhXe1)(
      "PointOfBanhXe2", PointOfBanhXe2)("PointOfOngLoa", PointOfOngLoa)("PointOfChanDo", PointOfChanDo)("KeGhes", KeGhes)(
      "Object_Combine", Object_Combine)("ParentCenter", ParentCenter)("target_img", target_img)(
      "HintFrameAt", HintFrameAt)("HintWheelAt", HintWheelAt)("snapSfx", snapSfx)("hornSfx", hornSfx);
}

void GameController_Lv46::Awake() {
  BanhXe1_dr.Reset(level_script::ComponentOf<Drag_Lv46>(BanhXe1));
  BanhXe2_dr.Reset(level_script::ComponentOf<Drag_Lv46>(BanhXe2));
  OngLoa_dr.Reset(level_script::ComponentOf<Drag_Lv46>(OngLoa));
  ChanDo_dr.Reset(level_script::ComponentOf<Drag_Lv46>(ChanDo));
  ParentCenter_tap.Reset(level_script::ComponentOf<Tap>(ParentCenter));
  level_script::SetEnabled(false, ParentCenter_tap);
}

void GameController_Lv46::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_img);
  level_script::SetColliders(ParentCenter.Get(), false);
  level.Reset(hint_offer::LevelOf(*this));
  // Counting the first step as already offered keeps UpdateHint from offering it again.
  offeredHint_ = kFirstJoin;  // the template's own hint
}

std::array<GameController_Lv46::Part, 4> GameController_Lv46::Parts() const {
  // Each row ties a part to its place on whichever frame is being tried, through a pointer to
  // member. The order matters: MatchItem picks rows by index, and UpdateHint takes the first part
  // still missing. The drags are used without a null test, which relies on the Found check at the
  // top of Update.
  return {{{BanhXe1, BanhXe1_dr.Get(), PointOfBanhXe1, &KeGhe::PointOfKeGhe1},
           {BanhXe2, BanhXe2_dr.Get(), PointOfBanhXe2, &KeGhe::PointOfKeGhe2},
           {OngLoa, OngLoa_dr.Get(), PointOfOngLoa, &KeGhe::PointOfKeGhe3},
           {ChanDo, ChanDo_dr.Get(), PointOfChanDo, &KeGhe::PointOfKeGhe4}}};
}

void GameController_Lv46::Update() {
  if (!level_script::Found({{"BanhXe1", BanhXe1}, {"BanhXe2", BanhXe2}, {"OngLoa", OngLoa}, {"ChanDo", ChanDo},
                            {"Object_Combine", Object_Combine}, {"ParentCenter", ParentCenter}, BanhXe1_dr, BanhXe2_dr,
                            OngLoa_dr, ChanDo_dr, ParentCenter_tap}))
    return;
  for (KeGhe& keGhe : KeGhes) MatchItem(keGhe);
  const bool allParts = BanhXe1_dr->IsCombine() && BanhXe2_dr->IsCombine() && OngLoa_dr->IsCombine() && ChanDo_dr->IsCombine();
  if (allParts && keGheIsCombine) {
    // Frames that were not chosen lose their colliders too. ParentCenter's goes on afterwards, and
    // this whole block repeats every frame once the scooter is complete.
    DisableCollider();
    if (const KeGhe* chosen = Chosen()) {
      // The parent is moved before the group goes under it; in the other order this move would
      // carry the scooter along.
      ParentCenter->GetTransform().SetPosition(chosen->Object->GetTransform().Position());
      if (Object_Combine->Parent() != ParentCenter.Get()) Object_Combine->SetParent(ParentCenter.Get());
    }
    level_script::SetColliders(ParentCenter.Get(), true);
    ParentCenter_tap->SetEnabled(true);
    if (level_script::FirstTime(complete_)) PlaySfx(hornSfx);
  }
  UpdateHint();
  if (ParentCenter_tap->IsTap() && level_script::FirstTime(isWin)) level_script::Pass(ParentCenter.Get(), e_get.Get());
}

const KeGhe* GameController_Lv46::Chosen() const {
  // At most one frame can match, since a frame is marked only at the first join and keGheIsCombine
  // then bars the others.
  for (const KeGhe& keGhe : KeGhes)
    if (const Drag_Lv46* d = level_script::ComponentOf<Drag_Lv46>(keGhe.Object); d && d->IsCombine()) return &keGhe;
  return nullptr;
}

void GameController_Lv46::MatchItem(KeGhe& keGhe) {
  Drag_Lv46* frame = level_script::ComponentOf<Drag_Lv46>(keGhe.Object);
  if (!frame) return;
  const std::array<Part, 4> parts = Parts();
  // The frame dropped on a part, tried stand, horn, back wheel, front wheel.
  for (int i : {3, 2, 0, 1}) {
    const Part& part = parts[static_cast<size_t>(i)];
    // The frame is the piece being dragged here, and the part must already have been touched. In
    // the next loop the two roles are swapped.
    if (keGheIsCombine || frame->IsCombine() || !frame->IsDrag() || !part.drag->IsActived() ||
        !Near(keGhe.Object, part.pointOnPart))
      continue;
    // The flags are set now, not in Attach's callback, so that no later pass or frame can make the
    // same join again before the piece is in place.
    keGheIsCombine = true;
    frame->SetIsCombine(true);
    part.drag->SetIsCombine(true);
    frame->SetEnabled(false);
    Attach(*keGhe.Object, part.pointOnPart, part.object.Get(), keGhe.Object.Get());
  }
  // A part dropped on the frame, tried back wheel, front wheel, horn, stand.
  for (const Part& part : parts) {
    const eng::Ref<eng::GameObject>& point = keGhe.*part.pointOnFrame;
    if (keGheIsCombine || frame->IsCombine() || !frame->IsActived() || !part.drag->IsDrag() || !Near(part.object, point))
      continue;
    keGheIsCombine = true;
    frame->SetIsCombine(true);
    part.drag->SetIsCombine(true);
    part.drag->SetEnabled(false);
    Attach(*part.object, point, keGhe.Object.Get(), keGhe.Object.Get());
  }
  // The other parts onto the chosen frame, each at its own place.
  for (const Part& part : parts) {
    const eng::Ref<eng::GameObject>& point = keGhe.*part.pointOnFrame;
    // Only the chosen frame has IsCombine set, so the other frames take nothing here.
    if (!frame->IsCombine() || part.drag->IsCombine() || !part.drag->IsDrag() || !Near(part.object, point)) continue;
    part.drag->SetIsCombine(true);
    part.drag->SetEnabled(false);
    // The frame is already part of the first join, so only this part has to move and the group
    // keeps its centre.
    Attach(*part.object, point, nullptr, nullptr);
  }
}

void GameController_Lv46::Attach(eng::GameObject& x, const eng::Ref<eng::GameObject>& at, eng::GameObject* also,
                                 eng::GameObject* frame) {
  Snap();
  // The callback runs after this call has returned, so it holds Refs and tests the ones it needs.
  eng::Ref<eng::GameObject> moved(&x), other(also), chassis(frame), group = Object_Combine;
  GetEngine().GetTweens().Scale(&x, {1, 1, 1}, kAttachTime).OnComplete([moved, at, other, chassis, group] {
    if (!moved || !at || !group) return;
    const eng::Vec3 place = at->GetTransform().Position();
    // Only x and y come from the place, and the piece keeps its own depth: a piece at z -2 put on
    // (3, 1, 0) ends at (3, 1, -2).
    moved->GetTransform().SetPosition({place.x, place.y, moved->GetTransform().Position().z});
    // The first join: the group gathers round the frame, so that a press enlarges it about the
    // scooter.
    if (chassis && group->Children().empty()) group->GetTransform().SetPosition(chassis->GetTransform().Position());
    // The pieces go under the group after it has been placed, or moving it would shift them as
    // well.
    moved->SetParent(group.Get());
    if (other) other->SetParent(group.Get());
  });
}

void GameController_Lv46::Snap() { PlaySfx(snapSfx); }

void GameController_Lv46::DisableCollider() {
  for (const Part& part : Parts()) level_script::SetColliders(part.object.Get(), false);
  for (const KeGhe& keGhe : KeGhes) level_script::SetColliders(keGhe.Object.Get(), false);
}

void GameController_Lv46::UpdateHint() {
  if (!level) return;
  int now = kNoHintLeft;
  const KeGhe* chosen = Chosen();
  if (!keGheIsCombine) {
    now = kFirstJoin;
  } else if (chosen) {
    const std::array<Part, 4> parts = Parts();
    for (size_t i = 0; i < parts.size(); ++i)
      if (!parts[i].drag->IsCombine()) {
        // If the horn made the first join, the back wheel is the first one missing: i is 0, the
        // step is 1, and the hint runs from BanhXe1 to PointOfKeGhe1.
        now = static_cast<int>(i) + 1;
        level->DiemDau = parts[i].object;
        level->DiemDich = (*chosen).*parts[i].pointOnFrame;
        break;
      }
  }
  // A hint is offered only when the step changes. Putting the horn on while the back wheel is
  // still missing leaves the step at 1, so the hint is not restarted.
  if (now == offeredHint_ || now == kNoHintLeft) return;
  offeredHint_ = now;
  if (now != kFirstJoin) hint_offer::OfferAgain(level.Get(), HintType::MoveWithTwoPoints);
}

}  // namespace game

void eng::FieldCodec<game::KeGhe>::Read(const Json& j, game::KeGhe& keGhe, BindContext& ctx) {
  static constexpr const char* kKeys[] = {"Object", "PointOfKeGhe1", "PointOfKeGhe2", "PointOfKeGhe3", "PointOfKeGhe4"};
  if (!j.is_object()) throw FieldError("expected a frame {\"Object\", \"PointOfKeGhe1\" … \"PointOfKeGhe4\"}, found " + j.dump());
  // Unknown keys are refused, so a misspelt name stops the load with an error instead of leaving a
  // place silently empty.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* key : kKeys) known = known || it.key() == key;
    if (!known) throw FieldError("frame key \"" + it.key() + "\" is unknown");
  }
  // Must stay in the same order as kKeys, because the loop pairs the two by index. A key that is
  // absent leaves its field untouched.
  eng::Ref<GameObject>* fields[] = {&keGhe.Object, &keGhe.PointOfKeGhe1, &keGhe.PointOfKeGhe2, &keGhe.PointOfKeGhe3,
                                    &keGhe.PointOfKeGhe4};
  for (size_t i = 0; i < 5; ++i)
    if (j.contains(kKeys[i])) FieldCodec<Ref<GameObject>>::Read(j[kKeys[i]], *fields[i], ctx);
}
