#include "game/levels/main/level_07.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/drag_item.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/ui/game_ui_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv7);

namespace {

void SwitchOffDragItem(const eng::Ref<eng::GameObject>& digit) {
  if (!digit) return;
  if (auto* drag = digit->GetComponent<DragItem>()) drag->SetEnabled(false);
}

}  // namespace

void GameManager_Lv7::Reflect(eng::Fields& f) {
  f("Number_2", Number_2)("Number_3", Number_3)("Number_5", Number_5)("Number_9", Number_9);
  f("Number_7", Number_7)("e_get", e_get)("target_spr", target_spr);
}

void GameManager_Lv7::Awake() {
  if (Number_9) Number_9_tap.Reset(Number_9->GetComponent<Tap>());
  if (Number_9_tap) Number_9_tap->SetEnabled(false);
}

void GameManager_Lv7::Start() {
  GameUIController* ui = GameUIController::Instance();
  if (const InGameBar* bar = ui ? ui->inGameBar.Get() : nullptr; bar && bar->level7) {
    Number_7.Reset(&bar->level7->Object());
    m_dr.Reset(Number_7->GetComponent<game::Number_7>());
    PointHintAtTheSeven();
  }
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind(target_spr);
  if (ui) ui->ShowUILevel7(kLevel);
}

// Only the stage knows where its title's 7 stands, so the hint's drag starts from wherever it is.
void GameManager_Lv7::PointHintAtTheSeven() {
  auto* level = Object().GetComponentInParent<SingleLevelController>();
  if (!level || !level->DiemDau) return;
  const eng::Vec3 seven = Number_7->GetTransform().Position();
  level->DiemDau->GetTransform().SetPosition({seven.x, seven.y, level->DiemDau->GetTransform().Position().z});
}

void GameManager_Lv7::Update() {
  const std::pair<const eng::Ref<eng::GameObject>*, const char*> required[] = {
      {&Number_3, "Number_3 not found"}, {&Number_7, "Number_7 not found"},
      {&Number_9, "Number_9 not found"}, {&Number_5, "Number_5 not found"}};
  for (const auto& [ref, message] : required) {
    if (!*ref) {
      eng::log::Info(message);
      return;
    }
  }
  if (TargetController::CheckDistance(Number_7, Number_3, kJoinDistance) && !isCombined) Seat();
  if (!m_isWin && isCombined && Number_9_tap && Number_9_tap->IsTap()) {
    m_isWin = true;
    if (TargetController* targets = TargetController::Instance()) targets->LevelPass(Number_9, e_get, Number_9);
  }
}

void GameManager_Lv7::Seat() {
  isCombined = true;
  SwitchOffDragItem(Number_3);
  SwitchOffDragItem(Number_5);
  SwitchOffDragItem(Number_2);
  if (m_dr) m_dr->SetEnabled(false);
  const eng::Vec3 three = Number_3->GetTransform().Position();
  Number_7->GetTransform().SetPosition({three.x + kSeat.x, three.y + kSeat.y, three.z});
  Number_3->SetActive(false);
  eng::Ref<GameManager_Lv7> self(this);
  GetEngine().GetTweens().Scale(Number_7, {kSeatedScale, kSeatedScale, 1}, kSeatTime).OnComplete([self] {
    if (!self) return;
    if (self->Number_9) self->Number_9->SetActive(true);
    if (self->Number_5) self->Number_5->SetActive(false);
    if (self->Number_9_tap) self->Number_9_tap->SetEnabled(true);
  });
}

}  // namespace game
