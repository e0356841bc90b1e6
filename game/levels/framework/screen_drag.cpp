/*
 * Drags an interface object in canvas units, and hands the event to Drag when the object is not on
 * a screen-space canvas. The press stores the distance from finger to pivot; each drag event adds
 * it to the finger's position, limits the result to the screen and places the pivot there. A drag
 * therefore depends on the press before it.
 */
#include "game/levels/framework/screen_drag.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/stage_point.h"

namespace game {

ENG_REGISTER_COMPONENT(ScreenDrag);

namespace {

eng::Vec2 FingerInCanvas(const eng::Canvas& canvas, const eng::PointerEvent& e) {
  return canvas.CanvasToScreen().Inverse().Apply(e.screenPosition);
}

}  // namespace

const eng::Canvas* ScreenDrag::InterfaceCanvas() const {
  const eng::Canvas* canvas = Object().GetComponentInParent<eng::Canvas>();
  // A canvas on the object itself does not count, since the object is then not placed by a canvas
  // above it.
  if (!canvas || &canvas->Object() == &Object() || canvas->renderMode != eng::RenderMode::ScreenSpace) return nullptr;
  return canvas;
}

void ScreenDrag::OnPointerDown(const eng::PointerEvent& e) {
  const eng::Canvas* canvas = InterfaceCanvas();
  if (!canvas) return Drag::OnPointerDown(e);
  if (!Enabled()) return;
  isActive = true;
  isDrag = true;
  const eng::Vec2 finger = FingerInCanvas(*canvas, e);
  startPos = {finger, 0};
  grab_ = canvas->PlacementOf(Object()).toCanvas.Apply({0, 0}) - finger;
  offset = {grab_, 0};
  press_feedback::Press(Object());
}

void ScreenDrag::OnPointerDrag(const eng::PointerEvent& e) {
  const eng::Canvas* canvas = InterfaceCanvas();
  if (!canvas) return Drag::OnPointerDrag(e);
  if (!Enabled()) return;
  const eng::Placement at = canvas->PlacementOf(Object());
  const eng::Vec2 pivot = at.toCanvas.Apply({0, 0});
  // The whole drawing stays on the screen: the pivot keeps its distance from each edge of it.
  const eng::Rect drawn = eng::TransformedBounds(at.toCanvas, at.rect);
  const eng::Rect screen = canvas->CanvasRect();
  // With a screen from 0 to 1000 and a drawing 100 wide whose pivot is 30 from its left edge, x
  // may run from 30 to 930.
  const eng::Vec2 low{screen.x + (pivot.x - drawn.x), screen.y + (pivot.y - drawn.y)};
  const eng::Vec2 high{screen.x + screen.w - (drawn.x + drawn.w - pivot.x), screen.y + screen.h - (drawn.y + drawn.h - pivot.y)};
  eng::Vec2 wanted = FingerInCanvas(*canvas, e) + grab_;
  // A drawing wider than the screen gives low above high, which std::clamp does not allow, so the
  // pivot goes to the middle.
  wanted.x = low.x <= high.x ? std::clamp(wanted.x, low.x, high.x) : screen.x + screen.w * 0.5f;
  wanted.y = low.y <= high.y ? std::clamp(wanted.y, low.y, high.y) : screen.y + screen.h * 0.5f;
  stage_point::PlaceInCanvas(Object(), *canvas, wanted);
}

}  // namespace game
