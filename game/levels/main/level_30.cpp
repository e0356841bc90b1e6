/*
 * Times how long the lamp and the socket are held together, then swaps the dark room for the
 * puppy. Update grows m_time while both are touched, and at TimeLimit SwitchTheLightsOn hides the
 * dark objects and plays the first animation; its end shows Dog and enables the tap that passes.
 */
#include "game/levels/main/level_30.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv30);

void GameManager_Lv30::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Lamp", Lamp)("Outlet", Outlet)("Dark", Dark)("Bg", Bg)("TimeLimit", TimeLimit)("Dog", Dog)("AnimDog", AnimDog);
}

void GameManager_Lv30::Awake() {
  m_lamp.Reset(level_script::ComponentOf<game::Lamp>(Lamp));
  m_outlet.Reset(level_script::ComponentOf<game::Outlet>(Outlet));
  Dog_tap.Reset(level_script::ComponentOf<Tap>(Dog));
  level_script::SetEnabled(false, Dog_tap);
}

void GameManager_Lv30::Update() {
  const bool bothHeld = m_lamp && m_outlet && m_lamp->TouchedLamp() && m_outlet->TouchedOutlet();
  if (!bothHeld) {
    // Both must be held without a break: letting go of one throws away the time so far.
    m_time = 0;
  } else if (!m_isCompleted) {
    m_time += GetEngine().GetTime().deltaTime;
    if (m_time >= TimeLimit && level_script::FirstTime(m_isCompleted)) SwitchTheLightsOn();
  }

  if (Dog_tap && Dog_tap->IsTap() && !m_isWin) {
    // Raised before passing, so the dog draws over sprites of lower order on its layer.
    if (auto* sprite = level_script::ComponentOf<eng::SpriteRenderer>(Dog)) sprite->sortingOrder = kFoundOrder;
    PassOnce(Dog.Get());
  }
}

void GameManager_Lv30::SwitchTheLightsOn() {
  if (Bg) Bg->SetActive(false);
  if (Dark) Dark->SetActive(false);
  eng::Ref<GameManager_Lv30> self(this);
  level_script::PlayThen(AnimDog.Get(), "Before", [self] {
    if (!self) return;
    if (self->AnimDog) self->AnimDog->PlayAnim("After", false);
    if (self->Dog) self->Dog->SetActive(true);
    level_script::SetEnabled(true, self->Dog_tap);
  });
  // The fingers are no longer needed: m_isCompleted is already set, so the holds ending now undo
  // nothing.
  for (const eng::Ref<eng::GameObject>& o : {Outlet, Lamp})
    if (eng::Collider* c = level_script::ComponentOf<eng::Collider>(o)) c->SetEnabled(false);
}

}  // namespace game
