#pragma once
// The one way the game holds a single instance of a kind: a process-wide slot per type. A
// component reached through a static Instance() keeps itself in InstanceSlot<itself>; a service
// interface (the screens, the advertisement networks, analytics, sound) has one registered
// implementation in InstanceSlot<the interface>, and callers skip the call while the slot is
// empty, so the game runs with any service missing. A slot points at what fills it and owns
// nothing: the holder registers itself when created and leaves when destroyed.
//
// Every slot that has ever been filled can be emptied at once (ResetProcessState), so a new game
// in the same process, as tests play, starts with none of the last one's instances.
namespace game {

namespace instance_slots {
// Empties every slot.
void ClearAll();
// Remembers how to empty one slot; called once per slot, when it is first filled.
void Track(void (*clear)());
}  // namespace instance_slots

template <class T>
class InstanceSlot {
 public:
  static T* Get() { return current_; }
  static void Register(T* instance) {
    [[maybe_unused]] static const bool tracked = (instance_slots::Track(&Clear), true);
    current_ = instance;
  }
  // Empties the slot if INSTANCE is what it holds (a later one may have taken it over).
  static void Unregister(const T* instance) {
    if (current_ == instance) current_ = nullptr;
  }

 private:
  static void Clear() { current_ = nullptr; }
  static inline T* current_ = nullptr;
};

}  // namespace game
