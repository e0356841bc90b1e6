/*
 * Waits for noodles and hat to meet, then turns the pair into one dish that can be tapped. Awake
 * finds the parts and switches both Taps off; Update polls distance and touched flags and calls
 * Serve, which swaps dragging for tapping. The noodles' Iscompleted flag separates the two phases.
 */
#include "game/levels/main/level_04.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv4);

void GameManager_Lv4::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Noodle", Noodle)("Pos", Pos)("Hat", Hat);
}

void GameManager_Lv4::Awake() {
  Noodle_dr.Reset(level_script::ComponentOf<Face>(Noodle));
  Noodle_tap.Reset(level_script::ComponentOf<Tap>(Noodle));
  Hat_dr.Reset(level_script::ComponentOf<Face>(Hat));
  // Hat_tap comes from the parent of Pos, not from Hat; without that parent it stays empty and
  // Update goes no further than its guard.
  if (Pos && Pos->Parent()) Hat_tap.Reset(Pos->Parent()->GetComponent<Tap>());
  level_script::SetEnabled(false, Noodle_tap, Hat_tap);
}

void GameManager_Lv4::Update() {
  if (!level_script::Found({{"Pos", Pos}, {"Noodle", Noodle}, {Noodle_dr}, {Hat_dr}, {Noodle_tap}, {Hat_tap}})) return;

  // Noodles 1.2 units from Pos are within 1.5, yet nothing happens while the hat's IsActived is
  // still false.
  if (TargetController::CheckDistance(Noodle, Pos, kSnapDistance) && !Noodle_dr->Iscompleted() &&
      Noodle_dr->IsActived() && Hat_dr->IsActived())
    Serve();

  if (Noodle_dr->Iscompleted() && (Noodle_tap->IsTap() || Hat_tap->IsTap())) PassOnce(Noodle);
}

void GameManager_Lv4::Serve() {
  level_script::Join(*Noodle, Pos->GetTransform().Position().xy(), eng::Ref<eng::GameObject>(Pos->Parent()), Noodle);
  // A hat held at this moment would keep its press enlargement, as its drag, switched off below,
  // ignores the release: it shrinks back with the noodles.
  if (Hat) {
    GetEngine().GetTweens().KillTweensOf(Hat.Get());
    press_feedback::Release(*Hat);
  }
  level_script::SetTapArea(*Noodle, kServedTapSize);
  level_script::SetEnabled(false, Noodle_dr, Hat_dr);
  // Ends the serving check in Update and opens the tap check, so Serve runs once.
  Noodle_dr->SetIscompleted(true);
  level_script::SetEnabled(true, Noodle_tap, Hat_tap);
}

}  // namespace game
