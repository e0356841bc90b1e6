/*
 * Builds the grid of level entries and opens it scrolled to the current level. The entries are
 * built on the first Show and kept, so each later Show only refreshes their marks, and builds
 * again only if none are left. The scroll runs as a coroutine one frame after opening.
 */
#include "game/ui/level_selector_ui.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/ads/ad_placements.h"
#include "game/ui/layer_fades.h"

namespace game {

ENG_REGISTER_COMPONENT(LevelSelectorUI);

const char* LevelSelectorUI::NativeSlot() const { return native_slot::kLevelSelector; }

void LevelSelectorUI::SetUp() {
  if (DirectAdNetwork* direct = DirectAds::Get()) direct->PreloadNative(native_slot::kLevelSelector);
  listLevels.clear();
  ClearGrid();
  const StageController* stage = StageController::Instance();
  const int count = stage ? stage->LevelLimit : 0;
  for (int i = 0; i < count; ++i) {
    eng::GameObject* object = AddEntry();
    LevelItem* item = object ? object->GetComponent<LevelItem>() : nullptr;
    // A failed entry ends the build, leaving a shorter list with the entries made so far.
    if (!item) return;
    // Entries and pictures count from 0, levels from 1.
    item->SetUp(i + 1, AvatarFor(i));
    listLevels.emplace_back(item);
    AddNativeSlotAfter(i);
  }
}

void LevelSelectorUI::Show() {
  // Entries destroyed since the last showing are dropped first, so a list of dead references
  // counts as empty and is rebuilt.
  std::erase_if(listLevels, [](const eng::Ref<LevelItem>& item) { return !item; });
  if (listLevels.empty()) SetUp();
  Object().SetActive(true);
  ZoomIn();
  Refresh();
  StartCoroutine(ScrollToCurrent());
}

void LevelSelectorUI::Hide() {
  Object().SetActive(false);
  if (canvasGroup) layers::Set(*canvasGroup, 0, false);
}

void LevelSelectorUI::Refresh() {
  for (const eng::Ref<LevelItem>& item : listLevels)
    if (item) item->Refresh();
}

float LevelSelectorUI::ScrollPositionOfCurrent() {
  if (!scroll || !grid || listLevels.empty()) return 1;
  LevelController* levels = LevelController::Instance();
  const int current = levels ? levels->GetCurrentLevel() : 1;
  // The clamp keeps the index inside the list: with 50 entries, level 60 gives index 49 and level
  // 0 gives index 0. It needs the empty check above, since its upper bound must be at least 1.
  const int index = std::clamp(current, 1, static_cast<int>(listLevels.size())) - 1;
  if (!listLevels[index]) return 1;
  // The cells must be laid out before the range and the entry's centre are read.
  grid->Layout();
  const float range = scroll->ScrollRange().y;
  // A list that fits the viewport has nothing to scroll, and this also avoids dividing by zero.
  if (range <= 0) return 1;
  // The entry's centre at the middle of the viewport, as near as the list's ends allow.
  const float viewport = scroll->GetPlacement().rect.h;
  // The cell is looked up from the object, as native slots can sit between entries. With a centre
  // at 1000, a viewport of 800 and a range of 1200, the offset is 600 and the result 0.5; a centre
  // at 100 clamps to 1, the top.
  const float offset = grid->CellCentreFromTop(CellOf(listLevels[index]->Object())) - viewport / 2;
  return 1 - std::clamp(offset / range, 0.0f, 1.0f);
}

eng::Co LevelSelectorUI::ScrollToCurrent() {
  co_await eng::NextFrame();
  if (scroll) scroll->ScrollTo({0, ScrollPositionOfCurrent()}, kScrollToCurrent);
}

}  // namespace game
