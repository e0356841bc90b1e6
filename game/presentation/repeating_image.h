#pragma once
// An interface picture showing a rectangle of its sprite that may run past the sprite's edges,
// where the sprite repeats: moving the rectangle scrolls the picture without a seam.
#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_element.h"

namespace game {

class RepeatingImage : public eng::UIElement {
  ENG_COMPONENT(RepeatingImage)
 public:
  eng::AssetRef<eng::Sprite> sprite;
  eng::Color color{1, 1, 1, 1};
  // The rectangle shown, in sprite widths and heights from the sprite's lower-left corner (see
  // BuildRepeatingMesh): its corner and its size.
  eng::Vec2 uvPosition{0, 0};
  eng::Vec2 uvSize{1, 1};

  void Reflect(eng::Fields& f) override;
  void DrawElement(eng::RenderContext& ctx, const eng::Placement& at) override;
};

}  // namespace game
