// The desktop's help overlay through the real input path: F1 opens it and closes it again, Escape
// closes it and is taken (nothing under it sees the press), its close control closes it, it stays
// over a scene change, and with it closed Escape is left to whatever is under.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/help_overlay.h"
#include "engine/ui/button.h"
#include "tests/engine/input/key_events.h"
#include "tests/support/test_engine.h"

namespace {

class HelpOverlayTest : public ::testing::Test {
 protected:
  void Press(SDL_Scancode key) {
    testing_support::PressAndReleaseKey(engine->GetInput(), key);
    engine.Step();
  }

  testing_support::TestEngine engine{TRICKSTER_TEST_DATA_DIR};
  eng::HelpOverlay help{*engine, "templates/platform/Help"};
};

TEST_F(HelpOverlayTest, F1OpensItAndF1OrEscapeClosesIt) {
  engine.Step();
  EXPECT_FALSE(help.IsOpen());
  Press(SDL_SCANCODE_F1);
  ASSERT_TRUE(help.IsOpen());
  Press(SDL_SCANCODE_F1);
  EXPECT_FALSE(help.IsOpen());

  Press(SDL_SCANCODE_F1);
  ASSERT_TRUE(help.IsOpen());
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(help.IsOpen());
  EXPECT_FALSE(engine->GetInput().BackRequested()) << "the help took the press: nothing under it closes too";

  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(help.IsOpen());
  EXPECT_TRUE(engine->GetInput().BackRequested()) << "closed, it leaves Escape to what is under it";
}

TEST_F(HelpOverlayTest, ItsCloseControlClosesItAndItStaysOverASceneChange) {
  help.Open();
  engine.Step();
  ASSERT_TRUE(help.IsOpen());
  engine->LoadScene("Empty");
  engine.Step(3);
  ASSERT_TRUE(help.IsOpen()) << "kept in the persistent scene";
  eng::GameObject* close = help.Root()->Find(eng::HelpOverlay::kCloseControl);
  ASSERT_NE(close, nullptr);
  close->GetComponent<eng::Button>()->onClick.Invoke();
  engine.Step();
  EXPECT_FALSE(help.IsOpen());
}

}  // namespace
