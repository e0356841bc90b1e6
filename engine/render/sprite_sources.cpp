/*
 * Makes textures from SVG files, PNG files and emoji glyphs. RasterSource carries the shared
 * states: Prepare starts a worker or marks the picture for the main thread, Get waits for the
 * texels or makes them, then uploads and keeps the texture, and Release goes back to the start.
 * The two kinds of source supply the pixels, looking first in the raster cache for SVGs and emoji.
 */
#include "engine/render/sprite_sources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/assets/load_counts.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace eng {

namespace {

// Assembled byte by byte, so the machine's own byte order does not matter: 00 00 01 00 gives 256.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool EnsureImage() {
  // A function-local static runs once even when several workers arrive together, so a failure is
  // logged once and remembered.
  static const bool started = [] {
    const int wanted = IMG_INIT_PNG;
    if ((IMG_Init(wanted) & wanted) == wanted) return true;
    log::Error("SDL_image could not start PNG support: {}", IMG_GetError());
    return false;
  }();
  return started;
}

}  // namespace

Texture* RasterSource::Get(SDL_Renderer* renderer) {
  if (Texture* t = slot_.Get(renderer)) return t;
  if (failed_ || !renderer) return nullptr;
  // Blocks until the worker is done if it is still running. Null means the picture was never
  // prepared or the worker failed.
  SurfacePtr surface = pending_.valid() ? pending_.get() : nullptr;
  if (!surface) {
    // Made here when never prepared, or again when the worker failed (for the message).
    if (std::function<SurfacePtr()> raster = OffThreadRaster()) surface = raster();
    if (!surface) {
      surface = Rasterise();
      // Only Rasterise's result needs this here; ReadCached has already done it to what it
      // returns.
      if (surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888) BleedIntoTransparent(*surface);
    }
  }
  made_ = true;
  std::unique_ptr<Texture> texture = UploadTexture(renderer, surface.get(), Label().c_str());
  if (!texture) {
    // Release does not clear this, so a failed picture is neither read nor logged again on every
    // draw.
    failed_ = true;
    made_ = false;
    return nullptr;
  }
  return slot_.Set(renderer, std::move(texture));
}

void RasterSource::Prepare() {
  if (made_ || failed_ || pending_.valid()) return;
  std::function<SurfacePtr()> raster = OffThreadRaster();
  if (!raster) {
    madeOnMainThread_ = true;  // the sprite manifest makes it between frames, a few at a time
    return;
  }
  std::packaged_task<SurfacePtr()> task(std::move(raster));
  pending_ = task.get_future();
  // Detached, with a future that does not wait when dropped, so Release need not wait for a worker
  // still running; its surface is then discarded.
  std::thread(std::move(task)).detach();
}

bool RasterSource::PreparedAndWaiting() const {
  if (made_ || failed_) return false;
  // A wait of zero seconds only asks whether the worker has finished.
  return madeOnMainThread_ || (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void RasterSource::Release() {
  slot_.Clear();
  pending_ = {};
  made_ = false;
  madeOnMainThread_ = false;
}

ImageFileSource::ImageFileSource(std::filesystem::path file, std::string label, int width, int height,
                                 std::shared_ptr<const RasterCache> cache)
    : file_(std::move(file)), label_(std::move(label)), width_(width), height_(height), cache_(std::move(cache)) {}

bool ImageFileSource::IsSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // Taken as unsigned char because tolower is undefined for negative values, which a plain char
  // can hold.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

SDL_Point ImageFileSource::PngSize(const std::filesystem::path& file) {
  // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::ifstream in(file, std::ios::binary);
  // 8 bytes of signature, 4 of length, 4 of type, 4 of width and 4 of height: the type is at 12,
  // the width at 16 and the height at 20.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {0, 0};
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return {0, 0};
  if (std::string_view(reinterpret_cast<const char*>(head.data() + 12), 4) != "IHDR") return {0, 0};
  return {static_cast<int>(BigEndian32(head.data() + 16)), static_cast<int>(BigEndian32(head.data() + 20))};
}

SurfacePtr ImageFileSource::Read(const std::filesystem::path& file, int width, int height) {
  SurfacePtr surface;
  if (IsSvg(file)) {
    if (SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb")) {
      surface.reset(IMG_LoadSizedSVG_RW(rw, width, height));
      SDL_RWclose(rw);
    }
    // The SVG keeps its aspect; the sprite's region is the size asked for.
    if (surface) surface = Centred(std::move(surface), width, height);
  } else if (EnsureImage()) {
    surface = ToArgb(SurfacePtr(IMG_Load(file.string().c_str())));
  }
  return surface;
}

SurfacePtr ImageFileSource::Rasterise() const {
  SurfacePtr surface = Read(file_, width_, height_);
  // Workers fail silently, so this is where an unreadable picture gets its message.
  if (!surface) log::Error("Sprite picture {} could not be read: {}", label_, IMG_GetError());
  else ++Loads().pictures;
  return surface;
}

SurfacePtr ImageFileSource::ReadCached(const std::filesystem::path& file, int width, int height, const RasterCache* cache) {
  SurfacePtr surface;
  std::string bytes;
  // Only SVGs are cached. The key is the file's contents, not its path, so an edited SVG misses
  // its old entry.
  if (cache && IsSvg(file)) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!bytes.empty()) surface = cache->Find(bytes, width, height);
    if (surface) {
      ++Loads().cachedPictures;
      return surface;
    }
  }
  if (!bytes.empty()) {
    // Rasterised from the bytes just hashed, so the entry stored is of exactly what was read.
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
      surface.reset(IMG_LoadSizedSVG_RW(rw, width, height));
      SDL_RWclose(rw);
    }
    if (surface) surface = Centred(std::move(surface), width, height);
  } else {
    // Reached by PNGs, by SVGs without a cache and by SVGs whose bytes could not be read.
    surface = Read(file, width, height);
  }
  if (!surface) return nullptr;
  ++Loads().pictures;
  // Done before storing, so a raster found in the cache is returned above without repeating it.
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) BleedIntoTransparent(*surface);
  if (!bytes.empty()) cache->Store(bytes, *surface);
  return surface;
}

std::function<SurfacePtr()> ImageFileSource::OffThreadRaster() const {
  // Captures copies and a share of the cache, never this, because the worker may outlive the
  // source.
  return [file = file_, width = width_, height = height_, cache = cache_] {
    return ReadCached(file, width, height, cache.get());
  };
}

namespace {

// What an emoji's picture depends on besides the glyph: the font file, by path, length and date
// (a font updated by the system is a new file). Empty without the font.
const std::string& EmojiFontIdentity() {
  // Worked out once per run; a font replaced meanwhile is noticed at the next launch.
  static const std::string identity = [] {
    const std::filesystem::path font = Fonts::Default().Emoji().File();
    std::error_code ec;
    const auto length = std::filesystem::file_size(font, ec);
    if (ec) return std::string();
    const auto written = std::filesystem::last_write_time(font, ec);
    if (ec) return std::string();
    return fmt::format("{}\n{}\n{}", font.string(), length, written.time_since_epoch().count());
  }();
  return identity;
}

}  // namespace

EmojiSource::EmojiSource(std::string glyph, std::shared_ptr<const RasterCache> cache)
    : glyph_(std::move(glyph)), cache_(std::move(cache)) {
  if (!EnsureTtf()) return;
  if (TTF_Font* font = Fonts::Default().Emoji().At(Fonts::kEmojiStrike)) {
    int w = 0, h = 0;
    // If the font is missing or measuring fails, size_ is left as it was, and ReadEntry refuses an
    // emoji whose width is not positive.
    if (TTF_SizeUTF8(font, glyph_.c_str(), &w, &h) == 0) size_ = {w, h};
  }
}

SurfacePtr EmojiSource::Rasterise() const {
  // Without a cache or a font identity the key is empty, and the glyph is drawn afresh with
  // nothing stored.
  const std::string key = cache_ && !EmojiFontIdentity().empty() ? "emoji\n" + glyph_ + "\n" + EmojiFontIdentity() : "";
  if (!key.empty() && size_.x > 0) {
    if (SurfacePtr cached = cache_->Find(key, size_.x, size_.y)) {
      ++Loads().cachedPictures;
      return cached;
    }
  }
  TTF_Font* font = size_.x > 0 ? Fonts::Default().Emoji().At(Fonts::kEmojiStrike) : nullptr;
  SurfacePtr surface;
  if (font) surface = ToArgb(SurfacePtr(TTF_RenderUTF8_Blended(font, glyph_.c_str(), SDL_Color{255, 255, 255, 255})));
  if (!surface) {
    log::Error("Emoji \"{}\" could not be drawn: {}", glyph_, TTF_GetError());
    return nullptr;
  }
  // Brought to the size measured in the constructor, which the sprite's region and the cache
  // lookup both use.
  surface = Centred(std::move(surface), size_.x, size_.y);
  ++Loads().pictures;
  if (surface && !key.empty()) cache_->Store(key, *surface);
  return surface;
}

}  // namespace eng
