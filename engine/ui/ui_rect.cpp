/*
 * Turns anchors, pivot and offsets into rectangles. SizeIn and PivotInParent do the arithmetic;
 * RectInParent combines them into a rectangle in the parent's space, while PlaceChild builds a
 * matrix and a rectangle around the child's own pivot. Walking down a hierarchy means passing the
 * result of PlaceChild as the parent of the next level.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(UIRect);

void UIRect::Reflect(Fields& f) {
  f("anchorMin", anchorMin);
  f("anchorMax", anchorMax);
  f("pivot", pivot);
  f("anchoredPosition", anchoredPosition);
  f("sizeDelta", sizeDelta);
}

void UIRect::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

// Anchors 0 and 1 in a parent 400 wide with sizeDelta.x -20 give 380.
Vec2 UIRect::SizeIn(Rect parentRect) const {
  return {(anchorMax.x - anchorMin.x) * parentRect.w + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * parentRect.h + sizeDelta.y};
}

// Anchors 0.25 and 0.75 in a parent from 0 to 400 span 100 to 300; pivot 0.5 puts the point at 200
// before anchoredPosition.
Vec2 UIRect::PivotInParent(Rect parentRect) const {
  Vec2 lo{parentRect.x + anchorMin.x * parentRect.w, parentRect.y + anchorMin.y * parentRect.h};
  Vec2 hi{parentRect.x + anchorMax.x * parentRect.w, parentRect.y + anchorMax.y * parentRect.h};
  return Vec2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y} + anchoredPosition;
}

Rect UIRect::RectInParent(Rect parentRect) const {
  Vec2 size = SizeIn(parentRect);
  Vec2 at = PivotInParent(parentRect) + GetTransform().LocalPosition().xy();
  return {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
}

Rect TransformedBounds(const Affine2& m, Rect r) {
  // All four corners are needed because rotation can make any one of them the extreme.
  const Vec2 corners[] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                          m.Apply({r.x + r.w, r.y + r.h})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Placement PlaceChild(const Placement& parent, const GameObject& child) {
  const Transform& t = child.GetTransform();
  const UIRect* layout = child.GetComponent<UIRect>();
  if (!layout) {
    Affine2 local = Affine2::TRS(t.LocalPosition().xy(), t.LocalRotation(), t.LocalScale().xy());
    return {parent.toCanvas * local, parent.rect};
  }
  Vec2 size = layout->SizeIn(parent.rect);
  Vec2 at = layout->PivotInParent(parent.rect) + t.LocalPosition().xy();
  Affine2 local = Affine2::TRS(at, t.LocalRotation(), t.LocalScale().xy());
  // The pivot is the local origin, so rotation and scale act about it: width 100 with pivot 0.25
  // starts at -25.
  return {parent.toCanvas * local, {-layout->pivot.x * size.x, -layout->pivot.y * size.y, size.x, size.y}};
}

}  // namespace eng
