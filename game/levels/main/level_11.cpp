/*
 * Fits a carried stick to a mask by polling. Awake finds the drag and tap components, and Update
 * waits until the stick is held near Pos while the mask's drag reports IsActive. FitTheHandle then
 * swaps the mask from dragging to tapping, and the Iscompleted flag it sets both stops a second
 * fitting and opens the tap test.
 */
#include "game/levels/main/level_11.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/drag_item.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv11);

void GameManager_Lv11::Reflect(eng::Fields& f) {
  f("Pos", Pos)("Stick", Stick)("Mask", Mask)("e_get", e_get)("balloon", balloon)("target_spr", target_spr);
}

void GameManager_Lv11::Awake() {
  m_drag.Reset(level_script::ComponentOf<Smile>(Stick));
  mask_drag.Reset(level_script::ComponentOf<Drag>(Mask));
  mask_tap.Reset(level_script::ComponentOf<Tap>(Mask));
  level_script::SetEnabled(false, mask_tap);
}

void GameManager_Lv11::Start() { level_script::ShowGoal(target_spr); }

void GameManager_Lv11::Update() {
  // FitTheHandle uses Stick, Pos and both drags without testing them, so it relies on this guard;
  // Mask it tests itself.
  if (!level_script::Found({{"Pos", Pos}, {"Stick", Stick}, m_drag, mask_drag})) return;
  // The fitted stick stays switched off with IsDrag still set, so the fitting is guarded by its
  // own completion: it runs once, not again every frame.
  if (!m_drag->Iscompleted() && m_drag->IsDrag() && mask_drag->IsActive() &&
      TargetController::CheckDistance(Stick, Pos, kSnapDistance))
    FitTheHandle();
  // Not an else branch: Iscompleted is already true here in the frame that fits the stick.
  if (m_drag->Iscompleted() && mask_tap && mask_tap->IsTap()) level_script::PassOnce(m_isWin, Mask.Get(), e_get.Get());
}

void GameManager_Lv11::FitTheHandle() {
  m_drag->SetEnabled(false);
  m_drag->SetIscompleted(true);
  mask_drag->SetEnabled(false);
  level_script::SetEnabled(true, mask_tap);
  if (Mask) level_script::SetTapArea(*Mask, kFinishedTapArea);
  level_script::SetEnabled(false, eng::Ref<DragItem>(level_script::ComponentOf<DragItem>(balloon)));
  Stick->GetTransform().SetPosition(Pos->GetTransform().Position());
  Stick->SetParent(Pos->Parent());
  GetEngine().GetTweens().Scale(Stick.Get(), {1, 1, 1}, kSettleTime);
}

}  // namespace game
