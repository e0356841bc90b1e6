#pragma once
// The shop screen: a tab of skins and a tab of weapons, one ShopItem cell per catalogue record in
// shop order, the player's coins, a character wearing what is in use, and confetti for every new
// item. It is the game's ShopLink: the home screen's shop control opens it, and the new-item
// badge reads the catalogue's unlock states through it.
//
// Buying checks first, then unlocks, claims and selects the item, takes the coins and saves once;
// a purchase that cannot unlock takes nothing. A video's reward names the item by type and ID, so
// one that comes after the shop was closed or rebuilt still counts for its item. Opening the shop
// claims the items the player's level has unlocked, which clears the badge for them.
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/time/coroutine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/instance_slot.h"
#include "game/shop/character_look.h"
#include "game/shop/shop_item_data.h"
#include "game/ui/shop_item.h"
#include "game/ui/shop_link.h"
#include "game/ui/ui_button.h"

namespace game {

class Shop : public eng::Component, public ShopLink {
  ENG_COMPONENT(Shop)
 public:
  static constexpr float kFadeIn = 0.02f;
  static constexpr float kScrollBack = 0.4f;
  static constexpr float kOtherTab = 0.5f;
  static constexpr int kWeaponTab = 0;
  static constexpr int kSkinTab = 1;

  static Shop* Instance() { return InstanceSlot<Shop>::Get(); }

  eng::TemplateRef shopItemPrefab;
  eng::Ref<eng::GameObject> screen;  // what Show activates and Hide deactivates
  eng::Ref<eng::CanvasGroup> canvasGroup;
  std::vector<eng::Ref<eng::GridLayout>> grids;  // weapons, skins
  std::vector<eng::Ref<eng::ScrollRect>> scrolls;
  std::vector<eng::Ref<eng::CanvasGroup>> tabCanvasGroups;
  std::vector<eng::Ref<eng::GameObject>> tabContents;
  std::vector<eng::Ref<UIButton>> tabButtons;
  eng::Ref<UIButton> btnClose;
  eng::Ref<CharacterLook> manequine;
  eng::Ref<eng::ParticleSystem> eConfetti;
  eng::Ref<eng::Label> txtCoin;
  std::vector<eng::Ref<ShopItem>> listSkinItems;
  std::vector<eng::Ref<ShopItem>> listWeaponItems;
  eng::Ref<ShopItem> CurrentSkinItem;
  eng::Ref<ShopItem> CurrentWeaponItem;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

  // ---- ShopLink ---------------------------------------------------------------------------------
  std::vector<ShopItemState> Skins() const override;
  std::vector<ShopItemState> Weapons() const override;
  void OpenShop() override { Show(); }

  void Show();
  void Hide();
  bool IsShown() const;
  // Builds every cell again from the catalogue.
  void SetUp();
  void OnTabSelect(int index);
  // Adds VALUE (negative: spends) to the coins, saves, and shows the new count.
  void CollectCoin(int value);
  void OnNotEnoughCoin();
  // Every cell, skins and weapons, and the coin label, for the progress and coins as they are.
  void Refresh();
  void OnNewAsset();
  void UpdateManequine();

  // What the cells' controls do.
  void Select(ShopItem& cell);
  void Purchase(ItemType type, int id);
  // A watched video's reward for the item of TYPE and ID: one more unit of progress, saved; the
  // item is claimed and put in use when that completes it. Acts on the shop on screen, if any.
  static void OnWatchAds(ItemType type, int id);

  // The cell of the item on screen, or nullptr.
  ShopItem* CellOf(ItemType type, int id) const;

 private:
  // Marker and current cell of its kind, without saving.
  void MarkSelected(ShopItem& cell);
  void ShowCoins();
  void ClaimReachedLevelItems();
  eng::Co RepositionLists();
};

}  // namespace game
