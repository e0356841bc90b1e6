#pragma once
// The two kinds of texel sources sprites are cut from: a picture file (SVG rasterised at a chosen
// size, or PNG) and a colour emoji glyph. Each makes its texture on first draw, or for picture
// files from the time a template binds them (or the next level is known) on a worker thread, and
// keeps it until the sprite manifest releases the pictures nothing holds any more; a released
// source makes its texture again when next drawn. An SVG's raster, and an emoji's, is also kept
// on disk (raster_cache.h) when the manifest has a cache folder.
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "engine/render/raster_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/surfaces.h"
#include "engine/render/texture_slot.h"

namespace eng {

// Rasterises on the CPU when first drawn and keeps one texture per renderer. A source that
// cannot be read says so once and draws as nothing.
class RasterSource : public TextureSource {
 public:
  Texture* Get(SDL_Renderer* renderer) final;
  void Prepare() final;
  bool PreparedAndWaiting() const final;
  bool Resident() const final { return made_; }
  void Release() final;
  // The texels, without any renderer, counted in Loads(); nullptr when they cannot be made
  // (logged).
  virtual SurfacePtr Rasterise() const = 0;
  // Names the source in messages.
  virtual const std::string& Label() const = 0;

 protected:
  // Makes the texels, their transparent edges coloured, on any thread from copies of what it
  // needs (no logging, no shared state), or is empty when this kind of source can only rasterise
  // on the main thread.
  virtual std::function<SurfacePtr()> OffThreadRaster() const { return {}; }

 private:
  TextureSlot slot_;
  // What Prepare started on a detached worker: dropping it never waits, and the worker works on
  // copies only, so a source may go while its worker still runs.
  std::future<SurfacePtr> pending_;
  bool made_ = false;  // a texture is kept
  bool failed_ = false;
  bool madeOnMainThread_ = false;  // prepared, but only the main thread can make its texels
};

class ImageFileSource final : public RasterSource {
 public:
  // FILE is read when first drawn; an SVG is rasterised at WIDTH × HEIGHT (aspect kept, centred),
  // or read from CACHE (null: none) when it holds that raster. LABEL names it in messages (its
  // path under content/).
  ImageFileSource(std::filesystem::path file, std::string label, int width, int height,
                  std::shared_ptr<const RasterCache> cache = nullptr);

  SurfacePtr Rasterise() const override;
  const std::string& Label() const override { return label_; }

  static bool IsSvg(const std::filesystem::path& file);
  // FILE's texels as the source makes them, or nullptr (IMG_GetError says why); any thread.
  static SurfacePtr Read(const std::filesystem::path& file, int width, int height);
  // The same with the transparent edges coloured, from CACHE (null: none) when it holds the SVG's
  // raster at this size, else made and stored there; any thread.
  static SurfacePtr ReadCached(const std::filesystem::path& file, int width, int height, const RasterCache* cache);
  // A PNG's size from its header, without decoding it; {0, 0} when it is not a readable PNG.
  static SDL_Point PngSize(const std::filesystem::path& file);

 protected:
  std::function<SurfacePtr()> OffThreadRaster() const override;

 private:
  std::filesystem::path file_;
  std::string label_;
  int width_, height_;
  std::shared_ptr<const RasterCache> cache_;
};

class EmojiSource final : public RasterSource {
 public:
  // GLYPH is one emoji (UTF-8, variation selectors and joiners included), drawn from the emoji
  // font's single strike, or read from CACHE (null: none) when it holds the glyph's picture from
  // the same font file.
  explicit EmojiSource(std::string glyph, std::shared_ptr<const RasterCache> cache = nullptr);

  SurfacePtr Rasterise() const override;
  const std::string& Label() const override { return glyph_; }
  // The glyph's size in texels, measured without drawing it; {0, 0} without the emoji font.
  SDL_Point Size() const { return size_; }

 private:
  std::string glyph_;
  std::shared_ptr<const RasterCache> cache_;
  SDL_Point size_{0, 0};
};

}  // namespace eng
