#pragma once
// The two cameras of the stage scene: the game camera that draws the level and turns pointer
// positions into world points, and the interface camera of canvases placed in the world. Before
// its first frame it widens the game camera's view so that the design width of the stage stays
// visible on every screen shape; the interface camera takes the same size.
//
// The camera moves (angle, end-of-level move) act on this component's own object: it sits on the
// camera rig, which followScript moves too.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "game/core/singleton.h"
#include "game/presentation/transform_follow.h"

namespace game {

class CameraController : public Singleton<CameraController> {
  ENG_COMPONENT(CameraController)
 public:
  eng::Ref<eng::Camera> GameCamera;
  eng::Ref<eng::Camera> UICamera;
  float minOrthoSize = 8;         // the fitted size never goes below this
  float minPerspectiveFOV = 35;   // degrees, for screens wider than the design shape
  float maxPerspectiveFOV = 40;   // degrees, otherwise
  eng::Ref<eng::Animator> anim;   // plays "Shake"
  eng::Ref<TransformFollow> followScript;
  float camEndY = 0;
  float camEndSize = 0;  // 0 or less: no end-of-level move

  void Reflect(eng::Fields& f) override;
  void Start() override;

  // The field of view chosen for this screen. Our cameras are orthographic, so it only records
  // the choice a perspective camera would make.
  float FieldOfView() const { return fieldOfView_; }

  void Shake();
  void FollowTarget(eng::GameObject* target);
  void SetFollowOffset(eng::Vec3 offset);
  // Turns the rig to the angles V (degrees; our cameras turn about z only) over 0.5 s.
  void ChangeCameraAngle(eng::Vec3 v);
  // Moves the rig to local y camEndY and the game camera to camEndSize over 0.5 s; ON_COMPLETE
  // runs when the move ends. Does nothing at all while camEndSize <= 0.
  void EndCam(std::function<void()> onComplete);

  static constexpr float kMoveSeconds = 0.5f;

 private:
  void FitToScreen();

  float fieldOfView_ = 0;
};

}  // namespace game
