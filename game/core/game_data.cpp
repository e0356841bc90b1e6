#include "game/core/game_data.h"

namespace game {

GameData NewGameData(int skinCount, int headsetCount) {
  GameData d;
  d.SkinIDs = {0};
  d.Levels = {1};
  d.SkinUnlockProgress.assign(static_cast<size_t>(std::max(skinCount, 0)), 0);
  d.LastUnlockItemByLevel = -1;
  d.WeaponUnlockProgress.assign(static_cast<size_t>(std::max(headsetCount, 0)), 0);
  return d;
}

}  // namespace game
