/*
 * Swaps the carried straw for one standing in the glass, then waits for a tap on the glass. Awake
 * keeps Glass_tap off until PlaceStraw turns it on, so Update can ask for the tap without testing
 * isCompleted. That flag only keeps PlaceStraw from running twice.
 */
#include "game/levels/main/level_08.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv8);

void GameManager_Lv8::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Stick", Stick)("Stick_1", Stick_1)("Glass", Glass);
}

void GameManager_Lv8::Awake() {
  m_dr.Reset(level_script::ComponentOf<Smile>(Stick));
  Glass_tap.Reset(level_script::ComponentOf<Tap>(Glass));
  level_script::SetEnabled(false, Glass_tap);
}

void GameManager_Lv8::Update() {
  if (!level_script::Found({{"Stick", Stick}, {"Stick_1", Stick_1}, {Glass}})) return;
  // A straw lying 1.2 from the glass does nothing until it is held; m_dr is tested because the
  // guard above leaves it out.
  if (TargetController::CheckDistance(Stick, Glass, kDipDistance) && m_dr && m_dr->IsDrag() &&
      level_script::FirstTime(isCompleted))
    PlaceStraw();
  if (Glass_tap && Glass_tap->IsTap()) PassOnce(Glass);
}

void GameManager_Lv8::PlaceStraw() {
  Stick->SetActive(false);
  Stick_1->SetActive(true);
  level_script::SetEnabled(true, Glass_tap);
  level_script::SetTapArea(*Glass, kDrinkTapSize);
  // A glass with a drag of its own gives it up here, leaving only the tap.
  if (auto* own = Glass->GetComponent<Smile>()) own->SetEnabled(false);
}

}  // namespace game
