#pragma once
// The registered implementation of a game service interface. Services register themselves when
// they are created and leave when destroyed; callers skip the call when nothing is registered, so
// the game runs with any service missing.
namespace game {

template <class Interface>
class ServiceSlot {
 public:
  static Interface* Get() { return current_; }
  static void Register(Interface* service) { current_ = service; }
  static void Unregister(Interface* service) {
    if (current_ == service) current_ = nullptr;
  }

 private:
  static inline Interface* current_ = nullptr;
};

}  // namespace game
