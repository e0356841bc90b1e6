#pragma once
// The pointer base of the game's buttons and toggles. A press that wanders is not a press: once
// the finger has moved maxPressThreshold pixels from where it went down (on either axis) the
// release raises nothing, and past maxDragThreshold the control lets go at once (onFingerUp)
// without waiting for the finger to lift. Drags can be passed on to a scroll list, so a list made
// of controls still scrolls under the finger.
#include <functional>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_interactive.h"

namespace game {

class UIBaseInteractive : public eng::UIInteractive {
 public:
  bool isDragged = false;
  bool currentDragFinished = false;
  float dragX = 0, dragY = 0;  // screen pixels from the press point
  eng::Ref<eng::ScrollRect> draggableRoot;
  std::function<void()> rootOnBeginDrag, rootOnEndDrag;
  bool IsOneTimeInteractable = false;
  bool isTapped = false;
  float maxPressThresholdX = 100, maxPressThresholdY = 100;
  float maxDragThresholdX = 400, maxDragThresholdY = 400;

  eng::UIEvent<> onPress;
  eng::UIEvent<> onFingerDown;
  eng::UIEvent<> onFingerUp;

  void Reflect(eng::Fields& f) override;

 protected:
  void OnPressed(const eng::PointerEvent& e) override;
  void OnReleased(const eng::PointerEvent& e) override;
  void OnClicked() override;
  void OnDragBegun(const eng::PointerEvent& e) override;
  void OnDragged(const eng::PointerEvent& e) override;
  void OnDragEnded(const eng::PointerEvent& e) override;

  // The click handling of every control: raises onPress unless the press was a drag or a one-time
  // control has been used. Returns whether it did.
  bool RaisePress();
};

}  // namespace game
