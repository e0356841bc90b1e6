#pragma once
// Loads the saved progress, statistics and settings once, when the persistent services are
// created, and writes the progress record back whenever the game changes it. Counts the daily
// logins.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/core/game_data.h"
#include "game/core/instance_slot.h"
#include "game/core/pref_keys.h"

namespace eng {
class PrefStore;
}

namespace game {

class DataController : public eng::Component {
  ENG_COMPONENT(DataController)
 public:
  static DataController* Instance() { return InstanceSlot<DataController>::Get(); }

  GameData Data;
  GameStats Stats;
  int RateCancel = 0;
  std::string LastLogin;
  const std::string dataName = pref_key::kGameData;
  const std::string statsName = pref_key::kGameStats;

  void Awake() override;
  void OnDestroy() override;

  void LoadData();
  // Writes the progress record and flushes the store.
  void SaveData();
  void SaveStats();
  // Special level INDEX (0-based) is among those played, once, and saved: its selector entry
  // opens for good and it is offered no more.
  void RecordSpecialLevelPlayed(int index);

 private:
  eng::PrefStore& Prefs();
  void KeepUnreadable(const std::string& key, const std::string& text, std::string_view what);
  void CountDailyLogin();
};

}  // namespace game
