#pragma once
// The two kinds of texel sources sprites are cut from: a picture file (SVG rasterised at a chosen
// size, or PNG) and a colour emoji glyph. Each rasterises once per renderer, on first draw, or
// for picture files from the time a template binds them, on a worker thread.
#include <filesystem>
#include <functional>
#include <future>
#include <string>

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
  // The texels, without any renderer; nullptr when they cannot be made (logged).
  virtual SurfacePtr Rasterise() const = 0;
  // Names the source in messages.
  virtual const std::string& Label() const = 0;

 protected:
  // Makes the texels on any thread from copies of what it needs (no logging, no shared state),
  // or is empty when this kind of source can only rasterise on the main thread.
  virtual std::function<SurfacePtr()> OffThreadRaster() const { return {}; }

 private:
  TextureSlot slot_;
  std::future<SurfacePtr> pending_;  // what Prepare started; its end waits for the worker
  bool made_ = false;
  bool failed_ = false;
};

class ImageFileSource final : public RasterSource {
 public:
  // FILE is read when first drawn; an SVG is rasterised at WIDTH × HEIGHT (aspect kept, centred).
  // LABEL names it in messages (its path under content/).
  ImageFileSource(std::filesystem::path file, std::string label, int width, int height);

  SurfacePtr Rasterise() const override;
  const std::string& Label() const override { return label_; }

  static bool IsSvg(const std::filesystem::path& file);
  // FILE's texels as the source makes them, or nullptr (IMG_GetError says why); any thread.
  static SurfacePtr Read(const std::filesystem::path& file, int width, int height);
  // A PNG's size from its header, without decoding it; {0, 0} when it is not a readable PNG.
  static SDL_Point PngSize(const std::filesystem::path& file);

 protected:
  std::function<SurfacePtr()> OffThreadRaster() const override;

 private:
  std::filesystem::path file_;
  std::string label_;
  int width_, height_;
};

class EmojiSource final : public RasterSource {
 public:
  // GLYPH is one emoji (UTF-8, variation selectors and joiners included), drawn from the emoji
  // font's single strike.
  explicit EmojiSource(std::string glyph);

  SurfacePtr Rasterise() const override;
  const std::string& Label() const override { return glyph_; }
  // The glyph's size in texels, measured without drawing it; {0, 0} without the emoji font.
  SDL_Point Size() const { return size_; }

 private:
  std::string glyph_;
  SDL_Point size_{0, 0};
};

}  // namespace eng
