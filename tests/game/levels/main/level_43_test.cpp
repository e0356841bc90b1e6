// Level 43 played through injected pointer events on its real template: a drag on empty ground
// pans the two-screen street with the finger at any frame rate and within its bounds, the coin
// found to the left and carried to the machine's slot brings the juice box, which passes once it
// has faded in, and the bushes shake when tapped. Leaving the level puts the cameras back.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_43.h"
#include "game/presentation/camera_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv43;
using testing_support::LevelPlay;
using testing_support::Placed;

constexpr Vec2 kSky{0, 3};  // empty ground: no collider there

class Level43Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv43>();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->gameCamera);
    juice = s.Find("HopNuocEp");
  }
  float CameraX() const { return script->gameCamera->Object().GetTransform().Position().x; }
  // A finger drags across the screen by SCREEN_UNITS world units of the unpanned view, in FRAMES
  // moves of DT each, starting at FROM.
  void Pan(Vec2 from, float screenUnits, int frames, double dt = 1.0 / 60.0) {
    eng::Input& input = s.engine->GetInput();
    const Vec2 start = s.camera->WorldToScreen(from);
    const float pixels = screenUnits * s.camera->PixelsPerUnit();
    input.InjectPointerDown(0, start);
    s.engine.Step(1, dt);
    for (int i = 1; i <= frames; ++i) {
      input.InjectPointerMove(0, start + Vec2{pixels * static_cast<float>(i) / frames, 0});
      s.engine.Step(1, dt);
    }
    input.InjectPointerUp(0, start + Vec2{pixels, 0});
    s.engine.Step(1, dt);
  }
  void CarryTheCoinToTheSlot() {
    Pan(kSky, 2, 8);
    const Vec2 coin = s.At("DongXu");
    s.DragAndDrop(coin, s.At("DiemSlot"));
  }
  bool Shaking(const char* bush) const { return s.Find(bush)->GetComponent<eng::Animator>()->IsInState("BuiCayRungLac"); }

  LevelPlay s{Placed{43}};
  GameController_Lv43* script = nullptr;
  eng::GameObject* juice = nullptr;
};

TEST_F(Level43Test, TheCoinFoundToTheLeftBuysTheJuiceBoxWhichPasses) {
  CarryTheCoinToTheSlot();
  ASSERT_TRUE(script->NuocEpIsShowed);
  ASSERT_TRUE(juice->ActiveSelf());
  s.Tap(s.At("HopNuocEp"));
  EXPECT_FALSE(s.Passed()) << "the juice box takes no tap while it fades in";
  s.RunFor(GameController_Lv43::kFadeTime + 0.1);
  EXPECT_FALSE(s.Find("DongXu")->ActiveSelf()) << "the coin has gone into the slot";
  const Vec2 at = s.At("HopNuocEp");
  s.Tap(at);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(juice));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// The street moves under the finger exactly as far as the finger moved, at 30 and at 120 frames a
// second alike.
TEST_F(Level43Test, ThePanFollowsTheFingerAtAnyFrameRate) {
  for (double fps : {30.0, 120.0}) {
    SCOPED_TRACE(fps);
    LevelPlay p{Placed{43}};
    auto* lv = p.Script<GameController_Lv43>();
    const float before = lv->gameCamera->Object().GetTransform().Position().x;
    eng::Input& input = p.engine->GetInput();
    const Vec2 start = p.camera->WorldToScreen(kSky);
    const float pixels = 3 * p.camera->PixelsPerUnit();
    const int frames = static_cast<int>(fps / 2);  // half a second of finger movement
    input.InjectPointerDown(0, start);
    p.engine.Step(1, 1 / fps);
    for (int i = 1; i <= frames; ++i) {
      input.InjectPointerMove(0, start + Vec2{pixels * static_cast<float>(i) / frames, 0});
      p.engine.Step(1, 1 / fps);
    }
    EXPECT_NEAR(lv->gameCamera->Object().GetTransform().Position().x, before - 3, 1e-3);
    input.InjectPointerUp(0, start + Vec2{pixels, 0});
    p.engine.Step(1, 1 / fps);
  }
}

TEST_F(Level43Test, TheCameraStaysBetweenOneScreenToTheLeftAndTheStartView) {
  const float start = CameraX();
  const float screen = 2 * script->gameCamera->Aspect() * script->gameCamera->orthographicSize;
  Pan(kSky, -3, 8);  // to the right of the start view: there is nothing there
  EXPECT_FLOAT_EQ(CameraX(), start);
  for (int i = 0; i < 4; ++i) Pan({-3.5f, 3}, 7, 8);
  EXPECT_FLOAT_EQ(CameraX(), start - screen);
  if (script->UICamera) {
    EXPECT_EQ(script->UICamera->Object().GetTransform().Position(), script->gameCamera->Object().GetTransform().Position())
        << "the interface camera follows";
  }
}

TEST_F(Level43Test, ATouchThatBeginsOnACollierDoesNotPan) {
  const float start = CameraX();
  Pan(s.At("BuiCo1"), 3, 8);
  EXPECT_FLOAT_EQ(CameraX(), start);
  Pan(kSky, 2, 8);
  const float panned = CameraX();
  const Vec2 coin = s.At("DongXu");
  s.DragAndDrop(coin, coin + Vec2{3, 0});
  EXPECT_FLOAT_EQ(CameraX(), panned) << "carrying the coin is no pan";
}

// Two fingers on the sky are no pan, nor is the one left when the other lifts.
TEST_F(Level43Test, AFingerLeftFromTwoDoesNotPan) {
  const float start = CameraX();
  eng::Input& input = s.engine->GetInput();
  const Vec2 a = s.camera->WorldToScreen(kSky), b = s.camera->WorldToScreen(kSky + Vec2{2, 0});
  input.InjectPointerDown(0, a);
  input.InjectPointerDown(1, b);
  s.engine.Step();
  input.InjectPointerUp(1, b);
  s.engine.Step();
  for (int i = 1; i <= 8; ++i) {
    input.InjectPointerMove(0, a + Vec2{30.0f * i, 0});
    s.engine.Step();
  }
  input.InjectPointerUp(0, a + Vec2{240, 0});
  s.engine.Step();
  EXPECT_FLOAT_EQ(CameraX(), start);
  Pan(kSky, 2, 8);
  EXPECT_NEAR(CameraX(), start - 2, 1e-3) << "a new touch on the sky pans again";
}

// The near miss: the coin dropped a little more than 1.0 from the slot buys nothing; brought
// within 1.0 it counts, still held.
TEST_F(Level43Test, TheCoinCountsFromOneUnitAwayStillHeld) {
  Pan(kSky, 2, 8);
  const Vec2 slot = s.At("MayBanNuoc");
  const Vec2 coin = s.At("DongXu");
  const Vec2 lift{0, 1};  // the coin rides a unit above the finger
  s.DragAndDrop(coin, slot - lift + Vec2{-1.1f, 0});
  s.RunFor(0.5);
  EXPECT_FALSE(script->NuocEpIsShowed);
  EXPECT_FALSE(juice->ActiveSelf());
  const Vec2 dropped = s.At("DongXu");
  s.Down(dropped);
  s.MoveTo(dropped, slot - lift + Vec2{-0.9f, 0});
  EXPECT_TRUE(script->NuocEpIsShowed) << "while still held";
  s.Up(slot - lift + Vec2{-0.9f, 0});
}

TEST_F(Level43Test, ABushShakesUntil0_3sAfterItsLastTap) {
  s.Tap(s.At("BuiCo1"));
  EXPECT_TRUE(Shaking("BuiCo1"));
  s.RunFor(0.2);
  s.Tap(s.At("BuiCo1"));
  s.RunFor(0.2);
  EXPECT_TRUE(Shaking("BuiCo1")) << "the second tap restarted it";
  s.RunFor(0.15);
  EXPECT_FALSE(Shaking("BuiCo1"));
  EXPECT_FALSE(Shaking("BuiCo2"));
}

TEST_F(Level43Test, EachStepsHintSolvesIt) {
  game::SingleLevelController* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints);
  const Vec2 from = hint->DiemDau->GetTransform().Position().xy();
  const Vec2 to = hint->DiemDich->GetTransform().Position().xy();
  s.DragAndDrop(from, to);
  ASSERT_LE(CameraX(), -GameController_Lv43::kCoinInView);
  ASSERT_EQ(hint->DiemDau.Get(), s.Find("DongXu")) << "offered again for the coin";
  s.DragAndDrop(hint->DiemDau->GetTransform().Position().xy(), hint->DiemDich->GetTransform().Position().xy());
  EXPECT_TRUE(script->NuocEpIsShowed);
}

TEST_F(Level43Test, LeavingTheLevelPutsTheCamerasBack) {
  const eng::Vec3 start = script->gameCamera->Object().GetTransform().Position();
  Pan(kSky, 4, 8);
  ASSERT_NE(script->gameCamera->Object().GetTransform().Position(), start);
  eng::Ref<eng::Camera> camera = script->gameCamera;
  s.engine->Destroy(s.level);
  s.engine.Step();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->Object().GetTransform().Position(), start);
}

}  // namespace
