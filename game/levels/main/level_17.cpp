/*
 * Polls three taps each frame and turns them into two animation scenes and the win. The window and
 * fan flags lock each other out: the window waits while the fan's scene plays, and an opened
 * window bars the fan from then on. Opening the window activates the paper, whose tap then passes
 * the level.
 */
#include "game/levels/main/level_17.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv17);

void GameManager_Lv17::Reflect(eng::Fields& f) {
  f("Window", Window)("Fan_Wall", Fan_Wall)("Paper", Paper)("e_get", e_get)("target_spr", target_spr);
  f("AnimWindow", AnimWindow);
}

void GameManager_Lv17::Awake() {
  Window_Tap.Reset(level_script::ComponentOf<Tap>(Window));
  Fan_Tap.Reset(level_script::ComponentOf<Tap>(Fan_Wall));
  Paper_Tap.Reset(level_script::ComponentOf<Tap>(Paper));
}

void GameManager_Lv17::Start() { level_script::ShowGoal(target_spr); }

void GameManager_Lv17::Update() {
  if (!level_script::Found({{"Window", Window}, {"Fan_Wall", Fan_Wall}, {"Paper", Paper}, {Window_Tap}, {Fan_Tap}, {Paper_Tap}}))
    return;
  // Tested before the fan, so when both taps are pending on one frame the window wins and daMoCua
  // holds the fan back.
  if (Window_Tap->IsTap() && !daMoCua && !daMoQuat) OpenTheWindow();
  if (Paper_Tap->IsTap()) level_script::PassOnce(m_isWin, Paper, e_get);
  if (Fan_Tap->IsTap() && !m_isWin && !daMoQuat && !daMoCua) RunTheFan();
}

void GameManager_Lv17::OpenTheWindow() {
  daMoCua = true;
  eng::Ref<GameManager_Lv17> self(this);
  level_script::PlayThen(AnimWindow.Get(), "After1", [self] {
    if (!self) return;
    if (self->AnimWindow) self->AnimWindow->PlayAnim("After2", false);
    if (self->Paper) self->Paper->SetActive(true);
  });
}

void GameManager_Lv17::RunTheFan() {
  daMoQuat = true;
  eng::Ref<GameManager_Lv17> self(this);
  level_script::PlayThen(AnimWindow.Get(), "Before2", [self] {
    if (!self) return;
    if (self->AnimWindow) self->AnimWindow->PlayAnim("Before1", true);
    self->daMoQuat = false;
    // Left set, the tap could start the scene again on the next Update; cleared, it waits for a
    // new one.
    if (self->Fan_Tap) self->Fan_Tap->SetIsTap(false);
  });
}

}  // namespace game
