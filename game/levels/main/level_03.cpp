/*
 * Replaces loose bills with a bundle created at run time, then waits for a tap on it. Awake caches
 * the two drags, Update tests distance and drag state each frame, and MakeBundle fills target_obj,
 * which the win test reads. isCombined lets the bundle be made once and m_isWin lets the level be
 * passed once.
 */
#include "game/levels/main/level_03.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/templates.h"
#include "game/levels/framework/tap.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv3);

void GameManager_Lv3::Reflect(eng::Fields& f) {
  f("Dolar", Dolar)("Dolar1", Dolar1)("Dolar2", Dolar2)("Dolar_Bill", Dolar_Bill);
  f("e_get", e_get)("target_spr", target_spr);
}

void GameManager_Lv3::Awake() {
  if (Dolar) m_dr.Reset(Dolar->GetComponent<Drag>());
  if (Dolar1) m_dr1.Reset(Dolar1->GetComponent<Drag>());
}

void GameManager_Lv3::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_spr);
}

void GameManager_Lv3::Update() {
  if (!Dolar) {
    eng::log::Info("Dolar not found");
    return;
  }
  if (!Dolar1) {
    eng::log::Info("Dolar1 not found");
    return;
  }
  if (!m_dr || !m_dr1) return;

  // Only a bill let go on the other joins them; one still passing over does not.
  if (TargetController::CheckDistance(Dolar, Dolar1, kJoinDistance) && !isCombined && !m_dr->IsDrag() &&
      !m_dr1->IsDrag() && m_dr->IsActive() && m_dr1->IsActive())
    MakeBundle();

  // target_obj is empty until MakeBundle fills it, so the tap test cannot run before the join.
  if (!target_obj || m_isWin) return;
  // The bundle does not exist when Awake runs, so its Tap is looked up here and not cached like
  // the drags.
  const Tap* tap = target_obj->GetComponent<Tap>();
  if (tap && tap->IsTap()) {
    m_isWin = true;
    if (TargetController* targets = TargetController::Instance()) targets->LevelPass(target_obj, e_get, target_obj);
  }
}

void GameManager_Lv3::MakeBundle() {
  // Set before anything can throw: a template that fails to load is logged once, not tried again
  // every frame.
  isCombined = true;
  try {
    eng::GameObject* bundle = GetEngine().Instantiate(Dolar_Bill.path);
    bundle->GetTransform().SetPosition(Dolar->GetTransform().Position());
    bundle->GetTransform().SetRotation(0);
    target_obj.Reset(bundle);
  } catch (const eng::TemplateError& e) {
    eng::log::Error(e.what());
  }
  if (auto* collider = Dolar->GetComponent<eng::Collider>()) collider->SetEnabled(false);
  // Deactivated, not destroyed: Update returns early on an empty Dolar1, before it reaches the tap
  // test.
  Dolar1->SetActive(false);
  if (Dolar2) Dolar2->SetActive(false);
}

}  // namespace game
