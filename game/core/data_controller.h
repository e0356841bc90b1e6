#pragma once
// Loads the saved progress, statistics and settings once, when the persistent services are
// created, and writes the progress record back whenever the game changes it. Counts the daily
// logins.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/core/game_data.h"

namespace eng {
class PrefStore;
}

namespace game {

class DataController : public eng::Component {
  ENG_COMPONENT(DataController)
 public:
  static constexpr std::string_view kPackageName = "com.zarn.game";
  static constexpr std::string_view kDiscardMarkerKey = "Data163920210421";
  // Where a stored text that cannot be read is kept, beside its key.
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";

  static DataController* Instance() { return instance_; }

  GameData Data;
  GameStats Stats;
  int RateCancel = 0;
  std::string LastLogin;
  const std::string dataName = std::string(kPackageName) + ".gamedata";
  const std::string statsName = std::string(kPackageName) + ".gamestats";

  void Awake() override;
  void OnDestroy() override;

  void LoadData();
  // Writes the progress record and flushes the store.
  void SaveData();
  void SaveStats();

 private:
  eng::PrefStore& Prefs();
  // Reads a JSON record under KEY; an unreadable text is kept aside and reads as absent.
  template <class Record>
  bool ReadRecord(const std::string& text, const std::string& key, Record& out);
  void KeepUnreadable(const std::string& key, const std::string& text, std::string_view what);
  void CountDailyLogin();

  static inline DataController* instance_ = nullptr;
};

}  // namespace game
