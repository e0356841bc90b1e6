#include "game/core/instance_slot.h"

#include <vector>

namespace game::instance_slots {
namespace {
// Built on first use: slots are filled from the creation step of components, never before main.
std::vector<void (*)()>& Clears() {
  static std::vector<void (*)()> clears;
  return clears;
}
}  // namespace

void ClearAll() {
  for (void (*clear)() : Clears()) clear();
}

void Track(void (*clear)()) { Clears().push_back(clear); }

}  // namespace game::instance_slots
