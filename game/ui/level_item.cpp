/*
 * Shows one level's state from the saved progress and starts it. SetUp gives the entry its level
 * and picture, then Refresh draws the marks from IsPlayable and must be called again whenever
 * progress changes. A playable entry starts through OnPlay; a locked one goes through a rewarded
 * video to UnlockAndPlay, which saves before it starts the level.
 */
#include "game/ui/level_item.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/event_names.h"
#include "game/ui/selector_marks.h"

namespace game {

ENG_REGISTER_COMPONENT(LevelItem);

void LevelItem::Reflect(eng::Fields& f) {
  f("currentMark", currentMark);
  f("checkMark", checkMark);
  f("lockMark", lockMark);
  f("buttonScript", buttonScript);
  f("buttonPlayNow", buttonPlayNow);
  f("avatar", avatar);
  f("txtLevel", txtLevel);
}

void LevelItem::Awake() {
  eng::Ref<LevelItem> self(this);
  if (buttonScript) buttonScript->onPress.AddListener([self] { if (self) self->OnPlay(); });
  if (buttonPlayNow) buttonPlayNow->onPress.AddListener([self] { if (self) self->WatchAdsPlayNow(); });
}

void LevelItem::SetUp(int newLevel, const eng::AssetRef<eng::Sprite>& newSprite) {
  level = newLevel;
  sprite = newSprite;
  if (avatar) avatar->sprite = sprite;
  if (sprite) GetEngine().GetAssets().AboutToShow(*sprite.asset);  // its picture starts on a worker
  if (txtLevel) txtLevel->text = marks::EntryTitle(level);
  Refresh();
}

bool LevelItem::IsPlayable() const {
  if (marks::TestMode()) return true;
  const DataController* data = DataController::Instance();
  // Without saved data every level counts as locked, unless test mode is on.
  if (!data) return false;
  const std::vector<int>& done = data->Data.Levels;
  return level == data->Data.LevelIndex || std::find(done.begin(), done.end(), level) != done.end();
}

void LevelItem::Refresh() {
  const DataController* data = DataController::Instance();
  const int current = data ? data->Data.LevelIndex : 0;
  const bool test = marks::TestMode();
  const bool playable = IsPlayable();
  // With LevelIndex 5 and levels 1 to 4 done, entry 3 gets the check, 5 the current mark, and 6
  // the lock and the unlock control. If 5 is also in the done list, the current mark wins. Test
  // mode checks every entry and marks none as current.
  const bool isCurrent = !test && level == current;
  marks::Show(currentMark, isCurrent);
  marks::Show(checkMark, test || (playable && !isCurrent));
  marks::Show(lockMark, !playable);
  marks::Show(buttonPlayNow ? &buttonPlayNow->Object() : nullptr, !playable);
  if (buttonScript) buttonScript->interactable = playable;
}

void LevelItem::OnPlay() {
  if (!IsPlayable()) return;
  if (StageController* stage = StageController::Instance()) stage->ForceStartLevel(level);
}

void LevelItem::WatchAdsPlayNow() {
  // Copied so that the event and the reward name the same level, even if SetUp gives this entry
  // another one meanwhile.
  const int asked = level;
  // Logged before the video is asked for: a test-mode reward runs inside the request.
  if (AnalyticsReporter* analytics = Analytics::Get())
    analytics->LogCustomEvent(event_name::RewardUnlockLevel(asked), event_param::kLevel, event_name::Nnn(asked));
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo([asked] { UnlockAndPlay(asked); }, ad_placement::kUnlockNewLevel);
}

void LevelItem::OnLevelUnlocked() { UnlockAndPlay(level); }

void LevelItem::UnlockAndPlay(int unlocked) {
  if (DataController* data = DataController::Instance()) {
    // Levels is left unchanged: the unlocked level becomes playable because it matches LevelIndex.
    data->Data.LevelIndex = unlocked;
    data->SaveData();
  }
  if (StageController* stage = StageController::Instance()) stage->ForceStartLevel(unlocked);
}

}  // namespace game
