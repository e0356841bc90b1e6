/*
 * Copies the rotation of the CameraController's object, not of a camera, in LateUpdate; while
 * there is no controller the object keeps the rotation it has.
 */
#include "game/presentation/facing_camera.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "game/presentation/camera_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(FacingCamera);

void FacingCamera::LateUpdate() {
  if (CameraController* cameras = CameraController::Instance())
    GetTransform().SetRotation(cameras->GetTransform().Rotation());
}

}  // namespace game
