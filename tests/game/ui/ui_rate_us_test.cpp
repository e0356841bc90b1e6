// The rating popup: which stars open the store's review and which thank the player, that it closes
// either way and never opens again, and that one showing takes one choice.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/store_review.h"
#include "game/core/global_controller.h"
#include "game/ui/ui_rate_us.h"
#include "tests/game/support/game_test.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using game::GlobalController;
using game::UIRateUs;

// Opens the rating popup, taps stars through real input and counts the reviews, closings and
// positive ratings that follow. The fake review service adds to a counter owned by the fixture and
// reports success at once, so no store is involved. The global controller gets that service before
// the popup is placed, and the popup's two callbacks feed the other counters.
struct RecordingReview : eng::StoreReview {
  int* requests;
  explicit RecordingReview(int* counter) : requests(counter) {}
  void RequestReviewFlow(std::function<void(bool)> done) override {
    ++*requests;
    done(true);
  }
  void LaunchReviewFlow() override {}
};

class RateUsTest : public testing_support::GameTest, protected ui_testing::UiFixture {
 protected:
  void SetUp() override {
    auto* global = engine->CreateObject("Global")->AddComponent<GlobalController>();
    global->SetStoreReview(std::make_unique<RecordingReview>(&reviews));
    popup = Place("UI/RateUs")->GetComponent<UIRateUs>();
    popup->OnClose = [this] { ++closes; };
    popup->OnRatePositive = [this] { ++positives; };
  }
  void Open() {
    popup->Show();
    // Input is accepted only once the popup is fully shown, so a star tapped without this wait
    // would be missed.
    engine.RunFor(0.3);
  }
  // Ratings run from 1 to 5 and the buttons from 0 to 4; a rating of 0 would wrap to a huge index.
  void ChooseStars(int rate) { Tap(popup->starButtons[static_cast<size_t>(rate - 1)]->ScreenCenter()); }

  UIRateUs* popup = nullptr;
  int reviews = 0, closes = 0, positives = 0;
};

class RateUsChoiceTest : public RateUsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RateUsChoiceTest, FourOrFiveStarsAskForAReviewFewerThankThePlayer) {
  const int rate = GetParam();
  const bool positive = rate > 3;
  // Read before the choice, since a low rating replaces this text.
  const std::string askedBefore = popup->txtSay->text;
  Open();
  ChooseStars(rate);
  engine.RunFor(0.5);

  EXPECT_EQ(positives, positive ? 1 : 0);
  // OnClose is raised only for a low rating; after a high one the popup still hides, but
  // OnRatePositive is raised instead.
  EXPECT_EQ(closes, positive ? 0 : 1);
  EXPECT_EQ(reviews, positive ? 1 : 0);
  EXPECT_EQ(popup->txtSay->text, positive ? askedBefore : std::string("Thank you for your rating!"));
  EXPECT_TRUE(GlobalController::IsRated);
  EXPECT_EQ(Prefs().GetInt("RateUs"), 1);
  EXPECT_FALSE(popup->Object().ActiveSelf());
  // Every star up to the chosen one is lit: a rating of 2 lights indexes 0 and 1 and dims the
  // other three.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(popup->starImages[static_cast<size_t>(i)]->color, i < rate ? popup->starLit : popup->starDim) << i;
}

INSTANTIATE_TEST_SUITE_P(Stars, RateUsChoiceTest, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(RateUsTest, ItWaitsAMomentBeforeClosing) {
  Open();
  ChooseStars(2);
  engine.RunFor(0.15);
  EXPECT_EQ(closes, 0);
  EXPECT_FLOAT_EQ(popup->canvas->Alpha(), 1) << "the thank-you stays readable before the fade";
  EXPECT_FALSE(popup->canvas->blocksRaycasts);
  engine.RunFor(0.3);
  EXPECT_EQ(closes, 1);
}

TEST_F(RateUsTest, NeverOpensAgainOnceAnswered) {
  Open();
  ChooseStars(1);
  engine.RunFor(0.5);
  popup->Show();
  engine.RunFor(0.3);
  EXPECT_FALSE(popup->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(popup->canvas->Alpha(), 0);
}

TEST_F(RateUsTest, DoesNotOpenForAPlayerWhoHasRated) {
  // Set after the popup was placed, so the flag has to be read when it is shown.
  GlobalController::IsRated = true;
  Open();
  EXPECT_FLOAT_EQ(popup->canvas->Alpha(), 0);
  EXPECT_FALSE(popup->canvas->blocksRaycasts);
}

TEST_F(RateUsTest, OneShowingTakesOneChoice) {
  Open();
  ChooseStars(5);
  // Called directly because the popup stops taking input after the first choice, so a second tap
  // would not test the guard itself.
  popup->OnStarChosen(2);
  engine.RunFor(0.5);
  EXPECT_EQ(positives, 1);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(reviews, 1);
}

TEST_F(RateUsTest, OpensByZoomingAndTakesInputOnceVisible) {
  popup->Show();
  EXPECT_FLOAT_EQ(popup->content->GetTransform().LocalScale().x, 0.6f);
  engine.RunFor(0.1);
  EXPECT_FALSE(popup->canvas->blocksRaycasts) << "no choice before the popup is fully shown";
  engine.RunFor(0.15);
  EXPECT_FLOAT_EQ(popup->content->GetTransform().LocalScale().x, 1);
  EXPECT_TRUE(popup->canvas->blocksRaycasts);
}

}  // namespace
