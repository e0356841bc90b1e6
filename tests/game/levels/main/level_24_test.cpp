// Level 24 played through injected pointer events on its real template: cloud and cart join
// whichever is carried to the other (the cart must have left its spot, by 2 or more), the
// confetti joins the cloud whichever is carried (once out of the hat by 2 or more); after both,
// no piece moves and only the whole cotton-candy cart takes the tap that passes the level.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_24.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv24;
using testing_support::LevelPlay;
using testing_support::Visited;

// Where the object at PATH is, alone or gone into the group.
Vec2 At(const LevelPlay& s, const std::string& path) {
  eng::GameObject* o = s.level->Find(path);
  if (!o) o = s.level->Find("Target_Combine/" + path);
  EXPECT_NE(o, nullptr) << path;
  return o ? o->GetTransform().Position().xy() : Vec2{};
}

// The gestures of the level, each a drag and drop.
void CartUnderTheCloud(LevelPlay& s) { s.DragAndDrop(At(s, "Cart"), At(s, "Cloud/Pos_1")); }
void ConfettiOntoTheCloud(LevelPlay& s) { s.DragAndDrop(s.At("Confetti"), At(s, "Cloud")); }
// The cart moved off its spot to a free place, and the cloud brought onto it.
void CloudOntoTheMovedCart(LevelPlay& s) {
  s.DragAndDrop(At(s, "Cart"), {1.5f, -1.5f});
  s.DragAndDrop(At(s, "Cloud"), At(s, "Cart/Pos"));
}
// The confetti out of the hat to a free place, and the cloud brought onto it.
void CloudOntoTheConfetti(LevelPlay& s) {
  s.DragAndDrop(s.At("Confetti"), {-1.0f, 0.5f});
  s.DragAndDrop(At(s, "Cloud"), s.At("Confetti"));
}

class Level24Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv24>();
    ASSERT_NE(script, nullptr);
    cloud = s.Find("Cloud");
    cart = s.Find("Cart");
    group = s.Find("Target_Combine");
  }

  LevelPlay s{Visited{24}};
  GameManager_Lv24* script = nullptr;
  eng::GameObject* cloud = nullptr;
  eng::GameObject* cart = nullptr;
  eng::GameObject* group = nullptr;
};

using Level24Ways = testing_support::GameTest;

TEST_F(Level24Test, CartUnderTheCloudAndConfettiOnItMakeTheCottonCandyCartWhichATapPasses) {
  CartUnderTheCloud(s);
  ASSERT_TRUE(script->m_isCombine);
  EXPECT_EQ(cloud->Parent(), group);
  EXPECT_EQ(cart->Parent(), group);
  EXPECT_FALSE(group->GetComponent<eng::Collider>()->Enabled()) << "the confetti is still to come";
  ConfettiOntoTheCloud(s);
  ASSERT_TRUE(script->m_isCombine_1);
  EXPECT_FALSE(s.Find("Confetti")->ActiveSelf());
  EXPECT_TRUE(s.Find("Target_Combine/Cloud/Confetti_1")->ActiveSelf());
  EXPECT_TRUE(group->GetComponent<eng::Collider>()->Enabled());
  EXPECT_TRUE(script->m_cloud->Disable());
  EXPECT_FALSE(cart->GetComponent<eng::Collider>()->Enabled());
  EXPECT_FALSE(s.Passed());

  const Vec2 groupAt = s.At("Target_Combine");
  s.Tap(groupAt);
  EXPECT_TRUE(script->m_isWin);
  s.RunFor(0.6);  // the ring fills
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(group));
  s.RunFor(0.3);
  s.Tap(groupAt);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// Either way round for both joins ends in the same finished cart.
TEST_F(Level24Ways, TheOrderAndDirectionOfTheJoinsDoNotMatter) {
  using Gesture = void (*)(LevelPlay&);
  struct Case {
    const char* name;
    Gesture first, second;
  };
  const Case cases[] = {{"cart to cloud, then confetti to cloud", CartUnderTheCloud, ConfettiOntoTheCloud},
                        {"cloud to moved cart, then cloud to confetti", CloudOntoTheMovedCart, CloudOntoTheConfetti},
                        {"confetti to cloud, then cart to cloud", ConfettiOntoTheCloud, CartUnderTheCloud},
                        {"cloud to confetti, then cloud to moved cart", CloudOntoTheConfetti, CloudOntoTheMovedCart}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelPlay s{Visited{24}};
    auto* script = s.Script<GameManager_Lv24>();
    c.first(s);
    c.second(s);
    EXPECT_TRUE(script->m_isCombine);
    EXPECT_TRUE(script->m_isCombine_1);
    s.Tap(s.At("Target_Combine"));
    s.RunFor(0.6);
    EXPECT_TRUE(s.Passed());
  }
}

// The cloud sits on the cart only once the cart has left its spot by 2.0: from 1.95 it does not.
TEST_F(Level24Ways, TheCloudJoinsOnlyACartThatHasLeftItsSpotByTwo) {
  for (const float moved : {1.95f, 2.05f}) {
    SCOPED_TRACE(moved);
    LevelPlay s{Visited{24}};
    auto* script = s.Script<GameManager_Lv24>();
    s.DragAndDrop(At(s, "Cart"), At(s, "Cart_1") + Vec2{-moved, 0});
    s.DragAndDrop(At(s, "Cloud"), At(s, "Cart/Pos"));
    EXPECT_EQ(script->m_isCombine, moved >= 2.0f);
  }
}

TEST_F(Level24Test, ConfettiStillInTheHatDoesNotJoin) {
  CartUnderTheCloud(s);
  s.DragAndDrop(At(s, "Cloud"), s.At("Confetti"));
  EXPECT_FALSE(script->m_isCombine_1) << "the confetti never left the hat";
}

TEST_F(Level24Test, AfterBothJoinsNoPieceMovesAndOnlyTheWholeCartTakesTheTap) {
  CartUnderTheCloud(s);
  ConfettiOntoTheCloud(s);
  const Vec2 at = s.At("Target_Combine");
  // Slow drags, longer than a tap, on the cloud and on the cart.
  for (const char* piece : {"Cloud", "Cart"}) {
    SCOPED_TRACE(piece);
    const Vec2 from = At(s, piece);
    s.Hold(from, from + Vec2{1.5f, -1.5f}, 24);
    s.Up(from + Vec2{1.5f, -1.5f});
    EXPECT_NEAR((s.At("Target_Combine") - at).Length(), 0, 1e-4);
    EXPECT_NEAR((At(s, piece) - from).Length(), 0, 1e-4);
  }
  EXPECT_FALSE(script->m_cloud->IsDrag());
  EXPECT_FALSE(script->m_cart->IsDrag());
  EXPECT_FALSE(s.Passed());
  s.Tap(At(s, "Cart"));
  EXPECT_TRUE(script->m_isWin) << "a tap on any part of it is the group's";
}

TEST_F(Level24Test, TheHintsTwoStrokesMakeTheCottonCandyCart) {
  const auto* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  s.DragAndDrop(at(hint->Diem_1_4), at(hint->Diem_2_4));
  EXPECT_TRUE(script->m_isCombine);
  s.DragAndDrop(at(hint->Diem_3_4), at(hint->DiemDich_4));
  EXPECT_TRUE(script->m_isCombine_1);
}

TEST_F(Level24Ways, AMissingPlaceOrCloudIsLoggedByName) {
  const std::pair<eng::Ref<eng::GameObject> GameManager_Lv24::*, const char*> cases[] = {
      {&GameManager_Lv24::Pos, "Pos not found"}, {&GameManager_Lv24::Cloud, "Cloud not found"}};
  for (const auto& [ref, line] : cases) {
    SCOPED_TRACE(line);
    LevelPlay s{Visited{24}};
    (s.Script<GameManager_Lv24>()->*ref).Reset();
    eng::log::Capture log;
    s.RunFor(0.1);
    EXPECT_TRUE(log.Contains(line));
  }
}

}  // namespace
