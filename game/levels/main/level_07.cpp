/*
 * Brings the 7 from the title bar into the sum and changes its result to a 9. Start must show the
 * title before it can take Number_7 from the bar and aim the hint at it. Update then waits for the
 * 7 to come near the 3, calls Seat once, and passes the level on a tap of the 9, whose Tap is
 * switched on last.
 */
#include "game/levels/main/level_07.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/drag_item.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/ui/game_ui_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv7);

void GameManager_Lv7::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Number_2", Number_2)("Number_3", Number_3)("Number_5", Number_5)("Number_9", Number_9);
  f("Number_7", Number_7);
}

void GameManager_Lv7::Awake() {
  Number_9_tap.Reset(level_script::ComponentOf<Tap>(Number_9));
  level_script::SetEnabled(false, Number_9_tap);
}

void GameManager_Lv7::Start() {
  LevelScript::Start();
  GameUIController* ui = GameUIController::Instance();
  // The title puts its 7 under the bar first; the hint then starts from there.
  if (ui) ui->ShowUILevel7(kLevel);
  // With no interface, bar or title object, Number_7 keeps its value from Reflect and m_dr stays
  // empty.
  if (const InGameBar* bar = ui ? ui->inGameBar.Get() : nullptr; bar && bar->level7) {
    Number_7.Reset(&bar->level7->Object());
    m_dr.Reset(Number_7->GetComponent<game::Number_7>());
    PointHintAtTheSeven();
  }
}

// Only the stage knows where its title's 7 stands, so the hint's drag starts from wherever it is.
void GameManager_Lv7::PointHintAtTheSeven() {
  auto* level = Object().GetComponentInParent<SingleLevelController>();
  if (!level || !level->DiemDau) return;
  const eng::Vec3 seven = Number_7->GetTransform().Position();
  level->DiemDau->GetTransform().SetPosition({seven.x, seven.y, level->DiemDau->GetTransform().Position().z});
}

void GameManager_Lv7::Update() {
  if (!level_script::Found({{"Number_3", Number_3}, {"Number_7", Number_7}, {"Number_9", Number_9}, {"Number_5", Number_5}}))
    return;
  // Distance alone decides: the 7's own drag flag is not asked, so it need not be let go first.
  if (TargetController::CheckDistance(Number_7, Number_3, kJoinDistance) && level_script::FirstTime(isCombined)) Seat();
  if (isCombined && Number_9_tap && Number_9_tap->IsTap()) PassOnce(Number_9);
}

void GameManager_Lv7::Seat() {
  for (const eng::Ref<eng::GameObject>* digit : {&Number_3, &Number_5, &Number_2})
    if (auto* drag = level_script::ComponentOf<DragItem>(*digit)) drag->SetEnabled(false);
  level_script::SetEnabled(false, m_dr);
  const eng::Vec3 three = Number_3->GetTransform().Position();
  // A 3 at (2, 1) seats the 7 at (1, 0.8), at the 3's own depth.
  Number_7->GetTransform().SetPosition({three.x + kSeat.x, three.y + kSeat.y, three.z});
  Number_3->SetActive(false);
  eng::Ref<GameManager_Lv7> self(this);
  // The digits change only when the growth ends after half a second, so each reference is checked
  // again by then.
  GetEngine().GetTweens().Scale(Number_7, {kSeatedScale, kSeatedScale, 1}, kSeatTime).OnComplete([self] {
    if (!self) return;
    if (self->Number_9) self->Number_9->SetActive(true);
    if (self->Number_5) self->Number_5->SetActive(false);
    if (self->Number_9_tap) self->Number_9_tap->SetEnabled(true);
  });
}

}  // namespace game
