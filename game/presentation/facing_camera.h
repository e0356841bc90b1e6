#pragma once
// Keeps its object turned to the camera: each frame it takes the camera rig's rotation, so it
// stays upright on screen however the camera is turned.
#include "engine/core/component.h"

namespace game {

class FacingCamera : public eng::Component {
  ENG_COMPONENT(FacingCamera)
 public:
  void LateUpdate() override;
};

}  // namespace game
