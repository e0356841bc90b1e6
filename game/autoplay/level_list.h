#pragma once
// The levels the autoplay bot is asked to play, as written on the command line: numbers and
// ranges of main levels ("1-4,7"), special levels with an "s" ("s1-s5"), mixed ("1-3,s2"), or
// "all" for every level that has a template.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::autoplay {

struct LevelId {
  bool special = false;
  int number = 0;  // from 1
  bool operator==(const LevelId&) const = default;
};

struct LevelList {
  bool all = false;
  std::vector<LevelId> levels;  // in the order written, when not all
};

// The list, or nullopt with ERROR saying what is wrong.
std::optional<LevelList> ParseLevelList(std::string_view text, std::string& error);

// "level 3" or "special level 2", for the report.
std::string Describe(const LevelId& level);

}  // namespace game::autoplay
