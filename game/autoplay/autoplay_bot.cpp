/*
 * A state machine, advanced once per frame, plays levels and scores them. Booting waits for the
 * stage, Starting (listed levels) or Advancing (a run) waits for a level to be placed, BeginLevel
 * loads its solution, and Settling and Playing make the gestures until the win or a failure. The
 * outcome of a level goes through Finish, which prints it, moves current_ on and starts the next
 * level or ends in Finished. Finish and Shoot read levels_[current_], so that entry must exist
 * first: a list is filled in at boot, a run appends each level as it comes.
 */
#include "game/autoplay/autoplay_bot.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"
#include "game/autoplay/every_level.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/target_controller.h"

namespace game::autoplay {

namespace {

constexpr double kStageSettle = 0.1;   // the stage flow's start sequence runs over a few frames
constexpr double kTemplateGrace = 1;   // after the visit opens, for a level that will never come

}  // namespace

AutoplayBot::AutoplayBot(LevelList levels, std::ostream& out, std::function<void(const std::string&)> shoot)
    : requested_(std::move(levels)), out_(out), shoot_(std::move(shoot)) {}

AutoplayBot::AutoplayBot(int runLevels, std::ostream& out, std::function<void(const std::string&)> shoot)
    : runLevels_(runLevels), out_(out), shoot_(std::move(shoot)) {}

void AutoplayBot::BeforeFrame(eng::Engine& engine) {
  // The game under an advertisement's screen waits, and so does the bot, until it has closed it.
  if (phase_ != Phase::Finished && ads_.Busy(engine)) return;
  switch (phase_) {
    case Phase::Booting: Boot(engine); break;
    case Phase::Starting: WaitForLevel(engine); break;
    case Phase::Advancing: WaitForRunLevel(engine); break;
    case Phase::Settling:
    case Phase::Playing: Play(engine); break;
    case Phase::Won:
      // The wait for the win screen is not part of the reported time: begun at 10 s and won at
      // 18.2 s, a level reads "won in 8.2 s" although this line runs at 19.2 s or later.
      if (engine.GetTime().time - wonAt_ >= kWinScreenSettle) Finish(engine, fmt::format("won in {:.1f} s", wonAt_ - levelStart_), true);
      break;
    case Phase::Finished: break;
  }
}

void AutoplayBot::Boot(eng::Engine& engine) {
  const double now = engine.GetTime().time;
  if (!StageController::Instance() || !LevelController::Instance()) {
    // If either controller goes away again, the settling time starts over from its next
    // appearance.
    stageSeenAt_ = -1;
    if (now < kStageTimeout) return;
    Abandon(engine, "the stage scene did not open");
    return;
  }
  if (stageSeenAt_ < 0) stageSeenAt_ = now;
  if (now - stageSeenAt_ < kStageSettle) return;
  if (runLevels_ > 0) {
    // The very first launch opens in level 1 itself; any other opens at home.
    const LevelController* levels = LevelController::Instance();
    const StageController* stage = StageController::Instance();
    // A level already placed is played as the run's first; with the end screen up it is over, so
    // the run advances instead.
    if (levels->Level && !stage->EndScreenShown()) BeginLevel(engine);
    else AdvanceRun(engine);
    return;
  }
  levels_ = requested_.all ? EveryLevel(engine.GetTemplates(), *LevelController::Instance()) : requested_.levels;
  if (levels_.empty()) {
    Abandon(engine, "no level has a template");
    return;
  }
  StartNext(engine);
}

// Finish can't be used here, as there is no level to name. With levels_ empty, StartNext goes
// straight to the report and quits.
void AutoplayBot::Abandon(eng::Engine& engine, const std::string& why) {
  out_ << "not played: " << why << "\n";
  ++failed_;
  levels_.clear();
  StartNext(engine);
}

// A level that can't be started goes to Finish, which calls back here with current_ one higher, so
// several unplayable levels are passed over within one frame.
void AutoplayBot::StartNext(eng::Engine& engine) {
  if (current_ >= levels_.size()) {
    Report();
    phase_ = Phase::Finished;
    engine.RequestQuit();
    return;
  }
  const LevelId& level = levels_[current_];
  StageController* stage = StageController::Instance();
  const LevelController* catalogue = LevelController::Instance();
  if (!stage || !catalogue) {
    Finish(engine, "the stage scene is gone", false);
    return;
  }
  if (level.special && level.number > static_cast<int>(catalogue->ListLevelSpecials.size())) {
    Finish(engine, "the special-level catalogue has no entry " + std::to_string(level.number), false);
    return;
  }
  // The stage would wrap a number without a template of its own round to an earlier level; the
  // bot proves each level's own solution, so it does not play that one under another number.
  if (!level.special && !engine.GetTemplates().Exists(TemplateOf(level, *catalogue))) {
    Finish(engine, "no level template", false);
    return;
  }
  // Taken before the start is requested: WaitForLevel knows the reloaded stage from the old one
  // only by this count having changed.
  loadsBefore_ = engine.SceneLoadCount();
  requestedAt_ = engine.GetTime().time;
  visitSeenAt_ = -1;
  phase_ = Phase::Starting;
  if (level.special) stage->ForceStartLevelSpecial(level.number);
  else stage->ForceStartLevel(level.number);
}

// In a run current_ is the number of levels finished, so reaching runLevels_ ends it.
void AutoplayBot::AdvanceRun(eng::Engine& engine) {
  if (static_cast<int>(current_) >= runLevels_) {
    Report();
    phase_ = Phase::Finished;
    engine.RequestQuit();
    return;
  }
  advance_ = std::make_unique<NextLevelPress>(engine);
  requestedAt_ = engine.GetTime().time;
  phase_ = Phase::Advancing;
}

void AutoplayBot::WaitForRunLevel(eng::Engine& engine) {
  if (advance_->Tick(engine)) {
    advance_.reset();
    BeginLevel(engine);
    return;
  }
  // Generous: the rating prompt and the cover fades come between.
  if (engine.GetTime().time - requestedAt_ > 3 * kLevelStartTimeout) {
    levels_.push_back({GlobalController::CurrentLevelType == LevelType::Special, GlobalController::CurrentLevelIndex});
    Finish(engine, "the next level did not start", false);
  }
}

void AutoplayBot::WaitForLevel(eng::Engine& engine) {
  const double now = engine.GetTime().time;
  const LevelController* levels = LevelController::Instance();
  // Until the load count changes, the controllers still belong to the previous visit and their
  // level must not be taken for the new one.
  if (engine.SceneLoadCount() == loadsBefore_ || !StageController::Instance() || !levels) {
    if (now - requestedAt_ > kLevelStartTimeout) Finish(engine, "the stage did not reload", false);
    return;
  }
  if (visitSeenAt_ < 0) visitSeenAt_ = now;
  if (!levels->Level) {
    if (now - visitSeenAt_ < kTemplateGrace) return;
    // An empty LoadedLevel means no template was found; a name with no level beside it means that
    // template failed to build.
    Finish(engine, levels->LoadedLevel.empty() ? "no level template" : levels->LoadedLevel + " did not build (see the log)",
           false);
    return;
  }
  BeginLevel(engine);
}

void AutoplayBot::BeginLevel(eng::Engine& engine) {
  const double now = engine.GetTime().time;
  const LevelController* levels = LevelController::Instance();
  if (runLevels_ > 0) {
    const bool special = GlobalController::CurrentLevelType == LevelType::Special;
    // The special index counts from 0 and LevelId from 1, so index 0 is recorded as special level
    // 1.
    levels_.push_back({special, special ? GlobalController::CurrentLevelSpecialIndex + 1 : GlobalController::CurrentLevelIndex});
  }
  std::string error;
  const std::filesystem::path file = engine.Config().contentDir / SolutionPathFor(levels->LoadedLevel);
  std::optional<Solution> solution = ReadSolution(file, error);
  // The clock starts before the settling time, which therefore counts towards both the time limit
  // and the reported time.
  levelStart_ = now;
  if (!solution) {
    Finish(engine, error, false);
    return;
  }
  solution_ = std::move(*solution);
  // Bound to this level's root, so LevelAlive turns false once that object is destroyed.
  fingers_ = std::make_unique<Fingers>(engine, &levels->Level->Object());
  step_ = 0;
  gesture_.reset();
  phase_ = Phase::Settling;
}

bool AutoplayBot::Won() const {
  const StageController* stage = StageController::Instance();
  const TargetController* targets = TargetController::Instance();
  // An end screen alone is not a win; the target controller must have handed one over too.
  return stage && stage->EndScreenShown() && targets && targets->WinHandedOver();
}

void AutoplayBot::Play(eng::Engine& engine) {
  const double now = engine.GetTime().time;
  // Checked before the time limit and the level's existence, so a win seen on the same frame as
  // either still counts.
  if (Won()) {
    fingers_->LetGo();
    wonAt_ = now;
    phase_ = Phase::Won;
    return;
  }
  if (now - levelStart_ > solution_.timeLimit) {
    Finish(engine, fmt::format("no win within {:g} s", solution_.timeLimit), false);
    return;
  }
  if (!fingers_->LevelAlive()) {
    Finish(engine, "the level went away before its win", false);
    return;
  }
  if (phase_ == Phase::Settling) {
    if (now - levelStart_ < solution_.settle) return;
    Shoot("start");
    phase_ = Phase::Playing;
  }
  try {
    // A finished gesture lets the next step begin in the same frame; an unfinished one stays in
    // gesture_ and goes on next frame. After the last step, Play only waits for the win or the
    // time limit.
    while (step_ < solution_.steps.size()) {
      if (!gesture_) gesture_ = MakeGesture(solution_.steps[step_]);
      if (!gesture_->Tick(*fingers_)) return;
      gesture_.reset();
      ++step_;
    }
  } catch (const GestureError& e) {
    Finish(engine, fmt::format("step {}: {}", step_ + 1, e.what()), false);
  }
}

void AutoplayBot::Shoot(const char* moment) const {
  if (!shoot_) return;
  const LevelId& level = levels_[current_];
  // Main level 3 gives "level_03_start.png", special level 2 "special_2_start.png".
  shoot_(level.special ? fmt::format("special_{}_{}.png", level.number, moment)
                       : fmt::format("level_{:02}_{}.png", level.number, moment));
}

void AutoplayBot::Finish(eng::Engine& engine, const std::string& outcome, bool won) {
  out_ << Describe(levels_[current_]) << ": " << (won ? "" : "not won: ") << outcome << "\n";
  out_.flush();
  if (won) {
    Shoot("won");
    ++passed_;
  } else {
    ++failed_;
  }
  // Fingers has no destructor that lifts its touches, so they are let go before it is dropped. It
  // is null when the level never began.
  if (fingers_) fingers_->LetGo();
  fingers_.reset();
  gesture_.reset();
  ++current_;
  if (runLevels_ == 0) {
    StartNext(engine);
    return;
  }
  // A run of 5 lost at its second level jumps to 5 here, and AdvanceRun then reports at once.
  if (!won) current_ = static_cast<size_t>(runLevels_);  // no next control without a win
  AdvanceRun(engine);
}

void AutoplayBot::Report() {
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_.flush();
}

}  // namespace game::autoplay
