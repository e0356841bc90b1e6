/*
 * Converts positions between the world and interface canvases so that callers can use world units
 * for both. Of goes from canvas to screen to world, and Place runs the same chain backwards before
 * PlaceInCanvas turns the result into a local offset. Move tweens through that pair, so it works
 * in either space.
 */
#include "game/levels/framework/stage_point.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace game::stage_point {

namespace {

// The canvas drawing OBJECT and the camera its screen points go through, when both exist.
struct InterfaceView {
  const eng::Canvas* canvas = nullptr;
  const eng::Camera* camera = nullptr;
  // Lacking either one, Of and Place use the transform's world position instead.
  explicit operator bool() const { return canvas && camera; }
};

InterfaceView ViewOf(const eng::GameObject& object) {
  const eng::Canvas* canvas = object.GetComponentInParent<eng::Canvas>();
  if (!canvas || &canvas->Object() == &object) return {};
  return {canvas, object.GetEngine().MainCamera()};
}

eng::Vec2 PivotInCanvas(const eng::Canvas& canvas, const eng::GameObject& object) {
  return canvas.PlacementOf(object).toCanvas.Apply({0, 0});
}

}  // namespace

eng::Vec2 Of(const eng::GameObject& object) {
  const InterfaceView view = ViewOf(object);
  if (!view) return object.GetTransform().Position().xy();
  return view.camera->ScreenToWorld(view.canvas->CanvasToScreen().Apply(PivotInCanvas(*view.canvas, object)));
}

void Place(eng::GameObject& object, eng::Vec2 at) {
  const InterfaceView view = ViewOf(object);
  if (!view) {
    eng::Transform& t = object.GetTransform();
    t.SetPosition({at, t.Position().z});
    return;
  }
  PlaceInCanvas(object, *view.canvas, view.canvas->CanvasToScreen().Inverse().Apply(view.camera->WorldToScreen(at)));
}

void PlaceInCanvas(eng::GameObject& object, const eng::Canvas& canvas, eng::Vec2 at) {
  // Works by the difference from the present pivot, so the object's own anchoring need not be
  // known. The object must have a parent.
  const eng::Vec2 shift = at - PivotInCanvas(canvas, object);
  // The local position is an offset in the parent's space.
  const eng::Affine2 parent = canvas.PlacementOf(*object.Parent()).toCanvas;
  // A shift is a direction, so the parent's translation must not apply: under a parent scaled by
  // 2, a shift of 10 becomes a local 5.
  const eng::Vec2 local = parent.Inverse().ApplyVector(shift);
  eng::Transform& t = object.GetTransform();
  t.SetLocalPosition(t.LocalPosition() + eng::Vec3{local, 0});
}

eng::TweenHandle Move(eng::GameObject& object, eng::Vec2 at, float seconds) {
  eng::GameObject* o = &object;
  return object.GetEngine().GetTweens().To<eng::Vec2>(
      o, [o] { return Of(*o); }, [o](eng::Vec2 p) { Place(*o, p); }, at, seconds);
}

}  // namespace game::stage_point
