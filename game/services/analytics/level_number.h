#pragma once
// Level numbers in event names and parameters: at least three digits, zero-padded (7 → "007").
#include <string>

#include <fmt/format.h>

namespace game {

inline std::string LevelNnn(int level) { return fmt::format("{:03}", level); }

}  // namespace game
