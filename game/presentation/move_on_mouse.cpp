#include "game/presentation/move_on_mouse.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/presentation/camera_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(MoveOnMouse);

namespace {

const eng::Camera* GameCameraOf(const eng::Engine& engine) {
  if (CameraController* cameras = CameraController::Instance())
    if (cameras->GameCamera) return cameras->GameCamera.Get();
  return engine.MainCamera();
}

}  // namespace

void MoveOnMouse::Reflect(eng::Fields& f) {
  f("moveEase", moveEase);
  f("IsAuto", IsAuto);
}

void MoveOnMouse::Update() {
  if (!IsAuto) return;
  const eng::Camera* camera = GameCameraOf(GetEngine());
  if (!camera) return;
  // An orthographic camera looks straight down z: the pointer's ray meets the plane through the
  // object, facing the camera, at the pointer's world point.
  const eng::Vec2 pointer = camera->ScreenToWorld(GetEngine().GetInput().MousePosition());
  const eng::Vec3 position = GetTransform().Position();
  const eng::Vec2 from = lastPointer_.value_or(position.xy());
  const eng::Vec2 step = (pointer - from) * eng::math::Clamp01(moveEase);
  GetTransform().SetPosition({position.x + step.x, position.y + step.y, position.z});
  lastPointer_ = pointer;
}

}  // namespace game
