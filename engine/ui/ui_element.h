#pragma once
// Base of every component a canvas looks at: drawn by its canvas (not by the renderer, which only
// sees the canvas), laid out by the object's UIRect, and hit by pointers through the canvas.
#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

namespace eng {

class Canvas;
class RenderContext;

class UIElement : public Component {
 public:
  // Whether a press inside the object's rectangle lands on it (and stops there).
  bool raycastTarget = false;

  void Reflect(Fields& f) override;

  // Draws in the object's local space (PLACEMENT.toCanvas is the model matrix), in hierarchy
  // order: an object's elements before its children.
  virtual void DrawElement(RenderContext&, const Placement&) {}
  // Wrap the drawing of the object and its whole subtree (fading, clipping).
  virtual void BeginSubtree(RenderContext&, const Placement&) {}
  virtual void EndSubtree(RenderContext&, const Placement&) {}

  virtual bool AcceptsPointer() const { return raycastTarget; }
  // Nothing in the subtree takes the pointer; presses pass through to what lies behind.
  virtual bool HidesSubtreeFromPointer() const { return false; }
  // The subtree is shown and hit only inside the object's rectangle.
  virtual bool ClipsChildren() const { return false; }
  // Presses on a descendant that handles none go to the nearest object that does.
  virtual bool TakesPointerEvents() const { return false; }

  // The canvas this element is drawn by, or nullptr outside any canvas.
  Canvas* GetCanvas() const;
  Placement GetPlacement() const;
  // The object's local space to screen pixels.
  Affine2 LocalToScreen() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The bounds of the object's rectangle on screen (pixels, origin top-left), for tests and bots.
  Rect ScreenRect() const;
  Vec2 ScreenCenter() const;

 private:
  // The placement with screen pixels in place of canvas space.
  Placement ScreenPlacement() const;
};

}  // namespace eng
