/*
 * Lets a tester choose a level by typing or stepping and restart play in it. Typing and stepping
 * both write selectedLevel, and loading reads it back. Neither input path applies the upper limit,
 * so an out-of-range number can stand until LoadSelectedLevel clamps it and passes it to the
 * shared game state.
 */
#include "game/ui/level_selector_widget.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/core/data_controller.h"
#include "game/core/game_data.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/selector_marks.h"

namespace game {

ENG_REGISTER_COMPONENT(LevelSelectorWidget);

void LevelSelectorWidget::Reflect(eng::Fields& f) {
  f("inpLevel", inpLevel);
  f("btnLess", btnLess);
  f("btnMore", btnMore);
  f("btnLoad", btnLoad);
}

void LevelSelectorWidget::Awake() {
  // The listeners hold a Ref and test it on each event, so one that fires after this component is
  // gone does nothing.
  eng::Ref<LevelSelectorWidget> self(this);
  if (inpLevel) inpLevel->onValueChanged.AddListener([self](const std::string& text) { if (self) self->OnLevelInput(text); });
  if (btnLess) btnLess->onPress.AddListener([self] { if (self) self->OnLevelAlter(-1); });
  if (btnMore) btnMore->onPress.AddListener([self] { if (self) self->OnLevelAlter(1); });
  if (btnLoad) btnLoad->onPress.AddListener([self] { if (self) self->LoadSelectedLevel(); });
}

void LevelSelectorWidget::Start() {
  // A testers' tool: players never see it.
  Object().SetActive(marks::TestMode());
  const DataController* data = DataController::Instance();
  selectedLevel = data ? data->Data.LevelIndex : 1;
  ShowSelected();
}

// The whole text must be consumed: "12" gives 12, while "12a", an empty text and a number too big
// for an int give 0. A minus sign is accepted, so "-3" gives -3 and the callers must bound the
// result.
int LevelSelectorWidget::ParseLevel(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return 0;
  return value;
}

void LevelSelectorWidget::OnLevelInput(const std::string& lv) { selectedLevel = ParseLevel(lv); }

void LevelSelectorWidget::OnLevelAlter(int alterNum) {
  selectedLevel += alterNum;
  // From the 0 that unreadable text leaves, either step lands on 1: 0 - 1 is raised to 1, and 0 +
  // 1 is 1 already.
  if (selectedLevel < 2) selectedLevel = 1;
  ShowSelected();
}

void LevelSelectorWidget::LoadSelectedLevel() {
  // A saved level beyond any a record may hold would make the record unreadable.
  selectedLevel = std::clamp(selectedLevel, 1, kMaxLevelNumber);
  ShowSelected();
  GlobalController::ReplayingLevel = 0;
  // The reload plays CurrentLevelIndex, so both say the chosen level, and the visit opens in it.
  GlobalController::CurrentLevelIndex = selectedLevel;
  GlobalController::CurrentStage = StageScreen::InGame;
  // The record is changed before NextLevel runs, so a read of it during that call finds the chosen
  // level.
  if (DataController* data = DataController::Instance()) data->Data.LevelIndex = selectedLevel;
  if (StageController* stage = StageController::Instance()) stage->NextLevel();
}

void LevelSelectorWidget::ShowSelected() {
  if (inpLevel) inpLevel->SetText(std::to_string(selectedLevel));
}

}  // namespace game
