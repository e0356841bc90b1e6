#include "game/levels/main/level_12.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv12);

void GameManager_Lv12::Reflect(eng::Fields& f) {
  f("Pattern", Pattern)("Moon", Moon)("Cake", Cake)("Star", Star)("Flower", Flower)("e_get", e_get);
  f("target_spr", target_spr);
}

void GameManager_Lv12::Awake() {
  m_dr.Reset(level_script::ComponentOf<Smile>(Pattern));
  Cake_tap.Reset(level_script::ComponentOf<Tap>(Cake));
  level_script::SetEnabled(false, Cake_tap);
}

void GameManager_Lv12::Start() { level_script::ShowGoal(target_spr); }

void GameManager_Lv12::Update() {
  if (m_isWin && level_script::FirstTime(m_isSentHome)) SendTheOthersHome();
  if (!level_script::Found({{"Moon", Moon}, {"Pattern", Pattern}, m_dr})) return;
  if (m_dr->IsDrag() && TargetController::CheckDistance(Pattern, Moon, kPressDistance) &&
      level_script::FirstTime(m_isCompleted))
    BakeTheMoon();
  if (Cake_tap && Cake_tap->IsTap()) level_script::PassOnce(m_isWin, Cake.Get(), e_get.Get());
}

void GameManager_Lv12::BakeTheMoon() {
  Moon->SetActive(false);
  Pattern->SetActive(false);
  if (Cake) Cake->SetActive(true);
  level_script::SetEnabled(true, Cake_tap);
}

// Once, not every frame. A Smile's own way home switches it back on when it lands, which would let
// a finger still holding it pick it up again: these fly home as it would, but stay switched off,
// and their colliders go off so that no new press takes them.
void GameManager_Lv12::SendTheOthersHome() {
  for (const eng::Ref<eng::GameObject>& piece : {Star, Flower}) {
    Smile* smile = level_script::ComponentOf<Smile>(piece);
    if (!smile) continue;
    smile->SetEnabled(false);
    for (eng::Collider* c : piece->GetComponents<eng::Collider>()) c->SetEnabled(false);
    eng::Ref<Smile> held(smile);
    press_feedback::ReturnTo(*piece, smile->m_pos, Smile::kReturnTime, [held] {
      if (held) press_feedback::SetSortingOrder(held->Object(), held->layer);
    });
  }
}

}  // namespace game
