/*
 * Runs two rival outcomes, and whichever comes first shuts out the other through isCompleted or
 * isBlownOut. Update adds up the time both flames are held; at 1.5 s LightTheCandle plays an
 * animation whose end enables the candle's tap, and that tap passes. A window tap before then
 * stops the timer, and the candle's tap stays off.
 */
#include "game/levels/main/level_28.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv28);

void GameManager_Lv28::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("window", window)("AnimWindow", AnimWindow)("CayNen", CayNen)("Fire_1", Fire_1)("Fire_2", Fire_2);
}

void GameManager_Lv28::Awake() {
  m_tap_window.Reset(level_script::ComponentOf<Tap>(window));
  CayNen_tap.Reset(level_script::ComponentOf<Tap>(CayNen));
  level_script::SetEnabled(false, CayNen_tap);
  m_hold_Fire_1.Reset(level_script::ComponentOf<Fire>(Fire_1));
  m_hold_Fire_2.Reset(level_script::ComponentOf<Fire>(Fire_2));
}

void GameManager_Lv28::Update() {
  // Read before the holds, so if the tap and the end of the hold fall in one frame, the gust wins.
  if (m_tap_window && m_tap_window->IsTap() && !m_isWin) {
    m_tap_window->SetIsTap(false);
    if (!isCompleted && level_script::FirstTime(isBlownOut)) BlowThemOut();
  }

  const bool bothHeld = m_hold_Fire_1 && m_hold_Fire_2 && m_hold_Fire_1->IsHold() && m_hold_Fire_2->IsHold();
  if (!bothHeld) {
    // A break costs the whole count: after 1.4 s held, lifting one finger starts it again from
    // zero.
    m_time = 0;
  } else if (!isCompleted && !isBlownOut) {
    m_time += GetEngine().GetTime().deltaTime;
    if (m_time >= kHoldTime && level_script::FirstTime(isCompleted)) LightTheCandle();
  }

  if (CayNen_tap && CayNen_tap->IsTap()) PassOnce(CayNen.Get());
}

void GameManager_Lv28::BlowThemOut() {
  if (AnimWindow) AnimWindow->PlayAnim("Before2", false);
  MakeUntouchable();
}

void GameManager_Lv28::LightTheCandle() {
  eng::Ref<GameManager_Lv28> self(this);
  level_script::PlayThen(AnimWindow.Get(), "After", [self] {
    if (!self) return;
    if (self->CayNen) self->CayNen->SetActive(true);
    level_script::SetEnabled(true, self->CayNen_tap);
  });
  MakeUntouchable();
}

void GameManager_Lv28::MakeUntouchable() {
  // CayNen is left out because it still has to take the winning tap.
  for (const eng::Ref<eng::GameObject>& o : {Fire_1, Fire_2, window})
    if (eng::Collider* c = level_script::ComponentOf<eng::Collider>(o)) c->SetEnabled(false);
}

}  // namespace game
