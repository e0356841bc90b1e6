#include "game/levels/framework/finger_camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "game/presentation/camera_controller.h"

namespace game {

namespace {

// How far from the camera's centre, in world units, the screen point SCREEN shows with the view
// SIZE units high from the centre (screen y grows downwards, the world's upwards).
eng::Vec2 FromCentre(const eng::Camera& camera, eng::Vec2 screen, float size) {
  const eng::Vec2 pixels = camera.ScreenSize();
  const float unitsPerPixel = 2 * size / pixels.y;
  return {(screen.x - pixels.x / 2) * unitsPerPixel, -(screen.y - pixels.y / 2) * unitsPerPixel};
}

}  // namespace

void FingerCamera::Take(eng::Engine& engine) {
  if (CameraController* cameras = CameraController::Instance()) {
    game_ = cameras->GameCamera;
    ui_ = cameras->UICamera;
  }
  if (!game_) game_.Reset(engine.MainCamera());
  if (game_) {
    gameStart_ = game_->GetTransform().LocalPosition();
    gameStartWorld_ = game_->GetTransform().Position();
    gameStartSize_ = game_->orthographicSize;
  }
  if (ui_) {
    uiStart_ = ui_->GetTransform().LocalPosition();
    uiStartSize_ = ui_->orthographicSize;
  }
}

std::optional<eng::Vec2> FingerCamera::OneFingerPan(const eng::Input& input, PanFrom from) {
  // A finger left down after a pinch began with the other: it did not begin on empty ground alone.
  if (input.TouchCount() > 1) beganOnCollider_ = true;
  if (input.TouchCount() != 1 || !game_) return std::nullopt;
  const eng::Touch& touch = input.GetTouch(0);
  if (touch.phase == eng::TouchPhase::Began) {
    hit_.Reset(game_->GetEngine().GetPhysics().OverlapPoint(game_->ScreenToWorld(touch.position)));
    beganOnCollider_ = static_cast<bool>(hit_);
    return std::nullopt;
  }
  if (from == PanFrom::EmptyGround && beganOnCollider_) return std::nullopt;
  if (touch.deltaPosition == eng::Vec2{}) return std::nullopt;
  const eng::Vec2 at = game_->GetTransform().Position().xy();
  const float size = game_->orthographicSize;
  // The world point under the finger before its move is put under it now.
  return at + FromCentre(*game_, touch.position - touch.deltaPosition, size) - FromCentre(*game_, touch.position, size);
}

std::optional<FingerCamera::View> FingerCamera::TwoFingerPinch(const eng::Input& input, float minSize, float maxSize) const {
  if (input.TouchCount() != 2 || !game_) return std::nullopt;
  const eng::Touch& a = input.GetTouch(0);
  const eng::Touch& b = input.GetTouch(1);
  if (a.deltaPosition == eng::Vec2{} && b.deltaPosition == eng::Vec2{}) return std::nullopt;
  const eng::Vec2 a0 = a.position - a.deltaPosition, b0 = b.position - b.deltaPosition;
  const float before = eng::Vec2::Distance(a0, b0), now = eng::Vec2::Distance(a.position, b.position);
  const float size = game_->orthographicSize;
  // Fingers on one spot give no distance to scale by: the view only follows their midpoint.
  const float newSize = std::clamp(before > 0 && now > 0 ? size * before / now : size, minSize, maxSize);
  const eng::Vec2 mid0 = (a0 + b0) * 0.5f, mid1 = (a.position + b.position) * 0.5f;
  const eng::Vec2 under = game_->GetTransform().Position().xy() + FromCentre(*game_, mid0, size);
  return View{newSize, under - FromCentre(*game_, mid1, newSize)};
}

void FingerCamera::MoveTo(eng::Vec2 xy) {
  for (const eng::Ref<eng::Camera>* camera : {&game_, &ui_}) {
    if (!*camera) continue;
    eng::Transform& t = (*camera)->GetTransform();
    t.SetPosition({xy, t.Position().z});
  }
}

void FingerCamera::SetSize(float size) {
  if (game_) game_->orthographicSize = size;
  if (ui_) ui_->orthographicSize = size;
}

void FingerCamera::Restore(eng::Engine& engine) {
  eng::Tweens& tweens = engine.GetTweens();
  if (game_) {
    tweens.KillTweensOf(&game_->Object());
    tweens.KillTweensOf(game_.Get());
    game_->GetTransform().SetLocalPosition(gameStart_);
    game_->orthographicSize = gameStartSize_;
  }
  if (ui_) {
    tweens.KillTweensOf(&ui_->Object());
    tweens.KillTweensOf(ui_.Get());
    ui_->GetTransform().SetLocalPosition(uiStart_);
    ui_->orthographicSize = uiStartSize_;
  }
}

}  // namespace game
