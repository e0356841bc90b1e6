// The message popup and the advertisement panel: what opening and closing them does to the
// control that opened them, the backdrop and the banner, the callback that runs once, and the
// panel that stays shut after the level.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/pop_up.h"
#include "game/ui/ui_ads.h"
#include "game/ui/ui_button.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using game::GlobalController;

class PopUpTest : public testing_support::GameTest, protected ui_testing::UiFixture {
 protected:
  void SetUp() override {
    GlobalController::SetRegionOverride("RU");  // where the banner can be hidden
    engine->CreateObject("Global")->AddComponent<GlobalController>();
    opener = Place("UI/Controls/RoundButton")->GetComponent<game::UIButton>();
    popup = Place("UI/PopUp")->GetComponent<game::PopUp>();
    // Tells the popup which control opened it; that is the one it switches off while open and
    // gives back after closing.
    popup->callButton.Reset(opener);
  }

  // Declared before mediation, which is built with a reference to it: members are made in this
  // order and destroyed in reverse, so the log outlives its user.
  testing_support::CallLog log;
  testing_support::FakeMediation mediation{log};
  game::UIButton* opener = nullptr;
  game::PopUp* popup = nullptr;
};

TEST_F(PopUpTest, ShowingDimsTheScreenZoomsInAndMakesWayForIt) {
  int shown = 0;
  popup->onShown.AddListener([&] { ++shown; });
  popup->SetContent("再来一次？");
  popup->Show();
  // The listener has run by the time Show returns, before the zoom has begun to play.
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(opener->interactable);
  EXPECT_TRUE(popup->bg->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(popup->bg->color.a, 0.8f);
  // The zoom starts at 1 / 1.1, about 0.909 of full size, and has reached 1 after the 0.12 seconds
  // below.
  EXPECT_NEAR(popup->content->GetTransform().LocalScale().x, 1 / 1.1f, 1e-5);
  EXPECT_TRUE(log.Has("mediation HideBanner"));
  engine.RunFor(0.12);
  EXPECT_FLOAT_EQ(popup->content->GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(popup->content->Alpha(), 1);
  EXPECT_TRUE(popup->content->blocksRaycasts);
  EXPECT_EQ(popup->txtContent->text, "再来一次？");
}

TEST_F(PopUpTest, HidingGivesBackTheOpenerAndTheBannerOnceFaded) {
  popup->Show();
  // Lets the opening finish, so that what is seen after Hide belongs to the closing alone.
  engine.RunFor(0.12);
  popup->Hide();
  // Presses and the dimming stop at once, while the opener, the backdrop object and the banner
  // wait for the end of the fade. Giving the opener back sooner would let it be pressed under a
  // popup still in view.
  EXPECT_FALSE(popup->content->blocksRaycasts);
  EXPECT_FLOAT_EQ(popup->bg->color.a, 0);
  EXPECT_FALSE(opener->interactable) << "not before the popup has faded";
  engine.RunFor(0.12);
  EXPECT_TRUE(opener->interactable);
  EXPECT_FALSE(popup->bg->Object().ActiveSelf());
  EXPECT_TRUE(log.Has("mediation ShowBanner"));
}

TEST_F(PopUpTest, TheYesControlRunsTheCallbackOnceAndCloses) {
  int calls = 0;
  popup->SetCallback([&] { ++calls; });
  popup->Show();
  engine.RunFor(0.12);
  Tap(popup->yesButton->ScreenCenter());
  EXPECT_EQ(calls, 1);
  // Called directly because the popup is closing; a second run of the callback would make the
  // count 2.
  popup->OnCallback();
  EXPECT_EQ(calls, 1) << "the callback is forgotten once run";
  engine.RunFor(0.12);
  EXPECT_FLOAT_EQ(popup->content->Alpha(), 0);
}

class AdsPanelTest : public testing_support::GameTest, protected ui_testing::UiFixture {
 protected:
  void SetUp() override {
    GlobalController::SetRegionOverride("RU");
    engine->CreateObject("Global")->AddComponent<GlobalController>();
    eng::GameObject* o = engine->CreateObject("Ads", Canvas());
    panel = o->AddComponent<game::UIAds>();
    panel->canvas.Reset(o->AddComponent<eng::CanvasGroup>());
    // The panel starts shut. The test of a finished level depends on this, as it expects the alpha
    // to be still 0 after Show.
    panel->canvas->alpha = 0;
    engine.Step();
  }

  testing_support::CallLog log;
  testing_support::FakeMediation mediation{log};
  game::UIAds* panel = nullptr;
};

TEST_F(AdsPanelTest, OpeningAsksForTheAdvertisementsAndClosingForTheBanner) {
  panel->Show();
  EXPECT_FLOAT_EQ(panel->canvas->Alpha(), 1);
  EXPECT_TRUE(panel->canvas->blocksRaycasts);
  EXPECT_TRUE(log.Has("mediation ShowInter"));
  EXPECT_TRUE(log.Has("mediation ShowMREC"));
  panel->Hide();
  EXPECT_FLOAT_EQ(panel->canvas->Alpha(), 0);
  EXPECT_FALSE(panel->canvas->blocksRaycasts);
  EXPECT_TRUE(log.Has("mediation ShowBanner"));
}

TEST_F(AdsPanelTest, StaysShutOnceTheLevelIsOver) {
  auto* stage = engine->CreateObject("Stage")->AddComponent<game::StageController>();
  // The stage gets its first frames before it is marked as over, so the flag is set on a
  // controller that is already running.
  engine.Step(3);
  stage->IsOver = true;
  // Emptied so that a ShowInter found below could only come from the Show that follows.
  log.Clear();
  panel->Show();
  EXPECT_FLOAT_EQ(panel->canvas->Alpha(), 0);
  EXPECT_FALSE(log.Has("mediation ShowInter"));
}

}  // namespace
