// Level 45 played through injected touches on its real template: the view opens too far off for
// the tear on every screen shape; two fingers zoom it about the point between them and one finger
// pans it, both following the fingers at any frame rate and inside the start view; the tear takes
// a tap only while the view is 8 or less from its centre, and passes once. The mouse wheel zooms
// as a pinch, the hint's spreading hands do the step, and leaving the level in any way puts the
// camera back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/levels/main/level_45.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"
#include "tests/game/support/stage_session.h"

namespace {

using eng::Vec2;
using game::GameController_Lv45;
using testing_support::LevelPlay;
using testing_support::Placed;

class Level45Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv45>();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->gameCamera);
    tear = s.Find("GiotNuocMat");
  }
  eng::Camera& Camera() const { return *script->gameCamera; }
  float Size() const { return Camera().orthographicSize; }
  Vec2 At() const { return Camera().GetTransform().Position().xy(); }
  Vec2 ScreenOf(Vec2 world) const { return Camera().WorldToScreen(world); }
  bool TearTakesTaps() const { return tear->GetComponent<eng::Collider>()->Enabled(); }

  // Two fingers either side of the screen point CENTRE, FROM pixels apart, move to TO pixels apart
  // in FRAMES frames of DT each and lift.
  static void Pinch(LevelPlay& p, Vec2 centre, float from, float to, int frames, double dt = 1.0 / 60.0) {
    eng::Input& input = p.engine->GetInput();
    const auto finger = [centre](int i, float apart) { return centre + Vec2{(i == 0 ? -0.5f : 0.5f) * apart, 0}; };
    input.InjectPointerDown(0, finger(0, from));
    input.InjectPointerDown(1, finger(1, from));
    p.engine.Step(1, dt);
    for (int f = 1; f <= frames; ++f) {
      const float apart = from + (to - from) * static_cast<float>(f) / frames;
      input.InjectPointerMove(0, finger(0, apart));
      input.InjectPointerMove(1, finger(1, apart));
      p.engine.Step(1, dt);
    }
    input.InjectPointerUp(0, finger(0, to));
    input.InjectPointerUp(1, finger(1, to));
    p.engine.Step(1, dt);
  }
  void Pinch(Vec2 centre, float from, float to, int frames = 10) { Pinch(s, centre, from, to, frames); }
  // Zooms in about the tear, from the start size to SIZE.
  void ZoomOnTheTearTo(float size) { Pinch(ScreenOf(tear->GetTransform().Position().xy()), 200, 200 * Size() / size); }
  // One finger drags across the screen by PIXELS in FRAMES frames of DT each, from FROM.
  static void Drag(LevelPlay& p, Vec2 from, Vec2 pixels, int frames, double dt = 1.0 / 60.0) {
    eng::Input& input = p.engine->GetInput();
    input.InjectPointerDown(0, from);
    p.engine.Step(1, dt);
    for (int f = 1; f <= frames; ++f) {
      input.InjectPointerMove(0, from + pixels * (static_cast<float>(f) / frames));
      p.engine.Step(1, dt);
    }
    input.InjectPointerUp(0, from + pixels);
    p.engine.Step(1, dt);
  }
  void Drag(Vec2 from, Vec2 pixels) { Drag(s, from, pixels, 10); }
  void TapTheTear() { s.Tap(tear->GetTransform().Position().xy()); }
  // The view lies inside the start view.
  void ExpectInsideTheStartView() const {
    const float halfW = Camera().HalfWidth(), halfH = Size();
    const float startHalfW = script->originalWidth / 2, startHalfH = script->originalHeight / 2;
    EXPECT_LE(std::abs(At().x) + halfW, startHalfW + 1e-3f);
    EXPECT_LE(std::abs(At().y) + halfH, startHalfH + 1e-3f);
  }

  LevelPlay s{Placed{45}};
  GameController_Lv45* script = nullptr;
  eng::GameObject* tear = nullptr;
};

TEST_F(Level45Test, ZoomingInOnTheBoyMakesHisTearTappableAndItPasses) {
  EXPECT_FLOAT_EQ(Size(), 11) << "the view opens at the template's start size";
  EXPECT_FLOAT_EQ(script->maxZoom, 11);
  EXPECT_FALSE(TearTakesTaps());
  ZoomOnTheTearTo(6);
  EXPECT_NEAR(Size(), 6, 1e-3);
  EXPECT_TRUE(TearTakesTaps());
  EXPECT_EQ(s.sfx.Count("lv45_close"), 1) << "a shimmer says it is close enough";
  TapTheTear();
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(tear));
}

// The near miss: a tap on the tear from the start, or zoomed to a little above 8, does not pass;
// and nothing passes the level twice.
TEST_F(Level45Test, ATapOnTheTearBeforeZoomingInFarEnoughDoesNotPass) {
  TapTheTear();
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed()) << "from the start";
  ZoomOnTheTearTo(8.3f);
  ASSERT_GT(Size(), GameController_Lv45::kTapSize);
  TapTheTear();
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed()) << "zoomed to 8.3";
  EXPECT_EQ(s.sfx.Count("lv45_close"), 0);
  ZoomOnTheTearTo(7.9f);
  TapTheTear();
  EXPECT_TRUE(s.Passed());
  s.RunFor(0.3);
  if (tear->ActiveInHierarchy()) TapTheTear();
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "no second pass";
}

TEST_F(Level45Test, ZoomingBackOutAbove8MakesTheTearUntappableAgain) {
  ZoomOnTheTearTo(6);
  ASSERT_TRUE(TearTakesTaps());
  Pinch(ScreenOf(At()), 400, 200);  // closing the fingers zooms out
  EXPECT_NEAR(Size(), 11, 1e-3) << "6 × 2, no further than the start size";
  EXPECT_FALSE(TearTakesTaps());
  TapTheTear();
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level45Test, TheZoomStopsAtTheStartSizeAndAtMinZoom) {
  Pinch(ScreenOf(At()), 400, 100);
  EXPECT_FLOAT_EQ(Size(), script->maxZoom) << "no zooming out beyond the start";
  EXPECT_EQ(At(), Vec2{}) << "nor any pan";
  Pinch(ScreenOf(At()), 100, 900);
  EXPECT_FLOAT_EQ(Size(), script->minZoom);
  EXPECT_FLOAT_EQ(script->newSize, script->minZoom);
}

// Spread fingers keep the world point between them there: the view closes in on where they are.
TEST_F(Level45Test, APinchZoomsAboutThePointBetweenTheFingers) {
  const Vec2 boy = s.At("Boy");
  const Vec2 screen = ScreenOf(boy);
  Pinch(screen, 150, 300);
  EXPECT_NEAR(Size(), 5.5f, 1e-3);
  const Vec2 under = Camera().ScreenToWorld(screen);
  EXPECT_NEAR(under.x, boy.x, 1e-3);
  EXPECT_NEAR(under.y, boy.y, 1e-3);
  ExpectInsideTheStartView();
}

TEST_F(Level45Test, AtTheStartSizeOneFingerDragsDoNothing) {
  Drag(ScreenOf({0, 0}), {300, -200});
  EXPECT_EQ(At(), Vec2{});
  EXPECT_FLOAT_EQ(Size(), 11);
}

// Zoomed in, one finger drags the square along under it, and never past the start view.
TEST_F(Level45Test, ZoomedInOneFingerPansWithTheFingerInsideTheStartView) {
  Pinch(ScreenOf({0, 0}), 200, 400);  // size 5.5 about the centre
  ASSERT_NEAR(Size(), 5.5f, 1e-3);
  const Vec2 start = ScreenOf({0, -1});
  const Vec2 grabbed = Camera().ScreenToWorld(start);
  Drag(start, {-120, 90});
  const Vec2 under = Camera().ScreenToWorld(start + Vec2{-120, 90});
  EXPECT_NEAR(under.x, grabbed.x, 1e-3) << "the world point under the finger stayed under it";
  EXPECT_NEAR(under.y, grabbed.y, 1e-3);
  for (int i = 0; i < 6; ++i) Drag(ScreenOf({0, 0}), {600, 700});
  EXPECT_NEAR(At().x, script->minPosX, 1e-3);
  EXPECT_NEAR(At().y, script->maxPosY, 1e-3);
  ExpectInsideTheStartView();
  // Zoomed out again at the edge, the view is pulled back inside the start view at once.
  Pinch(ScreenOf(At()), 300, 400);
  ExpectInsideTheStartView();
}

// The same fingers give the same view at 30 and at 120 frames a second.
TEST_F(Level45Test, ZoomAndPanFollowTheFingersAtAnyFrameRate) {
  struct Result {
    float size;
    Vec2 at;
  };
  const auto play = [](double fps) {
    LevelPlay p{Placed{45}};
    auto* lv = p.Script<GameController_Lv45>();
    const eng::Camera& camera = *lv->gameCamera;
    const int frames = static_cast<int>(fps / 2);  // half a second of finger movement
    Pinch(p, camera.WorldToScreen({1, -3}), 180, 360, frames, 1 / fps);
    Drag(p, camera.WorldToScreen({0, 0}), {150, -100}, frames, 1 / fps);
    return Result{camera.orthographicSize, camera.GetTransform().Position().xy()};
  };
  const Result slow = play(30), fast = play(120);
  EXPECT_NEAR(slow.size, fast.size, 1e-3);
  EXPECT_NEAR(slow.size, 5.5f, 1e-3);
  EXPECT_NEAR(slow.at.x, fast.at.x, 1e-3);
  EXPECT_NEAR(slow.at.y, fast.at.y, 1e-3);
  EXPECT_NE(slow.at, Vec2{}) << "the drag panned";
}

// On a desktop the wheel turned up over the boy spreads two fingers there.
TEST_F(Level45Test, TheMouseWheelZoomsInOverTheMouse) {
  eng::Input& input = s.engine->GetInput();
  const Vec2 tearAt = tear->GetTransform().Position().xy();
  input.InjectPointerMove(0, ScreenOf(tearAt));
  input.InjectWheel(1);
  s.RunFor(0.3);
  EXPECT_LE(Size(), GameController_Lv45::kTapSize);
  TapTheTear();
  EXPECT_TRUE(s.Passed());
}

// Or Shift held pins a second finger where the left button goes down; the button, pressed again
// beside it, drags the other finger away from it.
TEST_F(Level45Test, ShiftPinsASecondFingerToPinchWith) {
  eng::Input& input = s.engine->GetInput();
  const Vec2 tearAt = ScreenOf(tear->GetTransform().Position().xy());
  input.InjectKeyDown(SDL_SCANCODE_LSHIFT);
  s.Tap(Camera().ScreenToWorld(tearAt - Vec2{60, 0}));  // pins the second finger there
  const Vec2 from = tearAt + Vec2{60, 0}, to = tearAt + Vec2{300, 0};
  input.InjectPointerDown(0, from);
  s.engine.Step();
  for (int f = 1; f <= 10; ++f) {
    input.InjectPointerMove(0, from + (to - from) * (static_cast<float>(f) / 10));
    s.engine.Step();
  }
  input.InjectPointerUp(0, to);
  input.InjectKeyUp(SDL_SCANCODE_LSHIFT);
  s.engine.Step(2);
  EXPECT_NEAR(Size(), 5, 1e-3) << "120 px apart to 360: 11 / 3, held at minZoom";
  TapTheTear();
  EXPECT_TRUE(s.Passed());
}

// The hint's two hands spread apart over the boy's face: two fingers doing the same zoom in far
// enough for the tear, which the player then taps.
TEST_F(Level45Test, TheHintsGestureDoesTheStep) {
  game::SingleLevelController* level = s.Root();
  ASSERT_EQ(level->hintType, game::HintType::ZoomIn);
  const Vec2 a = level->DiemDeZoom_1->GetTransform().Position().xy(), b = level->DiemDeZoom_2->GetTransform().Position().xy();
  const Vec2 sa = ScreenOf(a), sb = ScreenOf(b), ea = ScreenOf(a + Vec2{3, 0}), eb = ScreenOf(b - Vec2{3, 0});
  eng::Input& input = s.engine->GetInput();
  input.InjectPointerDown(0, sa);
  input.InjectPointerDown(1, sb);
  s.engine.Step();
  for (int f = 1; f <= 30; ++f) {
    const float t = static_cast<float>(f) / 30;
    input.InjectPointerMove(0, sa + (ea - sa) * t);
    input.InjectPointerMove(1, sb + (eb - sb) * t);
    s.engine.Step();
  }
  input.InjectPointerUp(0, ea);
  input.InjectPointerUp(1, eb);
  s.engine.Step();
  EXPECT_LE(Size(), GameController_Lv45::kTapSize);
  TapTheTear();
  EXPECT_TRUE(s.Passed());
}

TEST_F(Level45Test, DestroyingTheLevelPutsTheCameraBack) {
  ZoomOnTheTearTo(6);
  Drag(ScreenOf({0, 0}), {200, 200});
  ASSERT_NE(At(), Vec2{});
  eng::Ref<eng::Camera> camera = script->gameCamera;
  s.engine->Destroy(s.level);
  s.level = nullptr;
  s.engine.Step();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->GetTransform().Position().xy(), Vec2{});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8) << "the size it had before the level";
}

// ---- The whole game ---------------------------------------------------------------------------

class Level45InTheGame : public testing_support::GameTest {
 protected:
  void SetUp() override { game::GlobalController::SetRegionOverride("US"); }
  void TearDown() override {
    session.Quit();
    game::GlobalController::SetRegionOverride("");
  }
  // The stage's camera, or nullptr.
  static eng::Camera* StageCamera(testing_support::StageSession& session) { return session->MainCamera(); }
  void Play45() {
    game::StageController::Instance()->ForceStartLevel(45);
    session.WaitForVisit();
    session.Run(0.5);
    ASSERT_EQ(testing_support::StageSession::PlacedLevel(), "Level_45");
  }
  // Two fingers spread over the middle of the screen.
  void ZoomIn() {
    const Vec2 mid = session->ScreenSize() * 0.5f;
    eng::Input& input = session->GetInput();
    input.InjectPointerDown(0, mid - Vec2{60, 0});
    input.InjectPointerDown(1, mid + Vec2{60, 0});
    session.Step();
    for (int f = 1; f <= 10; ++f) {
      input.InjectPointerMove(0, mid - Vec2{60.0f + 20 * f, 0});
      input.InjectPointerMove(1, mid + Vec2{60.0f + 20 * f, 40.0f * f});
      session.Step();
    }
    input.InjectPointerUp(0, mid - Vec2{260, 0});
    input.InjectPointerUp(1, mid + Vec2{260, 400});
    session.Step();
  }

  testing_support::StageSession session;
};

struct ScreenShape {
  const char* name;
  Vec2 size;
};
void PrintTo(const ScreenShape& s, std::ostream* os) { *os << s.name; }

class Level45OnEveryScreen : public Level45InTheGame, public ::testing::WithParamInterface<ScreenShape> {};

// The stage's own fit leaves the view at 8 on some screens, where the tear would take taps: the
// level opens it further off on every shape, so the player has to zoom in.
TEST_P(Level45OnEveryScreen, TheTearIsOutOfReachUntilThePlayerZoomsIn) {
  session.Start();
  session->SetScreenSize(GetParam().size);
  session.WaitForVisit();
  Play45();
  eng::Camera* camera = StageCamera(session);
  ASSERT_NE(camera, nullptr);
  EXPECT_GT(camera->orthographicSize, GameController_Lv45::kTapSize + 2);
  const game::LevelController* levels = game::LevelController::Instance();
  eng::GameObject* tear = levels->Level->Object().Find("GiotNuocMat");
  ASSERT_NE(tear, nullptr);
  EXPECT_FALSE(tear->GetComponent<eng::Collider>()->Enabled());
  const auto tapTheTear = [&] {
    const Vec2 at = camera->WorldToScreen(tear->GetTransform().Position().xy());
    session->GetInput().InjectPointerDown(0, at);
    session.Step(2);
    session->GetInput().InjectPointerUp(0, at);
    session.Step(2);
  };
  tapTheTear();
  EXPECT_FALSE(tear->GetComponent<game::Tap>()->IsTap());
  // The wheel over the tear zooms in far enough.
  session->GetInput().InjectPointerMove(0, camera->WorldToScreen(tear->GetTransform().Position().xy()));
  session->GetInput().InjectWheel(1);
  session.Run(0.3);
  EXPECT_LE(camera->orthographicSize, GameController_Lv45::kTapSize);
  tapTheTear();
  EXPECT_TRUE(session.RunUntil([] { return game::StageController::Instance()->EndScreenShown(); }, 60 * 6));
}

INSTANTIATE_TEST_SUITE_P(Screens, Level45OnEveryScreen,
                         ::testing::Values(ScreenShape{"Design_1080x1920", {1080, 1920}},
                                           ScreenShape{"TallPhone_1080x2340", {1080, 2340}},
                                           ScreenShape{"Tablet_1536x2048", {1536, 2048}}),
                         [](const ::testing::TestParamInfo<ScreenShape>& p) { return std::string(p.param.name); });

// However the player leaves the zoomed and panned level, the next visit's camera is as the stage
// has it: at its own fit, at the centre.
struct Leave {
  const char* name;
  std::function<void(game::StageController&)> how;
};
void PrintTo(const Leave& l, std::ostream* os) { *os << l.name; }

class Level45Leaving : public Level45InTheGame, public ::testing::WithParamInterface<Leave> {};

TEST_P(Level45Leaving, LeavesNoZoomOrPanBehind) {
  session.Launch();
  const float fitted = StageCamera(session)->orthographicSize;
  Play45();
  ZoomIn();
  eng::Camera* camera = StageCamera(session);
  ASSERT_LT(camera->orthographicSize, 10.0f);
  ASSERT_NE(camera->GetTransform().Position().xy(), Vec2{});
  GetParam().how(*game::StageController::Instance());
  session.WaitForVisit();
  session.Run(0.5);
  camera = StageCamera(session);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetTransform().Position().xy(), Vec2{});
  const std::string placed = testing_support::StageSession::PlacedLevel();
  if (placed == "Level_45")
    EXPECT_FLOAT_EQ(camera->orthographicSize, 11) << "the level opens afresh at its start size";
  else
    EXPECT_FLOAT_EQ(camera->orthographicSize, fitted);
}

INSTANTIATE_TEST_SUITE_P(Ways, Level45Leaving,
                         ::testing::Values(Leave{"LevelSelector", [](game::StageController& s) { s.GetBackToLevelSelector(); }},
                                           Leave{"Home", [](game::StageController& s) { s.GetBackHome(); }},
                                           Leave{"NextLevel", [](game::StageController& s) { s.NextLevel(); }},
                                           Leave{"Restart", [](game::StageController& s) { s.Restart(); }}),
                         [](const ::testing::TestParamInfo<Leave>& p) { return std::string(p.param.name); });

}  // namespace
