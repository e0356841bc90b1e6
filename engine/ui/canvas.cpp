/*
 * Lays out, draws and hit-tests a tree of interface objects by one recursion: each child's
 * placement is derived from its parent's, starting at the canvas rectangle. Drawing walks the
 * children forwards and hit-testing walks them backwards, so what is drawn last is hit first. The
 * canvas stores no layout between calls. Raycast takes the screen point into canvas units through
 * the inverse of CanvasToScreen, then looks for the object to press.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_context.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_element.h"

namespace eng {

ENG_REGISTER_COMPONENT(Canvas);

namespace {

std::vector<UIElement*> LiveElements(const GameObject& object) {
  std::vector<UIElement*> elements = object.GetComponents<UIElement>();
  std::erase_if(elements, [](UIElement* e) { return !e->IsActiveAndEnabled(); });
  return elements;
}

// Raycaster priorities: screen-space canvases above every world-space one, then sorting layer,
// then sorting order.
constexpr int kScreenSpaceBand = 1 << 24;
// Larger than the whole span of clamped orders (60000), so a higher layer beats any order. Layers
// and orders together stay within 6583600 of zero, less than half of kScreenSpaceBand, so the two
// bands cannot overlap.
constexpr int kLayerStep = 1 << 16;

}  // namespace

void Canvas::Reflect(Fields& f) {
  f("renderMode", renderMode);
  f("worldSize", worldSize);
  f("unitsPerWorldUnit", unitsPerWorldUnit);
  f("sortingLayer", sortingLayer);
  f("sortingOrder", sortingOrder);
  f("color", color);
}

void Canvas::OnEnable() {
  GetEngine().GetInput().AddRaycaster(this);
  registered_ = true;
}

void Canvas::OnDisable() {
  if (registered_) GetEngine().GetInput().RemoveRaycaster(this);
  registered_ = false;
}

float Canvas::ScaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1;
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->Enabled() ? scaler->ScaleFactorFor(GetEngine().ScreenSize()) : 1.0f;
}

Rect Canvas::CanvasRect() const {
  // A 1080x1920 screen at scale 2 gives a 540x960 canvas whose corner is at (-270, -480).
  Vec2 size = renderMode == RenderMode::WorldSpace ? worldSize : GetEngine().ScreenSize() / ScaleFactor();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Affine2 Canvas::CanvasToWorld() const {
  // A zero or negative setting falls back to one canvas unit per world unit, which also avoids the
  // division by zero.
  float worldPerUnit = unitsPerWorldUnit > 0 ? 1.0f / unitsPerWorldUnit : 1.0f;
  return GetTransform().WorldMatrix() * Affine2::TRS({}, 0, {worldPerUnit, worldPerUnit});
}

Affine2 Canvas::CanvasToScreen() const {
  if (renderMode == RenderMode::WorldSpace) {
    const Camera* camera = GetEngine().MainCamera();
    return camera ? WorldToScreenMatrix(*camera, camera->ScreenSize()) * CanvasToWorld() : CanvasToWorld();
  }
  Vec2 screen = GetEngine().ScreenSize();
  float s = ScaleFactor();
  // Moves the origin to the middle of the screen and flips y, which runs down in pixels. At scale
  // 2 on 1080x1920, canvas point (100, 50) lands on pixel (740, 860).
  return {s, 0, 0, -s, screen.x * 0.5f, screen.y * 0.5f};
}

Placement Canvas::RootPlacement() const { return {Affine2{}, CanvasRect()}; }

Placement Canvas::PlacementOf(const GameObject& object) const {
  // The recursion ends at the canvas's own object; an object without a parent ends it too and gets
  // the root placement.
  if (&object == &Object() || !object.Parent()) return RootPlacement();
  return PlaceChild(PlacementOf(*object.Parent()), object);
}

// ---- Drawing ----------------------------------------------------------------------------------

void Canvas::Draw(RenderContext& ctx) {
  ctx.PushView(renderMode == RenderMode::WorldSpace ? ctx.View() * CanvasToWorld() : CanvasToScreen());
  ctx.PushAlpha(color.a);
  DrawObject(ctx, Object(), RootPlacement());
  ctx.PopAlpha();
  ctx.PopView();
}

void Canvas::DrawObject(RenderContext& ctx, GameObject& object, const Placement& at) const {
  if (!object.ActiveInHierarchy()) return;
  // Collected once, so BeginSubtree and EndSubtree run for the same elements even if one is
  // switched off while the subtree is drawn.
  const std::vector<UIElement*> elements = LiveElements(object);
  // A pass of its own before any drawing, so a group's alpha also covers elements that come before
  // it on the same object.
  for (UIElement* e : elements) e->BeginSubtree(ctx, at);
  for (UIElement* e : elements) e->DrawElement(ctx, at);
  // The canvas is itself a Renderable on its object, so drawing that object's renderables would
  // call Draw again without end.
  if (&object != &Object()) DrawRenderables(ctx, object, at);
  for (GameObject* child : object.Children()) {
    if (Canvas* nested = child->GetComponent<Canvas>()) {
      if (nested->IsActiveAndEnabled()) nested->Draw(ctx);
      continue;
    }
    DrawObject(ctx, *child, PlaceChild(at, *child));
  }
  // Reverse order, so that pushes and pops on the context nest.
  for (auto e = elements.rbegin(); e != elements.rend(); ++e) (*e)->EndSubtree(ctx, at);
}

void Canvas::DrawRenderables(RenderContext& ctx, GameObject& object, const Placement& at) const {
  // A view under which the object's world matrix lands on its laid-out place.
  const Affine2 view = ctx.View() * at.toCanvas * object.GetTransform().WorldMatrix().Inverse();
  for (Renderable* r : object.GetComponents<Renderable>()) {
    // Enabled is enough here, because DrawObject has already returned for an inactive object.
    if (!r->Enabled()) continue;
    ctx.PushView(view);
    r->Draw(ctx);
    ctx.PopView();
  }
}

// ---- Pointers ---------------------------------------------------------------------------------

int Canvas::Priority() const {
  int band = renderMode == RenderMode::ScreenSpace ? kScreenSpaceBand : 0;
  return band + std::clamp(sortingLayer, -100, 100) * kLayerStep + std::clamp(sortingOrder, -30000, 30000);
}

GameObject* Canvas::Raycast(Vec2 screen) {
  if (!IsActiveAndEnabled()) return nullptr;
  // Without a camera CanvasToScreen yields world units, which a pixel position cannot be compared
  // with.
  if (renderMode == RenderMode::WorldSpace && !GetEngine().MainCamera()) return nullptr;
  Vec2 point = CanvasToScreen().Inverse().Apply(screen);
  GameObject* hit = HitObject(Object(), RootPlacement(), point);
  return hit ? PressTargetFor(*hit) : nullptr;
}

GameObject* Canvas::HitObject(GameObject& object, const Placement& at, Vec2 point) const {
  if (!object.ActiveInHierarchy()) return nullptr;
  const std::vector<UIElement*> elements = LiveElements(object);
  if (std::ranges::any_of(elements, [](UIElement* e) { return e->HidesSubtreeFromPointer(); })) return nullptr;
  const bool inside = at.Contains(point);
  // Without a clipping element the search goes on, since children may reach outside their parent's
  // rectangle and still be hit.
  if (!inside && std::ranges::any_of(elements, [](UIElement* e) { return e->ClipsChildren(); })) return nullptr;
  const std::vector<GameObject*>& children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // A nested canvas registers as a raycaster itself and answers for its own subtree.
    if ((*child)->GetComponent<Canvas>()) continue;
    if (GameObject* hit = HitObject(**child, PlaceChild(at, **child), point)) return hit;
  }
  if (inside && std::ranges::any_of(elements, [](UIElement* e) { return e->AcceptsPointer(); })) return &object;
  return nullptr;
}

GameObject* Canvas::PressTargetFor(GameObject& hit) const {
  for (GameObject* o = &hit; o; o = o->Parent()) {
    const std::vector<UIElement*> elements = LiveElements(*o);
    if (std::ranges::any_of(elements, [](UIElement* e) { return e->TakesPointerEvents(); })) return o;
    if (o == &Object()) break;
  }
  return &hit;
}

}  // namespace eng
