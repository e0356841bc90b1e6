// The progress display: counting up with a percentage, jumping without a callback, stars.
#include <gtest/gtest.h>

#include "game/ui/ui_progress.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

// Builds a progress bar by hand from an image, a label and three star objects, then checks the
// fill, text, stars and callback as engine time runs. A positive duration animates and calls back
// at the end, while a zero duration sets the fill at once.
class UIProgressTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    eng::GameObject* root = engine->CreateObject("Bar");
    progress = root->AddComponent<game::UIProgress>();
    progress->fill = engine->CreateObject("Fill", root)->AddComponent<eng::Image>();
    progress->txtPercent = engine->CreateObject("Percent", root)->AddComponent<eng::Label>();
    for (int i = 0; i < 3; ++i) progress->starsPass.emplace_back(engine->CreateObject("Star", root));
  }
  testing_support::TestEngine engine;
  game::UIProgress* progress = nullptr;
};

TEST_F(UIProgressTest, CountsUpOverItsDurationAndCallsBackAtTheEnd) {
  int calls = 0;
  progress->SetProgress(1, 2, 1.0f, [&] { ++calls; });
  EXPECT_FLOAT_EQ(progress->fill->fillAmount, 0);
  engine.RunFor(0.5);
  // Time advances in whole frames, so the halfway value needs a tolerance.
  EXPECT_NEAR(progress->fill->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(calls, 0);
  // Brings the total to 1.05 seconds, just past the duration.
  engine.RunFor(0.55);
  EXPECT_FLOAT_EQ(progress->fill->fillAmount, 1);
  EXPECT_EQ(progress->txtPercent->text, "100%");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(progress->starsPass[1]->ActiveSelf());
  EXPECT_FALSE(progress->starsPass[2]->ActiveSelf());
}

TEST_F(UIProgressTest, PercentTruncatesTowardZero) {
  // 99.9 percent must read "99%"; rounding would claim a finished bar.
  progress->SetProgress(0.999f, 0, 0.01f);
  engine.RunFor(0.1);
  EXPECT_EQ(progress->txtPercent->text, "99%");
}

TEST_F(UIProgressTest, ZeroDurationJumpsAndNeverCallsBack) {
  // A marker text: finding it unchanged shows that the jump leaves the label alone.
  progress->txtPercent->text = "12%";
  bool called = false;
  progress->SetProgress(0.7f, 0, 0, [&] { called = true; });
  engine.RunFor(0.5);
  EXPECT_FLOAT_EQ(progress->fill->fillAmount, 0.7f);
  EXPECT_EQ(progress->txtPercent->text, "12%");
  EXPECT_FALSE(called);
}

}  // namespace
