#pragma once
// The bot's hands on the game, through the input system's injection as a player's touches would
// come: fingers pressed, moved and lifted at screen points found from the level's objects through
// the main camera, the secondary button (the desktop's shake), and the device's tilt. It remembers
// what it holds so that everything can be let go between levels.
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/autoplay/solution.h"

namespace eng {
class Engine;
class GameObject;
}

namespace game::autoplay {

// A gesture that cannot be made, such as one naming an object the level does not have.
struct GestureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Fingers {
 public:
  Fingers(eng::Engine& engine, eng::GameObject* levelRoot) : engine_(engine), levelRoot_(levelRoot) {}
  // The level root is still there.
  bool LevelAlive() const { return static_cast<bool>(levelRoot_); }

  double Now() const;
  // The object at PATH: from the level root, or from the scene's roots after a leading "/"; a
  // plain name is also looked for anywhere under the level root. nullptr when there is none.
  eng::GameObject* Find(const std::string& path) const;
  // Where TARGET is on screen, in pixels. Throws GestureError for a missing object or camera.
  eng::Vec2 ScreenOf(const Target& target) const;
  // World units to screen pixels (y down) for a shift by DELTA.
  eng::Vec2 ScreenShift(eng::Vec2 delta) const;
  // The world-space size of OBJECT's drawing, when it has a sprite.
  eng::Vec2 DrawnSize(const eng::GameObject& object) const;

  void Down(int finger, eng::Vec2 screen);
  void Move(int finger, eng::Vec2 screen);
  void Up(int finger);
  bool Holds(int finger) const { return held_.count(finger) != 0; }
  eng::Vec2 Position(int finger) const;
  void Shake(bool on);
  void Tilt(eng::Vec3 g);
  // Lifts every finger, lets go of the secondary button and puts the device at rest.
  void LetGo();

 private:
  eng::Engine& engine_;
  eng::Ref<eng::GameObject> levelRoot_;
  std::map<int, eng::Vec2> held_;
  bool shaking_ = false;
  bool tilted_ = false;
};

}  // namespace game::autoplay
