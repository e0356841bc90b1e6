/*
 * Keeps the shop's records, the ID maps that find them and the unlock progress, which is held in
 * the record and in the saved data. Lookups go through the maps, so whatever changes the lists
 * must end in Reindex, as binding, Awake and the authoring methods do. Progress changes pass
 * through Raise, which refuses to lower either copy; the callers differ in whether they store the
 * value and whether they save.
 */
#include "game/shop/asset_controller.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "game/core/data_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(AssetController);

namespace {

// Stops at the first problem in list order. With 5 sprites the valid IDs are 0 to 4.
std::optional<std::string> ListProblem(const std::vector<ShopItemData>& items, ItemType type, int spriteCount,
                                       const char* listName) {
  std::set<int> seen;
  for (const ShopItemData& item : items) {
    if (item.Type != type)
      return fmt::format("{}: {} is in the {} list", listName, item.Describe(), ItemTypeName(type));
    if (!seen.insert(item.ID).second)
      return fmt::format("{}: two {}s have the ID {}; the second is {}", listName, ItemTypeName(type), item.ID,
                         item.Describe());
    if (item.ID < 0 || item.ID >= spriteCount)
      return fmt::format("{}: {} has an ID outside the {} {} sprites", listName, item.Describe(), spriteCount,
                         ItemTypeName(type));
    if (item.UnlockBy == UnlockConditions::Coin && item.ValueInCoin <= 0)
      return fmt::format("{}: {} is sold for coins at a price of {}", listName, item.Describe(), item.ValueInCoin);
  }
  return std::nullopt;
}

// Only skins and weapons have saved progress; Raise takes nullptr as nothing to store in.
std::vector<int>* ProgressList(GameData& data, ItemType type) {
  if (type == ItemType::Skin) return &data.SkinUnlockProgress;
  if (type == ItemType::Weapon) return &data.WeaponUnlockProgress;
  return nullptr;
}

using Sprites = std::vector<eng::AssetRef<eng::Sprite>>;

// The ID is the count before the append, so a fourth record gets ID 3. Copying the last sprite
// keeps the sprite count growing with the records; with no sprite to copy, the count stays 0 and
// Reindex leaves the record out.
void AddRecord(std::vector<ShopItemData>& items, Sprites& sprites, ItemType type) {
  ShopItemData item;
  item.ID = static_cast<int>(items.size());
  item.Type = type;
  if (!sprites.empty()) {
    item.AvatarSprite = sprites.back();
    sprites.push_back(sprites.back());
  }
  items.push_back(std::move(item));
}

// The two lists may differ in length, so each is checked against the index on its own.
void RemoveRecord(std::vector<ShopItemData>& items, Sprites& sprites, int index) {
  if (index < 0) return;
  if (index < static_cast<int>(items.size())) items.erase(items.begin() + index);
  if (index < static_cast<int>(sprites.size())) sprites.erase(sprites.begin() + index);
}

}  // namespace

void AssetController::Reflect(eng::Fields& f) {
  f("ListSkinSprites", ListSkinSprites);
  f("ListHeadsetSprites", ListHeadsetSprites);
  f("ListDecoSprites", ListDecoSprites);
  f("ListSkinItemData", ListSkinItemData);
  f("ListWeaponItemData", ListWeaponItemData);
  // Comes after the lists are bound because the ID check needs the sprite counts. A throw skips
  // Reindex, so the maps stay as they were.
  if (std::optional<std::string> problem = CatalogueProblem()) throw eng::FieldError(*problem);
  Reindex();
}

void AssetController::Awake() {
  InstanceSlot<AssetController>::Register(this);
  // Here a problem is only logged, and the sound records remain usable.
  if (std::optional<std::string> problem = CatalogueProblem())
    eng::log::Error("Shop catalogue: {}", *problem);
  Reindex();
}

void AssetController::OnDestroy() { InstanceSlot<AssetController>::Unregister(this); }

std::optional<std::string> AssetController::CatalogueProblem() const {
  if (auto problem = ListProblem(ListSkinItemData, ItemType::Skin, SkinSpriteCount(), "ListSkinItemData"))
    return problem;
  // Weapon IDs are held against the headset sprites, whose count sizes the weapon progress.
  return ListProblem(ListWeaponItemData, ItemType::Weapon, HeadsetSpriteCount(), "ListWeaponItemData");
}

void AssetController::Reindex() {
  // A record the catalogue check refuses is left out, so a catalogue made in code that is not
  // sound still never hands out a record it cannot keep progress for.
  auto index = [](const std::vector<ShopItemData>& items, ItemType type, int spriteCount,
                  std::map<int, size_t>& out) {
    out.clear();
    for (size_t i = 0; i < items.size(); ++i) {
      const ShopItemData& item = items[i];
      const bool sound = item.Type == type && item.ID >= 0 && item.ID < spriteCount &&
                         !(item.UnlockBy == UnlockConditions::Coin && item.ValueInCoin <= 0);
      if (sound) out.emplace(item.ID, i);  // the first of two with the same ID
    }
  };
  index(ListSkinItemData, ItemType::Skin, SkinSpriteCount(), skinItems_);
  index(ListWeaponItemData, ItemType::Weapon, HeadsetSpriteCount(), weaponItems_);
}

ShopItemData* AssetController::SkinItem(int id) {
  auto it = skinItems_.find(id);
  // The lists are public and may have shrunk since the last Reindex, hence the bounds check. The
  // pointer goes into the vector, so adding or removing records can invalidate it.
  return it == skinItems_.end() || it->second >= ListSkinItemData.size() ? nullptr : &ListSkinItemData[it->second];
}

ShopItemData* AssetController::WeaponItem(int id) {
  auto it = weaponItems_.find(id);
  return it == weaponItems_.end() || it->second >= ListWeaponItemData.size() ? nullptr
                                                                             : &ListWeaponItemData[it->second];
}

ShopItemData* AssetController::Item(ItemType type, int id) {
  if (type == ItemType::Skin) return SkinItem(id);
  if (type == ItemType::Weapon) return WeaponItem(id);
  return nullptr;
}

// With 5 saved, a current of 3 is refused even when the record itself stands at 0. An equal value
// passes, so repeating it counts as a change and, through UpdateItemUC, saves again.
bool AssetController::Raise(ItemType type, int id, int current, bool store) {
  ShopItemData* item = Item(type, id);
  if (!item) return false;
  DataController* data = DataController::Instance();
  std::vector<int>* stored = data ? ProgressList(data->Data, type) : nullptr;
  if (stored && id < static_cast<int>(stored->size()) && current < (*stored)[id]) return false;
  if (current < item->ucCurrent) return false;
  item->SetUCCurrent(current);
  // The record is already raised at this point; a caller that wanted it stored still gets false
  // when there is no list to store in.
  if (!store || !stored) return !store;
  // Saved lists may be shorter than the catalogue: for ID 5 a list of 2 grows to 6, with zeros in
  // slots 2 to 4. Reindex admits no negative ID, so the index holds.
  if (id >= static_cast<int>(stored->size())) stored->resize(id + 1, 0);
  (*stored)[id] = current;
  return true;
}

void AssetController::UpdateItemUC(ItemType type, int id, int current, bool saveData) {
  // Instance() needs no null check: Raise returns true with saveData set only after storing into
  // the controller's list.
  if (Raise(type, id, current, saveData) && saveData) DataController::Instance()->SaveData();
}

bool AssetController::RaiseItemUC(ItemType type, int id, int current) { return Raise(type, id, current, true); }

void AssetController::UpdateSkinItemUC(int id, int current, bool saveData) {
  UpdateItemUC(ItemType::Skin, id, current, saveData);
}

void AssetController::UpdateWeaponItemUC(int id, int current, bool saveData) {
  UpdateItemUC(ItemType::Weapon, id, current, saveData);
}

void AssetController::ClaimItem(ItemType type, int id) {
  const ShopItemData* item = Item(type, id);
  DataController* data = DataController::Instance();
  if (!item || !data || !item->IsUnlocked()) return;
  // Item has returned nullptr for other types, so what is not a skin here is a weapon.
  std::vector<int>& claimed = type == ItemType::Skin ? data->Data.SkinIDs : data->Data.WeaponIDs;
  if (std::ranges::find(claimed, id) == claimed.end()) claimed.push_back(id);
}

void AssetController::ClaimSkinID(int id) { ClaimItem(ItemType::Skin, id); }
void AssetController::ClaimWeaponID(int id) { ClaimItem(ItemType::Weapon, id); }

void AssetController::UnlockSkin(int id) {
  if (const ShopItemData* item = SkinItem(id)) UnlockItem(*item);
}

void AssetController::UnlockWeapon(int id) {
  if (const ShopItemData* item = WeaponItem(id)) UnlockItem(*item);
}

void AssetController::UnlockItem(const ShopItemData& item) {
  const ItemType type = item.Type;
  const int id = item.ID;
  // A refused raise, such as saved progress already above UCTotal, does not stop the item from
  // becoming the one in use below.
  UpdateItemUC(type, id, item.UCTotal, true);
  DataController* data = DataController::Instance();
  if (!data) return;
  if (type == ItemType::Skin) data->Data.SkinID = id;
  if (type == ItemType::Weapon) data->Data.WeaponID = id;
}

int AssetController::ShopItemComparer(const ShopItemData& x, const ShopItemData& y) {
  auto key = [](const ShopItemData& item) {
    // Tuples compare field by field, so an unlocked item with LevelLimit 20 still precedes a
    // locked one with LevelLimit 5; the ID settles what is otherwise equal.
    return std::make_tuple(item.IsUnlocked() ? 0 : 1, item.LevelLimit, item.UCTotal, item.ID);
  };
  const auto a = key(x), b = key(y);
  return a < b ? -1 : (b < a ? 1 : 0);
}

void AssetController::AddSkin() {
  AddRecord(ListSkinItemData, ListSkinSprites, ItemType::Skin);
  Reindex();
}

void AssetController::AddWeapon() {
  AddRecord(ListWeaponItemData, ListHeadsetSprites, ItemType::Weapon);
  Reindex();
}

void AssetController::RemoveSkin(int index) {
  RemoveRecord(ListSkinItemData, ListSkinSprites, index);
  // Erasing moves later records down by one, so the stored indexes would point at the wrong
  // records until rebuilt.
  Reindex();
}

void AssetController::RemoveWeapon(int index) {
  RemoveRecord(ListWeaponItemData, ListHeadsetSprites, index);
  Reindex();
}

}  // namespace game
