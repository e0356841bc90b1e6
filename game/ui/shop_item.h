#pragma once
// One cell of the shop: an item's picture, a marker on the one in use, and the controls its state
// allows: buy for coins (dimmed and ignoring taps while the coins fall short), watch a video (with
// the videos still needed), use, or the level it unlocks at. A tap on the cell selects it.
//
// The cell names its item by type and ID and finds the record in the catalogue each time, so it
// never holds on to a record the catalogue has let go.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shop/shop_item_data.h"
#include "game/ui/ui_button.h"

namespace game {

class Shop;

class ShopItem : public eng::Component {
  ENG_COMPONENT(ShopItem)
 public:
  eng::Ref<eng::Image> avatar;
  eng::Ref<UIButton> btnSelect;  // the cell itself
  eng::Ref<UIButton> btnWatchAds;
  eng::Ref<UIButton> btnUse;
  eng::Ref<eng::GameObject> select;  // the marker of the item in use
  eng::Ref<eng::Label> txtUC;        // videos still needed
  eng::Ref<UIButton> btnPurchase;
  eng::Ref<eng::CanvasGroup> btnPurchaseCanvasGroup;
  eng::Ref<eng::Label> txtCost;
  eng::Ref<eng::Label> txtUnlockAtLevel;
  // The item shown, set by SetUp.
  ItemType type = ItemType::Skin;
  int id = 0;

  static constexpr float kDimmed = 0.25f;
  // "UNLOCK AT\n<size=60>Lv.N</size>"
  static std::string UnlockAtText(int level);

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  void SetUp(const ShopItemData& data, Shop* shop);
  // The controls for the item's state and the coins as they are now.
  void Refresh();
  void OnSelect();
  void OnDeselect();
  void OnUse() { OnSelect(); }
  void OnPurchase();
  void WatchAds();

  // The record shown, or nullptr once the catalogue no longer holds it.
  ShopItemData* Data() const;
  Shop* shop() const { return shop_.Get(); }
  bool IsInUse() const;

 private:
  eng::Ref<Shop> shop_;
};

}  // namespace game
