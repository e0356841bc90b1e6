/*
 * Turns one pointer's down, move and up calls into press, drag and click callbacks. Going down
 * stores the pointer id, and calls with another id are ignored. Past the threshold a drag goes to
 * an enclosing scroll list or stays with the widget, until release or disabling clears the state.
 */
#include "engine/ui/ui_interactive.h"

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"

namespace eng {

void UIInteractive::Reflect(Fields& f) {
  UIElement::Reflect(f);
  f("interactable", interactable);
  f("dragThreshold", dragThreshold);
}

bool UIInteractive::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

ScrollRect* UIInteractive::EnclosingScrollRect() const {
  for (const GameObject* o = &Object(); o; o = o->Parent())
    for (ScrollRect* s : o->GetComponents<ScrollRect>())
      if (s != this && s->IsActiveAndEnabled()) return s;
  return nullptr;
}

void UIInteractive::Reset() {
  pressed_ = false;
  inert_ = false;
  dragging_ = false;
  handedOff_ = false;
  handedTo_.Reset();
}

void UIInteractive::OnPointerDown(const PointerEvent& e) {
  if (pressed_ || !IsActiveAndEnabled()) return;
  // A widget switched off in a list that takes input is still part of the list: a drag that
  // starts on it scrolls the list, though the press itself does nothing.
  const bool inert = !IsInteractable();
  if (inert && !(CanvasGroup::AllowsInteraction(Object()) && EnclosingScrollRect())) return;
  pressed_ = true;
  inert_ = inert;
  pointerId_ = e.pointerId;
  pressPosition_ = lastPosition_ = e.screenPosition;
  if (inert_) return;
  OnPressed(e);
  onPressed.Invoke(e);
}

void UIInteractive::OnPointerDrag(const PointerEvent& e) {
  if (!pressed_ || e.pointerId != pointerId_) return;
  if (handedOff_) {
    if (ScrollRect* list = handedTo_.Get()) list->DragTo(e.screenPosition);
    return;
  }
  if (!dragging_) {
    Vec2 moved = e.screenPosition - pressPosition_;
    // Measured from the press, not the last move: with a threshold of 10, moving by (6, 8) is
    // exactly 10 and starts no drag.
    if (moved.Length() <= dragThreshold) return;
    if (ScrollRect* list = EnclosingScrollRect(); list && list->TakesDragAlong(moved)) {
      handedOff_ = true;
      handedTo_.Reset(list);
      list->BeginDrag(pressPosition_);
      list->DragTo(e.screenPosition);
      return;
    }
    if (inert_) return;
    dragging_ = true;
    OnDragBegun(e);
    onDragBegin.Invoke(e);
  }
  // Moves under the threshold leave lastPosition_ at the press, so the event that begins a drag
  // also reports its first move.
  if (e.screenPosition == lastPosition_) return;
  lastPosition_ = e.screenPosition;
  OnDragged(e);
  onDrag.Invoke(e);
}

void UIInteractive::OnPointerUp(const PointerEvent& e) {
  if (!pressed_ || e.pointerId != pointerId_) return;
  // Copied because Reset clears them before the callbacks run; a listener that disables this
  // widget then finds no list to end twice.
  const bool wasDragging = dragging_, wasHandedOff = handedOff_, wasInert = inert_;
  ScrollRect* list = handedTo_.Get();
  Reset();
  if (list) list->EndDrag();
  if (wasInert) return;
  if (wasDragging) {
    OnDragEnded(e);
    onDragEnd.Invoke(e);
  }
  OnReleased(e);
  onReleased.Invoke(e);
  // A drag the widget kept can still click; state is checked again because the callbacks above may
  // have changed it.
  if (!wasHandedOff && IsActiveAndEnabled() && IsInteractable() && ContainsScreenPoint(e.screenPosition)) {
    OnClicked();
    onClick.Invoke();
  }
}

void UIInteractive::OnDisable() {
  // Comes before Reset, which drops the reference to the list.
  if (ScrollRect* list = handedTo_.Get()) list->EndDrag();
  Reset();
}

}  // namespace eng
