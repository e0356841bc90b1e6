/*
 * Answers where an element is by asking its canvas for the placement on every call, then adds the
 * canvas-to-screen mapping for pixel queries; outside any canvas the result is a default
 * Placement.
 */
#include "engine/ui/ui_element.h"

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace eng {

void UIElement::Reflect(Fields& f) { f("raycastTarget", raycastTarget); }

Canvas* UIElement::GetCanvas() const { return Object().GetComponentInParent<Canvas>(); }

Placement UIElement::GetPlacement() const {
  Canvas* canvas = GetCanvas();
  return canvas ? canvas->PlacementOf(Object()) : Placement{};
}

Placement UIElement::ScreenPlacement() const {
  Canvas* canvas = GetCanvas();
  if (!canvas) return {};
  Placement p = canvas->PlacementOf(Object());
  return {canvas->CanvasToScreen() * p.toCanvas, p.rect};
}

Affine2 UIElement::LocalToScreen() const { return ScreenPlacement().toCanvas; }

bool UIElement::ContainsScreenPoint(Vec2 screen) const { return ScreenPlacement().Contains(screen); }

Rect UIElement::ScreenRect() const {
  Placement p = ScreenPlacement();
  return TransformedBounds(p.toCanvas, p.rect);
}

// The middle of the bounds is also the middle of the rectangle, even when it is rotated.
Vec2 UIElement::ScreenCenter() const {
  Rect r = ScreenRect();
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

}  // namespace eng
