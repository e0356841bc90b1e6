/*
 * Shows skins and weapons in two grids and carries out selecting, buying and unlocking them. The
 * saved record holds what is owned, what is in use and the coins; the cells are a view of it,
 * rebuilt on each Show and refreshed after changes. Purchases and rewarded videos both raise an
 * item's unlock progress, claim it once complete, put it in use and save, and then update the
 * cells, the mannequin and the badge.
 */
#include "game/ui/shop.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/event_names.h"
#include "game/shop/asset_controller.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/layer_fades.h"
#include "game/ui/selector_marks.h"

namespace game {

ENG_REGISTER_COMPONENT(Shop);

namespace {

// Copies each item's id and unlock state, so the result does not follow later changes to the
// catalogue.
std::vector<ShopItemState> States(const std::vector<ShopItemData>& items) {
  std::vector<ShopItemState> states;
  states.reserve(items.size());
  for (const ShopItemData& item : items) states.push_back({item.ID, item.IsUnlocked()});
  return states;
}

void MakeInUse(GameData& data, ItemType type, int id) {
  if (type == ItemType::Skin) data.SkinID = id;
  if (type == ItemType::Weapon) data.WeaponID = id;
}

void UpdateBadge() {
  if (GameUIController* ui = GameUIController::Instance()) ui->UpdateShopNoti();
}

}  // namespace

void Shop::Reflect(eng::Fields& f) {
  f("shopItemPrefab", shopItemPrefab);
  f("screen", screen);
  f("canvasGroup", canvasGroup);
  f("grids", grids);
  f("scrolls", scrolls);
  f("tabCanvasGroups", tabCanvasGroups);
  f("tabContents", tabContents);
  f("tabButtons", tabButtons);
  f("btnClose", btnClose);
  f("manequine", manequine);
  f("eConfetti", eConfetti);
  f("txtCoin", txtCoin);
}

void Shop::Awake() {
  InstanceSlot<Shop>::Register(this);
  ShopService::Register(this);
  eng::Ref<Shop> self(this);
  // Each listener captures its own i by value; that position in tabButtons is the tab index, so
  // the buttons must be in the same order as tabContents and tabCanvasGroups.
  for (size_t i = 0; i < tabButtons.size(); ++i)
    if (tabButtons[i])
      tabButtons[i]->onPress.AddListener([self, i] { if (self) self->OnTabSelect(static_cast<int>(i)); });
  if (btnClose) btnClose->onPress.AddListener([self] { if (self) self->Hide(); });
}

void Shop::OnDestroy() {
  ShopService::Unregister(this);
  InstanceSlot<Shop>::Unregister(this);
}

// An empty list can also mean that the asset controller is not there yet.
std::vector<ShopItemState> Shop::Skins() const {
  const AssetController* assets = AssetController::Instance();
  return assets ? States(assets->ListSkinItemData) : std::vector<ShopItemState>{};
}

std::vector<ShopItemState> Shop::Weapons() const {
  const AssetController* assets = AssetController::Instance();
  return assets ? States(assets->ListWeaponItemData) : std::vector<ShopItemState>{};
}

bool Shop::IsShown() const { return screen && screen->ActiveInHierarchy(); }

void Shop::Show() {
  if (screen) screen->SetActive(true);
  // Claiming comes before SetUp, so the cells are built from a record that already includes items
  // earned by level progress.
  ClaimReachedLevelItems();
  SetUp();
  OnTabSelect(kSkinTab);
  if (canvasGroup) {
    canvasGroup->SetAlpha(0);
    layers::Fade(*canvasGroup, 1, kFadeIn);
    layers::SetInput(*canvasGroup, true);
  }
  if (GlobalController* global = GlobalController::Instance()) global->ShowInterstitial();
  Refresh();
  UpdateBadge();
}

void Shop::Hide() {
  if (screen) screen->SetActive(false);
  // Set at once, without a fade, since the screen object is already inactive.
  if (canvasGroup) layers::Set(*canvasGroup, 0, false);
}

// Adds items whose level condition is met to the owned lists. With a UCTotal of 10, a UCCurrent of
// 9 is skipped and 10 is claimed. Running it again changes nothing, because ids already owned are
// passed over.
void Shop::ClaimReachedLevelItems() {
  AssetController* assets = AssetController::Instance();
  DataController* data = DataController::Instance();
  if (!assets || !data) return;
  bool claimed = false;
  auto claim = [&](const std::vector<ShopItemData>& items, std::vector<int>& owned) {
    for (const ShopItemData& item : items) {
      // Reached for real: test mode opens every item without the player owning any.
      if (item.UnlockBy != UnlockConditions::Level || item.UCCurrent() < item.UCTotal) continue;
      if (std::ranges::find(owned, item.ID) != owned.end()) continue;
      owned.push_back(item.ID);
      claimed = true;
    }
  };
  claim(assets->ListSkinItemData, data->Data.SkinIDs);
  claim(assets->ListWeaponItemData, data->Data.WeaponIDs);
  // One save covers both lists, and a visit that claims nothing does not write the record.
  if (claimed) data->SaveData();
}

// Rebuilds both grids from the catalogue. With a controller or the cell template missing, the old
// cells are still removed and the shop stays empty.
void Shop::SetUp() {
  for (eng::Ref<eng::GridLayout>& grid : grids)
    if (grid)
      for (eng::GameObject* child : grid->Object().Children()) GetEngine().Destroy(child);
  listSkinItems.clear();
  listWeaponItems.clear();
  // Cleared before building; otherwise MarkSelected would call OnDeselect on a cell that is being
  // destroyed.
  CurrentSkinItem = {};
  CurrentWeaponItem = {};
  AssetController* assets = AssetController::Instance();
  const DataController* data = DataController::Instance();
  if (!assets || !data || shopItemPrefab.empty()) return;

  auto build = [&](const std::vector<ShopItemData>& items, size_t gridIndex, int inUse,
                   std::vector<eng::Ref<ShopItem>>& cells) {
    // A grid that is not assigned skips its own category and leaves the other one to be built.
    if (gridIndex >= grids.size() || !grids[gridIndex]) return;
    for (const ShopItemData& item : items) {
      eng::GameObject* object = GetEngine().Instantiate(shopItemPrefab.path, &grids[gridIndex]->Object());
      ShopItem* cell = object ? object->GetComponent<ShopItem>() : nullptr;
      if (!cell) return;
      cell->SetUp(item, this);
      // The cell must be set up first, since MarkSelected uses its type to choose between the skin
      // and weapon selection.
      if (item.ID == inUse) MarkSelected(*cell);
      cells.emplace_back(cell);
    }
  };
  build(assets->ListSkinItemData, kSkinTab, data->Data.SkinID, listSkinItems);
  build(assets->ListWeaponItemData, kWeaponTab, data->Data.WeaponID, listWeaponItems);
  ShowCoins();
  StartCoroutine(RepositionLists());
}

// The wait lets the caller finish building or switching tabs before the scroll begins. Each
// assigned list is moved, not just the visible one, so a tab opened later does not keep an old
// position.
eng::Co Shop::RepositionLists() {
  co_await eng::NextFrame();
  for (eng::Ref<eng::ScrollRect>& scroll : scrolls)
    if (scroll) scroll->ScrollTo({0, 1}, kScrollBack);
}

// An index that matches no tab dims every header and hides every content panel.
void Shop::OnTabSelect(int index) {
  for (size_t i = 0; i < tabCanvasGroups.size(); ++i)
    if (tabCanvasGroups[i]) tabCanvasGroups[i]->SetAlpha(static_cast<int>(i) == index ? 1.0f : kOtherTab);
  for (size_t i = 0; i < tabContents.size(); ++i) marks::Show(tabContents[i], static_cast<int>(i) == index);
  StartCoroutine(RepositionLists());
}

void Shop::ShowCoins() {
  const DataController* data = DataController::Instance();
  if (txtCoin && data) txtCoin->text = std::to_string(data->Data.Coin);
}

// The old total is kept so that the coin display can be given both ends of the change: 50 coins
// plus 20 passes 50 and 70. The record is saved before any display is updated.
void Shop::CollectCoin(int value) {
  DataController* data = DataController::Instance();
  if (!data) return;
  const int before = data->Data.Coin;
  data->Data.Coin += value;
  data->SaveData();
  if (GameUIController* ui = GameUIController::Instance()) ui->UpdateCoin(before, data->Data.Coin, 1.0f);
  Refresh();
  UpdateBadge();
}

void Shop::OnNotEnoughCoin() { eng::log::Error("Not enough coin"); }

// Redraws the existing cells and the coin total from the record; it neither adds nor removes
// cells.
void Shop::Refresh() {
  for (eng::Ref<ShopItem>& cell : listSkinItems)
    if (cell) cell->Refresh();
  for (eng::Ref<ShopItem>& cell : listWeaponItems)
    if (cell) cell->Refresh();
  ShowCoins();
}

void Shop::OnNewAsset() {
  if (eConfetti) eConfetti->Play();
  if (manequine) manequine->Cheer();
}

void Shop::UpdateManequine() {
  if (manequine) manequine->ShowInUse();
}

// Returns null when the lists have not been built or hold no such id, so callers must test the
// result. Any type other than Skin is looked up among the weapons.
ShopItem* Shop::CellOf(ItemType type, int id) const {
  const std::vector<eng::Ref<ShopItem>>& cells = type == ItemType::Skin ? listSkinItems : listWeaponItems;
  for (const eng::Ref<ShopItem>& cell : cells)
    if (cell && cell->id == id) return cell.Get();
  return nullptr;
}

// Keeps one selected cell per category. The previous cell is deselected before the ref moves on,
// and selecting the same cell again skips that step, so its mark is not turned off and on.
void Shop::MarkSelected(ShopItem& cell) {
  eng::Ref<ShopItem>& current = cell.type == ItemType::Skin ? CurrentSkinItem : CurrentWeaponItem;
  if (current && current.Get() != &cell) current->OnDeselect();
  current = eng::Ref<ShopItem>(&cell);
  marks::Show(cell.select, true);
  cell.Refresh();
}

// Selecting a locked item moves the highlight but leaves the record alone, so the item in use
// stays in use.
void Shop::Select(ShopItem& cell) {
  const ShopItemData* item = cell.Data();
  DataController* data = DataController::Instance();
  if (item && data && item->IsUnlocked()) {
    // Asked before MakeInUse changes the record; afterwards the item would already count as in use
    // and the celebration would not play.
    if (!cell.IsInUse()) OnNewAsset();
    MakeInUse(data->Data, cell.type, cell.id);
    data->SaveData();
  }
  MarkSelected(cell);
  UpdateManequine();
}

// Checks the item, its lock and the price, then unlocks, claims, puts in use and charges, with one
// save at the end. The displays are updated only after that save. An item already unlocked or
// without a coin price is ignored without a message.
void Shop::Purchase(ItemType type, int id) {
  AssetController* assets = AssetController::Instance();
  DataController* data = DataController::Instance();
  ShopItemData* item = assets ? assets->Item(type, id) : nullptr;
  if (!item || !data) {
    eng::log::Error("Cannot buy {} {}: the catalogue does not hold it", ItemTypeName(type), id);
    return;
  }
  if (item->IsUnlocked() || !item->HasCoinPrice()) return;
  const int price = item->Price();
  // An exact match is enough: 300 coins buy an item priced 300 and leave 0.
  if (data->Data.Coin < price) {
    OnNotEnoughCoin();
    return;
  }
  // Unlock first: coins are taken only for an item that is then the player's.
  if (!assets->RaiseItemUC(type, id, item->UCTotal) || !item->IsUnlocked()) {
    eng::log::Error("Cannot buy {}: its progress cannot be stored", item->Describe());
    return;
  }
  assets->ClaimItem(type, id);
  MakeInUse(data->Data, type, id);
  // Taken before the price is deducted, because the coin display needs the old and the new total.
  const int before = data->Data.Coin;
  data->Data.Coin -= price;
  data->SaveData();

  if (AnalyticsReporter* analytics = Analytics::Get())
    analytics->LogSpendCurrency(event_value::kCash, price, item->Name.empty() ? item->Describe() : item->Name);
  if (GameUIController* ui = GameUIController::Instance()) ui->UpdateCoin(before, data->Data.Coin, 1.0f);
  // The purchase is complete by now, so a missing cell costs only the highlight.
  if (ShopItem* cell = CellOf(type, id)) MarkSelected(*cell);
  Refresh();
  OnNewAsset();
  UpdateManequine();
  UpdateBadge();
}

// Counts one watched video towards the item. With a UCTotal of 3 and a UCCurrent of 1, this call
// raises it to 2 and saves; the next reaches 3, claims the item and puts it in use. An item
// already unlocked gains no further progress.
void Shop::OnWatchAds(ItemType type, int id) {
  AssetController* assets = AssetController::Instance();
  DataController* data = DataController::Instance();
  ShopItemData* item = assets ? assets->Item(type, id) : nullptr;
  if (!item || !data || item->IsUnlocked()) return;
  assets->RaiseItemUC(type, id, item->UCCurrent() + 1);
  Shop* shop = Instance();
  // Read back from the item after the raise, so progress that could not be stored does not count
  // as complete.
  const bool complete = item->UCCurrent() >= item->UCTotal;
  if (complete) {
    assets->ClaimItem(type, id);
    MakeInUse(data->Data, type, id);
  }
  data->SaveData();
  // The record is already saved, so a hidden or absent shop loses nothing: Show rebuilds the cells
  // from it.
  if (shop && shop->IsShown()) {
    if (complete) {
      if (ShopItem* cell = shop->CellOf(type, id)) shop->MarkSelected(*cell);
      shop->Refresh();
      shop->OnNewAsset();
    } else if (ShopItem* cell = shop->CellOf(type, id)) {
      cell->Refresh();
    }
  }
  // Done even while the shop is hidden, because the item in use may have changed.
  if (shop) shop->UpdateManequine();
  UpdateBadge();
}

}  // namespace game
