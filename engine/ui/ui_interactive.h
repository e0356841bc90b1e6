#pragma once
// Base of widgets that react to a pointer. For one pointer at a time it reports
//   pressed     the pointer went down on the object
//   drag begun  it then moved more than dragThreshold screen pixels from where it went down
//   dragged     every later move while held
//   drag ended  it lifted after a drag had begun
//   released    it lifted (always, after pressed)
//   clicked     it lifted over the object
// as overridable methods and as event lists (methods first). While the widget or an enclosing
// fading group is not interactable, presses are ignored (a drag that starts on a widget switched
// off inside a scroll list still scrolls the list).
//
// Inside a scroll list, a drag that begins mostly along the list's scroll axis is handed to the
// list: the widget then reports no drag and no click, and the list scrolls with the finger.
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_event.h"

namespace eng {

class ScrollRect;

class UIInteractive : public UIElement {
 public:
  static constexpr float kDefaultDragThreshold = 10;

  bool interactable = true;
  float dragThreshold = kDefaultDragThreshold;

  UIEvent<const PointerEvent&> onPressed;
  UIEvent<const PointerEvent&> onReleased;
  UIEvent<> onClick;
  UIEvent<const PointerEvent&> onDragBegin;
  UIEvent<const PointerEvent&> onDrag;
  UIEvent<const PointerEvent&> onDragEnd;

  UIInteractive() { raycastTarget = true; }

  void Reflect(Fields& f) override;
  bool TakesPointerEvents() const override { return true; }

  // Interactable itself and in every enclosing fading group.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  bool IsDragging() const { return dragging_; }
  // Where the current press went down, in screen pixels.
  Vec2 PressPosition() const { return pressPosition_; }

  void OnPointerDown(const PointerEvent& e) final;
  void OnPointerDrag(const PointerEvent& e) final;
  void OnPointerUp(const PointerEvent& e) final;
  void OnDisable() override;

 protected:
  virtual void OnPressed(const PointerEvent&) {}
  virtual void OnReleased(const PointerEvent&) {}
  virtual void OnClicked() {}
  virtual void OnDragBegun(const PointerEvent&) {}
  virtual void OnDragged(const PointerEvent&) {}
  virtual void OnDragEnded(const PointerEvent&) {}

 private:
  // The nearest scroll list above this widget (another one, for lists inside lists).
  ScrollRect* EnclosingScrollRect() const;
  void Reset();

  bool pressed_ = false;
  bool dragging_ = false;
  bool handedOff_ = false;  // the drag went to a scroll list, which may be gone since
  bool inert_ = false;      // pressed while not interactable: only a drag of the list counts
  int pointerId_ = 0;
  Vec2 pressPosition_{};
  Vec2 lastPosition_{};
  Ref<ScrollRect> handedTo_;
};

}  // namespace eng
