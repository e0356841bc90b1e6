// Level 32 played through injected pointer events on its real template: the three dust sheets
// lift in any order, the television switches on and off with every tap, and the alarm clock's tap
// makes the burglar jump and flee, leaving the bag whose tap passes the level.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_32.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv32;
using testing_support::LevelPlay;
using testing_support::Visited;

// He jumps (After1) and is off (After2 begins).
constexpr double kFrightTime = 1.3;

class Level32Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv32>();
    ASSERT_NE(script, nullptr);
    bag = s.Find("BaoTien");
  }
  std::string ThiefDoes() const { return script->ThiefAnim->CurrentAnimationName(); }

  LevelPlay s{Visited{32}};
  GameController_Lv32* script = nullptr;
  eng::GameObject* bag = nullptr;
};

TEST_F(Level32Test, TheAlarmClockUnderItsSheetScaresTheBurglarOffAndHisBagPasses) {
  s.Tap(s.At("Window_3"));
  EXPECT_FALSE(s.Find("Window_3")->ActiveSelf());
  ASSERT_TRUE(s.Find("Alarm")->ActiveSelf());
  s.Tap(s.At("Alarm"));
  EXPECT_EQ(ThiefDoes(), "After1");
  EXPECT_FALSE(bag->ActiveSelf());
  s.RunFor(kFrightTime);
  EXPECT_EQ(ThiefDoes(), "After2");
  ASSERT_TRUE(bag->ActiveSelf()) << "the bag is there once he runs";
  EXPECT_FALSE(s.Passed());

  const Vec2 at = s.At("BaoTien");
  s.Tap(at);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(bag));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

TEST_F(Level32Test, TheSheetsLiftInAnyOrder) {
  const std::array<std::pair<const char*, const char*>, 3> sheets{
      {{"Window_2", "TV"}, {"Window_1", "BucTranh"}, {"Window_3", "Alarm"}}};
  for (const auto& [sheet, under] : sheets) {
    SCOPED_TRACE(sheet);
    s.Tap(s.At(sheet));
    EXPECT_FALSE(s.Find(sheet)->ActiveSelf());
    EXPECT_TRUE(s.Find(under)->ActiveSelf());
  }
  s.RunFor(1);
  EXPECT_EQ(ThiefDoes(), "Idle") << "uncovering is not ringing";
}

// The television is a distraction: it switches its picture with every tap and does nothing else.
TEST_F(Level32Test, TheTelevisionSwitchesOnAndOffWithEveryTap) {
  s.Tap(s.At("Window_2"));
  eng::GameObject* picture = s.Find("TV/TV_On");
  for (bool on : {true, false, true}) {
    s.Tap(s.At("TV"));
    EXPECT_EQ(picture->ActiveSelf(), on);
    EXPECT_EQ(script->Tv_On, on);
  }
  s.RunFor(2);
  EXPECT_EQ(ThiefDoes(), "Idle");
  EXPECT_FALSE(bag->ActiveSelf());
}

// The near miss: a tap on the sheet over the clock only lifts it; the bag waits for the ring.
TEST_F(Level32Test, TheSheetOverTheClockAloneDoesNotRingIt) {
  s.Tap(s.At("Window_3"));
  s.RunFor(2);
  EXPECT_EQ(ThiefDoes(), "Idle");
  EXPECT_FALSE(bag->ActiveSelf());
  s.Tap(s.At("BaoTien"));
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level32Test, TheClockRingsOnce) {
  s.Tap(s.At("Window_3"));
  s.Tap(s.At("Alarm"));
  s.RunFor(0.3);
  s.Tap(s.At("Alarm"));
  EXPECT_FALSE(script->Alarm_tap->IsTap());
  EXPECT_EQ(ThiefDoes(), "After1");
}

TEST_F(Level32Test, TheHintsTapsRingTheClock) {
  game::SingleLevelController* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::TapAndMove);
  s.Tap(hint->DiemTap_1->GetTransform().Position().xy());
  s.Tap(hint->DiemTap_2->GetTransform().Position().xy());
  EXPECT_EQ(ThiefDoes(), "After1");
}

using Level32References = testing_support::GameTest;

TEST_F(Level32References, AMissingReferenceIsLoggedByName) {
  struct Case {
    eng::Ref<eng::GameObject> GameController_Lv32::*ref;
    const char* line;
  };
  const Case cases[] = {{&GameController_Lv32::Window_3, "Window_3 not found"},
                        {&GameController_Lv32::TV_On, "TV_On not found"},
                        {&GameController_Lv32::BaoTien, "BaoTien not found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LevelPlay p{Visited{32}};
    auto* lv = p.Script<GameController_Lv32>();
    (lv->*c.ref).Reset();
    eng::log::Capture log;
    p.RunFor(0.1);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

}  // namespace
