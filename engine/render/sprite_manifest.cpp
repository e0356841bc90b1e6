/*
 * Turns JSON lists of pictures into named sprites and decides which of their textures stay in
 * memory. ReadFile parses each list and ReadEntry checks each entry, while a pool that lives for
 * one Read call gives sprites cut from the same picture one shared source. Once the manifest is
 * installed, PrepareAhead starts sources and lists them in ahead_, UploadPrepared turns the ready
 * ones into textures within a time budget, and ReleaseUnheld frees unheld pictures and empties the
 * list. Holding is judged by the reference count of each sprite's shared_ptr, so whoever keeps a
 * pointer from Find keeps the texture.
 */
#include "engine/render/sprite_manifest.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/content_path.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sprite_sources.h"
#include "engine/scene/templates.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// A broken entry; the message is logged with the file and sprite name in front.
struct EntryError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The largest side an SVG is rasterised at: far past any screen, and within the texture size
// renderers take and an int holds.
constexpr float kMaxSvgTexels = 8192;

// A number a float holds (a double beyond its range would not convert).
bool IsFloat(const Json& v) {
  // The type test comes first because get<double> throws on a value that is not a number.
  return v.is_number() && std::abs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

// FALLBACK stands in for a missing key only; a key that is present with null or text is an error.
float Number(const Json& entry, const char* key, float fallback) {
  auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  if (!IsFloat(*it)) throw EntryError(fmt::format("\"{}\" must be a number, found {}", key, it->dump()));
  return it->get<float>();
}

// An empty result means the key is absent, and callers test for that. A present key gives exactly
// COUNT numbers, since even [] fails the size check.
std::vector<float> Numbers(const Json& entry, const char* key, size_t count) {
  auto it = entry.find(key);
  if (it == entry.end()) return {};
  if (!it->is_array() || it->size() != count || !std::all_of(it->begin(), it->end(), IsFloat))
    throw EntryError(fmt::format("\"{}\" must be a list of {} numbers, found {}", key, count, it->dump()));
  return it->get<std::vector<float>>();
}

}  // namespace

// Sources shared between the sprites of one manifest: one per file and raster size, one per glyph.
class SpriteSourcePool {
 public:
  // An empty cache folder leaves cache_ null, which the sources take as "do not cache". Otherwise
  // they all share one RasterCache.
  SpriteSourcePool(std::filesystem::path contentDir, const std::filesystem::path& cacheFolder)
      : contentDir_(std::move(contentDir)),
        cache_(cacheFolder.empty() ? nullptr : std::make_shared<const RasterCache>(cacheFolder / "pictures")) {}

  std::shared_ptr<ImageFileSource> File(const std::string& file, int w, int h) {
    // The raster size is part of the key, so star.svg at 256 x 256 and at 64 x 64 are two sources.
    // A new key first inserts a null pointer, which the next line fills.
    auto& source = files_[fmt::format("{}@{}x{}", file, w, h)];
    if (!source) source = std::make_shared<ImageFileSource>(contentDir_ / file, file, w, h, cache_);
    return source;
  }
  std::shared_ptr<EmojiSource> Emoji(const std::string& glyph) {
    auto& source = emoji_[glyph];
    if (!source) source = std::make_shared<EmojiSource>(glyph, cache_);
    return source;
  }
  size_t Count() const { return files_.size() + emoji_.size(); }
  const std::filesystem::path& ContentDir() const { return contentDir_; }

 private:
  std::filesystem::path contentDir_;
  std::shared_ptr<const RasterCache> cache_;
  std::map<std::string, std::shared_ptr<ImageFileSource>> files_;
  std::map<std::string, std::shared_ptr<EmojiSource>> emoji_;
};

namespace {

// Reads one entry into SPRITE (already named, drawing as nothing until this succeeds).
void ReadEntry(const Json& entry, Sprite& sprite, SpriteSourcePool& pool) {
  if (!entry.is_object()) throw EntryError("expected an object, found " + entry.dump());
  // Refusing unknown keys gets a misspelt "pivot" reported instead of quietly drawing with the
  // default.
  for (const auto& [key, value] : entry.items())
    if (key != "file" && key != "emoji" && key != "size" && key != "region" && key != "pivot" && key != "ppu")
      throw EntryError(fmt::format("unknown key \"{}\"", key));
  const bool isFile = entry.contains("file"), isEmoji = entry.contains("emoji");
  // Equal flags mean both keys or neither; exactly one must be given.
  if (isFile == isEmoji) throw EntryError("needs either \"file\" or \"emoji\"");

  if (std::vector<float> pivot = Numbers(entry, "pivot", 2); !pivot.empty()) sprite.pivot = {pivot[0], pivot[1]};
  // Density sets the drawn size: 256 texels at 120 per unit are about 2.13 units wide, at 128
  // exactly 2.
  sprite.pixelsPerUnit = Number(entry, "ppu", isEmoji ? 128.0f : 120.0f);
  // SizeInUnits divides by this, so zero cannot be let through.
  if (sprite.pixelsPerUnit <= 0) throw EntryError("\"ppu\" must be above 0");

  SDL_Point size{0, 0};
  std::function<std::shared_ptr<RasterSource>()> makeSource;
  if (isEmoji) {
    if (!entry["emoji"].is_string() || entry["emoji"].get<std::string>().empty())
      throw EntryError("\"emoji\" must be the emoji itself, found " + entry["emoji"].dump());
    if (entry.contains("size")) throw EntryError("\"size\" is for SVG files; an emoji has its font's size");
    // Made before the remaining checks because the source itself measures the glyph, and the
    // region is checked against that size.
    auto emoji = pool.Emoji(entry["emoji"].get<std::string>());
    size = emoji->Size();
    if (size.x <= 0) throw EntryError("the emoji font cannot draw " + entry["emoji"].get<std::string>());
    makeSource = [emoji] { return emoji; };
  } else {
    if (!entry["file"].is_string()) throw EntryError("\"file\" must be a path under content/, found " + entry["file"].dump());
    const std::string file = entry["file"].get<std::string>();
    if (auto problem = ContentPathProblem(file)) throw EntryError("\"file\" " + file + " " + *problem);
    const std::filesystem::path path = pool.ContentDir() / file;
    if (!std::filesystem::is_regular_file(path)) throw EntryError("no file " + file);
    if (ImageFileSource::IsSvg(path)) {
      std::vector<float> wh = Numbers(entry, "size", 2);
      // A missing "size" comes back as an empty list. A side under 1, such as 0.5, would become 0
      // texels in the cast below.
      if (wh.empty() || wh[0] < 1 || wh[1] < 1) throw EntryError("an SVG needs \"size\": [width, height] in texels");
      if (wh[0] > kMaxSvgTexels || wh[1] > kMaxSvgTexels)
        throw EntryError(fmt::format("an SVG is at most {} texels a side, found {} × {}", kMaxSvgTexels, wh[0], wh[1]));
      // Fractions are dropped: a width of 256.7 rasterises at 256, and the region is checked
      // against 256.
      size = {static_cast<int>(wh[0]), static_cast<int>(wh[1])};
    } else {
      if (entry.contains("size")) throw EntryError("\"size\" is for SVG files; a PNG has its own");
      // Reads only the file's header, so no picture is decoded while the manifest loads.
      size = ImageFileSource::PngSize(path);
      if (size.x <= 0) throw EntryError(file + " is not a readable PNG");
    }
    // Holds the pool by reference, so it must run before ReadEntry returns. Waiting until the
    // region has passed means a rejected file entry adds no source to the pool.
    makeSource = [&pool, file, size] { return pool.File(file, size.x, size.y); };
  }

  Rect region{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  if (std::vector<float> r = Numbers(entry, "region", 4); !r.empty()) {
    // In a 256 x 256 picture [192, 0, 64, 64] ends exactly on the edge and passes, while [200, 0,
    // 64, 64] reaches 264 and is refused.
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > size.x || r[1] + r[3] > size.y)
      throw EntryError(fmt::format("\"region\" must lie inside the {} × {} picture", size.x, size.y));
    region = {r[0], r[1], r[2], r[3]};
  }
  sprite.region = region;
  // Set last: code elsewhere in the manifest takes a null source as a sprite with no picture and
  // skips it.
  sprite.source = makeSource();
}

}  // namespace

std::shared_ptr<SpriteManifest> SpriteManifest::Read(const std::filesystem::path& contentDir, const std::string& file) {
  return Read(contentDir, std::vector<std::string>{file});
}

std::shared_ptr<SpriteManifest> SpriteManifest::Read(const std::filesystem::path& contentDir,
                                                     const std::vector<std::string>& files) {
  return Read(contentDir, files, {});
}

std::shared_ptr<SpriteManifest> SpriteManifest::Read(const std::filesystem::path& contentDir,
                                                     const std::vector<std::string>& files,
                                                     const std::filesystem::path& cacheFolder) {
  auto manifest = std::make_shared<SpriteManifest>();
  // One pool serves all the files, so a picture named in two manifests is still one source. The
  // pool ends with this call; the sources live on through the sprites.
  SpriteSourcePool pool(contentDir, cacheFolder);
  // Order matters, as the first file to name a sprite wins.
  for (const std::string& file : files) manifest->ReadFile(contentDir, file, pool);
  manifest->sourceCount_ = pool.Count();
  return manifest;
}

// Problems are logged, not thrown: an unreadable file adds nothing, and sprites from earlier files
// stay.
void SpriteManifest::ReadFile(const std::filesystem::path& contentDir, const std::string& file, SpriteSourcePool& pool) {
  std::ifstream in(contentDir / file, std::ios::binary);
  if (!in) {
    log::Error("{}: the sprite manifest cannot be read", file);
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  Json document;
  try {
    document = Json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::exception& e) {
    log::Error("{}: bad JSON: {}", file, e.what());
    return;
  }
  if (!document.is_object()) {
    log::Error("{}: expected an object of sprites by name", file);
    return;
  }

  for (const auto& [name, entry] : document.items()) {
    // A broken entry claims its name as well, so a later file cannot replace it.
    if (sprites_.count(name)) {
      log::Error("{}: sprite \"{}\" is already named by another manifest; the first one stays", file, name);
      continue;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    try {
      ReadEntry(entry, *sprite, pool);
    } catch (const std::exception& e) {  // EntryError, or the JSON reader's own on a value it cannot convert
      // ReadEntry may have changed the pivot or density before it failed, so the sprite goes back
      // to its defaults. That wipes the name too, hence setting it again.
      log::Error("{}: sprite \"{}\": {}", file, name, e.what());
      *sprite = Sprite{};
      sprite->name = name;
    }
    sprites_[name] = std::move(sprite);
  }
}

std::vector<std::string> SpriteManifestFiles(const std::filesystem::path& contentDir, const std::string& main) {
  std::vector<std::string> files{main};
  std::vector<std::string> extra;
  std::error_code ec;
  // With the error code, a missing folder gives an empty range instead of throwing, and the main
  // manifest is returned alone.
  for (const auto& entry : std::filesystem::directory_iterator(contentDir / "assets/sprites.d", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      extra.push_back("assets/sprites.d/" + entry.path().filename().string());
  // Directory order is unspecified; sorting makes the winner of a duplicate name the same on every
  // machine.
  std::sort(extra.begin(), extra.end());
  files.insert(files.end(), extra.begin(), extra.end());
  return files;
}

std::shared_ptr<Sprite> SpriteManifest::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  // The pointer handed out shares ownership with the map, and ReleaseUnheld reads that count to
  // tell whether the sprite is in use.
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteManifest::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

int SpriteManifest::PrepareAhead(const std::vector<std::string>& names) {
  int started = 0;
  for (const std::string& name : names) {
    auto it = sprites_.find(name);
    if (it == sprites_.end() || !it->second->source) continue;
    const std::shared_ptr<TextureSource>& source = it->second->source;
    // Sprites cut from one sheet share its source: naming two of them lists it once and counts one
    // start.
    if (std::find(ahead_.begin(), ahead_.end(), source) != ahead_.end()) continue;
    // Listed even when its texture already exists, because the list is also what protects it from
    // the next ReleaseUnheld.
    ahead_.push_back(source);
    if (!source->Resident()) {
      source->Prepare();
      ++started;
    }
  }
  return started;
}

int SpriteManifest::UploadPrepared(SDL_Renderer* renderer, double budgetMs) {
  if (!renderer) return 0;
  const Uint64 start = SDL_GetPerformanceCounter();
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  int uploaded = 0;
  for (const std::shared_ptr<TextureSource>& source : ahead_) {
    // The budget is tested only after a first upload, so slow pictures still make progress. With 2
    // ms and uploads of 1.5 ms each, two are made and the loop stops at 3 ms.
    if (uploaded > 0 && static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerMs >= budgetMs) break;
    if (!source->PreparedAndWaiting()) continue;
    // Get marks the source as made or failed; either way it stops reporting ready, so later calls
    // pass over it although it stays in ahead_.
    source->Get(renderer);
    ++uploaded;
  }
  return uploaded;
}

int SpriteManifest::ReleaseUnheld() {
  // A sprite is held when anything besides this manifest keeps it; a picture, while any of the
  // sprites cut from it is.
  std::map<TextureSource*, bool> held;
  // Bound by reference on purpose: copying the pointer would raise its count to 2 and make every
  // sprite look held.
  for (const auto& [name, sprite] : sprites_) {
    if (!sprite->source) continue;
    // Starts false and is only ever turned true, so one held sprite keeps the whole sheet.
    bool& h = held[sprite->source.get()];
    h = h || sprite.use_count() > 1;
  }
  for (const std::shared_ptr<TextureSource>& source : ahead_) held[source.get()] = true;
  // The protection lasts for one release; after that a picture needs a sprite someone holds.
  ahead_.clear();
  int released = 0;
  for (auto& [source, isHeld] : held) {
    // A source still being made on a worker has neither a texture nor finished texels, so it is
    // passed over and not counted.
    if (isHeld || !(source->Resident() || source->PreparedAndWaiting())) continue;
    source->Release();
    ++released;
  }
  return released;
}

int PreparePicturesOf(Engine& engine, const std::string& path) {
  SpriteManifest* sprites = engine.Sprites();
  if (!sprites || !engine.GetRenderer() || engine.DrawingSuspended()) return 0;
  // These texts need not all be sprite names; PrepareAhead skips the ones it does not know.
  std::vector<std::string> names = engine.GetTemplates().TextsIn(path);
  // Sprites named inside the assets the template names (a skeleton's parts) show with it too.
  for (size_t i = 0, texts = names.size(); i < texts; ++i) {
    // The bound was taken before the list grew, so appended parts are not searched in turn.
    // Indexing stays valid when insert moves the storage, where iterators would not.
    std::vector<std::string> parts = engine.GetAssets().PartsOf(names[i]);
    names.insert(names.end(), parts.begin(), parts.end());
  }
  return sprites->PrepareAhead(names);
}

int SpriteManifest::ResidentCount() const {
  std::map<TextureSource*, bool> resident;
  // Keyed by source, so a sheet with ten sprites counts once.
  for (const auto& [name, sprite] : sprites_)
    if (sprite->source) resident[sprite->source.get()] = sprite->source->Resident();
  return static_cast<int>(std::count_if(resident.begin(), resident.end(), [](const auto& r) { return r.second; }));
}

std::shared_future<std::shared_ptr<SpriteManifest>> StartReadingSpriteManifest(const std::filesystem::path& contentDir,
                                                                               const std::filesystem::path& cacheDir,
                                                                               const std::string& file) {
  // The arguments are captured by value because the caller's may be gone before the worker reads
  // them. Destroying the last copy of an unfinished future waits for the worker.
  return std::async(std::launch::async, [contentDir, cacheDir, file] {
    return SpriteManifest::Read(contentDir, SpriteManifestFiles(contentDir, file), cacheDir);
  }).share();
}

std::shared_ptr<SpriteManifest> LoadSpriteManifest(Engine& engine, const std::string& file) {
  const std::filesystem::path& content = engine.Config().contentDir;
  return InstallSpriteManifest(engine, SpriteManifest::Read(content, SpriteManifestFiles(content, file), engine.Config().cacheDir));
}

std::shared_ptr<SpriteManifest> InstallSpriteManifest(Engine& engine, std::shared_ptr<SpriteManifest> manifest) {
  engine.SetSpriteManifest(manifest);
  // The lambda shares ownership, so the manifest lives at least as long as the provider.
  engine.GetAssets().SetProvider<Sprite>([manifest](std::string_view name) { return manifest->Find(name); });
  // A sprite a template binds is about to be drawn: its texels start on a worker thread now, so
  // a level's first frame waits for its slowest picture rather than for all of them in turn.
  engine.GetAssets().SetShowHook<Sprite>([&engine](Sprite& sprite) {
    // A broken sprite has no source, and without a renderer the texels would have no use. The hook
    // keeps a reference to the engine, which must outlive it.
    if (sprite.source && engine.GetRenderer() && !engine.DrawingSuspended()) sprite.source->Prepare();
  });
  return manifest;
}

}  // namespace eng
