/*
 * Drives one entry of the special-level list from the saved record. SetUp stores the entry's
 * level, picture and required main level, and Refresh then derives the marks and controls from
 * those and the player's progress. An open entry plays directly; a locked one whose main level is
 * reached asks for a rewarded video, and the reward goes through the static UnlockAndPlay, which
 * needs no entry.
 */
#include "game/ui/level_special_item.h"

#include <algorithm>

#include <fmt/format.h>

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

ENG_REGISTER_COMPONENT(LevelSpecialItem);

namespace {
// The record holds zero-based indices while entries count from 1, so special level 4 is looked up
// as 3. Without a data controller nothing counts as recorded.
bool Recorded(int level) {
  const DataController* data = DataController::Instance();
  if (!data) return false;
  const std::vector<int>& played = data->Data.ListLevelSpecialPlayed;
  return std::find(played.begin(), played.end(), level - 1) != played.end();
}
}  // namespace

void LevelSpecialItem::Reflect(eng::Fields& f) {
  f("currentMark", currentMark);
  f("checkMark", checkMark);
  f("lockMark", lockMark);
  f("buttonScript", buttonScript);
  f("buttonPlayNow", buttonPlayNow);
  f("avatar", avatar);
  f("txtLevel", txtLevel);
  f("txtAlert", txtAlert);
}

void LevelSpecialItem::Awake() {
  eng::Ref<LevelSpecialItem> self(this);
  if (buttonScript) buttonScript->onPress.AddListener([self] { if (self) self->OnPlay(); });
  if (buttonPlayNow) buttonPlayNow->onPress.AddListener([self] { if (self) self->WatchAdsPlayNow(); });
}

std::string LevelSpecialItem::AlertText(int needed) { return fmt::format("解锁要完成关卡 {}", needed); }

// The fields are stored before Refresh, which reads level and levelUnlock to pick the entry's
// state.
void LevelSpecialItem::SetUp(int newLevel, const eng::AssetRef<eng::Sprite>& newSprite, int newLevelUnlock) {
  level = newLevel;
  sprite = newSprite;
  levelUnlock = newLevelUnlock;
  if (avatar) avatar->sprite = sprite;
  if (sprite) GetEngine().GetAssets().AboutToShow(*sprite.asset);  // its picture starts on a worker
  if (txtLevel) txtLevel->text = marks::EntryTitle(level);
  if (txtAlert) txtAlert->text = AlertText(levelUnlock);
  Refresh();
}

bool LevelSpecialItem::IsOpen() const { return marks::TestMode() || Recorded(level); }

// The entry shows one of three states. With levelUnlock 6 and nothing recorded, a player at level
// 5 sees the lock and the alert, and at level 6 the lock and the video control. Once recorded, or
// in test mode, it shows the check mark and accepts a press. With no data controller reached is 0,
// so an entry needing level 3 stays at the alert.
void LevelSpecialItem::Refresh() {
  const DataController* data = DataController::Instance();
  const int reached = data ? data->Data.LevelIndex : 0;
  const bool test = marks::TestMode();
  const bool open = IsOpen();
  marks::Show(currentMark, false);
  marks::Show(checkMark, open);
  marks::Show(lockMark, !open);
  marks::Show(buttonPlayNow ? &buttonPlayNow->Object() : nullptr, !open && levelUnlock <= reached);
  marks::Show(txtAlert ? &txtAlert->Object() : nullptr, !test && !open && reached < levelUnlock);
  if (buttonScript) buttonScript->interactable = open;
}

void LevelSpecialItem::OnPlay() {
  // Asked again at the press, since the controls show the state as of the last Refresh.
  if (!IsOpen()) return;
  if (StageController* stage = StageController::Instance()) stage->ForceStartLevelSpecial(level);
}

void LevelSpecialItem::WatchAdsPlayNow() {
  // The number is copied so that the reward callback does not touch this entry, which may be gone
  // or set up anew by the time the video ends.
  const int asked = level;
  const int index = asked - 1;
  // The entry's own number, logged before the video is asked for (a test-mode reward runs inside
  // the request).
  if (AnalyticsReporter* analytics = Analytics::Get())
    analytics->LogCustomEvent(event_name::SpecialLevelPlaySelector(index), event_param::kLevel, event_name::Nnn(index));
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo([asked] { UnlockAndPlay(asked); }, ad_placement::kUnlockSpecialLevel);
}

void LevelSpecialItem::OnLevelUnlocked() { UnlockAndPlay(level); }

void LevelSpecialItem::UnlockAndPlay(int unlocked) {
  const int index = unlocked - 1;
  // Recording comes before starting, so the unlock is kept even when there is no stage controller
  // to play it. The record takes the zero-based index and the stage the number from 1: level 4 is
  // recorded as 3 and started as 4.
  if (DataController* data = DataController::Instance()) data->RecordSpecialLevelPlayed(index);
  if (StageController* stage = StageController::Instance()) stage->ForceStartLevelSpecial(unlocked);
  if (AnalyticsReporter* analytics = Analytics::Get())
    analytics->LogCustomEvent(event_name::SpecialLevelRewardedSelector(index), event_param::kLevel, event_name::Nnn(index));
}

}  // namespace game
