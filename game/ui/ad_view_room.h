#pragma once
// Keeps a full-screen layer of the interface clear of the advertisement views at the bottom of
// the screen (the banner and the rectangle): while a view is up, the layer's rectangle ends where
// the view begins, so the panel centred in it and its controls stay above the view and can be
// pressed. The layer makes room once the view has stood a moment, so that what is flying to a
// place in the layer (the goal picture onto the win panel) lands first and moves with it, and it
// glides there; it goes back to the whole screen when the view goes.
#include "engine/core/component.h"

namespace game {

class AdViewRoom : public eng::Component {
  ENG_COMPONENT(AdViewRoom)
 public:
  static constexpr float kSettle = 0.6f;  // real seconds a view stands before the layer moves
  static constexpr float kGlide = 2400;   // canvas units a second

  void LateUpdate() override;
  // The height the layer leaves free at the bottom now, in canvas units.
  float Room() const { return room_; }

 private:
  void Apply(float room);

  float room_ = 0;
  float wanted_ = 0;
  float wantedFor_ = 0;  // real seconds the wanted room has stood
};

}  // namespace game
