#pragma once
// The sprite manifest (content/assets/sprites.json) names every sprite of the game:
//
//   "star":  { "file": "assets/sprites/star.svg", "size": [256, 256], "pivot": [0.5, 0.5], "ppu": 120 },
//   "sheet": { "file": "assets/sprites/sheet.png", "region": [0, 0, 64, 64] },
//   "cat":   { "emoji": "🐱", "ppu": 128 }
//
// "size" is the SVG's raster size in texels (a PNG has its own); "region" cuts a part of the
// picture (x, y from its top-left); "pivot" is 0..1 from the bottom-left; "ppu" texels per world
// unit (120 for pictures, the screen's density; 128 for emoji, one unit tall). Reading it opens
// no picture: textures are made on first draw, so templates bind sprites with no display. A file
// named by several sprites at one size is one texture. A broken entry is logged naming it and
// becomes a sprite that draws as nothing, so the templates naming it still load.
//
// Besides the main manifest, every content/assets/sprites.d/*.json (in name order) adds sprites
// of its own, so each level or character keeps its pictures' entries beside its other files. A
// name given twice is logged and the first entry stays.
//
// Textures are most of the game's memory, so the manifest keeps only those of pictures in use:
// at every scene load the renderer has it release the textures of the pictures no sprite handed
// out is held for any more (the levels left behind), while the interface's stay held by the
// scene and the persistent services. The next level's pictures can be prepared ahead, on worker
// threads while the current level ends, and are kept through the next release.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

struct SDL_Renderer;

namespace eng {

class Engine;
class SpriteSourcePool;

class SpriteManifest {
 public:
  // Reads FILE (relative to CONTENT_DIR; picture paths inside it are too). A missing or
  // malformed file is logged and gives an empty manifest.
  static std::shared_ptr<SpriteManifest> Read(const std::filesystem::path& contentDir, const std::string& file);
  // The same for several files, merged in order.
  static std::shared_ptr<SpriteManifest> Read(const std::filesystem::path& contentDir,
                                              const std::vector<std::string>& files);
  // The same, keeping SVG rasters in CACHE_FOLDER between launches (empty: nowhere).
  static std::shared_ptr<SpriteManifest> Read(const std::filesystem::path& contentDir,
                                              const std::vector<std::string>& files,
                                              const std::filesystem::path& cacheFolder);

  // The named sprite, or nullptr.
  std::shared_ptr<Sprite> Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  // Distinct texel sources (textures per renderer) behind all the sprites.
  size_t SourceCount() const { return sourceCount_; }

  // Starts making the pictures of the sprites NAMES on worker threads (unknown names are
  // skipped) and keeps them through the next ReleaseUnheld. Returns how many pictures started.
  int PrepareAhead(const std::vector<std::string>& names);
  // Uploads to RENDERER the pictures prepared ahead whose texels are ready (making those only the
  // main thread can make), until BUDGET_MS have been spent (at least one when any is ready).
  // Returns how many were uploaded.
  int UploadPrepared(SDL_Renderer* renderer, double budgetMs);
  // Frees the textures (and prepared texels) of every picture no sprite handed out is held for
  // any more, apart from those prepared ahead since the last release. Returns how many.
  int ReleaseUnheld();
  // Pictures with a texture now.
  int ResidentCount() const;

 private:
  void ReadFile(const std::filesystem::path& contentDir, const std::string& file, SpriteSourcePool& pool);

  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  size_t sourceCount_ = 0;
  std::vector<std::shared_ptr<TextureSource>> ahead_;  // prepared ahead since the last release
};

// FILE followed by every assets/sprites.d/*.json under CONTENT_DIR, in name order.
std::vector<std::string> SpriteManifestFiles(const std::filesystem::path& contentDir, const std::string& file);

// Reads the manifests (SpriteManifestFiles under CONTENT_DIR, rasters cached in CACHE_DIR) on a
// worker thread: a launch overlaps it with opening its window. Pictures are not opened, so it
// needs no display; the result is for InstallSpriteManifest.
std::shared_future<std::shared_ptr<SpriteManifest>> StartReadingSpriteManifest(
    const std::filesystem::path& contentDir, const std::filesystem::path& cacheDir,
    const std::string& file = "assets/sprites.json");
// Makes MANIFEST the provider of sprites for ENGINE's assets (as LoadSpriteManifest does).
std::shared_ptr<SpriteManifest> InstallSpriteManifest(Engine& engine, std::shared_ptr<SpriteManifest> manifest);

// Reads the manifests (SpriteManifestFiles) and makes them the provider of sprites for ENGINE's
// assets, so AssetRef<Sprite> fields bind by name, and ENGINE's sprite manifest (for the
// renderer's releases); SVG rasters are kept in the engine's cache folder.
std::shared_ptr<SpriteManifest> LoadSpriteManifest(Engine& engine, const std::string& file = "assets/sprites.json");

// Starts preparing the pictures the template PATH binds (and those of the templates it names and
// of the assets it names, such as a skeleton's parts), to be kept through the next scene load:
// the next level's, while the end screen shows. Does nothing without a display, while drawing is
// suspended or without a sprite manifest. Returns how many pictures started.
int PreparePicturesOf(Engine& engine, const std::string& path);

}  // namespace eng
