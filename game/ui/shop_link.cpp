/*
 * Looks for an unlocked item whose id is missing from the owned list, and asks for the weapons
 * only when no skin qualifies.
 */
#include "game/ui/shop_link.h"

#include <algorithm>

namespace game {

namespace {
// Items 1 and 2 unlocked with only 1 owned gives true; an empty catalogue gives false.
bool AnyUnlockedNotOwned(const std::vector<ShopItemState>& items, const std::vector<int>& owned) {
  return std::ranges::any_of(items, [&owned](const ShopItemState& item) {
    return item.unlocked && std::ranges::find(owned, item.id) == owned.end();
  });
}
}  // namespace

bool HasNewShopItem(const ShopLink& shop, const GameData& data) {
  return AnyUnlockedNotOwned(shop.Skins(), data.SkinIDs) || AnyUnlockedNotOwned(shop.Weapons(), data.WeaponIDs);
}

}  // namespace game
