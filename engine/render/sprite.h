#pragma once
// A named picture from the sprite manifest: a region of a shared texture, its pivot and its scale
// (texels per world unit). Textures are created on first draw and shared by every sprite and
// every scene that names the same source.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

struct SDL_Renderer;

namespace eng {

class Texture;

// Where a sprite's texels come from: an SVG or PNG file under content/, or an emoji glyph.
class TextureSource {
 public:
  virtual ~TextureSource() = default;
  // Loads once per renderer and keeps the result; nullptr when the source cannot be read (logged).
  virtual Texture* Get(SDL_Renderer* renderer) = 0;
  // Starts making the texels on a worker thread ahead of the first draw, where the kind of source
  // allows it; Get then only waits for what is still running. Templates binding a sprite call it.
  virtual void Prepare() {}
  // Prepared, and Get would not wait: Prepare's texels are made, or (for a kind only the main
  // thread can make, such as an emoji glyph) are to be made there by Get.
  virtual bool PreparedAndWaiting() const { return false; }
  // A texture is kept (for some renderer).
  virtual bool Resident() const { return false; }
  // Frees the textures and any prepared texels; the next Get makes them again.
  virtual void Release() {}
};

struct Sprite {
  static constexpr std::string_view kAssetKind = "sprite";

  std::string name;
  std::shared_ptr<TextureSource> source;
  Rect region;               // texels within the texture (x, y from the top-left)
  Vec2 pivot{0.5f, 0.5f};    // 0..1 within the region, from the bottom-left
  float pixelsPerUnit = 120; // texels per world unit
  Vec2 SizeInUnits() const { return {region.w / pixelsPerUnit, region.h / pixelsPerUnit}; }
};

}  // namespace eng
