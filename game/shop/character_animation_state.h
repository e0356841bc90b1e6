#pragma once
// The states a 3D-style character animates through, and per state how many variants its
// animator holds (states named by the lower-case state name and a two-digit variant: run00,
// run01, ...).
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/fields.h"

namespace game {

enum class CharacterAnimationState { Idle, Run, Win, Die, IdleSad, Walk, Surprise, Scare, Attack, Jump };

inline constexpr int kCharacterAnimationStateCount = 10;

}  // namespace game

template <>
struct eng::EnumNames<game::CharacterAnimationState> {
  static constexpr std::array<std::string_view, game::kCharacterAnimationStateCount> names{
      "Idle", "Run", "Win", "Die", "IdleSad", "Walk", "Surprise", "Scare", "Attack", "Jump"};
};

namespace game {

inline std::string_view NameOf(CharacterAnimationState state) {
  return eng::EnumNames<CharacterAnimationState>::names[static_cast<int>(state)];
}

// One state's entry: a label for whoever edits the template, and the number of variants.
struct CharAnim {
  std::string Name;
  int NumAnims = 0;

  void Reflect(eng::Fields& f) { f("Name", Name)("NumAnims", NumAnims); }
};

}  // namespace game
