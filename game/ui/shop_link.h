#pragma once
// What the screens need of the shop: its catalogue's unlock states, for the new-item badge, and a
// way to open it. The shop registers itself; without it the badge stays hidden and the shop
// control does nothing.
#include <vector>

#include "game/core/game_data.h"
#include "game/core/instance_slot.h"

namespace game {

struct ShopItemState {
  int id = 0;
  bool unlocked = false;
};

class ShopLink {
 public:
  virtual ~ShopLink() = default;
  // In catalogue order.
  virtual std::vector<ShopItemState> Skins() const = 0;
  virtual std::vector<ShopItemState> Weapons() const = 0;
  virtual void OpenShop() = 0;
};
using ShopService = InstanceSlot<ShopLink>;

// Some item is unlocked but not yet owned: skins first, in catalogue order, then weapons.
bool HasNewShopItem(const ShopLink& shop, const GameData& data);

}  // namespace game
