#pragma once
// Plays levels by their solutions, through the real stage flow and the real input path, and says
// which were won. Hooked in before every frame of the host loop: it waits for the stage scene,
// starts each listed level as the level selectors do, makes the solution's gestures, waits for
// the win screen (within the solution's time limit), and prints one line per level and a summary:
//   level 3: won in 8.2 s
//   level 4: not won: no win within 60 s
//   1 passed, 1 failed
// A run (AutoplayBot with a number of levels) plays that many levels in a row from where the saved
// progress stands, as a player does: the home screen's play control, the solution, the end
// screen's next control, five stars when the rating prompt asks, and the close control of every
// advertisement in between. It reports the same lines; a level not won ends the run.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/autoplay/ad_closer.h"
#include "game/autoplay/fingers.h"
#include "game/autoplay/gestures.h"
#include "game/autoplay/level_list.h"
#include "game/autoplay/next_level_press.h"
#include "game/autoplay/solution.h"

namespace eng {
class Engine;
}

namespace game::autoplay {

class AutoplayBot {
 public:
  static constexpr double kStageTimeout = 60;   // game seconds for the stage scene to open
  static constexpr double kLevelStartTimeout = 10;
  static constexpr double kWinScreenSettle = 1;  // the win screen's own entrance, before its picture

  // SHOOT, when given, saves the picture on screen now under the file name it is handed.
  AutoplayBot(LevelList levels, std::ostream& out, std::function<void(const std::string&)> shoot = {});
  // A run of RUN_LEVELS levels in a row.
  AutoplayBot(int runLevels, std::ostream& out, std::function<void(const std::string&)> shoot = {});

  // Call before every frame.
  void BeforeFrame(eng::Engine& engine);
  bool Finished() const { return phase_ == Phase::Finished; }
  int Passed() const { return passed_; }
  int Failed() const { return failed_; }
  // 0 when every level was won.
  int ExitCode() const { return failed_ == 0 && Finished() ? 0 : 1; }

 private:
  enum class Phase { Booting, Starting, Advancing, Settling, Playing, Won, Finished };

  void Boot(eng::Engine& engine);
  // Nothing can be played: says why and counts as a failure.
  void Abandon(eng::Engine& engine, const std::string& why);
  void StartNext(eng::Engine& engine);
  void WaitForLevel(eng::Engine& engine);
  // A run: on to the next level of the run as a player goes, or the report after the last.
  void AdvanceRun(eng::Engine& engine);
  void WaitForRunLevel(eng::Engine& engine);
  // The level placed now is played from here: its solution is read and its clock starts.
  void BeginLevel(eng::Engine& engine);
  void Play(eng::Engine& engine);
  bool Won() const;
  void Shoot(const char* moment) const;
  void Finish(eng::Engine& engine, const std::string& outcome, bool won);
  void Report();

  LevelList requested_;
  int runLevels_ = 0;  // a run's length; 0 plays the listed levels
  std::unique_ptr<NextLevelPress> advance_;
  std::vector<LevelId> levels_;
  std::ostream& out_;
  std::function<void(const std::string&)> shoot_;

  Phase phase_ = Phase::Booting;
  size_t current_ = 0;
  int passed_ = 0, failed_ = 0;
  double stageSeenAt_ = -1;
  int loadsBefore_ = 0;
  double requestedAt_ = 0;
  double visitSeenAt_ = -1;
  double levelStart_ = 0;
  double wonAt_ = 0;
  Solution solution_;
  std::unique_ptr<Fingers> fingers_;
  size_t step_ = 0;
  std::unique_ptr<Gesture> gesture_;
  AdCloser ads_;
};

}  // namespace game::autoplay
