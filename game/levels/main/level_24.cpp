/*
 * Lets three pieces be joined in two separate steps, cloud with cart and confetti with cloud, in
 * either order. Update first notes which piece was dragged last, then uses that to decide which
 * piece moves to which when two are close. m_isCombine and m_isCombine_1 record the finished
 * steps; only when both are set does the group become one tappable object that passes the level.
 */
#include "game/levels/main/level_24.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv24);

namespace {
constexpr float kUnpressTime = 0.01f;

bool Near(const eng::Ref<eng::GameObject>& a, const eng::Ref<eng::GameObject>& b, float distance) {
  return TargetController::CheckDistance(a.Get(), b.Get(), distance);
}

// Measured on x and y only, so depth plays no part. Both references must be set, as neither is
// tested here.
float Distance(const eng::Ref<eng::GameObject>& a, const eng::Ref<eng::GameObject>& b) {
  return (a->GetTransform().Position().xy() - b->GetTransform().Position().xy()).Length();
}
}  // namespace

void GameManager_Lv24::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Cloud", Cloud)("Cart", Cart)("Cart_1", Cart_1)("Confetti", Confetti)("Confetti_1", Confetti_1)("Hat", Hat)("Pos", Pos)(
      "Pos_1", Pos_1)("Target_Combine", Target_Combine);
}

void GameManager_Lv24::Awake() {
  m_cloud.Reset(level_script::ComponentOf<game::Cloud>(Cloud));
  m_cart.Reset(level_script::ComponentOf<game::Cart>(Cart));
  Confetti_Drag.Reset(level_script::ComponentOf<Drag>(Confetti));
  Target_Combine_tap.Reset(level_script::ComponentOf<Tap>(Target_Combine));
}

// The choice outlives the drag: m_item_choose stays after the release until another piece is
// dragged. The references are tested here because Update calls this before its Found check.
void GameManager_Lv24::RememberTheDraggedItem() {
  if (m_cloud && m_cloud->IsDrag()) m_item_choose = kCloud;
  else if (m_cart && m_cart->IsDrag()) m_item_choose = kCart;
  else if (Confetti_Drag && Confetti_Drag->IsDrag()) m_item_choose = kConfetti;
}

bool GameManager_Lv24::CartHasLeftItsSpot() const { return Distance(Cart, Cart_1) >= kMovedAway; }

// m_isCombine_1 makes the sprinkling happen once; the distance to the hat keeps confetti still
// lying there from joining a cloud that passes over.
bool GameManager_Lv24::ConfettiCanJoin() const {
  return Near(Confetti, Cloud, kJoinDistance) && !m_isWin && !m_isCombine_1 && Distance(Confetti, Hat) >= kMovedAway;
}

void GameManager_Lv24::Update() {
  RememberTheDraggedItem();
  if (!level_script::Found({{"Pos", Pos}, {"Cloud", Cloud}, {Cart}, {Cart_1}, {Pos_1}, {Target_Combine}, {Confetti},
                            {Hat}, {m_cloud}, {m_cart}, {Confetti_Drag}}))
    return;

  if (!m_isWin && !m_isCombine && m_item_choose == kCloud && Near(Cloud, Pos, kJoinDistance) && m_cart->IsActived() &&
      CartHasLeftItsSpot()) {
    level_script::Join(*Cloud, Pos->GetTransform().Position().xy(), {}, {});
    JoinCloudAndCart(*Cloud, *Cart);
  }
  if (!m_isWin && !m_isCombine && m_item_choose == kCart && Near(Cart, Pos_1, kJoinDistance) && CartHasLeftItsSpot()) {
    const eng::Vec2 under = Pos_1->GetTransform().Position().xy();
    level_script::Join(*Cart, under, {}, {});
    // Moved before the pieces go under it, since moving a parent takes its children along. With
    // Pos_1 at (1, -2) the group's origin lands at (1, -0.5).
    Target_Combine->GetTransform().SetPosition({under.x, under.y + kGroupAboveCart, 0});
    JoinCloudAndCart(*Cart, *Cloud);
  }
  if (m_item_choose == kConfetti && ConfettiCanJoin()) SprinkleTheConfetti();
  // Here the cloud was carried to the confetti, so the cloud is also switched off and brought back
  // to its normal scale.
  if (m_item_choose == kCloud && ConfettiCanJoin() && Confetti_Drag->IsActive()) {
    SprinkleTheConfetti();
    m_cloud->SetEnabled(false);
    GetEngine().GetTweens().Scale(Cloud.Get(), {1, 1, 1}, kUnpressTime);
  }

  // The two steps can end in either order, so the group is finished only here. Later frames reach
  // this point again, so FinishTheGroup has to bear being repeated.
  if (!m_isCombine || !m_isCombine_1) return;
  FinishTheGroup();
  if (Target_Combine_tap && Target_Combine_tap->IsTap()) PassOnce(Target_Combine.Get());
}

void GameManager_Lv24::JoinCloudAndCart(eng::GameObject& first, eng::GameObject& second) {
  m_isCombine = true;
  JoinPieces(*m_cloud, *m_cart, first, second, *Target_Combine);
}

void GameManager_Lv24::SprinkleTheConfetti() {
  Confetti->SetActive(false);
  if (Confetti_1) Confetti_1->SetActive(true);
  m_isCombine_1 = true;
}

// From now on only the finished cart takes a finger: its pieces neither move nor take taps.
void GameManager_Lv24::FinishTheGroup() { FinishGroup(*Target_Combine, *m_cloud, *m_cart); }

}  // namespace game
