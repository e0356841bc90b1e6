/*
 * Works out a shop item's progress, unlock state and price. IsUnlocked and Price both read
 * progress through UCCurrent, so a Level item follows the saved level while other items use the
 * stored ucCurrent.
 */
#include "game/shop/shop_item_data.h"

#include <fmt/format.h>

#include "game/core/data_controller.h"
#include "game/core/global_controller.h"

namespace game {

void ShopItemData::Reflect(eng::Fields& f) {
  f("ID", ID);
  f("Type", Type);
  f("AvatarSpriteLock", AvatarSpriteLock);
  f("AvatarSprite", AvatarSprite);
  f("UnlockBy", UnlockBy);
  f("ValueInCoin", ValueInCoin);
  f("LevelLimit", LevelLimit);
  f("AttackRange", AttackRange);
  f("UCTotal", UCTotal);
  f("ucCurrent", ucCurrent);
  f("UCDesc", UCDesc);
  f("Name", Name);
}

int ShopItemData::UCCurrent() const {
  if (UnlockBy == UnlockConditions::Level)
    if (const DataController* data = DataController::Instance()) return data->Data.LevelIndex;
  return ucCurrent;
}

bool ShopItemData::IsUnlocked() const {
  // Test mode is checked first, so progress does not matter there.
  if (const GlobalController* global = GlobalController::Instance(); global && global->ForTesting) return true;
  return UCCurrent() >= UCTotal;
}

int ShopItemData::Price() const {
  // Charges for the missing units: with UCTotal 5, progress 2 and ValueInCoin 100 the price is (5
  // - 2) * 100 = 300.
  if (ValueInCoin > 0) return (UCTotal - UCCurrent()) * ValueInCoin;
  return UCTotal;
}

bool ShopItemData::HasCoinPrice() const {
  return UnlockBy == UnlockConditions::Coin || (UnlockBy == UnlockConditions::VideoReward && ValueInCoin > 0);
}

std::string ShopItemData::Describe() const {
  if (Name.empty()) return fmt::format("{} {}", ItemTypeName(Type), ID);
  return fmt::format("{} {} ({})", ItemTypeName(Type), ID, Name);
}

std::string_view ItemTypeName(ItemType type) {
  switch (type) {
    case ItemType::Skin: return "skin";
    case ItemType::Weapon: return "weapon";
    case ItemType::Deco: return "deco";
  }
  // Reached by a value outside the enumeration, such as one cast from an integer.
  return "item";
}

}  // namespace game
