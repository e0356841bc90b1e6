#include "bench/support/subjects.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include <fmt/format.h>

#include "bench/support/game_session.h"
#include "engine/core/engine.h"
#include "game/autoplay/every_level.h"
#include "game/autoplay/solution.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"

namespace bench {

namespace {

constexpr const char* kLevelFolder = "StageLevel";
constexpr double kSceneRun = 4;     // game seconds a scene is measured for
constexpr double kPlayLimit = 300;  // game seconds; the bot gives up on a level well before

// Runs the active scene for kSceneRun seconds.
Play RunScene(GameSession& session, const AfterFrame& afterFrame) {
  Play play;
  play.length = kSceneRun;
  const double start = session.Engine().GetTime().unscaledTime;
  for (double since = 0; since < kSceneRun;) {
    const double ms = session.Step();
    since = session.Engine().GetTime().unscaledTime - start;
    play.frames.push_back({since, ms});
    if (afterFrame) afterFrame(since);
  }
  return play;
}

Play Stage(GameSession& session, const AfterFrame& afterFrame) {
  if (!session.ReachStage()) return Play::Failed("the stage scene did not open\n" + session.Transcript());
  return RunScene(session, afterFrame);
}

Play Showcase(GameSession& session, const AfterFrame& afterFrame) {
  if (!session.ReachStage()) return Play::Failed("the stage scene did not open\n" + session.Transcript());
  eng::Engine& engine = session.Engine();
  const int loads = engine.SceneLoadCount();
  engine.LoadScene("Showcase");
  session.Step();
  if (engine.SceneLoadCount() == loads) return Play::Failed("the showcase scene did not load\n" + session.Transcript());
  session.Step();  // its objects start
  return RunScene(session, afterFrame);
}

Play Level(GameSession& session, game::autoplay::LevelId level, const AfterFrame& afterFrame) {
  Play play;
  if (!session.ReachStage()) return Play::Failed("the stage scene did not open\n" + session.Transcript());
  session.Autoplay({false, {level}});
  eng::Engine& engine = session.Engine();
  const int loadsBefore = engine.SceneLoadCount();
  double placedAt = -1;
  while (!session.Bot()->Finished() && engine.GetTime().unscaledTime < kPlayLimit) {
    const double ms = session.Step();
    const game::LevelController* levels = game::LevelController::Instance();
    const game::StageController* stage = game::StageController::Instance();
    const double now = engine.GetTime().unscaledTime;
    if (placedAt < 0 && engine.SceneLoadCount() > loadsBefore && levels && levels->Level) placedAt = now;
    if (placedAt < 0 || play.length > 0) continue;
    if (stage && stage->EndScreenShown()) {
      play.length = now - placedAt;
      continue;
    }
    play.frames.push_back({now - placedAt, ms});
    if (afterFrame) afterFrame(now - placedAt);
  }
  if (!session.Bot()->Finished() || session.Bot()->Passed() != 1 || play.length <= 0)
    play.problem = (level.special ? SpecialLevelName(level.number) : LevelName(level.number)) + " was not won\n" +
                   session.Transcript();
  return play;
}

}  // namespace

std::vector<double> Play::MiddleMs() const {
  std::vector<double> ms;
  for (const Frame& f : frames)
    if (InMiddle(f.sinceStart)) ms.push_back(f.ms);
  return ms;
}

std::vector<Subject> Subjects() {
  std::vector<Subject> subjects{{"stage", Stage}, {"showcase", Showcase}};
  for (int level : PlayableLevels())
    subjects.push_back({LevelName(level), [level](GameSession& s, const AfterFrame& f) { return Level(s, {false, level}, f); }});
  for (int level : PlayableSpecialLevels())
    subjects.push_back(
        {SpecialLevelName(level), [level](GameSession& s, const AfterFrame& f) { return Level(s, {true, level}, f); }});
  return subjects;
}

std::vector<int> PlayableLevels() {
  const std::filesystem::path content = TRICKSTER_CONTENT_DIR;
  const std::string prefix = game::LevelController::levelPrefix;
  std::vector<int> levels;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(content / kLevelFolder, ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() != ".json" || stem.rfind(prefix, 0) != 0) continue;
    const std::string_view digits = std::string_view(stem).substr(prefix.size());
    int n = 0;
    auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (problem != std::errc() || end != digits.data() + digits.size() || n <= 0) continue;
    const std::string templatePath = std::string(kLevelFolder) + "/" + stem;
    if (std::filesystem::is_regular_file(content / game::autoplay::SolutionPathFor(templatePath))) levels.push_back(n);
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::vector<int> PlayableSpecialLevels() {
  const std::filesystem::path content = TRICKSTER_CONTENT_DIR;
  const std::vector<std::string> templates = game::autoplay::SpecialTemplatesIn(content);
  std::vector<int> levels;
  for (size_t i = 0; i < templates.size(); ++i)
    if (std::filesystem::is_regular_file(content / game::autoplay::SolutionPathFor(templates[i]))) levels.push_back(static_cast<int>(i) + 1);
  return levels;
}

std::string LevelName(int level) { return fmt::format("level_{:02}", level); }
std::string SpecialLevelName(int level) { return fmt::format("special_{}", level); }

}  // namespace bench
