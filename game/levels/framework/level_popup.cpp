/*
 * Opens and closes a panel while switching the colliders behind it, and tells whether a press fell
 * outside it. CloseOnPressOutside ties these together: PressedOutside gathers back, touch and
 * mouse input, OutsideAt finds the collider under the point, and IsOwn decides whether it belongs
 * to the panel.
 */
#include "game/levels/framework/level_popup.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_element.h"
#include "game/levels/framework/level_script.h"
#include "game/presentation/camera_controller.h"

namespace game {

void LevelPopUp::Open() {
  if (panel) panel->SetActive(true);
  open_ = true;
  DisableColliderWhenOpenPopUp();
}

void LevelPopUp::Close() {
  if (panel) panel->SetActive(false);
  open_ = false;
  EnableColliderWhenClosePopUp();
}

bool LevelPopUp::IsOwn(const eng::GameObject* object) const {
  if (object && !ownTag.empty() && object->CompareTag(ownTag)) return true;
  for (const eng::Ref<eng::GameObject>& o : own)
    if (o && o.Get() == object) return true;
  return false;
}

bool LevelPopUp::OutsideAt(eng::Engine& engine, eng::Vec2 screen) const {
  const CameraController* cameras = CameraController::Instance();
  const eng::Camera* camera = cameras && cameras->GameCamera ? cameras->GameCamera.Get() : engine.MainCamera();
  // Without a camera the point cannot be placed in the world, so the press does not count as
  // outside.
  if (!camera) return false;
  const eng::Collider* hit = engine.GetPhysics().OverlapPoint(camera->ScreenToWorld(screen));
  return !hit || !IsOwn(&hit->Object());
}

bool LevelPopUp::PressedOutside(eng::Engine& engine) const {
  eng::Input& input = engine.GetInput();
  if (input.TakeBack()) return true;
  // A press the interface took (the in-game bar's hint or settings control) is no press on the
  // level: the panel stays open under the hint it buys.
  if (const eng::GameObject* taken = input.PressedObject(0); taken && taken->GetComponent<eng::UIElement>()) return false;
  bool outside = false;
  if (input.TouchCount() > 0 && input.GetTouch(0).phase == eng::TouchPhase::Began)
    outside = OutsideAt(engine, input.GetTouch(0).position);
  // OutsideAt comes first in the expression, and the old value is kept, so a mouse press on the
  // panel cannot cancel a touch outside it.
  if (input.GetMouseButtonDown(eng::Input::kPrimaryButton))
    outside = OutsideAt(engine, input.MousePosition()) || outside;
  return outside;
}

bool LevelPopUp::CloseOnPressOutside(eng::Engine& engine) {
  // open_ is tested first because PressedOutside takes the back press; a closed panel must leave
  // it for others.
  if (!open_ || !PressedOutside(engine)) return false;
  Close();
  return true;
}

void LevelPopUp::SetBehindColliders(bool enabled) const {
  // No earlier state is remembered, so closing switches these colliders on even if some were off
  // before opening.
  for (const eng::Ref<eng::GameObject>& o : behind) level_script::SetColliders(o.Get(), enabled);
}

}  // namespace game
