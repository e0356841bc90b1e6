#pragma once
// What the frame benchmarks measure, each played in a fresh game session: the stage scene idle on
// its first screen, the showcase scene (everything the engine draws) over the game's persistent
// services, and every playable level (a main-level template under content/StageLevel, or an entry
// of the special-level catalogue, with a solution beside it) played by the autoplay bot to its win.
#include <functional>
#include <string>
#include <vector>

namespace bench {

class GameSession;

struct Play {
  struct Frame {
    double sinceStart;  // game seconds from the start of the play to this frame's end
    double ms;          // wall time of the engine's frame
  };
  std::string problem;        // empty when the play went as it should
  double length = 0;          // game seconds: a scene's run, or a level's placing to its end screen
  std::vector<Frame> frames;  // every frame of it

  // The middle half of the play: a level mid-solution.
  bool InMiddle(double sinceStart) const { return sinceStart >= 0.25 * length && sinceStart <= 0.75 * length; }
  std::vector<double> MiddleMs() const;

  static Play Failed(std::string why) {
    Play play;
    play.problem = std::move(why);
    return play;
  }
};

// Runs after every frame of a play with the frame's game seconds since the play started.
using AfterFrame = std::function<void(double sinceStart)>;

struct Subject {
  std::string name;  // "stage", "showcase", "level_05"
  std::function<Play(GameSession&, const AfterFrame&)> play;
};

// The stage, the showcase, the level selector, the special-level selector, the shop, the special
// level offer, each advertisement overlay (ad_interstitial, ...), then the playable main levels
// and the special levels in order.
std::vector<Subject> Subjects();
// The playable main levels' numbers, in order.
std::vector<int> PlayableLevels();
// The playable special levels' numbers (their places in the catalogue, from 1), in order.
std::vector<int> PlayableSpecialLevels();
// "level_05".
std::string LevelName(int level);
// "special_2".
std::string SpecialLevelName(int level);

}  // namespace bench
