/*
 * Snaps the noodles into the hat when the two come close, then passes the level on a tap. Awake
 * gathers the drags and taps, Update tests the distance each frame, and Serve fixes the pair
 * together and trades dragging for tapping. The completed flag kept on the noodles' Face marks the
 * step between the two stages, so the manager has no joined flag of its own.
 */
#include "game/levels/main/level_04.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv4);

void GameManager_Lv4::Reflect(eng::Fields& f) {
  f("Noodle", Noodle)("Pos", Pos)("Hat", Hat)("e_get", e_get)("target_spr", target_spr);
}

void GameManager_Lv4::Awake() {
  if (Noodle) {
    Noodle_dr.Reset(Noodle->GetComponent<Face>());
    Noodle_tap.Reset(Noodle->GetComponent<Tap>());
  }
  if (Hat) Hat_dr.Reset(Hat->GetComponent<Face>());
  // The hat's drag comes from Hat but its Tap from the parent of Pos, so both refs must be set for
  // Update to get past its checks.
  if (Pos && Pos->Parent()) Hat_tap.Reset(Pos->Parent()->GetComponent<Tap>());
  if (Noodle_tap) Noodle_tap->SetEnabled(false);
  if (Hat_tap) Hat_tap->SetEnabled(false);
}

void GameManager_Lv4::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_spr);
}

void GameManager_Lv4::Update() {
  if (!Pos) {
    eng::log::Info("Pos not found");
    return;
  }
  if (!Noodle) {
    eng::log::Info("Noodle not found");
    return;
  }
  if (!Noodle_dr || !Hat_dr || !Noodle_tap || !Hat_tap) return;

  // Neither piece is tested for being held: once both have been touched, distance alone decides,
  // so it does not matter which one was carried. The noodles are the piece that jumps into place.
  if (TargetController::CheckDistance(Noodle, Pos, kSnapDistance) && !Noodle_dr->Iscompleted() &&
      Noodle_dr->IsActived() && Hat_dr->IsActived())
    Serve();

  if (!m_isWin && Noodle_dr->Iscompleted() && (Noodle_tap->IsTap() || Hat_tap->IsTap())) {
    m_isWin = true;
    if (TargetController* targets = TargetController::Instance()) targets->LevelPass(Noodle, e_get, Noodle);
  }
}

void GameManager_Lv4::Serve() {
  Noodle->GetTransform().SetPosition(Pos->GetTransform().Position());
  eng::Ref<GameManager_Lv4> self(this);
  GetEngine().GetTweens().Scale(Noodle, {1, 1, 1}, 0.01f).OnComplete([self] {
    if (self && self->Pos && self->Pos->Parent() && self->Noodle) self->Pos->Parent()->SetParent(self->Noodle);
  });
  // A hat held at this moment would keep its press enlargement, as its drag, switched off below,
  // ignores the release: it shrinks back with the noodles.
  if (Hat) {
    // A press tween still running on the hat would work against the release, so it is stopped
    // first.
    GetEngine().GetTweens().KillTweensOf(Hat.Get());
    press_feedback::Release(*Hat);
  }
  if (auto* box = Noodle->GetComponent<eng::BoxCollider>()) box->size = kServedTapSize;
  Noodle_dr->SetEnabled(false);
  Hat_dr->SetEnabled(false);
  // This flag closes the snap test in Update and opens the win test.
  Noodle_dr->SetIscompleted(true);
  Noodle_tap->SetEnabled(true);
  Hat_tap->SetEnabled(true);
}

}  // namespace game
