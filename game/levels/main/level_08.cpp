/*
 * Swaps a dragged stick for one already standing in the glass, then passes the level when the
 * glass is tapped. Update watches the distance while the stick is held, and PlaceStraw makes the
 * swap once, guarded by isCompleted, and turns the glass's Tap on.
 */
#include "game/levels/main/level_08.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv8);

void GameManager_Lv8::Reflect(eng::Fields& f) {
  f("Stick", Stick)("Stick_1", Stick_1)("Glass", Glass)("e_get", e_get)("target_spr", target_spr);
}

void GameManager_Lv8::Awake() {
  if (Stick) m_dr.Reset(Stick->GetComponent<Smile>());
  if (Glass) Glass_tap.Reset(Glass->GetComponent<Tap>());
  // The win test in Update does not look at isCompleted; it relies on this Tap staying off until
  // PlaceStraw.
  if (Glass_tap) Glass_tap->SetEnabled(false);
}

void GameManager_Lv8::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_spr);
}

void GameManager_Lv8::Update() {
  if (!Stick) {
    eng::log::Info("Stick not found");
    return;
  }
  if (!Stick_1) {
    eng::log::Info("Stick_1 not found");
    return;
  }
  if (!Glass) return;
  if (TargetController::CheckDistance(Stick, Glass, kDipDistance) && !isCompleted && m_dr && m_dr->IsDrag())
    PlaceStraw();
  if (!m_isWin && Glass_tap && Glass_tap->IsTap()) {
    m_isWin = true;
    if (TargetController* targets = TargetController::Instance()) targets->LevelPass(Glass, e_get, Glass);
  }
}

void GameManager_Lv8::PlaceStraw() {
  isCompleted = true;
  // The stick is hidden, not destroyed, as Update returns early when Stick is empty.
  Stick->SetActive(false);
  Stick_1->SetActive(true);
  if (Glass_tap) Glass_tap->SetEnabled(true);
  if (auto* box = Glass->GetComponent<eng::BoxCollider>()) box->size = kDrinkTapSize;
  // The glass may have a drag script of its own; it goes off so that a press now counts as a tap
  // and does not move the glass.
  if (auto* own = Glass->GetComponent<Smile>()) own->SetEnabled(false);
}

}  // namespace game
