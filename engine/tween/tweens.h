#pragma once
// The tween facility. (Placeholder interface: the full tween engine replaces this file.)
namespace eng {
class Engine;
class Tracked;
struct Time;

class Tweens {
 public:
  explicit Tweens(Engine& engine);
  ~Tweens();
  void Update(const Time& time);
  // Ends every tween of a target, optionally jumping to their end values first.
  void KillTweensOf(const Tracked* target, bool complete = false);

 private:
  Engine& engine_;
};
}  // namespace eng
