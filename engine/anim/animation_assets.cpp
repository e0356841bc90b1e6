#include "engine/anim/animation_assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"

namespace eng {

namespace {

// Asset names are plain file names, never paths that could leave their folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

// Reads FOLDER/NAME.json under content/ once (comments allowed, as in every content file); nullptr for a missing file, a format error for a
// broken one (read again next time, so a fixed file loads).
template <class T, class ReadFn>
AssetLibrary::Provider<T> FileProvider(Engine& engine, std::string folder, ReadFn read) {
  auto cache = std::make_shared<std::map<std::string, std::shared_ptr<T>, std::less<>>>();
  return [&engine, folder = std::move(folder), read, cache](std::string_view name) -> std::shared_ptr<T> {
    if (auto it = cache->find(name); it != cache->end()) return it->second;
    if (!IsPlainName(name)) return nullptr;
    const std::string file = folder + "/" + std::string(name) + ".json";
    std::ifstream in(engine.Config().contentDir / file);
    if (!in) return nullptr;
    Json json;
    try {
      json = Json::parse(in, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {  // syntax, and numbers out of range
      throw AnimationFormatError(file + ": " + e.what());
    }
    std::shared_ptr<T> asset = read(json, std::string(name), file, SpritesOf(engine));
    cache->emplace(std::string(name), asset);
    return asset;
  };
}

}  // namespace

SpriteLookup SpritesOf(Engine& engine) {
  if (!engine.GetAssets().HasProvider<Sprite>()) return {};
  return [&engine](std::string_view name) { return engine.GetAssets().Get<Sprite>(name); };
}

void InstallAnimationAssets(Engine& engine) {
  engine.GetAssets().SetProvider<SkeletonData>(FileProvider<SkeletonData>(engine, "assets/skeletons", ReadSkeleton));
  engine.GetAssets().SetProvider<AnimatorController>(
      FileProvider<AnimatorController>(engine, "assets/animators", ReadAnimatorController));
}

}  // namespace eng
