/*
 * Waits until two bills lie close together with neither being dragged, then puts a bundle made
 * from a template in their place. The bundle becomes the target object, and a tap on it passes the
 * level.
 */
#include "game/levels/main/level_03.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/templates.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv3);

void GameManager_Lv3::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Dolar", Dolar)("Dolar1", Dolar1)("Dolar2", Dolar2)("Dolar_Bill", Dolar_Bill);
}

void GameManager_Lv3::Awake() {
  m_dr.Reset(level_script::ComponentOf<Drag>(Dolar));
  m_dr1.Reset(level_script::ComponentOf<Drag>(Dolar1));
}

void GameManager_Lv3::Update() {
  if (!level_script::Found({{"Dolar", Dolar}, {"Dolar1", Dolar1}, {m_dr}, {m_dr1}})) return;

  // Only a bill let go on the other joins them; one still passing over does not.
  if (TargetController::CheckDistance(Dolar, Dolar1, kJoinDistance) && !m_dr->IsDrag() && !m_dr1->IsDrag() &&
      m_dr->IsActive() && m_dr1->IsActive() && level_script::FirstTime(isCombined))
    MakeBundle();

  // The tap component is looked up each frame because the bundle is made during play and cannot be
  // fetched in Awake.
  const Tap* tap = level_script::ComponentOf<Tap>(target_obj);
  if (tap && tap->IsTap()) PassOnce(target_obj);
}

void GameManager_Lv3::MakeBundle() {
  try {
    eng::GameObject* bundle = GetEngine().Instantiate(Dolar_Bill.path);
    // The bundle appears where Dolar lies, whichever of the two bills was carried.
    bundle->GetTransform().SetPosition(Dolar->GetTransform().Position());
    bundle->GetTransform().SetRotation(0);
    target_obj.Reset(bundle);
  } catch (const eng::TemplateError& e) {
    eng::log::Error(e.what());
  }
  // Dolar stays active and loses only its collider, while the other bills are switched off whole.
  // Dolar2 may be unset, as Update does not require it.
  if (auto* collider = Dolar->GetComponent<eng::Collider>()) collider->SetEnabled(false);
  Dolar1->SetActive(false);
  if (Dolar2) Dolar2->SetActive(false);
}

}  // namespace game
