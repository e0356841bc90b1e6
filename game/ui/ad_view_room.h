#pragma once
// Keeps a full-screen layer of the interface clear of the advertisement views at the bottom of
// the screen (the banner and the rectangle): while a view is up, the layer's rectangle ends where
// the view begins, so the panel centred in it and its controls stay above the view and can be
// pressed. It goes back to the whole screen when the view goes.
#include "engine/core/component.h"

namespace game {

class AdViewRoom : public eng::Component {
  ENG_COMPONENT(AdViewRoom)
 public:
  void Update() override;
  // The height the layer leaves free at the bottom now, in canvas units.
  float Room() const { return room_; }

 private:
  float room_ = 0;
};

}  // namespace game
