#pragma once
// Runs the coroutines and delayed calls that components own. (Placeholder interface: the full
// scheduler replaces this file.)
namespace eng {
class Engine;
class Component;
struct Time;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine);
  ~Scheduler();
  // Resumes due coroutines and runs due delayed calls, in the order they became due.
  void Update(const Time& time);
  // Ends every coroutine and delayed call of a component (it is being destroyed).
  void CancelOwner(const Component* owner);
  // Ends the coroutines of a component whose object was deactivated; its delayed calls stay.
  void StopCoroutinesOf(const Component* owner);

 private:
  Engine& engine_;
};
}  // namespace eng
