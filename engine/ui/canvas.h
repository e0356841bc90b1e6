#pragma once
// The root of an interface tree. It draws the interface elements of its subtree in hierarchy order
// (the renderer sees only the canvas) and finds the element under a pointer.
//
// Screen space: drawn after the world, over everything, by sorting order; the canvas rectangle is
// the screen in canvas units (pixels divided by the scale factor of a CanvasScaler on the same
// object), centred on the origin, y up.
// World space: drawn in the world pass at its transform, WORLD_SIZE canvas units across, with
// UNITS_PER_WORLD_UNIT canvas units to a world unit (labels and widgets placed in a level).
//
// Pointers: screen-space canvases are asked before world-space ones, each kind by sorting layer
// and order, highest first. Within a canvas the topmost element (last drawn) that accepts the
// pointer and contains the point is hit; the press then goes to the nearest object at or above it
// that handles pointer events, else to the element itself. An object with a Canvas of its own
// starts a separate canvas: the enclosing one draws it in place but leaves its layout and
// pointers to it.
//
// Other renderables in the subtree (sprites, particles, skeletons) are drawn in hierarchy order
// too, in their object's local space as laid out, where one local unit is one canvas unit.
#include <array>

#include "engine/core/renderable.h"
#include "engine/input/pointer_raycaster.h"
#include "engine/render/render_context.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"

namespace eng {

enum class RenderMode { ScreenSpace, WorldSpace };
template <>
struct EnumNames<RenderMode> {
  static constexpr std::array names = {"ScreenSpace", "WorldSpace"};
};

class Canvas : public Renderable, public DrawsSubtree, public PointerRaycaster {
  ENG_COMPONENT(Canvas)
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  Vec2 worldSize{1080, 1920};
  float unitsPerWorldUnit = 100;

  void Reflect(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  void Draw(RenderContext& ctx) override;
  bool IsInterface() const override { return renderMode == RenderMode::ScreenSpace; }

  GameObject* Raycast(Vec2 screen) override;
  int Priority() const override;

  // Screen pixels per canvas unit (screen space; 1 in world space).
  float ScaleFactor() const;
  // The canvas rectangle in canvas units, centred on the origin.
  Rect CanvasRect() const;
  // Canvas units to screen pixels; world-space canvases go through the main camera.
  Affine2 CanvasToScreen() const;
  // Where OBJECT (this canvas's object or a descendant) lies in canvas space.
  Placement PlacementOf(const GameObject& object) const;

 private:
  Affine2 CanvasToWorld() const;
  Placement RootPlacement() const;
  void DrawObject(RenderContext& ctx, GameObject& object, const Placement& at) const;
  void DrawRenderables(RenderContext& ctx, GameObject& object, const Placement& at) const;
  GameObject* HitObject(GameObject& object, const Placement& at, Vec2 point) const;
  GameObject* PressTargetFor(GameObject& hit) const;
  bool registered_ = false;
};

}  // namespace eng
