#pragma once
// The stage's cameras as a level moves them with the fingers: a drag of one finger pans the view
// so that the world point under the finger stays under it, and two fingers pinch it larger or
// smaller about the point between them, so that the world under the fingers follows them. Both
// depend only on where the fingers are, never on the frame rate. The interface camera, where the
// stage has one, takes the game camera's place and size. Restore puts both back as they were
// taken, so that nothing of a level's pan or zoom outlives it.
#include <optional>

#include "engine/core/camera.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace eng {
class Engine;
class Input;
}  // namespace eng

namespace game {

class FingerCamera {
 public:
  // Where a one-finger pan may begin.
  enum class PanFrom { Anywhere, EmptyGround };
  // Where a pinch leaves the view: its size and where its centre stands.
  struct View {
    float size;
    eng::Vec2 centre;
  };

  // Takes the cameras of the stage's CameraController (the engine's main camera when there is
  // none) and notes where they stand and how large their views are.
  void Take(eng::Engine& engine);
  eng::Camera* Game() const { return game_.Get(); }
  eng::Camera* Interface() const { return ui_.Get(); }
  const eng::Ref<eng::Camera>& GameRef() const { return game_; }
  const eng::Ref<eng::Camera>& InterfaceRef() const { return ui_; }
  // Where the game camera stood when taken.
  eng::Vec3 StartPosition() const { return gameStartWorld_; }
  float StartSize() const { return gameStartSize_; }

  // This frame's one-finger pan: while exactly one finger is down, the game camera's x and y that
  // keep the world point under the finger where it was; nothing when the finger has not moved,
  // or with FROM EmptyGround when its touch began on a collider (which Hit then holds) or
  // together with another finger.
  std::optional<eng::Vec2> OneFingerPan(const eng::Input& input, PanFrom from);
  // What lay under the finger when the current one-finger touch began.
  const eng::Ref<eng::Collider>& Hit() const { return hit_; }

  // This frame's pinch: while exactly two fingers are down, the view in which the world points
  // under both fingers a frame ago lie as near as one size and centre can put them to where the
  // fingers are now: the size scaled by their old distance over the new one, the world point
  // under their old midpoint under their new one; the size kept within [MIN_SIZE, MAX_SIZE].
  // Nothing when they have not moved.
  std::optional<View> TwoFingerPinch(const eng::Input& input, float minSize, float maxSize) const;

  // Both cameras to X, Y (each keeps its own z).
  void MoveTo(eng::Vec2 xy);
  // Both cameras' orthographic size.
  void SetSize(float size);
  // Both cameras back where they stood under their rig and as large as they were when taken;
  // their own tweens stop.
  void Restore(eng::Engine& engine);

 private:
  eng::Ref<eng::Camera> game_, ui_;
  eng::Vec3 gameStart_{}, uiStart_{};  // under their rigs
  eng::Vec3 gameStartWorld_{};
  float gameStartSize_ = 0, uiStartSize_ = 0;
  eng::Ref<eng::Collider> hit_;
  bool beganOnCollider_ = false;
};

}  // namespace game
