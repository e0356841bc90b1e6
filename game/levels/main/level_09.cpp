/*
 * Covers the child when the finger, carrying the towel, comes near Point, and then brings up a
 * ghost to tap. Update measures from the finger in world units; CoverTheChild hides the towel and
 * starts the first animation, whose end calls RaiseTheGhost. Ghost_tap stays off until then, so
 * taps during the animation do not pass the level.
 */
#include "game/levels/main/level_09.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv9);

void GameManager_Lv9::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("towel", towel)("towel_1", towel_1)("Point", Point)("Ghost", Ghost)("animGhost", animGhost);
}

void GameManager_Lv9::Awake() {
  m_dr.Reset(level_script::ComponentOf<Towel>(towel));
  Ghost_tap.Reset(level_script::ComponentOf<Tap>(Ghost));
  level_script::SetEnabled(false, Ghost_tap);
}

void GameManager_Lv9::Update() {
  if (!level_script::Found({{"towel", towel}, {"Human", Point}})) return;
  if (const eng::Camera* camera = GetEngine().MainCamera()) {
    const eng::Vec2 finger = camera->ScreenToWorld(GetEngine().GetInput().MousePosition());
    const eng::Vec2 human = Point->GetTransform().Position().xy();
    // A finger 1 right of and 1 above Point is about 1.41 away and covers; 1.2 and 1.2 give about
    // 1.70 and do not.
    if ((finger - human).Length() <= kReachDistance && m_dr && m_dr->IsDrag() && level_script::FirstTime(m_isCombined))
      CoverTheChild();
  }
  if (m_isCombined && Ghost_tap && Ghost_tap->IsTap()) PassOnce(Ghost);
}

void GameManager_Lv9::CoverTheChild() {
  towel->SetActive(false);
  if (towel_1) towel_1->SetActive(false);
  eng::Ref<GameManager_Lv9> self(this);
  level_script::PlayThen(animGhost.Get(), "After1", [self] {
    if (self) self->RaiseTheGhost();
  });
}

void GameManager_Lv9::RaiseTheGhost() {
  if (animGhost) animGhost->PlayAnim("After2", false);
  if (Ghost) Ghost->SetActive(true);
  level_script::SetEnabled(true, Ghost_tap);
}

}  // namespace game
