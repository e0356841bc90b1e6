/*
 * Fits the game camera to the screen once, in Start, and afterwards carries out requests from
 * other code: shaking, following, turning and the closing move. Shaking and following are handed
 * to anim and followScript and do nothing when those are not set. The turn and the closing move
 * run as tweens and return at once.
 */
#include "game/presentation/camera_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/core/global_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(CameraController);

void CameraController::Reflect(eng::Fields& f) {
  f("GameCamera", GameCamera);
  f("UICamera", UICamera);
  f("minOrthoSize", minOrthoSize);
  f("minPerspectiveFOV", minPerspectiveFOV);
  f("maxPerspectiveFOV", maxPerspectiveFOV);
  f("anim", anim);
  f("followScript", followScript);
  f("camEndY", camEndY);
  f("camEndSize", camEndSize);
}

void CameraController::Start() { FitToScreen(); }

void CameraController::FitToScreen() {
  const eng::Vec2 screen = GetEngine().ScreenSize();
  // A screen without a size yet would make the aspect zero or a division by zero.
  if (screen.x <= 0 || screen.y <= 0) return;
  const eng::Vec2 design = GlobalController::FixedStageResolution;
  const float designAspect = design.x / design.y;
  const float screenAspect = screen.x / screen.y;
  fieldOfView_ = screenAspect > designAspect ? minPerspectiveFOV : maxPerspectiveFOV;
  if (!GameCamera) return;
  // A narrower screen shows more height, so the design width stays in view.
  const float size = std::max(GameCamera->orthographicSize * designAspect / screenAspect, minOrthoSize);
  // With a design aspect of 0.5 and a size of 10, a screen of aspect 0.4 gets 10 * 0.5 / 0.4 =
  // 12.5, while one of aspect 1 gets 5, raised to a minOrthoSize of 8. The result replaces its own
  // input, so a second run would scale the fitted size again.
  GameCamera->orthographicSize = size;
  if (UICamera) UICamera->orthographicSize = size;
}

void CameraController::Shake() {
  if (anim) anim->Play("Shake", 0);
}

void CameraController::FollowTarget(eng::GameObject* target) {
  if (followScript) followScript->Target = target;
}

void CameraController::SetFollowOffset(eng::Vec3 offset) {
  if (followScript) followScript->Offset = offset;
}

void CameraController::ChangeCameraAngle(eng::Vec3 v) {
  GetEngine().GetTweens().LocalRotate(&Object(), v.z, kMoveSeconds);
}

void CameraController::EndCam(std::function<void()> onComplete) {
  if (camEndSize <= 0) return;
  eng::Tweens& tweens = GetEngine().GetTweens();
  // Starting from the current position keeps x and z; only y travels.
  eng::Vec3 end = GetTransform().LocalPosition();
  end.y = camEndY;
  tweens.LocalMove(&Object(), end, kMoveSeconds).OnComplete(std::move(onComplete));
  if (eng::Camera* camera = GameCamera.Get()) {
    // A second tween of the same length runs beside the move. The callback hangs on the move
    // alone, so it does not depend on GameCamera being set.
    tweens.To(camera, [camera] { return camera->orthographicSize; },
              [camera](float size) { camera->orthographicSize = size; }, camEndSize, kMoveSeconds);
  }
}

}  // namespace game
