#pragma once
// An image whose sprite keeps its corners at any size: the sprite is cut into nine parts, the
// corners drawn at a fixed size, the edges and the middle stretched. Made for rounded panels and
// pill buttons from one rounded-square picture, which a plain stretch would squash. A horizontal
// fill shows the sliced picture up to the fill's edge (a filling bar with rounded ends).
#include "engine/ui/image.h"

namespace game {

class SlicedImage : public eng::Image {
  ENG_COMPONENT(SlicedImage)
 public:
  // Texels of the sprite, at each edge, that belong to a corner.
  float border = 48;
  // Canvas units a corner is drawn across (held to half the shorter side).
  float cornerSize = 48;

  void Reflect(eng::Fields& f) override;
  void DrawElement(eng::RenderContext& ctx, const eng::Placement& at) override;

  // The mesh of the nine parts over RECT.
  eng::ImageMesh BuildSlicedMesh(eng::Rect rect) const;
};

}  // namespace game
