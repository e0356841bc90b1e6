/*
 * Joins the two halves when one is dragged within reach of the other, then waits for a tap on the
 * pair. Dragging and tapping take turns: Awake switches the tap components off, and the join
 * switches the drags off and the taps on.
 */
#include "game/levels/main/level_02.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv2);

void GameManager_Lv2::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Kem", Kem)("Cone", Cone);
}

void GameManager_Lv2::Awake() {
  Cone_dr.Reset(level_script::ComponentOf<Drag>(Cone));
  Cone_tap.Reset(level_script::ComponentOf<Tap>(Cone));
  Kem_dr.Reset(level_script::ComponentOf<Drag>(Kem));
  Kem_tap.Reset(level_script::ComponentOf<Tap>(Kem));
  level_script::SetEnabled(false, Cone_tap, Kem_tap);
}

void GameManager_Lv2::Update() {
  if (!level_script::Found({{Kem}, {"Cone tranform", Cone}, {Cone_dr}, {Kem_dr}, {Cone_tap}, {Kem_tap}})) return;

  const bool close = TargetController::CheckDistance(Cone, Kem, kJoinDistance);
  // The dragged object is the one moved and the other stays put; if both are dragged at once, this
  // first branch wins and the cone moves. FirstTime stands last so that it is reached only when
  // the other tests hold.
  if (close && Kem_dr->IsActive() && Cone_dr->IsDrag() && level_script::FirstTime(isCombined)) Join(*Cone, *Kem);
  else if (close && Cone_dr->IsActive() && Kem_dr->IsDrag() && level_script::FirstTime(isCombined)) Join(*Kem, *Cone);

  if (isCombined && (Cone_tap->IsTap() || Kem_tap->IsTap())) PassOnce(Cone);
}

void GameManager_Lv2::Join(eng::GameObject& moved, const eng::GameObject& onto) {
  level_script::Join(moved, onto.GetTransform().Position().xy(), Kem, Cone);
  level_script::SetTapArea(*Cone, kJoinedTapSize, eng::Vec2{0, 0});
  level_script::SetEnabled(false, Cone_dr, Kem_dr);
  level_script::SetEnabled(true, Cone_tap, Kem_tap);
}

}  // namespace game
