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
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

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

  // The named sprite, or nullptr.
  std::shared_ptr<Sprite> Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  // Distinct texel sources (textures per renderer) behind all the sprites.
  size_t SourceCount() const { return sourceCount_; }

 private:
  void ReadFile(const std::filesystem::path& contentDir, const std::string& file, SpriteSourcePool& pool);

  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  size_t sourceCount_ = 0;
};

// FILE followed by every assets/sprites.d/*.json under CONTENT_DIR, in name order.
std::vector<std::string> SpriteManifestFiles(const std::filesystem::path& contentDir, const std::string& file);

// Reads the manifests (SpriteManifestFiles) and makes them the provider of sprites for ENGINE's assets, so AssetRef<Sprite>
// fields bind by name.
std::shared_ptr<SpriteManifest> LoadSpriteManifest(Engine& engine, const std::string& file = "assets/sprites.json");

}  // namespace eng
