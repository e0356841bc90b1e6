#pragma once
// The rectangle of an interface object, laid out inside its parent's rectangle.
//
// Anchors pick a sub-rectangle of the parent (0..1 on each axis); the pivot is the point of this
// rectangle (0..1, from the bottom-left) that sits at the anchors' pivot point shifted by
// anchoredPosition; sizeDelta is what the size adds to the anchors' span. With both anchors at
// one point, sizeDelta is simply the size. All lengths are canvas units, y up.
//
// The object's transform adds to the layout: its local position is an offset of the pivot, and
// its rotation and scale turn and scale the rectangle about the pivot, so the usual move, rotate
// and scale tweens work on interface objects too.
#include "engine/core/component.h"

namespace eng {

class GameObject;

class UIRect : public Component {
  ENG_COMPONENT(UIRect)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  void Reflect(Fields& f) override;

  // Fills the parent, inset by nothing.
  void Stretch();

  // Where the rectangle lies in its parent's space (rotation and scale left out), given the
  // parent's own rectangle there.
  Rect RectInParent(Rect parentRect) const;
  // The point of the parent's space the pivot sits at, before the transform's offset.
  Vec2 PivotInParent(Rect parentRect) const;
  // The size the layout gives inside PARENT_RECT.
  Vec2 SizeIn(Rect parentRect) const;
};

// Where an interface object is: its local space (origin at its pivot) mapped into canvas space,
// and its rectangle in that local space.
struct Placement {
  Affine2 toCanvas{};
  Rect rect{};

  // POINT is in the space toCanvas maps into.
  bool Contains(Vec2 point) const { return rect.Contains(toCanvas.Inverse().Apply(point)); }
};

// The axis-aligned bounds of rectangle R after the mapping M.
Rect TransformedBounds(const Affine2& m, Rect r);

// The placement of CHILD inside a parent placed at PARENT. An object without a UIRect keeps its
// parent's rectangle and applies only its transform.
Placement PlaceChild(const Placement& parent, const GameObject& child);

}  // namespace eng
