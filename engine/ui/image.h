#pragma once
// A sprite (or a plain colour when it has none) stretched over its object's rectangle, optionally
// keeping the sprite's shape, optionally showing only a filled part (bars, timers, dials).
#include "engine/assets/asset_library.h"
#include "engine/render/sprite.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/ui_element.h"

namespace eng {

class Image : public UIElement {
  ENG_COMPONENT(Image)
 public:
  AssetRef<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1;
  // Multiplies the colour while a widget shows a state (a pressed or disabled button); not saved.
  Color stateTint{1, 1, 1, 1};

  Image() { raycastTarget = true; }

  void Reflect(Fields& f) override;
  void DrawElement(RenderContext& ctx, const Placement& at) override;

  // The mesh drawn for the rectangle RECT.
  ImageMesh BuildMesh(Rect rect) const;
};

}  // namespace eng
