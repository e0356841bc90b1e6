/*
 * Joins grapes and leaf whichever of the two is carried, then lets a tap tilt them and pass the
 * level. Update tests both directions, and each calls Join, which turns dragging off and tapping
 * on. m_isCombined is shared by the two tests and opens the tap stage; m_isWin closes it.
 */
#include "game/levels/main/level_06.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv6);

void GameManager_Lv6::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Grape", Grape)("leaf", leaf)("Pos", Pos);
}

void GameManager_Lv6::Awake() {
  leaf_tap.Reset(level_script::ComponentOf<Tap>(leaf));
  leaf_dr.Reset(level_script::ComponentOf<Drag>(leaf));
  Grape_tap.Reset(level_script::ComponentOf<Tap>(Grape));
  Grape_dr.Reset(level_script::ComponentOf<game::Grape>(Grape));
  level_script::SetEnabled(false, leaf_tap, Grape_tap);
}

void GameManager_Lv6::Update() {
  if (!level_script::Found(
          {{"Pos", Pos}, {"Grape", Grape}, {leaf}, {leaf_dr}, {Grape_dr}, {leaf_tap}, {Grape_tap}}))
    return;

  // Grapes in hand 0.8 from Pos join only if the leaf's IsActive is set; m_isCombined is then
  // taken, so the mirrored test below fails in the same frame.
  if (TargetController::CheckDistance(Grape, Pos, kJoinDistance) && leaf_dr->IsActive() && Grape_dr->IsDrag() &&
      level_script::FirstTime(m_isCombined))
    Join(*Grape, Pos->GetTransform().Position().xy());
  if (TargetController::CheckDistance(Grape, leaf, kJoinDistance) && Grape_dr->IsActived() && leaf_dr->IsDrag() &&
      level_script::FirstTime(m_isCombined))
    Join(*leaf, Grape->GetTransform().Position().xy());

  // m_isWin is taken at the tap, before the half-second tilt, so further taps during the tilt
  // start no second one and Pass runs once.
  if (m_isCombined && (leaf_tap->IsTap() || Grape_tap->IsTap()) && level_script::FirstTime(m_isWin)) {
    eng::GameObject* bunch = Pos->Parent() ? Pos->Parent() : Pos.Get();
    eng::Ref<GameManager_Lv6> self(this);
    GetEngine().GetTweens().Rotate(bunch, kTilt, kTiltTime).OnComplete([self] {
      if (self) level_script::Pass(self->leaf, self->e_get);
    });
  }
}

void GameManager_Lv6::Join(eng::GameObject& moved, eng::Vec2 at) {
  level_script::Join(moved, at, Grape, leaf);
  level_script::SetTapArea(*leaf, kJoinedTapSize);
  level_script::SetEnabled(false, Grape_dr, leaf_dr);
  level_script::SetEnabled(true, Grape_tap, leaf_tap);
}

}  // namespace game
