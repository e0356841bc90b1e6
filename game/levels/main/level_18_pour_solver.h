#pragma once
// Level 18's puzzle as data, for its hint: bottles of named layers (bottom first, at most three),
// the pours the level allows, and the shortest way from a position to a bottle of three layers of
// one colour.
#include <optional>
#include <string>
#include <vector>

namespace game::pour_solver {

inline constexpr int kCapacity = 3;

using Bottle = std::vector<std::string>;  // layer names, bottom first
using Bottles = std::vector<Bottle>;

struct Pour {
  int from = 0, to = 0;
  bool operator==(const Pour&) const = default;
};

// How many layers a pour from FROM into TO moves: the equal layers on FROM's top, as many as TO has
// room for; 0 when the pour is not allowed (FROM empty, TO full, or TO's top another colour).
int LayersPoured(const Bottle& from, const Bottle& to);

// True when some bottle holds three layers named GOAL.
bool Solved(const Bottles& bottles, const std::string& goal);

// The first pour of a shortest solution, or nothing when the position is solved or cannot be.
std::optional<Pour> NextPour(const Bottles& bottles, const std::string& goal);

}  // namespace game::pour_solver
