// A bought hint must lead somewhere: a player who copies the hand's gesture, and nothing else, has
// done the step it shows. Each built level is played in the whole game: the hint control is
// pressed (the video watched) unless the level shows its hint by itself, one cycle of the hand is
// watched without touching, then a finger follows the hand's path (down where it appears, up where
// it jumps or the cycle ends), or a still hint's gesture is made (a tap where the pressing hand
// stands, two fingers resting where the two pressing hands stand, two fingers spreading apart
// as the two hands of a zoom do, the phone turned or shaken as its icon shows), and the level's
// own closing taps from its solution must then win it. A level that offers the hint again for its
// next step has each of its hints bought and copied in turn; where the next hint waits for a find
// (a clue tapped between two steps), the solution's taps between its gestures are made first.
// Every main level built and every special level of the stage's catalogue is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/autoplay/every_level.h"
#include "game/autoplay/fingers.h"
#include "game/autoplay/gestures.h"
#include "game/autoplay/solution.h"
#include "engine/input/input.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

namespace fs = std::filesystem;
using game::GlobalController;
using game::LevelController;
using game::StageController;
using game::autoplay::Fingers;
using game::autoplay::Step;

// A jump of the hand: the finger is lifted and put down again where the hand lands.
constexpr float kJumpDistance = 0.5f;
// How long a level may take to reach a later step whose hint it offers again.
constexpr double kNextStepTime = 6;
// More hints than any level offers one after another.
constexpr int kMostHintSteps = 8;
// Longer than any level asks two fingers to rest where its two pressing hands stand.
constexpr double kTwoFingerHold = 3;

struct BuiltLevel {
  bool special = false;
  int number = 0;  // a special level's is its place in the catalogue, from 1
};
void PrintTo(const BuiltLevel& level, std::ostream* out) { *out << (level.special ? "special level " : "level ") << level.number; }

// The levels built: every StageLevel/Level_N template of the content folder, in number order
// (including those built before the levels below them), then every entry of the special-level
// catalogue of the stage template.
std::vector<BuiltLevel> BuiltLevels() {
  std::vector<BuiltLevel> levels;
  const std::regex name(R"(Level_([0-9]+)\.json)");
  for (const auto& entry : fs::directory_iterator(fs::path(TRICKSTER_CONTENT_DIR) / "StageLevel")) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, m, name)) levels.push_back({false, std::stoi(m[1])});
  }
  std::sort(levels.begin(), levels.end(), [](const BuiltLevel& a, const BuiltLevel& b) { return a.number < b.number; });
  const size_t specials = game::autoplay::SpecialTemplatesIn(TRICKSTER_CONTENT_DIR).size();
  for (size_t i = 0; i < specials; ++i) levels.push_back({true, static_cast<int>(i) + 1});
  return levels;
}

// The gesture of a hint of taps: a tap where the pressing hand stands, taps on the two points the
// hand taps in turn, two fingers held where the two pressing hands stand, two fingers spreading
// apart from where the two hands of a zoom land, a tap and then a drag
// from the same point, or the phone turned or shaken as its icon shows. False for a hint that only
// drags.
bool CopyStillHint(const game::SingleLevelController& level, Fingers& fingers, testing_support::StageSession& session) {
  switch (level.hintType) {
    case game::HintType::Tap: {
      const eng::Vec2 at = level.hand->GetTransform().Position().xy();
      session.Run(1.2);  // the hint stays until a press after its first second
      fingers.Down(0, session->MainCamera()->WorldToScreen(at));
      session.Step(2);
      fingers.Up(0);
      session.Step(2);
      return true;
    }
    case game::HintType::TapAndMove:  // the hand taps one point, then the other
      session.Run(1.2);
      for (const eng::Ref<eng::GameObject>& point : {level.DiemTap_1, level.DiemTap_2}) {
        fingers.Down(0, session->MainCamera()->WorldToScreen(point->GetTransform().Position().xy()));
        session.Step(2);
        fingers.Up(0);
        session.Step(15);
      }
      session.Run(2);  // what the taps started plays out before the next step is offered
      return true;
    case game::HintType::PressTwoPoints: {  // the hands vanish at the first touch: read them first
      const eng::Vec2 first = level.hand->GetTransform().Position().xy();
      const eng::Vec2 second = level.hand_1->GetTransform().Position().xy();
      session.Run(1.2);
      fingers.Down(0, session->MainCamera()->WorldToScreen(first));
      fingers.Down(1, session->MainCamera()->WorldToScreen(second));
      session.Run(kTwoFingerHold);
      fingers.LetGo();
      session.Step(2);
      return true;
    }
    case game::HintType::ZoomIn: {  // two hands spread apart, 3 units each: two fingers from where they land
      const eng::Camera* camera = session->MainCamera();
      const eng::Vec2 first = level.hand->GetTransform().Position().xy();
      const eng::Vec2 second = level.hand_1->GetTransform().Position().xy();
      const eng::Vec2 a0 = camera->WorldToScreen(first), a1 = camera->WorldToScreen(first + eng::Vec2{3, 0});
      const eng::Vec2 b0 = camera->WorldToScreen(second), b1 = camera->WorldToScreen(second - eng::Vec2{3, 0});
      session.Run(1.2);
      fingers.Down(0, a0);
      fingers.Down(1, b0);
      session.Step();
      constexpr int kFrames = 30;
      for (int i = 1; i <= kFrames; ++i) {
        const float t = static_cast<float>(i) / kFrames;
        fingers.Move(0, a0 + (a1 - a0) * t);
        fingers.Move(1, b0 + (b1 - b0) * t);
        session.Step();
      }
      fingers.LetGo();
      session.Step(10);
      return true;
    }
    case game::HintType::TapAndDrag: {  // the hand taps a point, then carries what is there away
      session.Run(1.2);
      const eng::Camera* camera = session->MainCamera();
      const eng::Vec2 from = level.DiemTapDau->GetTransform().Position().xy();
      const eng::Vec2 to = level.DiemDragDich->GetTransform().Position().xy();
      fingers.Down(0, camera->WorldToScreen(from));
      session.Step(2);
      fingers.Up(0);
      session.Step(15);
      fingers.Down(0, camera->WorldToScreen(from));
      session.Step();
      constexpr int kFrames = 30;
      for (int i = 1; i <= kFrames; ++i) {
        fingers.Move(0, camera->WorldToScreen(from + (to - from) * (static_cast<float>(i) / kFrames)));
        session.Step();
      }
      fingers.Up(0);
      session.Step(10);
      return true;
    }
    case game::HintType::Icon_Rotation:
      fingers.Tilt({0, 1, 0});
      break;
    case game::HintType::Icon_Rotation_horizontally:
      fingers.Tilt({1, 0, 0});
      break;
    case game::HintType::Icon_Shake:
      fingers.Shake(true);
      break;
    default:
      return false;
  }
  session.Run(1);
  fingers.LetGo();
  session.Step(2);
  return true;
}

// The taps that close a solution: its last steps after the trick itself.
std::vector<Step> ClosingSteps(const game::autoplay::Solution& solution) {
  auto isClosing = [](const Step& s) {
    return s.kind == Step::Kind::Tap || s.kind == Step::Kind::Wait || s.kind == Step::Kind::WaitFor;
  };
  auto first = solution.steps.end();
  while (first != solution.steps.begin() && isClosing(*(first - 1))) --first;
  return {first, solution.steps.end()};
}

bool IsFindStep(const Step& s) { return s.kind == Step::Kind::Tap || s.kind == Step::Kind::Wait || s.kind == Step::Kind::WaitFor; }

// The finds a solution makes between its gestures: each run of taps (with its waits) that has a
// gesture before and after it, in order.
std::vector<std::vector<Step>> FindsBetweenGestures(const game::autoplay::Solution& solution) {
  std::vector<std::vector<Step>> runs;
  const auto& steps = solution.steps;
  size_t i = 0;
  while (i < steps.size() && IsFindStep(steps[i])) ++i;  // taps before the first gesture are its own
  while (i < steps.size()) {
    while (i < steps.size() && !IsFindStep(steps[i])) ++i;
    const size_t start = i;
    while (i < steps.size() && IsFindStep(steps[i])) ++i;
    const bool hasTap = std::any_of(steps.begin() + static_cast<long>(start), steps.begin() + static_cast<long>(i),
                                    [](const Step& s) { return s.kind == Step::Kind::Tap; });
    if (i < steps.size() && hasTap) runs.push_back({steps.begin() + static_cast<long>(start), steps.begin() + static_cast<long>(i)});
  }
  return runs;
}

class HintGestureTest : public testing_support::GameTestWithParam<BuiltLevel> {
 protected:
  void SetUp() override { GlobalController::SetRegionOverride("US"); }
  void TearDown() override {
    session.Quit();
    GlobalController::SetRegionOverride("");
  }

  // The finger's strokes, in world points, copied from one cycle of the hint's hand.
  std::vector<std::vector<eng::Vec2>> WatchOneCycle(game::SingleLevelController& level) {
    EXPECT_TRUE(session.RunUntil([&] { return static_cast<bool>(level.hand); }, 120)) << "no hint hand came";
    std::vector<std::vector<eng::Vec2>> strokes;
    const eng::GameObject* hand = level.hand.Get();
    session.RunUntil([&] {
      if (level.hand.Get() != hand) return true;  // the next cycle has begun
      const eng::Vec2 at = hand->GetTransform().Position().xy();
      if (strokes.empty() || eng::Vec2::Distance(at, strokes.back().back()) > kJumpDistance) strokes.push_back({});
      strokes.back().push_back(at);
      return false;
    }, 60 * 10);
    return strokes;
  }

  // The finger goes where the hand was seen on the screen: a stroke that pans the view (a wide
  // scene) is not chased across the moving view.
  void Follow(const std::vector<std::vector<eng::Vec2>>& strokes) {
    const eng::Camera* camera = session->MainCamera();
    std::vector<std::vector<eng::Vec2>> screen;
    for (const std::vector<eng::Vec2>& stroke : strokes) {
      screen.push_back({});
      for (const eng::Vec2& at : stroke) screen.back().push_back(camera->WorldToScreen(at));
    }
    for (const std::vector<eng::Vec2>& stroke : screen) {
      session->GetInput().InjectPointerDown(0, stroke.front());
      session.Step();
      for (const eng::Vec2& at : stroke) {
        session->GetInput().InjectPointerMove(0, at);
        session.Step();
      }
      session->GetInput().InjectPointerUp(0, stroke.back());
      session.Step(10);
    }
  }

  // Makes STEPS with the fingers, each within 5 s.
  void Make(const std::vector<Step>& steps, Fingers& fingers) {
    for (const Step& step : steps) {
      auto gesture = game::autoplay::MakeGesture(step);
      ASSERT_TRUE(session.RunUntil([&] { return gesture->Tick(fingers); }, 60 * 5)) << "a find between the hints was not made";
    }
  }

  testing_support::StageSession session;
  testing_support::CallLog log;
  testing_support::FakeMediation videos{log};  // every hint's video is watched to its end
};

TEST_P(HintGestureTest, CopyingTheHandDoesTheStepItShows) {
  const BuiltLevel built = GetParam();
  session.Launch();
  if (built.special)
    StageController::Instance()->ForceStartLevelSpecial(built.number);
  else
    StageController::Instance()->ForceStartLevel(built.number);
  session.WaitForVisit();
  session.Run(0.5);  // the cover lifts
  const LevelController* levels = LevelController::Instance();
  ASSERT_TRUE(levels && levels->Level) << "level " << built.number << " did not start";
  auto* level = dynamic_cast<game::SingleLevelController*>(levels->Level.Get());
  ASSERT_TRUE(level);
  Fingers fingers(*session, &levels->Level->Object());
  const game::GameUIController* ui = game::GameUIController::Instance();
  const auto hintOffered = [ui] { return ui->inGameBar->btnHint->Object().Parent()->ActiveInHierarchy(); };
  if (!hintOffered() && !level->hand) GTEST_SKIP() << "this level neither sells a hint nor shows one by itself";
  // A level of several steps offers the hint again for the next one: each is bought and copied.
  // A later step may take a while to come (a snowman melting) before its hint is offered.
  const auto nextHintOffered = [&] { return hintOffered() || session.RunUntil(hintOffered, static_cast<int>(60 * kNextStepTime)); };
  std::string error;
  const auto solution = game::autoplay::ReadSolution(fs::path(TRICKSTER_CONTENT_DIR) / game::autoplay::SolutionPathFor(levels->LoadedLevel), error);
  ASSERT_TRUE(solution) << error;
  const std::vector<std::vector<Step>> finds = FindsBetweenGestures(*solution);
  size_t findsMade = 0;
  for (int step = 0; step < kMostHintSteps && !StageController::Instance()->IsOver; ++step) {
    bool offered = step == 0 ? hintOffered() : nextHintOffered();
    while (!offered && step > 0 && findsMade < finds.size()) {
      Make(finds[findsMade++], fingers);
      offered = nextHintOffered();
    }
    if (offered) {
      fingers.Down(0, fingers.ScreenOf({"/GameUI/Canvas/InGameUI/Top/HintSlot/Hint"}));
      session.Step(2);
      fingers.Up(0);
    } else if (step > 0) {
      break;
    }
    ASSERT_TRUE(session.RunUntil([&] { return static_cast<bool>(level->hand); }, 120)) << "no hint came";
    if (!CopyStillHint(*level, fingers, session)) {
      const auto strokes = WatchOneCycle(*level);
      ASSERT_FALSE(strokes.empty());
      Follow(strokes);
    }
  }

  for (const Step& step : ClosingSteps(*solution)) {
    auto gesture = game::autoplay::MakeGesture(step);
    ASSERT_TRUE(session.RunUntil([&] { return gesture->Tick(fingers); }, 60 * 5)) << "the hint's step was not done";
  }
  fingers.LetGo();
  EXPECT_TRUE(session.RunUntil([] { return StageController::Instance()->EndScreenShown(); }, 60 * 5))
      << "copying the hint of " << levels->LoadedLevel << " did not do its step";
}

INSTANTIATE_TEST_SUITE_P(BuiltLevels, HintGestureTest, ::testing::ValuesIn(BuiltLevels()),
                         [](const ::testing::TestParamInfo<BuiltLevel>& param) {
                           return (param.param.special ? "Special_" : "Level_") + std::to_string(param.param.number);
                         });

}  // namespace
