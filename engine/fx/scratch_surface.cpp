/*
 * Turns the held pointer into strokes on a mask and draws the cover that remains. Each Update maps
 * the pointer from screen to world and passes the way since the last frame to EraseStroke, which
 * converts it to local units for the mask. Start or Reset must build the mask before the
 * component's own settings apply.
 */
#include "engine/fx/scratch_surface.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(ScratchSurface);

void ScratchSurface::Reflect(Fields& f) {
  f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("color", color);
  f("size", size)("cover", cover)("brushRadius", brushRadius)("maskResolution", maskResolution);
}

void ScratchSurface::Start() { Reset(); }

void ScratchSurface::Reset() {
  mask_ = ScratchMask(size, maskResolution);
  stroking_ = false;
}

void ScratchSurface::OnDisable() { stroking_ = false; }

void ScratchSurface::Update() {
  Input& input = GetEngine().GetInput();
  const Camera* camera = GetEngine().MainCamera();
  if (!camera || !input.GetMouseButton(Input::kPrimaryButton)) {
    stroking_ = false;
    return;
  }
  const Vec2 world = camera->ScreenToWorld(input.MousePosition());
  // The first frame of a press erases a dot, because lastPointer_ means something only while
  // stroking_ is set.
  EraseStroke(stroking_ ? lastPointer_ : world, world);
  lastPointer_ = world;
  stroking_ = true;
}

void ScratchSurface::EraseStroke(Vec2 worldFrom, Vec2 worldTo) {
  const Transform& t = GetTransform();
  // The brush radius is in world units; the mask works in the rectangle's (local) units.
  const float scale = std::fabs(t.LossyScale().x);
  if (scale <= 1e-6f) return;
  // At a scale of 2, a brush of 0.35 world units becomes 0.175 local ones.
  mask_.EraseStroke(t.InverseTransformPoint(worldFrom), t.InverseTransformPoint(worldTo), brushRadius / scale);
}

void ScratchSurface::Draw(RenderContext& ctx) {
  const Vec2 s = mask_.Size();
  drawn_.Draw(ctx, mask_, cover.Get(), color, Rect{-s.x * 0.5f, -s.y * 0.5f, s.x, s.y}, GetTransform().WorldMatrix());
}

}  // namespace eng
