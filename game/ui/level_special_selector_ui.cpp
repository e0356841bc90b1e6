/*
 * Builds the list of special levels and handles opening and closing it. Show builds entries when
 * the list holds none and otherwise reuses them, refreshing their state each time. It also notes
 * whether a level lies underneath, and GetBackToGameScene relies on that note to choose between
 * uncovering the level and starting the game.
 */
#include "game/ui/level_special_selector_ui.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/templates.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/event_names.h"
#include "game/ui/layer_fades.h"

namespace game {

ENG_REGISTER_COMPONENT(LevelSpecialSelectorUI);

const char* LevelSpecialSelectorUI::NativeSlot() const { return native_slot::kSpecialSelector; }

void LevelSpecialSelectorUI::SetUp() {
  countLevelUnlock = 0;
  if (DirectAdNetwork* direct = DirectAds::Get()) direct->PreloadNative(native_slot::kSpecialSelector);
  listLevels.clear();
  ClearGrid();
  const StageController* stage = StageController::Instance();
  const LevelController* levels = LevelController::Instance();
  // Leaves listLevels empty, so the next Show tries to build again.
  if (!stage || !levels) return;
  const int count = std::min(stage->SpecialLevelLimit, static_cast<int>(levels->ListLevelSpecials.size()));
  for (int i = 0; i < count; ++i) {
    // Raised before the check below can skip an entry, so requirements follow catalogue position:
    // if the second level is not built, the third still needs main level 9.
    countLevelUnlock += kLevelsPerUnlock;
    const LevelAsset& entry = levels->ListLevelSpecials[i];
    // A special level not built yet is not offered; the later ones keep their own numbers.
    if (entry.Prefab.empty() || !GetEngine().GetTemplates().Exists(entry.Prefab.path)) continue;
    eng::GameObject* object = AddEntry();
    LevelSpecialItem* item = object ? object->GetComponent<LevelSpecialItem>() : nullptr;
    // A template without the component would fail for each later entry too, so building stops
    // here.
    if (!item) return;
    item->SetUp(i + 1, AvatarFor(i, &entry.Avatar), countLevelUnlock);
    listLevels.emplace_back(item);
    AddNativeSlotAfter(i);
  }
}

void LevelSpecialSelectorUI::Show() {
  const LevelController* levels = LevelController::Instance();
  // Noted on opening, because the choice made on closing depends on where the player came from.
  openedOverLevel_ = GlobalController::CurrentStage == StageScreen::InGame && levels && levels->Level;
  Object().SetActive(true);
  // Entries destroyed since the last show leave empty refs; without dropping them the list would
  // look filled and SetUp would be skipped.
  std::erase_if(listLevels, [](const eng::Ref<LevelSpecialItem>& item) { return !item; });
  if (listLevels.empty()) SetUp();
  ZoomIn();
  Refresh();
  if (AnalyticsReporter* analytics = Analytics::Get())
    analytics->LogCustomEvent(event_name::kSpecialLevelSelectorShow, event_param::kUserInteract, "");
  // Undoes the zero scale set by an earlier close, which would otherwise leave the reopened screen
  // invisible.
  Object().GetTransform().SetLocalScale({1, 1, 1});
}

void LevelSpecialSelectorUI::Refresh() {
  for (const eng::Ref<LevelSpecialItem>& item : listLevels)
    if (item) item->Refresh();
}

void LevelSpecialSelectorUI::Hide() {
  SetInput(false);
  FadeOutAndClose();
}

// Deactivation waits for the fade to end, or happens at once when there is no canvas group to
// fade. The callback tests its Ref because the screen may be destroyed during the fade.
void LevelSpecialSelectorUI::FadeOutAndClose() {
  eng::Ref<LevelSpecialSelectorUI> self(this);
  auto done = [self] {
    if (!self) return;
    self->Object().SetActive(false);
    self->Object().GetTransform().SetLocalScale({0, 0, 1});
  };
  if (!canvasGroup) {
    done();
    return;
  }
  layers::Fade(*canvasGroup, 0, kFadeOut).OnComplete(done);
}

void LevelSpecialSelectorUI::GetBackToGameScene() {
  // Over a level, the level is still there underneath, as the player left it.
  if (openedOverLevel_) {
    Hide();
    return;
  }
  // Input goes off first so that a second press during the fade cannot start the game again.
  SetInput(false);
  FadeOutAndClose();
  if (StageController* stage = StageController::Instance()) stage->StartGame();
}

}  // namespace game
