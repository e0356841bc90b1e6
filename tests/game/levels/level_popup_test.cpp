// The level popup: open, it switches off the colliders of what lies behind it; a press on one of
// its own objects keeps it open, and one anywhere else, or on empty ground, closes it and switches
// them on again. A mouse press and a finger landing both count; one the interface takes does not.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/levels/framework/level_popup.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using testing_support::LevelPlay;

class LevelPopUpTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    popUp.panel.Reset(s.engine->CreateObject("Panel", s.level));
    body = s.Box("Body", {0, 0, 0});
    body->SetParent(popUp.panel.Get());
    button = s.Box("Button", {1, 0, 0});
    button->SetParent(popUp.panel.Get());
    behind = s.Box("Behind", {-3, 0, 0});
    popUp.own = {eng::Ref<eng::GameObject>(body), eng::Ref<eng::GameObject>(button)};
    popUp.behind = {eng::Ref<eng::GameObject>(behind)};
    popUp.Open();
  }
  bool BehindTakesTouches() const { return behind->GetComponent<eng::Collider>()->Enabled(); }
  // A press at AT, and whether the popup closed on it in that frame.
  bool ClosesOnPressAt(Vec2 at) {
    s.engine->GetInput().InjectPointerDown(0, s.camera->WorldToScreen(at));
    s.engine.Step();
    const bool closed = popUp.CloseOnPressOutside(*s.engine);
    s.Up(at);
    return closed;
  }

  LevelPlay s;
  game::LevelPopUp popUp;
  eng::GameObject* body = nullptr;
  eng::GameObject* button = nullptr;
  eng::GameObject* behind = nullptr;
};

TEST_F(LevelPopUpTest, OpenItSwitchesOffWhatLiesBehindIt) {
  EXPECT_TRUE(popUp.IsOpen());
  EXPECT_TRUE(popUp.panel->ActiveSelf());
  EXPECT_FALSE(BehindTakesTouches());
}

TEST_F(LevelPopUpTest, APressOnItsOwnObjectsKeepsItOpen) {
  EXPECT_FALSE(ClosesOnPressAt({0, 0}));
  EXPECT_FALSE(ClosesOnPressAt({1.4f, 0.4f}));
  EXPECT_TRUE(popUp.IsOpen());
  EXPECT_FALSE(BehindTakesTouches());
}

TEST_F(LevelPopUpTest, APressElsewhereClosesItAndWhatLiesBehindTakesTouchesAgain) {
  struct Case {
    const char* where;
    Vec2 at;
  };
  for (const Case& c : {Case{"empty ground", {0, 4}}, Case{"what lies behind", {-3, 0}}}) {
    SCOPED_TRACE(c.where);
    popUp.Open();
    EXPECT_TRUE(ClosesOnPressAt(c.at));
    EXPECT_FALSE(popUp.IsOpen());
    EXPECT_FALSE(popUp.panel->ActiveSelf());
    EXPECT_TRUE(BehindTakesTouches());
  }
}

// Only the frame a press begins counts: a finger held down, or a frame without a press, does not.
TEST_F(LevelPopUpTest, OnlyThePressItselfIsLookedAt) {
  s.engine->GetInput().InjectPointerDown(0, s.camera->WorldToScreen({0, 0}));
  s.engine.Step();
  s.Move({0, 4});
  EXPECT_FALSE(popUp.PressedOutside(*s.engine)) << "a held finger dragged off it";
  s.Up({0, 4});
  EXPECT_FALSE(popUp.PressedOutside(*s.engine));
  EXPECT_TRUE(popUp.IsOpen());
}

// The in-game bar's controls are drawn over the stage: buying a hint while the popup is open
// leaves it open, so the hint can show what to do on it.
TEST_F(LevelPopUpTest, APressTheInterfaceTakesLeavesItOpen) {
  eng::GameObject* bar = s.engine->CreateObject("Interface");
  bar->AddComponent<eng::Canvas>();
  eng::GameObject* control = s.engine->CreateObject("Hint", bar);
  auto* rect = control->AddComponent<eng::UIRect>();
  rect->anchoredPosition = {0, 800};  // near the top of the screen, over empty ground
  rect->sizeDelta = {200, 200};
  control->AddComponent<eng::Image>();
  s.engine.Step();
  const Vec2 at = s.camera->ScreenToWorld({540, 160});
  EXPECT_FALSE(ClosesOnPressAt(at));
  EXPECT_TRUE(popUp.IsOpen());
  control->SetActive(false);
  EXPECT_TRUE(ClosesOnPressAt(at)) << "the same spot without the control is empty ground";
}

// A popup may name its own objects by their tag (the pieces of a puzzle): a press on any object so
// tagged keeps it open, one on an object of another tag closes it.
TEST_F(LevelPopUpTest, APressOnAnObjectOfItsTagKeepsItOpen) {
  popUp.own.clear();
  popUp.ownTag = "Piece";
  body->SetTag("Piece");
  button->SetTag("Other");
  EXPECT_FALSE(ClosesOnPressAt({0, 0}));
  EXPECT_TRUE(popUp.IsOpen());
  EXPECT_TRUE(ClosesOnPressAt({1.4f, 0.4f})) << "another tag is not its own";
}

TEST_F(LevelPopUpTest, AClosedPopUpIgnoresPresses) {
  popUp.Close();
  EXPECT_FALSE(ClosesOnPressAt({0, 4}));
  EXPECT_FALSE(popUp.panel->ActiveSelf());
}

}  // namespace
