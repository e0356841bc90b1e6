/*
 * Runs the level as two steps held in flags. A frame in which the towel is dragged with the finger
 * in reach sets m_isCombined; a later tap on the ghost sets m_isWin and passes the level. In
 * between, "After1" plays on animGhost and its end raises the ghost. Update polls both conditions,
 * so the flags also keep either step from running twice.
 */
#include "game/levels/main/level_09.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv9);

void GameManager_Lv9::Reflect(eng::Fields& f) {
  f("towel", towel)("towel_1", towel_1)("Point", Point)("Ghost", Ghost)("e_get", e_get);
  f("target_spr", target_spr)("animGhost", animGhost);
}

void GameManager_Lv9::Awake() {
  if (towel) m_dr.Reset(towel->GetComponent<Towel>());
  if (Ghost) Ghost_tap.Reset(Ghost->GetComponent<Tap>());
  if (Ghost_tap) Ghost_tap->SetEnabled(false);
}

void GameManager_Lv9::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_spr);
}

void GameManager_Lv9::Update() {
  if (!towel) {
    eng::log::Info("towel not found");
    return;
  }
  if (!Point) {
    eng::log::Info("Human not found");
    return;
  }
  if (const eng::Camera* camera = GetEngine().MainCamera()) {
    const eng::Vec2 finger = camera->ScreenToWorld(GetEngine().GetInput().MousePosition());
    const eng::Vec2 human = Point->GetTransform().Position().xy();
    // The distance is flat, from the finger to Point: an offset of (1, 1) is about 1.41 and
    // counts, (1.2, 1) is about 1.56 and does not.
    if ((finger - human).Length() <= kReachDistance && !m_isCombined && m_dr && m_dr->IsDrag()) CoverTheChild();
  }
  if (!m_isWin && m_isCombined && Ghost_tap && Ghost_tap->IsTap()) {
    m_isWin = true;
    if (TargetController* targets = TargetController::Instance()) targets->LevelPass(Ghost, e_get, Ghost);
  }
}

void GameManager_Lv9::CoverTheChild() {
  m_isCombined = true;
  towel->SetActive(false);
  if (towel_1) towel_1->SetActive(false);
  // The animation may outlive this component, so the callback holds a Ref and tests it before the
  // call.
  eng::Ref<GameManager_Lv9> self(this);
  // With no skeleton to wait for, the ghost rises at once and the level can still be finished.
  if (!animGhost) {
    RaiseTheGhost();
    return;
  }
  animGhost->PlayAnim("After1", false, false, 0, [self] {
    if (self) self->RaiseTheGhost();
  });
}

void GameManager_Lv9::RaiseTheGhost() {
  if (animGhost) animGhost->PlayAnim("After2", false);
  if (Ghost) Ghost->SetActive(true);
  if (Ghost_tap) Ghost_tap->SetEnabled(true);
}

}  // namespace game
