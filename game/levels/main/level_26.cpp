/*
 * Checks every frame whether the glass is over the ladybug and switches her collider and enlarged
 * picture to match, so both go off again when the glass leaves.
 */
#include "game/levels/main/level_26.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv26);

void GameManager_Lv26::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("item", item)("point", point)("Below", Below)("Below_Big", Below_Big);
}

void GameManager_Lv26::Awake() {
  Below_tap.Reset(level_script::ComponentOf<Tap>(Below));
  Below_col.Reset(level_script::ComponentOf<eng::Collider>(Below));
}

// The range is lopsided in y: with point at y 2, item counts as in place from 1.85 to 2.25.
bool GameManager_Lv26::InPlace() const {
  const eng::Vec2 at = item->GetTransform().Position().xy();
  const eng::Vec2 spot = point->GetTransform().Position().xy();
  return at.y >= spot.y - kBelow && at.y <= spot.y + kAbove && std::abs(at.x - spot.x) <= kSideways;
}

void GameManager_Lv26::Update() {
  if (!level_script::Found({{"item", item}, {"point", point}, {"Below", Below}})) return;
  const bool inPlace = InPlace();
  level_script::SetEnabled(inPlace, Below_col);
  if (Below_Big) Below_Big->SetActive(inPlace);
  // A tap passes the level only in a frame where the glass is in place.
  if (!inPlace) return;
  if (Below_tap && Below_tap->IsTap()) PassOnce(Below.Get());
}

}  // namespace game
