#pragma once
// The catalogue of the shop: every skin and weapon record with its unlock rule, set in the scene,
// and their unlock progress kept in step with the saved progress record. It lives among the
// persistent services, ahead of the saved data, which hands it each stored progress as it loads.
//
// A catalogue that cannot work is refused when it is bound, with an error naming the item: two
// records of a list with the same ID, an ID outside the list's sprites (it indexes the saved
// progress), a record of the wrong type for its list, or a coin item with no price.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "game/core/instance_slot.h"
#include "game/shop/shop_item_data.h"
#include "game/shop/unlock_catalogue.h"

namespace game {

class AssetController : public UnlockCatalogue {
  ENG_COMPONENT(AssetController)
 public:
  static AssetController* Instance() { return InstanceSlot<AssetController>::Get(); }

  std::vector<eng::AssetRef<eng::Sprite>> ListSkinSprites;     // sizes the saved skin progress
  std::vector<eng::AssetRef<eng::Sprite>> ListHeadsetSprites;  // sizes the saved weapon progress
  std::vector<eng::AssetRef<eng::Sprite>> ListDecoSprites;
  std::vector<ShopItemData> ListSkinItemData;    // in shop order
  std::vector<ShopItemData> ListWeaponItemData;  // in shop order

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

  // Why the catalogue cannot be used, naming the item; nothing when it is sound.
  std::optional<std::string> CatalogueProblem() const;

  // The record of ID, or nullptr.
  ShopItemData* SkinItem(int id);
  ShopItemData* WeaponItem(int id);
  ShopItemData* Item(ItemType type, int id);

  // ---- UnlockCatalogue ------------------------------------------------------------------------
  int SkinSpriteCount() const override { return static_cast<int>(ListSkinSprites.size()); }
  int HeadsetSpriteCount() const override { return static_cast<int>(ListHeadsetSprites.size()); }
  // Raises the progress of item ID to CURRENT; progress never goes down, and an id the catalogue
  // does not hold is ignored. With SAVE_DATA the saved progress follows and is saved.
  void UpdateSkinItemUC(int id, int current, bool saveData = true) override;
  void UpdateWeaponItemUC(int id, int current, bool saveData = true) override;
  void UpdateItemUC(ItemType type, int id, int current, bool saveData = true);
  // Raises the progress as UpdateItemUC does and stores it in the saved progress without saving,
  // for a change that saves once with others. False when nothing changed hands (an id the
  // catalogue does not hold, lower progress, no saved data).
  bool RaiseItemUC(ItemType type, int id, int current);

  // Marks an unlocked item as received (once); not saved here.
  void ClaimSkinID(int id);
  void ClaimWeaponID(int id);
  void ClaimItem(ItemType type, int id);
  // Completes the item's progress (saved) and makes it the one in use.
  void UnlockSkin(int id);
  void UnlockWeapon(int id);
  void UnlockItem(const ShopItemData& item);

  // A total order of records for a sorted list: unlocked ones first, then by LevelLimit, then
  // by UCTotal, then by ID. -1, 0 or 1.
  static int ShopItemComparer(const ShopItemData& x, const ShopItemData& y);

  // Authoring: a new record (ID = the count of records, the last sprite again, UCTotal 1) with
  // its sprite, or the record and the sprite at INDEX removed.
  void AddSkin();
  void AddWeapon();
  void RemoveSkin(int index);
  void RemoveWeapon(int index);

 private:
  void Reindex();
  // STORE: the saved progress list follows.
  bool Raise(ItemType type, int id, int current, bool store);
  std::map<int, size_t> skinItems_;    // ID -> index in ListSkinItemData
  std::map<int, size_t> weaponItems_;  // ID -> index in ListWeaponItemData
};

}  // namespace game
