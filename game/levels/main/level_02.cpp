/*
 * Turns two draggable pieces into one tappable object and ends the level on a tap. Awake looks up
 * each piece's Drag and Tap; Update then waits until one piece is carried near the other and calls
 * Join, which trades the drags for taps. isCombined and m_isWin only go from false to true, so the
 * join and the win each happen once.
 */
#include "game/levels/main/level_02.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv2);

void GameManager_Lv2::Reflect(eng::Fields& f) {
  f("Kem", Kem)("Cone", Cone)("e_get", e_get)("target_spr", target_spr);
}

void GameManager_Lv2::Awake() {
  if (Cone) {
    Cone_dr.Reset(Cone->GetComponent<Drag>());
    Cone_tap.Reset(Cone->GetComponent<Tap>());
  }
  if (Kem) {
    Kem_dr.Reset(Kem->GetComponent<Drag>());
    Kem_tap.Reset(Kem->GetComponent<Tap>());
  }
  // A tap before the join must not count, so both Taps stay off until Join turns them on.
  if (Cone_tap) Cone_tap->SetEnabled(false);
  if (Kem_tap) Kem_tap->SetEnabled(false);
}

void GameManager_Lv2::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_spr);
}

void GameManager_Lv2::Update() {
  if (!Kem) return;
  if (!Cone) {
    eng::log::Info("Cone tranform not found");
    return;
  }
  if (!Cone_dr || !Kem_dr || !Cone_tap || !Kem_tap) return;

  const bool close = TargetController::CheckDistance(Cone, Kem, kJoinDistance);
  // The carried piece is the one that moves; the other keeps its place. If both branches would
  // fit, the first wins and the cone goes to the scoop.
  if (close && !isCombined && Kem_dr->IsActive() && Cone_dr->IsDrag()) Join(*Cone, *Kem);
  else if (close && !isCombined && Cone_dr->IsActive() && Kem_dr->IsDrag()) Join(*Kem, *Cone);

  if (isCombined && !m_isWin && (Cone_tap->IsTap() || Kem_tap->IsTap())) {
    m_isWin = true;
    if (TargetController* targets = TargetController::Instance()) targets->LevelPass(Cone, e_get, Cone);
  }
}

void GameManager_Lv2::Join(eng::GameObject& moved, const eng::GameObject& onto) {
  isCombined = true;
  const eng::Vec2 at = onto.GetTransform().Position().xy();
  moved.GetTransform().SetPosition({at, moved.GetTransform().Position().z});
  // The held piece is still enlarged from its press, and its drag is about to be switched off.
  eng::Ref<GameManager_Lv2> self(this);
  // Parenting waits for the scale to be back at 1, so the link is not made at the held size. The
  // callback does nothing if the manager or either piece is gone by then.
  GetEngine().GetTweens().Scale(&moved, {1, 1, 1}, 0.01f).OnComplete([self] {
    if (self && self->Kem && self->Cone) self->Kem->SetParent(self->Cone);
  });
  if (auto* box = Cone->GetComponent<eng::BoxCollider>()) {
    box->offset = {0, 0};
    box->size = kJoinedTapSize;
  }
  Cone_dr->SetEnabled(false);
  Kem_dr->SetEnabled(false);
  Cone_tap->SetEnabled(true);
  Kem_tap->SetEnabled(true);
}

}  // namespace game
