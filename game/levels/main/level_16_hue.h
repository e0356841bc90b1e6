#pragma once
// A paint pot of level 16: a press dips the brush and shows the pot's blob of paint (Color), which
// then follows the finger 0.8 above it; a release hides the blob and puts it back on the pot. Each
// handler works only while the component is on, so a blob the level has placed stays where it is.
#include "engine/core/component.h"

namespace game {

class Hue : public eng::Component {
  ENG_COMPONENT(Hue)
 public:
  static constexpr float kLift = 0.8f;

  eng::Ref<eng::GameObject> Color;

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
};

}  // namespace game
