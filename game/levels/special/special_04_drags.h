#pragma once
// The two movable pieces of special level 4's living room.
//   RotateLamp  the desk lamp, turned about its own position by dragging it round, between 0
//               and 20 degrees, following the finger's angle round the lamp since the press
//               (the angle taken the short way round, so a finger crossing the line straight
//               left of the lamp does not throw it from one end to the other). Still after the
//               level has ended.
//   MoveSofa    the sofa, slid to the right only, from where it stood to x = 1.0.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class RotateLamp : public eng::Component {
  ENG_COMPONENT(RotateLamp)
 public:
  static constexpr float kMinAngle = 0, kMaxAngle = 20;
  static constexpr float kDeadZone = 0.05f;  // the finger moves this far before the lamp turns
  static constexpr float kDegreesPerRadian = 57.29578f;

  eng::Vec3 screenPoint{};  // the lamp's screen position at the press
  eng::Vec3 offset{};       // the lamp less the finger's world point at the press
  float rotation = 0;       // degrees at the last release
  bool isDraging = true;
  eng::Vec2 previousMousePosition{};  // the finger's world point at the press

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

  // How far, in degrees within (-180, 180], the direction from the lamp turns from FROM to TO.
  static float TurnBetween(eng::Vec2 pivot, eng::Vec2 from, eng::Vec2 to);
};

class MoveSofa : public eng::Component {
  ENG_COMPONENT(MoveSofa)
 public:
  static constexpr float kRightmost = 1.0f;

  float offset = 0;
  float startPos = 0;  // world x at creation

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
};

}  // namespace game
