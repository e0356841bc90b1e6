#pragma once
// How a level is named on the screens: the home screen's play control and the in-game bar's title
// read the same.
#include <string>

namespace game {

inline std::string LevelTitle(int level) { return "关卡 " + std::to_string(level); }

}  // namespace game
