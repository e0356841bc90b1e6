// Special level 3 played through injected pointer events on its real template: a drag that
// begins on empty ground pans the wide scene within one screen width; the rich man tapped sends
// the first bride off with her bouquet and glides the view back for good; the chapel door sends
// the second off with the gym man, leaving her veil; with both gone the groom proposes, and the
// third bride, once she has swooned, brings out the ring. The view is put back when the level
// goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/camera.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/special/special_03.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_LevelSpecial3;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::PlacedAt;

class Special3Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_LevelSpecial3>();
    ASSERT_NE(script, nullptr);
  }

  float CameraX() const { return s.camera->GetTransform().Position().x; }
  // A finger swiped across the screen from FROM to TO over FRAMES frames, both given as the world
  // points they show with the view at the start.
  void Swipe(Vec2 from, Vec2 to, int frames = 20) {
    const Vec2 view{CameraX(), 0};
    const Vec2 a = s.camera->WorldToScreen(from + view), b = s.camera->WorldToScreen(to + view);
    s.engine->GetInput().InjectPointerDown(0, a);
    s.engine.Step();
    for (int i = 1; i <= frames; ++i) {
      s.engine->GetInput().InjectPointerMove(0, a + (b - a) * (static_cast<float>(i) / frames));
      s.engine.Step();
    }
    s.engine->GetInput().InjectPointerUp(0, b);
    s.engine.Step();
  }
  // The view follows the finger: two swipes across the sky reach the far end.
  void PanToTheRichMan() {
    Swipe({3.2f, 2.6f}, {-3.2f, 2.6f});
    Swipe({3.2f, 2.6f}, {-3.2f, 2.6f});
  }
  void SendTheFirstBrideAway() {
    PanToTheRichMan();
    s.Tap(s.At("RichMan"));
    s.RunFor(1.3 + GameController_LevelSpecial3::kCameraBackTime);
  }
  void SendTheSecondBrideAway() {
    s.Tap(s.At("CuaChinh") + Vec2{0, 2});
    s.RunFor(1.3);
  }
  float RichManFacing() const { return s.Find("RichMan")->GetTransform().LocalScale().x; }
  std::string Plays(const char* who) const { return s.Find(who)->GetComponent<game::SkeletonAnimController>()->CurrentAnimationName(); }

  LevelPlay s{PlacedAt{"Special/Level_3"}};
  GameController_LevelSpecial3* script = nullptr;
};

TEST_F(Special3Test, SendingTwoBridesAwayAndTheProposalWinTheLevelWithItsThreeFinds) {
  PanToTheRichMan();
  EXPECT_GT(CameraX(), 8.9f) << "the swipe shows the rich man's side";
  s.Tap(s.At("RichMan"));
  ASSERT_TRUE(script->CoDau1);
  EXPECT_FALSE(script->enableMoveCamera);
  s.RunFor(0.2);
  EXPECT_FLOAT_EQ(RichManFacing(), -1) << "he turns round";
  EXPECT_EQ(Plays("Bride1"), "After1");
  EXPECT_FALSE(s.Find("HoaCuoi")->ActiveSelf()) << "the bouquet falls when she has run to him";
  s.RunFor(1.1);
  ASSERT_TRUE(s.Find("HoaCuoi")->ActiveSelf());
  EXPECT_EQ(Plays("Bride1"), "After2");
  s.RunFor(GameController_LevelSpecial3::kCameraBackTime);
  EXPECT_NEAR(CameraX(), 0, 1e-4) << "the view glides back to the start";
  PanToTheRichMan();
  EXPECT_NEAR(CameraX(), 0, 1e-4) << "and can no longer be panned";
  s.Tap(s.At("HoaCuoi"));
  EXPECT_TRUE(script->HoaCuoiIsFound);

  SendTheSecondBrideAway();
  EXPECT_TRUE(script->CoDau2);
  EXPECT_FALSE(s.Find("Bride2")->ActiveSelf()) << "she has gone off with the gym man";
  EXPECT_FALSE(s.Find("GymMan")->ActiveSelf());
  ASSERT_TRUE(s.Find("KhanTrum")->ActiveSelf());
  const float tilt = s.Find("KhanTrum")->GetTransform().LocalRotation();
  s.Tap(s.At("KhanTrum"));
  EXPECT_TRUE(script->KhanTrumIsFound);
  s.RunFor(GameController_LevelSpecial3::kVeilStraightenTime / 2);
  const float turning = s.Find("KhanTrum")->GetTransform().LocalRotation();
  EXPECT_TRUE(turning > 0 && turning < tilt) << "the veil turns upright as it is found: " << turning;
  EXPECT_EQ(s.sfx.Count("found"), 1) << "and goes to its goal once upright";
  s.RunFor(GameController_LevelSpecial3::kVeilStraightenTime + 0.7);
  EXPECT_EQ(s.sfx.Count("found"), 2);

  ASSERT_TRUE(script->daCauHon) << "both brides gone: the groom proposes";
  EXPECT_EQ(Plays("Groom"), "After1");
  s.RunFor(2);
  s.Tap(s.At("FaceGirl"));
  EXPECT_EQ(Plays("Bride3"), "After2");
  s.RunFor(0.5 + 1.3);
  ASSERT_TRUE(s.Find("NhanCuoi")->ActiveSelf()) << "the ring box is open";
  EXPECT_EQ(Plays("Groom"), "After3");
  s.Tap(s.At("NhanCuoi"));
  EXPECT_TRUE(script->isWin);
  s.RunFor(3.5);
  EXPECT_TRUE(s.stage->IsOver);
  EXPECT_EQ(s.sfx.Count("found"), 3);
  EXPECT_NEAR(CameraX(), 0, 1e-4) << "the level ends with the view where it began";
}

TEST_F(Special3Test, TheDoorFirstAndThenTheRichManAlsoBringTheProposal) {
  SendTheSecondBrideAway();
  EXPECT_TRUE(script->CoDau2);
  EXPECT_FALSE(script->daCauHon) << "the first bride is still there";
  SendTheFirstBrideAway();
  EXPECT_TRUE(script->daCauHon);
}

// The third bride takes no tap until her swoon has played through once (0.5 s late, 1.2 s long).
TEST_F(Special3Test, TheThirdBrideCannotBeTappedBeforeHerSwoonHasPlayedOnce) {
  SendTheFirstBrideAway();
  SendTheSecondBrideAway();
  ASSERT_TRUE(script->daCauHon);
  s.Tap(s.At("FaceGirl"));
  s.RunFor(0.5);
  s.Tap(s.At("FaceGirl"));
  s.RunFor(2.5);
  EXPECT_FALSE(s.Find("NhanCuoi")->ActiveSelf()) << "taps during the swoon are not heard";
  EXPECT_EQ(Plays("Bride3"), "After1");
  s.Tap(s.At("FaceGirl"));
  s.RunFor(2);
  EXPECT_TRUE(s.Find("NhanCuoi")->ActiveSelf());
}

// The garden moves under the finger exactly as far as the finger moved.
TEST_F(Special3Test, ThePanFollowsTheFinger) {
  Swipe({4, 2}, {1, 2});
  EXPECT_NEAR(CameraX(), 3, 1e-3);
}

TEST_F(Special3Test, AnyDragPansOnlyWhenItBeganOnEmptyGround) {
  // Begun on the third bride (a collider, though she takes no tap yet): no pan, also over the sky.
  Swipe(s.At("FaceGirl"), s.At("FaceGirl") + Vec2{-4, 6});
  EXPECT_NEAR(CameraX(), 0, 1e-4);
  // Begun on the sky and drawn across the brides and the groom: it pans.
  Swipe({4, 2}, {-4, -3});
  EXPECT_GT(CameraX(), 1);
}

TEST_F(Special3Test, TheViewStaysBetweenTheStartAndOneScreenWidthToTheRight) {
  const float screenWidth = 2 * s.camera->Aspect() * s.camera->orthographicSize;
  Swipe({-4, 2}, {4, 2});
  EXPECT_NEAR(CameraX(), 0, 1e-4) << "never left of the start";
  for (int i = 0; i < 3; ++i) Swipe({4, 2}, {-4, 2});
  EXPECT_NEAR(CameraX(), screenWidth, 1e-3) << "never beyond one screen width";
  EXPECT_NEAR(script->maxPosX, screenWidth, 1e-4);
}

TEST_F(Special3Test, TheWindowOnlyOpens) {
  PanToTheRichMan();
  s.Tap(s.At("CuaSo"));
  EXPECT_FALSE(s.Find("CuaSo")->ActiveSelf());
  EXPECT_FALSE(script->CoDau1 || script->CoDau2 || script->HoaCuoiIsFound);
}

// Each step's hint points at what moves the level on.
TEST_F(Special3Test, EachHintPointsAtItsStep) {
  EXPECT_EQ(s.Root()->hintType, HintType::MoveWithTwoPoints) << "a swipe across the sky to the rich man";
  SendTheFirstBrideAway();
  s.Tap(s.At("HoaCuoi"));
  s.engine.Step();
  ASSERT_EQ(s.Root()->hintType, HintType::Tap);
  s.Tap(s.Root()->DiemTap->GetTransform().Position().xy());
  EXPECT_FALSE(s.Find("CuaChinh")->ActiveSelf()) << "the doorway's tap opens the door";
  s.RunFor(0.3);
  s.Tap(s.Root()->DiemTap->GetTransform().Position().xy());
  EXPECT_TRUE(script->KhanTrumIsFound) << "and then finds the veil lying in it";
  s.RunFor(0.5);
  EXPECT_EQ(s.Root()->DiemTap.Get(), s.Find("FaceGirl"));
  s.RunFor(3);
  s.Tap(s.Root()->DiemTap->GetTransform().Position().xy());
  s.RunFor(2);
  EXPECT_TRUE(s.Find("NhanCuoi")->ActiveSelf()) << "the third bride's face brings out the ring";
}

// The ring found before the bouquet: the rich man has already been tapped (the ring needs him
// gone), so the hint shows the bouquet, which lies on the ground, rather than a swipe the view no
// longer takes.
TEST_F(Special3Test, TheRingFoundFirstHintsAtTheBouquet) {
  SendTheFirstBrideAway();
  SendTheSecondBrideAway();
  s.Tap(s.At("KhanTrum"));
  s.RunFor(2.5);
  s.Tap(s.At("FaceGirl"));
  s.RunFor(2);
  s.Tap(s.At("NhanCuoi"));
  s.engine.Step();
  ASSERT_TRUE(script->hint3);
  EXPECT_EQ(s.Root()->hintType, HintType::Tap);
  s.Tap(s.Root()->DiemTap->GetTransform().Position().xy());
  EXPECT_TRUE(script->HoaCuoiIsFound);
}

TEST_F(Special3Test, TheViewIsPutBackWhenTheLevelGoes) {
  PanToTheRichMan();
  ASSERT_GT(CameraX(), 1);
  s.engine->Destroy(s.level);
  s.level = nullptr;
  s.engine.Step();
  EXPECT_NEAR(CameraX(), 0, 1e-4);
}

}  // namespace
