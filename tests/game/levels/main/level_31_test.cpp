// Level 31 played through injected pointer events on its real template: the treadmill's tap opens
// its panel (the woman and the treadmill then take no touches), the plus sets maximum speed and
// the minus takes it back, a touch off the panel closes it, and with maximum speed set and the
// panel closed she runs and the made-over woman steps out, whose tap passes the level.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_31.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv31;
using testing_support::LevelPlay;
using testing_support::Visited;

// Off the panel and off the treadmill: the gym floor.
constexpr Vec2 kFloor{-3.5f, -6.4f};
// She runs, slims and vanishes: her two animations.
constexpr double kRunTime = 4.2;

bool CollidersOn(const eng::GameObject& o) {
  for (const eng::Collider* c : o.GetComponents<eng::Collider>())
    if (!c->Enabled()) return false;
  return true;
}

class Level31Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv31>();
    ASSERT_NE(script, nullptr);
    panel = s.Find("PopUpBackGround");
    treadmill = s.Find("MayChayBo");
    beauty = s.Find("Lady_Beauty");
  }
  void OpenThePanel() {
    s.Tap(s.At("MayChayBo"));
    ASSERT_TRUE(panel->ActiveSelf());
  }
  void Plus() { s.Tap(s.At("PopUpBackGround/NutTang")); }
  void Minus() { s.Tap(s.At("PopUpBackGround/NutGiam")); }
  std::string SheDoes() const { return script->LadyAnim->CurrentAnimationName(); }

  LevelPlay s{Visited{31}};
  GameController_Lv31* script = nullptr;
  eng::GameObject* panel = nullptr;
  eng::GameObject* treadmill = nullptr;
  eng::GameObject* beauty = nullptr;
};

TEST_F(Level31Test, FullSpeedWithThePanelClosedMakesHerOverAndTheMadeOverWomanPasses) {
  OpenThePanel();
  EXPECT_TRUE(script->m_isShowPopUp);
  Plus();
  EXPECT_TRUE(s.Find("PopUpBackGround/MaxSpeed")->ActiveSelf());
  EXPECT_TRUE(script->m_isMaxSpeed);
  s.RunFor(0.5);
  EXPECT_FALSE(script->m_isCompleted) << "she does not run while the panel is open";

  s.Tap(kFloor);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(script->m_isCompleted);
  EXPECT_EQ(SheDoes(), "After1");
  EXPECT_FALSE(CollidersOn(*treadmill)) << "the treadmill takes no more taps once she runs";
  EXPECT_FALSE(beauty->ActiveSelf());
  s.RunFor(kRunTime);
  EXPECT_EQ(SheDoes(), "After2");
  ASSERT_TRUE(beauty->ActiveSelf());
  EXPECT_FALSE(s.Passed());

  const Vec2 beautyAt = s.At("Lady_Beauty");
  s.Tap(beautyAt);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(beauty));
  s.RunFor(0.3);
  s.Tap(beautyAt);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

TEST_F(Level31Test, TheMinusBeforeClosingThePanelCancelsTheRun) {
  OpenThePanel();
  Plus();
  Minus();
  EXPECT_FALSE(s.Find("PopUpBackGround/MaxSpeed")->ActiveSelf());
  s.Tap(kFloor);
  s.RunFor(kRunTime);
  EXPECT_FALSE(script->m_isCompleted);
  EXPECT_FALSE(beauty->ActiveSelf());
  EXPECT_TRUE(CollidersOn(*treadmill)) << "the panel can be opened again";
  OpenThePanel();
}

// The near miss: closing the panel without maximum speed, or never closing it, starts nothing.
TEST_F(Level31Test, WithoutMaximumSpeedOrWithThePanelStillOpenSheKeepsWalking) {
  OpenThePanel();
  s.Tap(kFloor);
  s.RunFor(1);
  EXPECT_FALSE(script->m_isCompleted);
  OpenThePanel();
  Plus();
  s.RunFor(kRunTime);
  EXPECT_FALSE(script->m_isCompleted);
  EXPECT_EQ(SheDoes(), "Idle");
}

// A touch on the panel's body or either button keeps it open; one anywhere else closes it.
TEST_F(Level31Test, OnlyATouchOffThePanelClosesIt) {
  struct Case {
    const char* where;
    Vec2 at;
    bool closes;
  };
  const Vec2 body = s.At("PopUpBackGround/PopUp") + Vec2{0, 1.4f};
  const Case cases[] = {{"the panel's body", body, false},
                        {"the panel's edge", s.At("PopUpBackGround/PopUp") + Vec2{2.9f, 2.4f}, false},
                        {"the plus", s.At("PopUpBackGround/NutTang"), false},
                        {"the minus", s.At("PopUpBackGround/NutGiam"), false},
                        {"empty floor", kFloor, true},
                        {"the sky in the window", {-2.0f, 4.0f}, true},
                        {"the treadmill behind it", s.At("MayChayBo") + Vec2{0, -1.2f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    if (!panel->ActiveSelf()) OpenThePanel();
    s.Down(c.at);
    EXPECT_EQ(panel->ActiveSelf(), !c.closes);
    EXPECT_EQ(script->m_isShowPopUp, !c.closes);
    s.Up(c.at);
    s.RunFor(0.1);
    EXPECT_EQ(panel->ActiveSelf(), !c.closes) << "the press that closed it does not open it again";
  }
}

TEST_F(Level31Test, WhileThePanelIsOpenTheTreadmillAndTheWomanTakeNoTouches) {
  OpenThePanel();
  EXPECT_FALSE(CollidersOn(*treadmill));
  EXPECT_FALSE(CollidersOn(*beauty));
  s.Tap(kFloor);
  EXPECT_TRUE(CollidersOn(*treadmill));
  EXPECT_TRUE(CollidersOn(*beauty));
}

TEST_F(Level31Test, OnceSheRunsThePanelCannotBeOpenedAgain) {
  OpenThePanel();
  Plus();
  s.Tap(kFloor);
  s.RunFor(0.5);
  s.Tap(s.At("MayChayBo"));
  s.RunFor(0.3);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(script->m_isShowPopUp);
}

TEST_F(Level31Test, TheHintsTapsOpenThePanelAndSetMaximumSpeed) {
  game::SingleLevelController* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::TapAndMove);
  s.Tap(hint->DiemTap_1->GetTransform().Position().xy());
  s.Tap(hint->DiemTap_2->GetTransform().Position().xy());
  EXPECT_TRUE(script->m_isShowPopUp);
  EXPECT_TRUE(script->m_isMaxSpeed);
  s.Tap(kFloor);
  EXPECT_TRUE(script->m_isCompleted);
}

using Level31References = testing_support::GameTest;

TEST_F(Level31References, AMissingReferenceIsLoggedByName) {
  struct Case {
    eng::Ref<eng::GameObject> GameController_Lv31::*ref;
    const char* line;
  };
  const Case cases[] = {{&GameController_Lv31::MayChayBo, "MayChayBo not found"},
                        {&GameController_Lv31::PopUpBackGround, "PopUpBackGround not found"},
                        {&GameController_Lv31::MaxSpeed, "MaxSpeed not found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LevelPlay p{Visited{31}};
    auto* lv = p.Script<GameController_Lv31>();
    (lv->*c.ref).Reset();
    eng::log::Capture log;
    p.RunFor(0.1);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

}  // namespace
