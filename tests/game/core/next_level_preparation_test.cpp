// A win has the next level's pictures made while the end screen shows: the stage asks for them as
// soon as the next level is known, so that level's first frame draws without making any.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/load_counts.h"
#include "engine/core/engine.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_manifest.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/game/support/stage_session.h"

namespace {

using game::StageController;

class NextLevelPreparation : public testing::Test {
 protected:
  // Steps one frame and draws it, as a window would.
  void Frame() {
    session.Step();
    session->Render();
  }
  bool Resident(const char* sprite) { return session->Sprites()->Find(sprite)->source->Resident(); }

  testing_support::OffscreenTarget target{108, 192};  // outlives the session's renderer
  testing_support::StageSession session;
};

TEST_F(NextLevelPreparation, AWinMakesTheNextLevelsPicturesBeforeItIsPlaced) {
  if (!target.Ok()) GTEST_SKIP() << "no offscreen OpenGL renderer: " << SDL_GetError();
  session.Launch();
  session->SetScreenSize({108, 192});
  session->SetRenderer(std::make_unique<eng::SdlRenderer>(target.Sdl()));
  StageController::Instance()->ForceStartLevel(1);
  session.WaitForVisit();
  ASSERT_EQ(testing_support::StageSession::PlacedLevel(), "Level_1");
  Frame();
  ASSERT_FALSE(Resident("lv2_counter")) << "level 2 has not been shown yet";

  StageController::Instance()->End(true);
  ASSERT_TRUE(session.RunUntil([&] {
    Frame();
    return StageController::Instance()->EndScreenShown() && Resident("lv2_counter");
  })) << "level 2's pictures were not made while the end screen showed";

  // Next: level 2's first frame finds every picture made.
  StageController::Instance()->Next();
  ASSERT_TRUE(session.RunUntil([&] {
    if (testing_support::StageSession::PlacedLevel() == "Level_2") return true;
    Frame();
    return false;
  }));
  const int made = eng::Loads().pictures, read = eng::Loads().cachedPictures;
  Frame();
  EXPECT_EQ(eng::Loads().pictures, made);
  EXPECT_EQ(eng::Loads().cachedPictures, read);
}

}  // namespace
