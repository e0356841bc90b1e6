#pragma once
// What the game keeps for the whole process rather than in an engine: every instance slot
// (instance_slot.h), the static state of GlobalController with its region and test-mode
// overrides, and the stand-ins tests put in for the calendar and the haptics service.
namespace game {

// Back to the state of a fresh process, all of it: a new game in the same process (tests) starts
// from nothing the last one left behind.
void ResetProcessState();

}  // namespace game
