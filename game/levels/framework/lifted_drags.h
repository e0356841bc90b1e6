#pragma once
// Drags that carry their object above the finger and draw it in front of the scene while held
// (sorting order raised, then back to the order it had at creation). Press, drag and release
// all test the enabled flag, so one switched off while held keeps IsDrag after the release.
//   Drags  one unit above the finger, in front at order 50; IsActive after the first press.
//   Face   1.5 units above; IsActived on every press, enabled or not; once the level marks it
//          Iscompleted, any later press sets IsTapped (that is how a finished object is tapped).
//   Smile  1.5 units above; flies home when dropped unless Iscompleted, switched off until it
//          lands so it cannot be caught in flight. A completed one stays put, off, in front.
// Level 6's grape is one more, beside its level.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class LiftedDrag : public eng::Component {
 public:
  bool isDrag = false;
  int layer = 0;  // sorting order at creation
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 protected:
  virtual float Lift() const { return 1.5f; }
  virtual int HeldOrder() const { return 10; }
  // After the shared press feedback of a press taken while enabled.
  virtual void Pressed() {}
  // After every press, enabled or not.
  virtual void AnyPress() {}
  // A release while enabled.
  virtual void Released();
};

class Drags : public LiftedDrag {
  ENG_COMPONENT(Drags)
 public:
  bool isActive = false;
  GAME_FLAG_PROPERTY(isActive, IsActive)
  void Reflect(eng::Fields& f) override;

 protected:
  float Lift() const override { return 1.0f; }
  int HeldOrder() const override { return 50; }
  void Pressed() override { isActive = true; }
};

class Face : public LiftedDrag {
  ENG_COMPONENT(Face)
 public:
  bool iscompleted = false;
  bool isActived = false;
  bool isTapped = false;
  GAME_FLAG_PROPERTY(iscompleted, Iscompleted)
  GAME_FLAG_PROPERTY(isActived, IsActived)
  GAME_FLAG_PROPERTY(isTapped, IsTapped)
  void Reflect(eng::Fields& f) override;

 protected:
  void AnyPress() override;
};

class Smile : public LiftedDrag {
  ENG_COMPONENT(Smile)
 public:
  static constexpr float kReturnTime = 0.2f;

  bool iscompleted = false;
  eng::Vec2 m_pos{};
  GAME_FLAG_PROPERTY(iscompleted, Iscompleted)
  void Reflect(eng::Fields& f) override;
  void Awake() override;

  // Flies home, then switches itself on and goes back to its own drawing order.
  void resetPosition();

 protected:
  void Released() override;
};

}  // namespace game
