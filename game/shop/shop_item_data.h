#pragma once
// One item of the shop's catalogue (a skin, or a weapon the character holds), with its unlock
// rule and progress. The catalogue (AssetController) keeps the progress in step with the saved
// progress record.
#include <array>
#include <string>
#include <string_view>

#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/record_fields.h"

namespace game {

enum class ItemType { Skin = 0, Weapon = 1, Deco = 2 };

// Only Coin, VideoReward and Level can be met in the shop; an item with another rule stays locked
// unless its progress is raised some other way.
enum class UnlockConditions { Coin = 0, VideoReward = 1, Level = 2, DailyLogin = 3, Key = 4, ComingSoon = 5 };

struct ShopItemData {
  int ID = 0;  // the key in the catalogue and the index into the saved progress lists
  ItemType Type = ItemType::Skin;
  eng::AssetRef<eng::Sprite> AvatarSpriteLock;
  eng::AssetRef<eng::Sprite> AvatarSprite;  // the picture of the shop cell
  UnlockConditions UnlockBy = UnlockConditions::Coin;
  int ValueInCoin = 0;  // the price of one missing unit of progress; 0 or less: no coin price
  int LevelLimit = 0;   // the buy and watch controls appear from this progress level on; 0: always
  float AttackRange = 0;
  int UCTotal = 1;  // progress needed to unlock
  int ucCurrent = 0;
  std::string UCDesc;
  std::string Name;  // how the item is named in the spending reports

  void Reflect(eng::Fields& f);

  // The player's progress level for a Level item (while the saved data is there), else the
  // progress so far.
  int UCCurrent() const;
  void SetUCCurrent(int value) { ucCurrent = value; }
  // Every item is unlocked in test mode.
  bool IsUnlocked() const;
  // The missing progress at the unit price; UCTotal for an item without a coin price.
  int Price() const;
  // Buyable for coins (a coin item, or a video item that also has a coin price).
  bool HasCoinPrice() const;
  // "skin 3 (Robot)" for the log.
  std::string Describe() const;
};

std::string_view ItemTypeName(ItemType type);

}  // namespace game

template <>
struct eng::EnumNames<game::ItemType> {
  static constexpr std::array<std::string_view, 3> names = {"Skin", "Weapon", "Deco"};
};
template <>
struct eng::EnumNames<game::UnlockConditions> {
  static constexpr std::array<std::string_view, 6> names = {"Coin", "VideoReward", "Level",
                                                            "DailyLogin", "Key", "ComingSoon"};
};
