/*
 * Joins the grapes and the leaf when either is carried to the other, then tilts the bunch on a tap
 * and passes the level. Awake looks up the drags and taps and turns the taps off; Update tests
 * both ways of joining and hands the moved piece and its goal to Join. m_isCombined and m_isWin
 * make the join and the win happen once each.
 */
#include "game/levels/main/level_06.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv6);

void GameManager_Lv6::Reflect(eng::Fields& f) {
  f("Grape", Grape)("leaf", leaf)("Pos", Pos)("e_get", e_get)("target_spr", target_spr);
}

void GameManager_Lv6::Awake() {
  if (leaf) {
    leaf_tap.Reset(leaf->GetComponent<Tap>());
    leaf_dr.Reset(leaf->GetComponent<Drag>());
  }
  if (Grape) {
    Grape_tap.Reset(Grape->GetComponent<Tap>());
    Grape_dr.Reset(Grape->GetComponent<game::Grape>());
  }
  if (leaf_tap) leaf_tap->SetEnabled(false);
  if (Grape_tap) Grape_tap->SetEnabled(false);
}

void GameManager_Lv6::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_spr);
}

void GameManager_Lv6::Update() {
  if (!Pos) {
    eng::log::Info("Pos not found");
    return;
  }
  if (!Grape) {
    eng::log::Info("Grape not found");
    return;
  }
  if (!leaf || !leaf_dr || !Grape_dr || !leaf_tap || !Grape_tap) return;

  // Carried grapes are measured against Pos and snap to it. A carried leaf is measured from its
  // own origin and snaps to the grapes.
  if (TargetController::CheckDistance(Grape, Pos, kJoinDistance) && !m_isCombined && leaf_dr->IsActive() &&
      Grape_dr->IsDrag())
    Join(*Grape, Pos->GetTransform().Position().xy());
  // If the first test has just joined the pair, m_isCombined is already true and this one fails.
  if (TargetController::CheckDistance(Grape, leaf, kJoinDistance) && !m_isCombined && Grape_dr->IsActived() &&
      leaf_dr->IsDrag())
    Join(*leaf, Grape->GetTransform().Position().xy());

  if (m_isCombined && !m_isWin && (leaf_tap->IsTap() || Grape_tap->IsTap())) {
    // Set when the tilt starts, not when it ends, so another tap during its half second cannot
    // start a second one.
    m_isWin = true;
    eng::GameObject* bunch = Pos->Parent() ? Pos->Parent() : Pos.Get();
    eng::Ref<GameManager_Lv6> self(this);
    // LevelPass waits for the tilt to finish. The manager may be gone by then, hence the check on
    // self.
    GetEngine().GetTweens().Rotate(bunch, kTilt, kTiltTime).OnComplete([self] {
      if (!self) return;
      if (TargetController* targets = TargetController::Instance()) targets->LevelPass(self->leaf, self->e_get, self->leaf);
    });
  }
}

void GameManager_Lv6::Join(eng::GameObject& moved, eng::Vec2 at) {
  m_isCombined = true;
  moved.GetTransform().SetPosition({at, moved.GetTransform().Position().z});
  eng::Ref<GameManager_Lv6> self(this);
  // The grapes become the leaf's child only after the moved piece is back at scale 1, so the link
  // is not made at the held size.
  GetEngine().GetTweens().Scale(&moved, {1, 1, 1}, 0.01f).OnComplete([self] {
    if (self && self->Grape && self->leaf) self->Grape->SetParent(self->leaf);
  });
  if (auto* box = leaf->GetComponent<eng::BoxCollider>()) box->size = {6, 6};
  Grape_dr->SetEnabled(false);
  leaf_dr->SetEnabled(false);
  Grape_tap->SetEnabled(true);
  leaf_tap->SetEnabled(true);
}

}  // namespace game
