/*
 * Shows the coin amount and the shop's new-item badge. ShowSavedCoins writes the saved amount
 * directly, while UpdateCoin animates between two amounts given by the caller and does not read
 * the saved data.
 */
#include "game/ui/coin_shop_badge.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/core/data_controller.h"
#include "game/ui/shop_link.h"

namespace game {

ENG_REGISTER_COMPONENT(CoinShopBadge);

namespace {
constexpr float kCoinPop = 1.5f;
constexpr float kCoinPopUp = 0.05f;
constexpr float kCoinPopDown = 0.25f;
}  // namespace

void CoinShopBadge::Reflect(eng::Fields& f) {
  f("txtCoin", txtCoin);
  f("shopNoti", shopNoti);
}

void CoinShopBadge::ShowSavedCoins() {
  if (const DataController* data = DataController::Instance(); data && txtCoin)
    txtCoin->text = std::to_string(data->Data.Coin);
}

void CoinShopBadge::UpdateCoin(int previousValue, int value, float duration, std::function<void()> callback) {
  eng::Label* label = txtCoin.Get();
  if (!label) {
    // The callback still runs, so a caller waiting on it can go on.
    if (callback) callback();
    return;
  }
  eng::Tweens& tweens = GetEngine().GetTweens();
  eng::GameObject* object = &label->Object();
  // The count is tied to the label and the pop to its object, so both are stopped; otherwise two
  // counts would write the same text.
  tweens.KillTweensOf(label);
  tweens.KillTweensOf(object);
  eng::Ref<eng::GameObject> popped(object);
  // Grows to 1.5 in 0.05 seconds and returns to 1 in 0.25, whatever the count's duration; the
  // reference is tested because the object may be gone by then.
  tweens.Scale(object, {kCoinPop, kCoinPop, 1}, kCoinPopUp).OnComplete([popped] {
    if (popped) popped->GetEngine().GetTweens().Scale(popped.Get(), {1, 1, 1}, kCoinPopDown);
  });
  tweens
      .Value(static_cast<float>(previousValue), static_cast<float>(value), duration,
             [label](float v) { label->text = std::to_string(std::lround(v)); }, label)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

void CoinShopBadge::UpdateShopNoti() {
  if (!shopNoti) return;
  const ShopLink* shop = ShopService::Get();
  const DataController* data = DataController::Instance();
  // The badge is hidden while the shop or the saved data is unavailable.
  shopNoti->SetActive(shop && data && HasNewShopItem(*shop, data->Data));
}

}  // namespace game
