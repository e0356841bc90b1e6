/*
 * Models the bottles as lists of names and searches for the shortest way to fill one with the goal
 * colour. LayersPoured gives the pour rule, NextPour applies it to pairs of bottles, and Solved
 * ends the search.
 */
#include "game/levels/main/level_18_pour_solver.h"

#include <algorithm>
#include <map>
#include <queue>

namespace game::pour_solver {

int LayersPoured(const Bottle& from, const Bottle& to) {
  if (from.empty() || static_cast<int>(to.size()) >= kCapacity) return 0;
  if (!to.empty() && to.back() != from.back()) return 0;
  int run = 0;
  for (auto it = from.rbegin(); it != from.rend() && *it == from.back(); ++it) ++run;
  // With two equal layers on top and a destination holding two of that colour, run is 2 but the
  // room is 1, so one moves.
  return std::min(run, kCapacity - static_cast<int>(to.size()));
}

bool Solved(const Bottles& bottles, const std::string& goal) {
  return std::any_of(bottles.begin(), bottles.end(), [&](const Bottle& b) {
    return static_cast<int>(b.size()) == kCapacity && std::all_of(b.begin(), b.end(), [&](const std::string& l) { return l == goal; });
  });
}

std::optional<Pour> NextPour(const Bottles& start, const std::string& goal) {
  if (Solved(start, goal)) return std::nullopt;
  // Breadth first over positions, each remembering the first pour that led to it.
  std::map<Bottles, Pour> firstPour;
  std::queue<Bottles> frontier;
  firstPour[start] = {};
  frontier.push(start);
  while (!frontier.empty()) {
    const Bottles at = frontier.front();
    frontier.pop();
    for (int from = 0; from < static_cast<int>(at.size()); ++from)
      for (int to = 0; to < static_cast<int>(at.size()); ++to) {
        if (from == to) continue;
        const int n = LayersPoured(at[from], at[to]);
        if (n == 0) continue;
        Bottles next = at;
        for (int i = 0; i < n; ++i) {
          next[to].push_back(next[from].back());
          next[from].pop_back();
        }
        // A position seen before was reached in no more pours, so skipping it keeps the path
        // shortest and makes the search end.
        if (firstPour.count(next)) continue;
        // From the start the pour itself is the answer; deeper positions inherit the first pour of
        // their path.
        const Pour first = at == start ? Pour{from, to} : firstPour[at];
        if (Solved(next, goal)) return first;
        firstPour[next] = first;
        frontier.push(std::move(next));
      }
  }
  return std::nullopt;
}

}  // namespace game::pour_solver
