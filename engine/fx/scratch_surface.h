#pragma once
// A scratch-card cover over a SIZE rectangle centred on its object: a sprite stretched over it,
// or a solid COLOR when there is none. While the component is enabled and the primary pointer is
// held, a round brush of BRUSH_RADIUS world units erases the cover under the pointer, along the
// whole way between the pointer's positions in successive frames. Disabled, it keeps what was
// erased and erases nothing more.
//
// SIZE and MASK_RESOLUTION (mask cells along the longer side) take effect at Start and Reset.
#include "engine/assets/asset_library.h"
#include "engine/core/renderable.h"
#include "engine/fx/scratch_cover.h"
#include "engine/fx/scratch_mask.h"
#include "engine/render/sprite.h"

namespace eng {

class ScratchSurface : public Renderable {
  ENG_COMPONENT(ScratchSurface)
 public:
  Vec2 size{4, 3};
  AssetRef<Sprite> cover;
  float brushRadius = 0.35f;
  int maskResolution = 128;

  void Reflect(Fields& f) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void Draw(RenderContext& ctx) override;
  // Switched off, the card stops taking strokes but keeps showing what is left of its cover.
  bool DrawnWhenDisabled() const override { return true; }

  // Share of the cover erased, from 0 to 1.
  float ErasedFraction() const { return mask_.ErasedFraction(); }
  // The whole cover again (and SIZE and MASK_RESOLUTION applied).
  void Reset();
  // Erases the brush swept between two world positions, as a pointer stroke does.
  void EraseStroke(Vec2 worldFrom, Vec2 worldTo);
  const ScratchMask& Mask() const { return mask_; }

 private:
  ScratchMask mask_;
  ScratchCover drawn_;
  Vec2 lastPointer_{};  // world position of the pointer last frame
  bool stroking_ = false;
};

}  // namespace eng
