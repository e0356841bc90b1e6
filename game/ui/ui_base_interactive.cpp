/*
 * Turns pointer events into finger-down, finger-up and press events. A new press clears the drag
 * flags, each drag event measures the distance from the press point afresh, and a click goes
 * through RaisePress, which those flags can veto. The scroll list and the root hooks get the drag
 * whether or not the press still counts.
 */
#include "game/ui/ui_base_interactive.h"

#include <cmath>

#include "engine/scene/fields.h"

namespace game {

void UIBaseInteractive::Reflect(eng::Fields& f) {
  eng::UIInteractive::Reflect(f);
  f("draggableRoot", draggableRoot);
  f("IsOneTimeInteractable", IsOneTimeInteractable);
  f("maxPressThresholdX", maxPressThresholdX);
  f("maxPressThresholdY", maxPressThresholdY);
  f("maxDragThresholdX", maxDragThresholdX);
  f("maxDragThresholdY", maxDragThresholdY);
}

void UIBaseInteractive::OnPressed(const eng::PointerEvent&) {
  isDragged = false;
  currentDragFinished = false;
  onFingerDown.Invoke();
}

void UIBaseInteractive::OnReleased(const eng::PointerEvent&) { onFingerUp.Invoke(); }

void UIBaseInteractive::OnClicked() { RaisePress(); }

bool UIBaseInteractive::RaisePress() {
  // Nothing in this class clears isTapped, so a used one-time control stays spent until other code
  // resets it.
  if (isTapped || isDragged) return false;
  // Only a press that counted uses up a one-time control; a stray drag leaves it usable.
  if (IsOneTimeInteractable) isTapped = true;
  onPress.Invoke();
  return true;
}

void UIBaseInteractive::OnDragBegun(const eng::PointerEvent&) {
  if (eng::ScrollRect* list = draggableRoot.Get()) list->BeginDrag(PressPosition());
  if (rootOnBeginDrag) rootOnBeginDrag();
}

void UIBaseInteractive::OnDragged(const eng::PointerEvent& e) {
  dragX = std::fabs(e.screenPosition.x - PressPosition().x);
  dragY = std::fabs(e.screenPosition.y - PressPosition().y);
  // Recomputed on every move, so the last position decides: with a threshold of 100, 120 pixels
  // cancels the press and coming back to 80 restores it.
  isDragged = dragX >= maxPressThresholdX || dragY >= maxPressThresholdY;
  // The flag limits this early onFingerUp to one per press. OnReleased raises the event as well,
  // so listeners must cope with hearing it twice.
  if (!currentDragFinished && (dragX > maxDragThresholdX || dragY > maxDragThresholdY)) {
    currentDragFinished = true;
    onFingerUp.Invoke();
  }
  if (eng::ScrollRect* list = draggableRoot.Get()) list->DragTo(e.screenPosition);
}

void UIBaseInteractive::OnDragEnded(const eng::PointerEvent&) {
  if (eng::ScrollRect* list = draggableRoot.Get()) list->EndDrag();
  if (rootOnEndDrag) rootOnEndDrag();
}

}  // namespace game
