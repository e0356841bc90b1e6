#pragma once
// The coin counter and the shop control's new-item badge. The counter shows the saved coins and
// counts up or down to a new amount with a pop; the badge shows while some item of the shop is
// unlocked but not yet owned.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"

namespace game {

class CoinShopBadge : public eng::Component {
  ENG_COMPONENT(CoinShopBadge)
 public:
  eng::Ref<eng::Label> txtCoin;
  eng::Ref<eng::GameObject> shopNoti;

  void Reflect(eng::Fields& f) override;

  void ShowSavedCoins();
  // A new count replaces one under way; CALLBACK runs when the count is done, or at once without
  // a counter.
  void UpdateCoin(int previousValue, int value, float duration, std::function<void()> callback);
  void UpdateShopNoti();
};

}  // namespace game
