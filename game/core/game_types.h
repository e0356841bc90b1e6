#pragma once
// Small enumerations shared across the game.
#include <array>
#include <string_view>

#include "engine/scene/fields.h"

namespace game {

// Which screen the stage shows.
enum class StageScreen { None = 0, Home = 1, InGame = 2, LevelSelector = 3 };
// Which catalogue the next level comes from.
enum class LevelType { Main = 0, Special = 1 };

}  // namespace game

template <>
struct eng::EnumNames<game::StageScreen> {
  static constexpr std::array<std::string_view, 4> names = {"None", "Home", "InGame", "LevelSelector"};
};
template <>
struct eng::EnumNames<game::LevelType> {
  static constexpr std::array<std::string_view, 2> names = {"Main", "Special"};
};
