#pragma once
// A level's solution for the autoplay bot: the gestures that win it, written as data next to the
// level's template (docs/autoplay.md has the format).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game::autoplay {

// Where a gesture lands: a named object of the level (its path from the level root, or from the
// scene's roots with a leading "/"), optionally shifted by OFFSET world units, or a world point.
struct Target {
  std::string object;  // empty: POINT
  eng::Vec2 offset{};
  eng::Vec2 point{};
};

struct Step {
  enum class Kind { Tap, DoubleTap, Press, MoveTo, Release, Drag, Hold, TwoFingerHold, Pinch, Shake, Tilt, Scratch, Wait, WaitFor };
  Kind kind = Kind::Wait;
  std::vector<Target> at;  // the gesture's targets: one, or two for a drag and a two-finger hold
  float seconds = 0;
  int finger = 0;
  bool spread = true;              // pinch: fingers move apart (zoom in) or together
  eng::Vec3 tilt{0, -1, 0};        // tilt: the device's reading in g while it lasts
  std::optional<eng::Vec2> size;   // scratch: the area rubbed, world units
};

struct Solution {
  float timeLimit = 60;  // game seconds from the level's start to its win screen
  float settle = 0.5f;   // game seconds before the first step (covers fading away)
  std::vector<Step> steps;
};

// The solution in FILE, or nullopt with ERROR naming the problem (and the step).
std::optional<Solution> ReadSolution(const std::filesystem::path& file, std::string& error);
std::optional<Solution> ParseSolution(const std::string& text, std::string& error);

// Where the solution of the level template PATH ("StageLevel/Level_3") lives, under content/.
std::string SolutionPathFor(const std::string& templatePath);

}  // namespace game::autoplay
