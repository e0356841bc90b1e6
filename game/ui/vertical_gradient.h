#pragma once
// A rectangle shaded from one colour at its top to another at its bottom: the calm two-colour
// backdrops of the screens.
#include "engine/ui/ui_element.h"

namespace game {

class VerticalGradient : public eng::UIElement {
  ENG_COMPONENT(VerticalGradient)
 public:
  eng::Color top{1, 1, 1, 1};
  eng::Color bottom{1, 1, 1, 1};

  void Reflect(eng::Fields& f) override;
  void DrawElement(eng::RenderContext& ctx, const eng::Placement& at) override;
};

}  // namespace game
