#pragma once
// How a level is named on the screens: the home screen's play control and the in-game bar's title
// read the same.
#include <string>

#include <fmt/format.h>

namespace game {

inline std::string LevelTitle(int level) { return fmt::format("关卡 {}", level); }

}  // namespace game
