#pragma once
// Level 23's cake in the bakery window: it follows the finger but cannot be taken, and jumps back
// into the window the moment the finger lets go. No sound, no enlargement, and the enabled flag
// is never tested; the finger is read through the scene's main camera.
#include "engine/core/component.h"

namespace game {

class Cake : public eng::Component {
  ENG_COMPONENT(Cake)
 public:
  static constexpr float kWindowDepth = -1;

  eng::Vec2 m_pos{};
  eng::Vec3 offset{};

  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 private:
  eng::Vec3 Finger(const eng::PointerEvent& e) const;
};

}  // namespace game
