#pragma once
// A list of listeners for one interface event (a click, a drag, a value change). Listeners added
// or removed while the event fires take effect from the next time it fires.
#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  void Invoke(Args... args) const {
    const std::vector<Listener> current = listeners_;
    for (const Listener& l : current) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace eng
