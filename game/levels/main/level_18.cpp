/*
 * Holds what the bottles share and works out the hint for them. ReOfferHint copies the bottles'
 * layer names into plain data, asks the solver for the next pour, and turns the indices in the
 * answer back into the two objects to tap. It runs at the start and again whenever a bottle calls
 * it.
 */
#include "game/levels/main/level_18.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_18_chai.h"
#include "game/levels/main/level_18_pour_solver.h"
#include "game/levels/framework/hint_offer.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv18);

void GameManager_Lv18::Reflect(eng::Fields& f) { f("dongChay", dongChay)("target_spr", target_spr); }

void GameManager_Lv18::Start() {
  level_script::ShowGoal(target_spr);
  ReOfferHint();
}

eng::GameObject* GameManager_Lv18::StreamOf(const std::string& name) const {
  for (const eng::Ref<eng::GameObject>& stream : dongChay)
    if (stream && stream->Name() == name) return stream.Get();
  return nullptr;
}

std::vector<Chai*> GameManager_Lv18::Bottles() const {
  eng::GameObject* level = Object().Parent() ? Object().Parent() : &Object();
  return level->GetComponentsInChildren<Chai>(true);
}

void GameManager_Lv18::ReOfferHint() {
  auto* level = Object().GetComponentInParent<SingleLevelController>();
  if (!level || m_isWin) return;
  const std::vector<Chai*> bottles = Bottles();
  pour_solver::Bottles layers;
  // One entry per bottle, empty ones included, so the solver's indices fit the bottles list.
  for (const Chai* bottle : bottles) layers.push_back(bottle->LayerNames());
  if (const auto pour = pour_solver::NextPour(layers, kGoal)) {
    level->hintType = HintType::TapAndMove;
    level->DiemTap_1.Reset(&bottles[pour->from]->Object());
    level->DiemTap_2.Reset(&bottles[pour->to]->Object());
  } else {
    // No pour also covers a position that cannot be solved; then no bottle matches and the hint's
    // targets stay as they were.
    for (Chai* bottle : bottles)
      if (pour_solver::Solved({bottle->LayerNames()}, kGoal)) {
        level->hintType = HintType::Tap;
        level->DiemTap.Reset(&bottle->Object());
      }
  }
  hint_offer::ShowTheHintControlAgain();
}

}  // namespace game
