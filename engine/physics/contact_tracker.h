#pragma once
// Which colliders touch, step after step. After each step it compares the touching pairs with
// those of the step before and sends the differences as exit and enter messages, outside Box2D's
// callbacks. Comparing whole steps also hides a fixture being rebuilt (a collider resized or
// re-parented while touching), which Box2D reports as an end and a new begin.
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/ref.h"

class b2World;
class b2Fixture;

namespace eng {

class Collider;

class ContactTracker {
 public:
  void Update(b2World& world);

 private:
  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
  };
  using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;
  using Pairs = std::map<Key, Pair>;

  static Pairs Collect(b2World& world);
  static void Add(Pairs& pairs, const b2Fixture& x, const b2Fixture& y);
  static void Send(const Pair& pair, bool enter);

  Pairs touching_;
};

}  // namespace eng
