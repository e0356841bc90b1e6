/*
 * Gives each hint animation a fixed number and a text name, matched by position in the names
 * array.
 */
#pragma once
// The hint animations a level can show, by the number or name its template gives.
#include <array>

#include "engine/scene/fields.h"

namespace game {

// Templates may refer to a hint by number, so renumbering an entry changes what they show.
enum class HintType {
  MoveWithTwoPoints = 0,
  MoveWithThreePoints = 1,
  MoveWithFourPoints = 2,
  MoveWithFourPoints_2 = 3,
  MoveWithFivePoints = 4,
  MoveWithSixPoints = 5,
  MoveWithSixPoints_2 = 6,
  MoveAndMove = 7,
  Tap = 8,
  TapAndMove = 9,
  PressTwoPoints = 10,
  Icon_Rotation = 11,
  Icon_Shake = 12,
  TapAndDrag = 13,
  MoveAndShake = 14,
  Scratch = 15,
  Icon_Rotation_horizontally = 16,
  ZoomIn = 17,
};

}  // namespace game

// The order must follow the enum, with no gaps: index 8 holds "Tap" because Tap is 8. A new hint
// needs an entry in both places.
template <>
struct eng::EnumNames<game::HintType> {
  static constexpr std::array names = {
      "MoveWithTwoPoints", "MoveWithThreePoints", "MoveWithFourPoints", "MoveWithFourPoints_2",
      "MoveWithFivePoints", "MoveWithSixPoints", "MoveWithSixPoints_2", "MoveAndMove",
      "Tap", "TapAndMove", "PressTwoPoints", "Icon_Rotation",
      "Icon_Shake", "TapAndDrag", "MoveAndShake", "Scratch",
      "Icon_Rotation_horizontally", "ZoomIn"};
};
