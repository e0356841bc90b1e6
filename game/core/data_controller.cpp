/*
 * Holds the player's progress and statistics in memory and moves them to and from the preference
 * store. Awake loads everything in one pass: the progress record is read against the catalogue's
 * item counts and its unlock progress handed back to the catalogue, then the settings go to
 * GlobalController's statics. The daily login is counted last because it builds on the LoginDay
 * just read. Text that cannot be read is copied to a backup key before new values can replace it.
 * Later saves write the whole record from memory.
 */
#include "game/core/data_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/storage/prefs.h"
#include "game/core/calendar.h"
#include "game/core/global_controller.h"
#include "game/shop/unlock_catalogue.h"

namespace game {

ENG_REGISTER_COMPONENT(DataController);

void DataController::Awake() {
  InstanceSlot<DataController>::Register(this);
  LoadData();
}

void DataController::OnDestroy() {
  InstanceSlot<DataController>::Unregister(this);
}

eng::PrefStore& DataController::Prefs() {
  eng::PrefStore* prefs = GetEngine().GetPrefs();
  if (!prefs) {
    // A game always opens a store at boot; a bare engine (a tool, a test) gets one in memory.
    GetEngine().SetPrefs(eng::PrefStore::InMemory());
    prefs = GetEngine().GetPrefs();
  }
  return *prefs;
}

// There is one backup per key, so a second unreadable text under the same key replaces the first
// copy.
void DataController::KeepUnreadable(const std::string& key, const std::string& text, std::string_view what) {
  const std::string backup = key + pref_key::kUnreadableSuffix;
  Prefs().SetString(backup, text);
  eng::log::Error("Unreadable {} under \"{}\" kept as \"{}\"; starting from a new one", what, key, backup);
}

void DataController::LoadData() {
  eng::PrefStore& prefs = Prefs();

  // A stale record from before the discard marker is dropped once.
  const bool discard = prefs.GetInt(pref_key::kDiscardMarker, 1) == 1;
  // A missing marker reads as 1, so a store without one has its record ignored on this load;
  // writing 0 lets later loads read it. The old text itself stays in the store until the next
  // SaveData.
  prefs.SetInt(pref_key::kDiscardMarker, 0);
  const std::string dataText = discard ? std::string() : prefs.GetString(dataName);

  auto* catalogue = GetEngine().FindObjectOfType<UnlockCatalogue>();
  // Without a catalogue the counts are 0, and stored progress lists simply keep their length.
  const int skinCount = catalogue ? catalogue->SkinSpriteCount() : 0;
  const int headsetCount = catalogue ? catalogue->HeadsetSpriteCount() : 0;

  StoredRecord<GameData> progress = ReadGameData(dataText, skinCount, headsetCount);
  if (progress.damage) KeepUnreadable(dataName, dataText, *progress.damage);
  for (const std::string& line : progress.repairs) eng::log::Error("{}", line);
  Data = std::move(progress.value);

  if (catalogue) {
    for (size_t i = 0; i < Data.SkinUnlockProgress.size(); ++i)
      catalogue->UpdateSkinItemUC(static_cast<int>(i), Data.SkinUnlockProgress[i], false);
    for (size_t i = 0; i < Data.WeaponUnlockProgress.size(); ++i)
      catalogue->UpdateWeaponItemUC(static_cast<int>(i), Data.WeaponUnlockProgress[i], false);
  }

  const std::string statsText = prefs.GetString(statsName);
  StoredRecord<GameStats> stats = ReadGameStats(statsText);
  if (stats.damage) KeepUnreadable(statsName, statsText, *stats.damage);
  Stats = stats.value;

  RateCancel = prefs.GetInt(pref_key::kCancelRateUs, 0);
  GlobalController::IsRated = prefs.GetInt(pref_key::kRateUs, 0) == 1;
  GlobalController::IsTutDone = prefs.GetInt(pref_key::kTutDone, 0) == 1;
  GlobalController::IsHapticOn = prefs.GetInt(pref_key::kIsHapticOn, 1) == 1;
  GlobalController::IsSoundOn = prefs.GetInt(pref_key::kIsSoundOn, 1) == 1;
  GlobalController::IsBgmOn = prefs.GetInt(pref_key::kIsBgmOn, 1) == 1;
  // -1 stands for no login day counted yet, so that the first step lands on day 0.
  GlobalController::LoginDay = prefs.GetInt(pref_key::kLoginDay, -1);

  CountDailyLogin();
}

void DataController::CountDailyLogin() {
  eng::PrefStore& prefs = Prefs();
  const calendar::Date today = calendar::Today(GetEngine());
  LastLogin = prefs.GetString(pref_key::kLastLogin);
  std::optional<calendar::Date> last;
  if (!LastLogin.empty()) {
    last = calendar::Parse(LastLogin);
    if (!last) KeepUnreadable(pref_key::kLastLogin, LastLogin, "login date");
  }
  if (!last) {
    // First launch (or a date we cannot read): start counting from today.
    LastLogin = calendar::Format(today);
    prefs.SetString(pref_key::kLastLogin, LastLogin);
    return;
  }
  // Both dates are whole days, so the 23rd to the 24th gives 1 whatever the hour of either launch.
  const auto days = (today - *last).count();
  // When the clock went back, the stored date stays the later one, and nothing is counted until
  // the calendar has passed it.
  if (days < 1) {  // the same day, or the clock went back
    GlobalController::IsDailyShown = true;
    return;
  }
  GlobalController::IsDailyShown = false;
  // The day runs 0 to 6 and then returns to 0. It moves on by one however long the gap: after day
  // 2, five days away still gives day 3.
  prefs.SetInt(pref_key::kLoginDay, (GlobalController::LoginDay + 1) % 7);
  LastLogin = calendar::Format(today);
  prefs.SetString(pref_key::kLastLogin, LastLogin);
}

void DataController::SaveData() {
  Prefs().SetString(dataName, eng::ToJson(Data));
  Prefs().Save();
}

void DataController::RecordSpecialLevelPlayed(int index) {
  std::vector<int>& played = Data.ListLevelSpecialPlayed;
  if (std::find(played.begin(), played.end(), index) == played.end()) played.push_back(index);
  // The save also runs when the index was already listed, so other changes waiting in Data are
  // written as well.
  SaveData();
}

void DataController::SaveStats() {
  Prefs().SetString(statsName, eng::ToJson(Stats));
  Prefs().Save();
}

}  // namespace game
