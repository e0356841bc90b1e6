/*
 * Waits for one tilt, has the girl roll in and the bow appear, then passes the level on a tap on
 * the bow.
 */
#include "game/levels/main/level_36.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv36);

void GameController_Lv36::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("GirlAnim", GirlAnim)("CaiNo", CaiNo);
}

void GameController_Lv36::Awake() { CaiNo_tap.Reset(level_script::ComponentOf<Tap>(CaiNo)); }

void GameController_Lv36::Update() {
  const eng::Input& input = GetEngine().GetInput();
  // Only a positive x counts: 0.7 is a tilt, -0.7 is not. A press of the secondary mouse button
  // does the same, for use without an accelerometer.
  const bool tilted = input.Acceleration().x > kTilt || input.GetMouseButtonDown(eng::Input::kSecondaryButton);
  if (tilted && level_script::FirstTime(appearGirl)) RollIn();
  if (CaiNo_tap && CaiNo_tap->IsTap() && !isWon) level_script::PassOnce(isWon, CaiNo.Get(), e_get.Get());
}

void GameController_Lv36::RollIn() { level_script::PlayThenShow(GirlAnim, "After1", "After2", true, CaiNo); }

}  // namespace game
