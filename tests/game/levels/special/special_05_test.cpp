// Special level 5 played through injected pointer and motion events on its real template: a
// shake turns the oxygen bottle into the poison-gas bottle, tappable once its shell has faded
// (3 s); found, it lets the girl take taps, and the fourth changes her face (1 s, taps meanwhile
// unheard); her happy face is then the second find.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/special/special_05.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameControllerSpecial_Lv5;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::PlacedAt;

// A failed assertion in SetUp keeps the test body from running, so the tests use the script
// pointer unchecked.
class Special5Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameControllerSpecial_Lv5>();
    ASSERT_NE(script, nullptr);
  }
  // One frame at 2.5 along z is the jolt; the reading then goes back to a resting 1 along y for a
  // second frame, so later steps see no further jolt.
  void Shake() {
    s.engine->GetInput().SetAcceleration({0, 0, 2.5f});
    s.engine.Step();
    s.engine->GetInput().SetAcceleration({0, -1, 0});
    s.engine.Step();
  }
  // Each tap is followed by 0.1 s of play, which counts towards the fade and face-change times the
  // tests measure. Nothing is checked here, as some callers make taps that must go unheard.
  void TapTheGirl(int times) {
    for (int i = 0; i < times; ++i) {
      s.Tap(s.At("GirlTap"));
      s.RunFor(0.1);
    }
  }
  // The tap has to wait out the fade, because the bottle's collider is off until then; the extra
  // 0.1 s keeps frame rounding from leaving the wait short.
  void FindTheBottle() {
    Shake();
    s.RunFor(GameControllerSpecial_Lv5::kShardsFadeTime + 0.1);
    s.Tap(s.At("BinhKhiDoc"));
  }
  // An object without a collider counts as off, like one whose collider is disabled; the path must
  // name an existing object.
  bool ColliderOn(const char* path) const {
    auto* c = s.Find(path)->GetComponent<eng::Collider>();
    return c && c->Enabled();
  }

  LevelPlay s{PlacedAt{"Special/Level_5"}};
  GameControllerSpecial_Lv5* script = nullptr;
};

TEST_F(Special5Test, TheShakeAndFourTapsBringTheTwoFindsAndTheWin) {
  EXPECT_EQ(s.Root()->hintType, HintType::Icon_Shake);
  Shake();
  ASSERT_TRUE(script->binhKhiDocIsShow);
  EXPECT_FALSE(s.Find("BinhOxi")->ActiveSelf());
  EXPECT_TRUE(s.Find("BinhKhiDoc")->ActiveSelf());
  // The checks stand either side of the fade's 3 s end: about 2.8 s here, and 3.1 s after the next
  // 0.3 s.
  s.RunFor(GameControllerSpecial_Lv5::kShardsFadeTime - 0.2);
  EXPECT_FALSE(ColliderOn("BinhKhiDoc")) << "the shell's pieces are still fading";
  EXPECT_TRUE(s.Find("ManhVo_4")->ActiveSelf());
  s.RunFor(0.3);
  ASSERT_TRUE(ColliderOn("BinhKhiDoc"));
  EXPECT_FALSE(s.Find("ManhVo_1")->ActiveSelf());
  s.Tap(s.At("BinhKhiDoc"));
  ASSERT_TRUE(script->binhKhiDocIsFound);
  s.engine.Step();
  EXPECT_EQ(s.Root()->hintType, HintType::Tap) << "the hint moves on to the girl";
  EXPECT_EQ(s.Root()->DiemTap.Get(), s.Find("GirlTap"));

  TapTheGirl(3);
  EXPECT_TRUE(s.Find("CoGai/MatMetMoi")->ActiveSelf()) << "three taps are not enough";
  TapTheGirl(1);
  EXPECT_EQ(script->tapCount, 4);
  // MatVuiVe is already on while the change runs; MatVuiVe_1 in place of MatMetMoi is checked only
  // after its 1 s.
  EXPECT_TRUE(s.Find("CoGai/MatVuiVe")->ActiveSelf());
  s.RunFor(GameControllerSpecial_Lv5::kFaceChangeTime + 0.1);
  ASSERT_TRUE(script->matVuiVeIsShow);
  EXPECT_FALSE(s.Find("CoGai/MatMetMoi")->ActiveSelf());
  EXPECT_TRUE(s.Find("CoGai/MatVuiVe_1")->ActiveSelf());
  EXPECT_EQ(script->ManAnim->CurrentAnimationName(), "After") << "the visitor is caught out";
  TapTheGirl(1);
  EXPECT_TRUE(script->matVuiVeIsFound);
  EXPECT_TRUE(script->isWin);
  s.RunFor(3.5);
  EXPECT_TRUE(s.stage->IsOver);
  EXPECT_EQ(s.sfx.Count("found"), 2);
}

TEST_F(Special5Test, TheRightButtonShakesOnTheDesktop) {
  s.engine->GetInput().InjectSecondaryDown({540, 960});
  s.engine.Step();
  s.engine->GetInput().InjectSecondaryUp({540, 960});
  s.engine.Step();
  EXPECT_TRUE(script->binhKhiDocIsShow);
}

TEST_F(Special5Test, ALightJoltIsNoShake) {
  // Together with the 2.5 in Shake, this holds the limit between 1.9 and 2.5.
  s.engine->GetInput().SetAcceleration({0, 0, 1.9f});
  s.engine.Step();
  EXPECT_FALSE(script->binhKhiDocIsShow);
}

TEST_F(Special5Test, TheGirlTakesNoTapBeforeTheBottleIsFound) {
  // Five taps are one more than the face change needs, so counting too early would show.
  TapTheGirl(5);
  EXPECT_EQ(script->tapCount, 0);
  Shake();
  s.RunFor(GameControllerSpecial_Lv5::kShardsFadeTime + 0.1);
  TapTheGirl(5);
  EXPECT_EQ(script->tapCount, 0) << "nor after the shake, until the bottle is found";
  s.Tap(s.At("BinhKhiDoc"));
  TapTheGirl(4);
  EXPECT_EQ(script->tapCount, 4);
}

TEST_F(Special5Test, TapsDuringTheFaceChangeAreNotHeard) {
  FindTheBottle();
  TapTheGirl(4);
  // These three start about 0.1 s into the 1 s change and end near 0.4 s, well inside it.
  TapTheGirl(3);
  EXPECT_EQ(script->tapCount, 4);
  EXPECT_FALSE(script->matVuiVeIsFound);
  s.RunFor(GameControllerSpecial_Lv5::kFaceChangeTime);
  EXPECT_FALSE(script->matVuiVeIsFound) << "the taps while her face changed are not kept";
  TapTheGirl(1);
  EXPECT_TRUE(script->matVuiVeIsFound);
}

TEST_F(Special5Test, ASecondShakeChangesNothing) {
  Shake();
  s.RunFor(1);
  Shake();
  // This ends about 3.1 s after the first shake but only 2.1 s after the second, so a restarted
  // fade would leave the collider off.
  s.RunFor(GameControllerSpecial_Lv5::kShardsFadeTime - 1 + 0.1);
  EXPECT_TRUE(ColliderOn("BinhKhiDoc")) << "the first shake's fade still ends on time";
  EXPECT_FALSE(s.Find("BinhOxi")->ActiveSelf());
  s.Tap(s.At("BinhKhiDoc"));
  s.RunFor(3.5);
  EXPECT_EQ(s.sfx.Count("found"), 1);
}

}  // namespace
