#pragma once
// Level 24: a little cloud floats in the fair's sky, an empty candy cart stands on the grass and a
// ball of confetti lies in a party hat. Put the cloud on the cart (either onto the other, once the
// cart has left its spot) and sprinkle the confetti on the cloud (either onto the other, once the
// confetti is out of the hat): it is a cotton-candy cart. Tap it.
#include "game/levels/framework/combine_drag.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv24 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv24)
 public:
  static constexpr float kJoinDistance = 1.0f;  // a piece reaches its place
  static constexpr float kMovedAway = 2.0f;     // the cart off its spot, the confetti out of the hat
  static constexpr float kGroupAboveCart = 1.5f;

  // The object the player dragged last.
  enum Item { kNone = 0, kCloud = 1, kCart = 2, kConfetti = 3 };

  eng::Ref<eng::GameObject> Cloud, Cart, Cart_1, Confetti, Confetti_1, Hat;
  eng::Ref<eng::GameObject> Pos;    // on the cart: where the cloud sits
  eng::Ref<eng::GameObject> Pos_1;  // under the cloud: where the cart stands
  eng::Ref<eng::GameObject> Target_Combine;

  int m_item_choose = kNone;
  bool m_isCombine = false;    // cloud and cart joined
  bool m_isCombine_1 = false;  // confetti on the cloud
  eng::Ref<game::Cloud> m_cloud;
  eng::Ref<game::Cart> m_cart;
  eng::Ref<Drag> Confetti_Drag;
  eng::Ref<Tap> Target_Combine_tap;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void RememberTheDraggedItem();
  bool CartHasLeftItsSpot() const;
  bool ConfettiCanJoin() const;
  // Cloud and cart become one group: FIRST then SECOND go under Target_Combine.
  void JoinCloudAndCart(eng::GameObject& first, eng::GameObject& second);
  void SprinkleTheConfetti();
  void FinishTheGroup();
};

}  // namespace game
