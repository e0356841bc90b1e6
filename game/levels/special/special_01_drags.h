#pragma once
// The two drags of special level 1.
//   DragKhanTay  the handkerchief: carried half a unit above the finger and drawn in front at
//                order 50 while held; IsActive once it has been pressed while enabled.
//   DragChauCay  a plant pot that slides sideways only, between where it stood and its limit
//                KhoangCachGioiHan (local x), whichever side that lies; it takes the finger
//                whether enabled or not, and is switched off through its collider.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"
#include "game/levels/framework/lifted_drags.h"

namespace game {

class DragKhanTay : public LiftedDrag {
  ENG_COMPONENT(DragKhanTay)
 public:
  static constexpr float kLift = 0.5f;
  static constexpr int kHeldOrder = 50;

  bool iscompleted = false;
  bool isActive = false;
  GAME_FLAG_PROPERTY(isActive, IsActive)

  void Reflect(eng::Fields& f) override;

 protected:
  float Lift() const override { return kLift; }
  int HeldOrder() const override { return kHeldOrder; }
  void Pressed() override { isActive = true; }
};

class DragChauCay : public eng::Component {
  ENG_COMPONENT(DragChauCay)
 public:
  float KhoangCachGioiHan = 0;  // the limit, in local x
  float OriginalPos = 0;        // local x at creation
  float newPos = 0;
  float offset = 0;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
};

}  // namespace game
