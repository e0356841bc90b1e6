/*
 * Draws one shop cell from its item's record and the player's progress, and passes taps on. SetUp
 * stores the item's type and ID; from then on Refresh looks the record up again and derives every
 * control from it, so it can be called after any change in coins, level or unlocks. A tap changes
 * no progress here: selecting and buying go to the owning Shop, and a video request goes to
 * GlobalController.
 */
#include "game/ui/shop_item.h"

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/services/ads/ad_placements.h"
#include "game/shop/asset_controller.h"
#include "game/ui/selector_marks.h"
#include "game/ui/shop.h"

namespace game {

ENG_REGISTER_COMPONENT(ShopItem);

void ShopItem::Reflect(eng::Fields& f) {
  f("avatar", avatar);
  f("btnSelect", btnSelect);
  f("btnWatchAds", btnWatchAds);
  f("btnUse", btnUse);
  f("select", select);
  f("txtUC", txtUC);
  f("btnPurchase", btnPurchase);
  f("btnPurchaseCanvasGroup", btnPurchaseCanvasGroup);
  f("txtCost", txtCost);
  f("txtUnlockAtLevel", txtUnlockAtLevel);
}

void ShopItem::Awake() {
  // Each listener checks this reference first, so a press that arrives after the cell is gone does
  // nothing.
  eng::Ref<ShopItem> self(this);
  if (btnSelect) btnSelect->onPress.AddListener([self] { if (self) self->OnSelect(); });
  if (btnWatchAds) btnWatchAds->onPress.AddListener([self] { if (self) self->WatchAds(); });
  if (btnUse) btnUse->onPress.AddListener([self] { if (self) self->OnUse(); });
  if (btnPurchase) btnPurchase->onPress.AddListener([self] { if (self) self->OnPurchase(); });
}

std::string ShopItem::UnlockAtText(int level) { return "UNLOCK AT\n<size=60>Lv." + std::to_string(level) + "</size>"; }

ShopItemData* ShopItem::Data() const {
  AssetController* assets = AssetController::Instance();
  return assets ? assets->Item(type, id) : nullptr;
}

// Compares the ID with the saved one of the same type, so skin 2 in use does not mark weapon 2.
// Without player data nothing counts as in use.
bool ShopItem::IsInUse() const {
  const DataController* data = DataController::Instance();
  if (!data) return false;
  return id == (type == ItemType::Skin ? data->Data.SkinID : data->Data.WeaponID);
}

void ShopItem::SetUp(const ShopItemData& data, Shop* owner) {
  shop_ = eng::Ref<Shop>(owner);
  // Type and ID must be set before Refresh, which finds the record through them.
  type = data.Type;
  id = data.ID;
  if (avatar) avatar->sprite = data.AvatarSprite;
  if (data.AvatarSprite) GetEngine().GetAssets().AboutToShow(*data.AvatarSprite.asset);  // its picture starts on a worker
  Refresh();
}

// Without a record or player data the cell keeps its last look. For a coin item with LevelLimit 5,
// level 3 shows only the level label; at level 5 the buy button takes its place.
void ShopItem::Refresh() {
  const ShopItemData* item = Data();
  const DataController* data = DataController::Instance();
  if (!item || !data) return;
  const int level = data->Data.LevelIndex;
  const bool unlocked = item->IsUnlocked();
  const bool reached = level >= item->LevelLimit;
  const bool video = item->UnlockBy == UnlockConditions::VideoReward;
  const int price = item->Price();

  marks::Show(btnPurchase ? &btnPurchase->Object() : nullptr, item->HasCoinPrice() && !unlocked && reached);
  marks::Show(btnWatchAds ? &btnWatchAds->Object() : nullptr, video && !unlocked && reached);
  marks::Show(btnUse ? &btnUse->Object() : nullptr, unlocked && !IsInUse());
  marks::Show(select, IsInUse());
  if (txtUC) {
    // Unlike the watch button, the count does not wait for the level. With UCTotal 3 and one video
    // watched it reads 2.
    marks::Show(&txtUC->Object(), video && !unlocked);
    txtUC->text = std::to_string(item->UCTotal - item->UCCurrent());
  }
  if (txtCost) txtCost->text = std::to_string(price);
  if (txtUnlockAtLevel) {
    const bool waiting = item->LevelLimit > 0 && !unlocked && level < item->LevelLimit;
    marks::Show(&txtUnlockAtLevel->Object(), waiting);
    if (waiting) txtUnlockAtLevel->text = UnlockAtText(item->LevelLimit);
  }
  if (btnPurchaseCanvasGroup) {
    // Coins equal to the price are enough.
    const bool affordable = data->Data.Coin >= price;
    btnPurchaseCanvasGroup->SetAlpha(affordable ? 1.0f : kDimmed);
    btnPurchaseCanvasGroup->interactable = affordable;
  }
}

void ShopItem::OnSelect() {
  if (Shop* owner = shop()) owner->Select(*this);
}

void ShopItem::OnDeselect() {
  marks::Show(select, false);
  // Refresh puts the marker back if the item is still the saved one, so the saved ID has to change
  // before this call.
  Refresh();
}

void ShopItem::OnPurchase() {
  if (Shop* owner = shop()) owner->Purchase(type, id);
}

void ShopItem::WatchAds() {
  // Copies, so the reward callback does not depend on this cell, which may be gone when the video
  // ends.
  const ItemType askedType = type;
  const int asked = id;
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo([askedType, asked] { Shop::OnWatchAds(askedType, asked); },
                              ad_placement::kPurchaseShopItem);
}

}  // namespace game
