#pragma once
// Drags that always fly home when let go, so a level must act while IsDrag is still true.
// The release handler ignores the enabled flag and switches the component back on: a level keeps
// one of these still by switching its collider off, not the component.
//   Drag2  follows the finger at the offset it was picked up with.
//   Drag3  sits 1.5 units above the finger, at depth 0.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class ReturningDrag : public eng::Component {
 public:
  static constexpr float kReturnTime = 0.2f;

  bool isDrag = false;
  eng::Vec2 m_pos{};  // where it started
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerUp(const eng::PointerEvent& e) override;

  // IsDrag off and a flight back to the start.
  void resetPosition();
};

class Drag2 : public ReturningDrag {
  ENG_COMPONENT(Drag2)
 public:
  eng::Vec3 offset{};

  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
};

class Drag3 : public ReturningDrag {
  ENG_COMPONENT(Drag3)
 public:
  static constexpr float kLift = 1.5f;

  bool isInRange = false;  // kept by levels
  GAME_FLAG_PROPERTY(isInRange, IsInRange)

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
};

}  // namespace game
