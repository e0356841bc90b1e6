#pragma once
// Objects held by a finger resting on them, read from every current touch rather than from
// pointer events, so that several objects can be held at once by several fingers (on a desktop,
// the Shift-pinned finger and the mouse). Each frame the touches are gone through in order: a
// touch that begins, moves or stays still is turned into a world point p, and a ray from p towards
// the world origin takes its first collider; the object is held when that collider is its own and
// the hit lies within 0.5 of p. The first touch that holds it ends the search; a touch on anything
// else, or one that has ended, clears the hold. With no touches at all the hold keeps its value
// (the frame the last finger lifts has already cleared it). Each new hold gives one medium
// vibration.
//   Fire    IsHold          a flame of level 28
//   Lamp    TouchedLamp     the lamp of level 30
//   Outlet  TouchedOutlet   the socket of level 30
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class TouchHold : public eng::Component {
 public:
  static constexpr float kReach = 0.5f;  // from the touch to the hit

  bool isVibrated = false;  // this hold has vibrated
  GAME_FLAG_PROPERTY(isVibrated, IsVibrated)

  void Reflect(eng::Fields& f) override;
  void Update() override;

 protected:
  // The held flag under its own name.
  virtual bool& Held() = 0;
  virtual const char* HeldName() const = 0;

 private:
  // Whether the finger at SCREEN (pixels) rests on this object.
  bool Touches(eng::Vec2 screen);
};

class Fire : public TouchHold {
  ENG_COMPONENT(Fire)
 public:
  bool isHold = false;
  GAME_FLAG_PROPERTY(isHold, IsHold)

 protected:
  bool& Held() override { return isHold; }
  const char* HeldName() const override { return "isHold"; }
};

class Lamp : public TouchHold {
  ENG_COMPONENT(Lamp)
 public:
  bool touchedLamp = false;
  GAME_FLAG_PROPERTY(touchedLamp, TouchedLamp)

 protected:
  bool& Held() override { return touchedLamp; }
  const char* HeldName() const override { return "touchedLamp"; }
};

class Outlet : public TouchHold {
  ENG_COMPONENT(Outlet)
 public:
  bool touchedOutlet = false;
  GAME_FLAG_PROPERTY(touchedOutlet, TouchedOutlet)

 protected:
  bool& Held() override { return touchedOutlet; }
  const char* HeldName() const override { return "touchedOutlet"; }
};

}  // namespace game
