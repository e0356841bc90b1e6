// Special level 4 played through injected pointer events on its real template: the footprint is
// there to tap; the lamp turns between 0 and 20 degrees and is set at 20 once it reaches 15,
// which frees the sofa; the sofa slides right only, to x = 1, and is set there once it reaches
// 0.8, uncovering the purse; the right curtain falls on the burglar. The lamp's turn is measured
// the short way round, and nothing under the sofa is tapped through it before it has moved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/special/special_04.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameControllerSpecial_Lv4;
using game::HintType;
using game::RotateLamp;
using testing_support::LevelPlay;
using testing_support::PlacedAt;

class Special4Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameControllerSpecial_Lv4>();
    ASSERT_NE(script, nullptr);
  }

  Vec2 Pivot() const { return s.At("CaiDen"); }
  float LampAngle() const { return script->LampAngle(); }
  float SofaX() const { return s.At("GheSofa").x; }
  // The lamp's shade held and carried round its joint by DEGREES (down for positive ones).
  void TurnTheLamp(float degrees) {
    const Vec2 grip = s.At("CaiDen/Grip");
    const Vec2 arm = grip - Pivot();
    const float a = degrees / RotateLamp::kDegreesPerRadian;
    const Vec2 to = Pivot() + Vec2{arm.x * std::cos(a) - arm.y * std::sin(a), arm.x * std::sin(a) + arm.y * std::cos(a)};
    s.Hold(grip, to);
    s.Up(to);
  }
  void SlideTheSofaBy(float dx) {
    const Vec2 at = s.At("GheSofa");
    s.Hold(at, at + Vec2{dx, 0});
    s.Up(at + Vec2{dx, 0});
  }
  bool ColliderOn(const std::string& path) const {
    auto* c = s.Find(path)->GetComponent<eng::Collider>();
    return c && c->Enabled();
  }

  LevelPlay s{PlacedAt{"Special/Level_4"}};
  GameControllerSpecial_Lv4* script = nullptr;
};

TEST_F(Special4Test, TheLampTheSofaAndTheCurtainBringTheThreeFindsAndTheWin) {
  s.Tap(s.At("DauChan"));
  EXPECT_TRUE(script->dauChanIsFound);
  TurnTheLamp(30);
  ASSERT_TRUE(script->caiDenDaDung);
  EXPECT_FLOAT_EQ(LampAngle(), GameControllerSpecial_Lv4::kLampSetAngle);
  EXPECT_FALSE(ColliderOn("CaiDen")) << "the lamp is set";
  EXPECT_TRUE(ColliderOn("GheSofa"));
  SlideTheSofaBy(3);
  ASSERT_TRUE(script->gheDaDiChuyen);
  EXPECT_FLOAT_EQ(SofaX(), GameControllerSpecial_Lv4::kSofaRestX);
  EXPECT_FALSE(ColliderOn("GheSofa"));
  EXPECT_EQ(script->AngryAnim->CurrentAnimationName(), "After") << "the owner shouts";
  s.Tap(s.At("ViTien"));
  EXPECT_TRUE(script->viTienIsFound);
  s.Tap(s.At("CurtainTap"));
  EXPECT_TRUE(s.Find("RemCuaRoi_2")->ActiveSelf());
  s.RunFor(0.3);
  EXPECT_FALSE(s.Find("RemCua_2")->ActiveSelf()) << "the curtain has fallen";
  s.Tap(s.At("TenTrom"));
  EXPECT_TRUE(script->tenTromIsFound);
  EXPECT_TRUE(script->isWin);
  s.RunFor(3.5);
  EXPECT_TRUE(s.stage->IsOver);
  EXPECT_EQ(s.sfx.Count("found"), 3);
}

struct LampCase {
  float degrees;
  bool set;
};
std::string LampName(const ::testing::TestParamInfo<LampCase>& p) {
  return (p.param.set ? "SetAt" : "FreeAt") + std::to_string(static_cast<int>(p.param.degrees * 10));
}
class Special4Lamp : public Special4Test, public ::testing::WithParamInterface<LampCase> {};
TEST_P(Special4Lamp, TheLampIsSetOnlyFromFifteenDegrees) {
  TurnTheLamp(GetParam().degrees);
  EXPECT_EQ(script->caiDenDaDung, GetParam().set);
  EXPECT_EQ(ColliderOn("GheSofa"), GetParam().set);
  if (!GetParam().set) {
    EXPECT_NEAR(LampAngle(), GetParam().degrees, 0.3f);
  }
}
INSTANTIATE_TEST_SUITE_P(Angle, Special4Lamp, ::testing::Values(LampCase{14, false}, LampCase{16, true}), LampName);

TEST_F(Special4Test, TheLampIsSetWhileItIsStillHeld) {
  const Vec2 grip = s.At("CaiDen/Grip");
  s.Hold(grip, grip + Vec2{0.4f, -1.2f});
  EXPECT_TRUE(script->caiDenDaDung) << "in the first frame past 15 degrees, finger still down";
  s.Up(grip + Vec2{0.4f, -1.2f});
}

TEST_F(Special4Test, TheLampTurnsNoFurtherThanItsTwoEnds) {
  TurnTheLamp(-40);
  EXPECT_NEAR(LampAngle(), 0, 1e-3);
}

// The finger right of the lamp's joint, crossing the line straight out to the right of it: the
// angle of the lamp seen from the finger jumps from about +180 to about -180 degrees there. The
// lamp follows the finger's real turn, not the jump.
TEST_F(Special4Test, TheLampFollowsAFingerCrossingTheLineWhereTheAngleWraps) {
  const Vec2 start = Pivot() + Vec2{0.15f, -0.05f};
  s.Hold(start, Pivot() + Vec2{0.15f, 0.6f});
  EXPECT_TRUE(script->caiDenDaDung) << "turned upwards past 15 degrees the short way round";
}
TEST_F(Special4Test, AFingerCrossingTheWrapTheOtherWayTurnsTheLampBackNotToItsEnd) {
  const Vec2 start = Pivot() + Vec2{0.15f, 0.05f};
  s.Hold(start, Pivot() + Vec2{0.15f, -0.3f});
  s.Up(Pivot() + Vec2{0.15f, -0.3f});
  EXPECT_FALSE(script->caiDenDaDung);
  EXPECT_NEAR(LampAngle(), 0, 1e-3);
}
TEST(RotateLampTurn, IsTakenTheShortWayRound) {
  const Vec2 pivot{0, 0};
  EXPECT_NEAR(RotateLamp::TurnBetween(pivot, {1, -0.1f}, {1, 0.1f}), 11.42f, 0.05f);
  EXPECT_NEAR(RotateLamp::TurnBetween(pivot, {1, 0.1f}, {1, -0.1f}), -11.42f, 0.05f);
  EXPECT_NEAR(RotateLamp::TurnBetween(pivot, {-1, 0}, {0, -1}), 90, 1e-3);
}

TEST_F(Special4Test, TheSofaDoesNotMoveBeforeTheLampIsSet) {
  const float x = SofaX();
  SlideTheSofaBy(3);
  EXPECT_FLOAT_EQ(SofaX(), x);
  EXPECT_FALSE(script->gheDaDiChuyen);
}

// The sofa takes no finger before the lamp is set, so a tap on it reaches what lies below: the
// purse there must not be found through it.
TEST_F(Special4Test, ThePurseUnderTheSofaCannotBeTappedThroughIt) {
  s.Tap(s.At("ViTien"));
  EXPECT_FALSE(script->viTienIsFound);
  TurnTheLamp(30);
  s.Tap(s.At("ViTien"));
  EXPECT_FALSE(script->viTienIsFound) << "the sofa still stands over it";
}

TEST_F(Special4Test, TheSofaSlidesRightOnlyAndIsSetFromPointEight) {
  TurnTheLamp(30);
  const float start = SofaX();
  SlideTheSofaBy(-1.5f);
  EXPECT_FLOAT_EQ(SofaX(), start) << "never left of where it stood";
  SlideTheSofaBy(0.8f - start - 0.05f);
  EXPECT_FALSE(script->gheDaDiChuyen) << "just short of 0.8";
  EXPECT_NEAR(SofaX(), 0.75f, 1e-3);
  SlideTheSofaBy(0.1f);
  EXPECT_TRUE(script->gheDaDiChuyen);
  EXPECT_FLOAT_EQ(SofaX(), 1);
}

TEST_F(Special4Test, TheBurglarIsTappableOnlyOnceHisCurtainHasFallen) {
  s.Tap(s.At("TenTrom"));
  EXPECT_FALSE(script->tenTromIsFound) << "the curtain takes the tap";
  EXPECT_TRUE(s.Find("RemCuaRoi_2")->ActiveSelf());
  s.RunFor(GameControllerSpecial_Lv4::kCurtainDropTime + 0.1);
  s.Tap(s.At("TenTrom"));
  EXPECT_TRUE(script->tenTromIsFound);
}

TEST_F(Special4Test, TheLeftCurtainHidesNothingAndThePetsOnlyJump) {
  s.Tap(s.At("RemCua_1") + Vec2{0, 4});
  s.RunFor(0.3);
  EXPECT_FALSE(s.Find("RemCua_1")->ActiveSelf());
  const float y = s.At("DogAndCat").y;
  s.Tap(s.At("DogAndCat"));
  s.RunFor(0.06);
  EXPECT_GT(s.At("DogAndCat").y, y);
  s.RunFor(0.5);
  EXPECT_NEAR(s.At("DogAndCat").y, y, 1e-3);
  EXPECT_FALSE(script->dauChanIsFound || script->viTienIsFound || script->tenTromIsFound || script->dogAndCatIsFound);
}

TEST_F(Special4Test, DraggingTheLampAfterTheLevelHasEndedDoesNothing) {
  s.stage->IsOver = true;
  TurnTheLamp(30);
  EXPECT_NEAR(LampAngle(), 0, 1e-3);
  EXPECT_FALSE(script->caiDenDaDung);
}

TEST_F(Special4Test, EachHintPointsAtItsStep) {
  EXPECT_EQ(s.Root()->hintType, HintType::MoveWithTwoPoints);
  EXPECT_EQ(s.Root()->DiemDau.Get(), s.Find("CaiDen/Grip"));
  TurnTheLamp(30);
  s.engine.Step();
  EXPECT_EQ(s.Root()->DiemDau.Get(), s.Find("GheSofa")) << "then the sofa is carried";
  const Vec2 from = s.Root()->DiemDau->GetTransform().Position().xy(), to = s.Root()->DiemDich->GetTransform().Position().xy();
  s.Hold(from, to);
  s.Up(to);
  EXPECT_TRUE(script->gheDaDiChuyen);
  s.engine.Step();
  EXPECT_EQ(s.Root()->hintType, HintType::Tap);
  s.Tap(s.Root()->DiemTap->GetTransform().Position().xy());
  s.RunFor(0.3);
  EXPECT_TRUE(script->tenTromIsShow) << "then the burglar's curtain is tapped";
}

}  // namespace
