// A layer that leaves room for the advertisement views: it moves only once a view has stood a
// moment, glides to end where the view begins, and goes back when the view goes.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/ad_view_room.h"
#include "tests/game/support/fake_mediation_sdk.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

class AdViewRoomTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    eng::GameObject* layer = engine->CreateObject("Layer");
    rect = layer->AddComponent<eng::UIRect>();
    rect->Stretch();
    room = layer->AddComponent<game::AdViewRoom>();
  }
  testing_support::FakeMediationSdk network;
  testing_support::TestEngine engine;
  eng::UIRect* rect = nullptr;
  game::AdViewRoom* room = nullptr;
};

TEST_F(AdViewRoomTest, MakesRoomOnceTheViewHasStoodAndGivesItBack) {
  engine.RunFor(0.5);
  network.viewHeight = 600;
  engine.RunFor(0.5);
  EXPECT_EQ(room->Room(), 0) << "not before the view has stood a moment";
  engine.RunFor(0.5);
  EXPECT_EQ(room->Room(), 600);
  EXPECT_EQ(rect->anchoredPosition.y, 300);
  EXPECT_EQ(rect->sizeDelta.y, -600) << "the layer ends where the view begins";
  network.viewHeight = 0;
  engine.RunFor(1.0);
  EXPECT_EQ(room->Room(), 0);
  EXPECT_EQ(rect->sizeDelta.y, 0);
}

TEST_F(AdViewRoomTest, WithoutANetworkTheLayerKeepsTheWholeScreen) {
  game::MediationSdkSlot::Unregister(&network);
  engine.RunFor(1.0);
  EXPECT_EQ(room->Room(), 0);
}

}  // namespace
