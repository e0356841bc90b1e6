/*
 * Runs a chain of one-time steps: the sun melts the snowman, the melting frees the diamond, the
 * diamond goes into the ring, and a tap on the ring passes the level. Update starts the melting
 * and the setting by distance, while FreeTheDiamond runs from the animation's callback. isMelting
 * and isCompleted keep Update from starting those steps again in later frames.
 */
#include "game/levels/main/level_22.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/framework/hint_offer.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv22);

void GameManager_Lv22::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Sun", Sun)("SnowMan", SnowMan)("Diamond", Diamond)("Pos", Pos)("Pos_1", Pos_1)("Ring", Ring)(
      "AnimSnowMan", AnimSnowMan)("Hint_Setting", Hint_Setting);
}

void GameManager_Lv22::Awake() {
  m_dr.Reset(level_script::ComponentOf<Drag>(Sun));
  Sun_Col.Reset(level_script::ComponentOf<eng::Collider>(Sun));
  m_dr1.Reset(level_script::ComponentOf<Diamon>(Diamond));
  Diamond_Col.Reset(level_script::ComponentOf<eng::Collider>(Diamond));
  Ring_tap.Reset(level_script::ComponentOf<Tap>(Ring));
  level_script::SetEnabled(false, Ring_tap);
}

void GameManager_Lv22::Update() {
  // Without the sun, its place or the snowman only the melting waits; a diamond set in the ring
  // can still be tapped.
  if (level_script::Found({{"Pos", Pos}, {"Sun tranform", Sun}, {"SnowMan", SnowMan}}) &&
      TargetController::CheckDistance(Sun.Get(), SnowMan.Get(), kMeltDistance) && level_script::FirstTime(isMelting))
    Melt();

  // SetTheDiamond and the PassOnce call below both dereference Pos_1, so this return has to stay
  // ahead of them.
  if (!level_script::Found({{"Diamond", Diamond}, {"Ring", Pos_1}})) return;
  if (TargetController::CheckDistance(Diamond.Get(), Pos_1.Get(), kPlaceDistance) && level_script::FirstTime(isCompleted))
    SetTheDiamond();

  if (Ring_tap && Ring_tap->IsTap()) PassOnce(Pos_1->Parent());
}

void GameManager_Lv22::Melt() {
  // With the drag and the collider off, the finger cannot pull the sun away from Pos again.
  level_script::SetEnabled(false, m_dr, Sun_Col);
  Sun->GetTransform().SetPosition(Pos->GetTransform().Position());
  GetEngine().GetTweens().Scale(Sun.Get(), {1, 1, 1}, kSettleTime);
  if (!AnimSnowMan) return;
  // The callback comes later, when the level may already be gone, so it holds a Ref and tests it
  // instead of using a bare this.
  eng::Ref<GameManager_Lv22> self(this);
  AnimSnowMan->PlayAnim("After1", false, false, kMeltDelay, [self] {
    if (self) self->FreeTheDiamond();
  });
}

void GameManager_Lv22::FreeTheDiamond() {
  if (AnimSnowMan) AnimSnowMan->PlayAnim("After2", false);
  level_script::SetEnabled(true, Diamond_Col);
  OfferTheDiamondsHint();
}

void GameManager_Lv22::OfferTheDiamondsHint() {
  auto* root = Object().GetComponentInParent<SingleLevelController>();
  // isCompleted is tested as well: once the diamond is in the ring, there is nothing left for the
  // hint to show.
  if (!root || !Diamond || !Hint_Setting || isCompleted) return;
  root->hintType = HintType::MoveWithTwoPoints;
  root->DiemDau = Diamond;
  root->DiemDich = Hint_Setting;
  hint_offer::ShowTheHintControlAgain();
}

void GameManager_Lv22::SetTheDiamond() {
  level_script::SetEnabled(false, m_dr1, Diamond_Col);
  Diamond->GetTransform().SetPosition(Pos_1->GetTransform().Position());
  // Under the ring's object the diamond moves along with it from now on. The same parent gets the
  // tap area below and is what Update hands to PassOnce.
  Diamond->SetParent(Pos_1->Parent());
  GetEngine().GetTweens().Scale(Diamond.Get(), {1, 1, 1}, kSettleTime);
  level_script::SetEnabled(true, Ring_tap);
  if (eng::GameObject* ring = Pos_1->Parent()) level_script::SetTapArea(*ring, kRingTapSize);
}

}  // namespace game
