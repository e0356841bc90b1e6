#pragma once
// Free drags: the object follows the finger at the offset it was picked up with and stays where
// it is dropped. Every handler tests the enabled flag, so a drag switched off while held keeps
// IsDrag after the release. IsActive records that it was pressed at least once while enabled.
// DragPopUp is the same without the press enlargement, for objects on popups.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Drag : public eng::Component {
  ENG_COMPONENT(Drag)
 public:
  bool isActive = false;
  bool isDrag = false;
  eng::Vec3 startPos{};  // pointer world point at the press
  eng::Vec3 offset{};    // object position minus that point
  GAME_FLAG_PROPERTY(isActive, IsActive)
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 protected:
  // Whether a press enlarges the object and a drag moves it only while IsDrag.
  virtual bool IsPopUp() const { return false; }
};

class DragPopUp : public Drag {
  ENG_COMPONENT(DragPopUp)
 protected:
  bool IsPopUp() const override { return true; }
};

}  // namespace game
