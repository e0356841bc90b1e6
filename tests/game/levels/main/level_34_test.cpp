// Level 34 played through injected pointer events on its real template: the garlic brought within
// 1.5 of the blender is blended (2 s of whirring and colour), only then can the blender be picked
// up, and brought within 2.0 of his glass it pours: he drinks, the heart breaks, and the broken
// heart's tap passes the level. The blender dropped by the sink flies back (DragItemLv34).
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_34.h"
#include "game/levels/main/level_34_drag_item.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::DragItemLv34;
using game::GameController_Lv34;
using testing_support::LevelPlay;
using testing_support::Visited;

// Both the garlic and the blender ride one unit above the finger.
constexpr Vec2 kLift{0, 1};
// The pour, his drink and the heart's change.
constexpr double kHeartbreakTime = GameController_Lv34::kPourTime + 3.3 + GameController_Lv34::kHeartTime + 0.2;

bool CollidersOn(const eng::GameObject& o) {
  for (const eng::Collider* c : o.GetComponents<eng::Collider>())
    if (!c->Enabled()) return false;
  return true;
}

class Level34Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv34>();
    ASSERT_NE(script, nullptr);
    garlic = s.Find("CuToi");
    blender = s.Find("CaXay");
    glass = s.Find("CocNuoc");
    broken = s.Find("TraiTimVo");
    item = blender->GetComponent<DragItemLv34>();
  }
  Vec2 BlenderAt() const { return blender->GetTransform().Position().xy(); }
  void Blend() {
    s.DragAndDrop(s.At("CuToi"), s.At("CaXay") - kLift);
    ASSERT_TRUE(script->daXayToi);
    s.RunFor(GameController_Lv34::kBlendTime + 0.1);
  }
  float Alpha(const char* path) const { return s.Find(path)->GetComponent<eng::SpriteRenderer>()->color.a; }

  LevelPlay s{Visited{34}};
  GameController_Lv34* script = nullptr;
  eng::GameObject* garlic = nullptr;
  eng::GameObject* blender = nullptr;
  eng::GameObject* glass = nullptr;
  eng::GameObject* broken = nullptr;
  DragItemLv34* item = nullptr;
};

TEST_F(Level34Test, TheGarlicBlendedAndPouredIntoHisGlassBreaksTheHeartWhoseTapPasses) {
  s.DragAndDrop(s.At("CuToi"), s.At("CaXay") - kLift);
  ASSERT_TRUE(script->daXayToi);
  EXPECT_FALSE(garlic->GetComponent<game::Drags>()->Enabled());
  EXPECT_TRUE(script->CaXayAnim->IsInState("CaXayRung"));
  EXPECT_FALSE(CollidersOn(*blender)) << "still whirring";
  s.RunFor(GameController_Lv34::kGarlicFadeTime + 0.1);
  EXPECT_FALSE(garlic->ActiveSelf());
  s.RunFor(GameController_Lv34::kBlendTime - GameController_Lv34::kGarlicFadeTime);
  EXPECT_TRUE(CollidersOn(*blender));
  EXPECT_FALSE(script->CaXayAnim->Enabled());
  const eng::Color drink = s.Find("CaXay/NuocSinhTo")->GetComponent<eng::SpriteRenderer>()->color;
  EXPECT_NEAR(drink.g, script->NuocToiXay.g, 1e-3);

  s.DragAndDrop(BlenderAt(), s.At("CocNuoc") - kLift);
  ASSERT_TRUE(script->coNuocToi);
  EXPECT_FALSE(blender->ActiveSelf());
  EXPECT_TRUE(s.Find("CaXay_1")->ActiveSelf());
  EXPECT_TRUE(broken->ActiveSelf());
  EXPECT_FALSE(CollidersOn(*broken)) << "not yet broken";
  s.RunFor(GameController_Lv34::kPourTime + 0.1);
  EXPECT_FALSE(s.Find("CaXay_1")->ActiveSelf());
  EXPECT_FALSE(glass->ActiveSelf()) << "he has drunk it";
  EXPECT_EQ(script->DateAnim->CurrentAnimationName(), "After");
  s.RunFor(kHeartbreakTime - GameController_Lv34::kPourTime - 0.1);
  EXPECT_FALSE(s.Find("TraiTim")->ActiveSelf());
  EXPECT_NEAR(Alpha("TraiTimVo"), 1, 1e-3);
  ASSERT_TRUE(CollidersOn(*broken));
  EXPECT_FALSE(s.Passed());

  const Vec2 at = s.At("TraiTimVo");
  s.Tap(at);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(broken));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// The blender takes no touches before the garlic is blended, so it cannot be brought to the glass.
TEST_F(Level34Test, TheBlenderCannotBePouredBeforeTheGarlicIsBlended) {
  const Vec2 home = BlenderAt();
  s.DragAndDrop(home, s.At("CocNuoc") - kLift);
  EXPECT_NEAR((BlenderAt() - home).Length(), 0, 1e-4);
  s.DragAndDrop(s.At("CuToi"), s.At("CaXay") - kLift);
  s.RunFor(1);
  s.DragAndDrop(BlenderAt(), s.At("CocNuoc") - kLift);
  EXPECT_FALSE(script->coNuocToi) << "it is still whirring";
}

// The garlic goes in within 1.5 of the blender, not from a little farther.
TEST_F(Level34Test, TheGarlicGoesInJustInsideItsReachAndNotJustOutside) {
  const Vec2 jar = s.At("CaXay");
  s.HoldComingFrom({1, 0}, s.At("CuToi"), jar + Vec2{1.55f, 0} - kLift);
  EXPECT_FALSE(script->daXayToi);
  s.MoveTo(jar + Vec2{1.55f, 0} - kLift, jar + Vec2{1.45f, 0} - kLift, 2);
  EXPECT_TRUE(script->daXayToi);
}

// The blender pours within 2.0 of the glass, not from a little farther.
TEST_F(Level34Test, TheBlenderPoursJustInsideItsReachAndNotJustOutside) {
  Blend();
  const Vec2 cup = s.At("CocNuoc");
  s.HoldComingFrom({0, 1}, BlenderAt(), cup + Vec2{0, 2.05f} - kLift);
  EXPECT_FALSE(script->coNuocToi);
  s.MoveTo(cup + Vec2{0, 2.05f} - kLift, cup + Vec2{0, 1.95f} - kLift, 2);
  EXPECT_TRUE(script->coNuocToi);
}

TEST_F(Level34Test, TheBrokenHeartCannotBeTappedBeforeItShows) {
  s.Tap(s.At("TraiTimVo"));
  s.RunFor(0.3);
  EXPECT_FALSE(script->TraiTimVo_tap->IsTap());
  EXPECT_FALSE(s.Passed());
}

// Released within 2.0 of the sink the blender flies home in 0.5 s; held there, nothing happens.
TEST_F(Level34Test, TheBlenderDroppedByTheSinkFliesBackToItsPlace) {
  Blend();
  const Vec2 home = BlenderAt();
  const Vec2 sink = s.At("Sink");
  s.Hold(home, sink - kLift);
  s.RunFor(0.6);
  EXPECT_NEAR((BlenderAt() - sink).Length(), 0, 1e-3) << "held, it stays";
  EXPECT_FALSE(item->isMoving);
  s.Up(sink - kLift);
  s.engine.Step(2);
  EXPECT_TRUE(item->isMoving);
  s.RunFor(DragItemLv34::kReturnTime);
  EXPECT_NEAR((BlenderAt() - home).Length(), 0, 1e-3);
  EXPECT_FALSE(item->isMoving);
}

TEST_F(Level34Test, TheBlenderDroppedAwayFromTheSinkStaysWhereItIs) {
  Blend();
  const Vec2 at = s.At("Sink") + Vec2{-2.3f, -0.3f};
  s.DragAndDrop(BlenderAt(), at - kLift);
  s.RunFor(1);
  EXPECT_NEAR((BlenderAt() - at).Length(), 0, 1e-3);
}

TEST_F(Level34Test, EachHintsStrokesDoTheirStep) {
  game::SingleLevelController* hint = s.Root();
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  s.DragAndDrop(at(hint->Diem_1_4), at(hint->Diem_2_4));
  EXPECT_TRUE(script->daXayToi) << "the first stroke blends the garlic";
  EXPECT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints) << "offered again for the blender";
  EXPECT_EQ(hint->DiemDau.Get(), blender);
  s.RunFor(GameController_Lv34::kBlendTime + 0.1);
  s.DragAndDrop(at(hint->DiemDau), at(hint->DiemDich));
  EXPECT_TRUE(script->coNuocToi) << "the second hint pours it";
}

using Level34References = testing_support::GameTest;

TEST_F(Level34References, AMissingReferenceIsLoggedByName) {
  struct Case {
    eng::Ref<eng::GameObject> GameController_Lv34::*ref;
    const char* line;
  };
  const Case cases[] = {{&GameController_Lv34::CuToi, "CuToi not found"},
                        {&GameController_Lv34::CaXay_1, "CaXay_1 not found"},
                        {&GameController_Lv34::TraiTimVo, "TraiTimVo not found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LevelPlay p{Visited{34}};
    auto* lv = p.Script<GameController_Lv34>();
    (lv->*c.ref).Reset();
    eng::log::Capture log;
    p.RunFor(0.1);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

}  // namespace
