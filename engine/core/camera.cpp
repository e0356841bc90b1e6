/*
 * Converts points between screen pixels and world units by scaling about the screen's centre with
 * PixelsPerUnit and applying the object's transform, and lists the fields templates may set.
 */
#include "engine/core/camera.h"

#include "engine/core/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/component_registry.h"

namespace eng {

ENG_REGISTER_COMPONENT(Camera);

void Camera::Reflect(Fields& f) {
  f("orthographicSize", orthographicSize);
  f("background", background);
  f("clearBackground", clearBackground);
  f("depth", depth);
  f("cullingMask", cullingMask);
  f("isMain", isMain);
}

Vec2 Camera::ScreenSize() const { return GetEngine().ScreenSize(); }

float Camera::Aspect() const {
  Vec2 s = ScreenSize();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

// On a 1080x1920 screen with orthographicSize 8 a unit is 1920 / 16 = 120 pixels, so (540, 0)
// gives local (0, 8), the top edge.
Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  Vec2 size = ScreenSize();
  float ppu = PixelsPerUnit();
  Vec2 local{(screen.x - size.x * 0.5f) / ppu, (size.y * 0.5f - screen.y) / ppu};
  return GetTransform().TransformPoint(local);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  Vec2 size = ScreenSize();
  float ppu = PixelsPerUnit();
  Vec2 local = GetTransform().InverseTransformPoint(world);
  return {local.x * ppu + size.x * 0.5f, size.y * 0.5f - local.y * ppu};
}

}  // namespace eng
