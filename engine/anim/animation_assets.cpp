#include "engine/anim/animation_assets.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// Assets read from FOLDER/NAME.json under content/ (comments allowed, as in every content file),
// each once while anything uses it: Trim lets go of those only this cache holds, so a skeleton
// no scene shows does not keep its sprites' pictures alive.
template <class T>
class FileCache {
 public:
  using ReadFn = std::function<std::shared_ptr<T>(const Json&, std::string, std::string, const SpriteLookup&)>;
  FileCache(Engine& engine, std::string folder, ReadFn read) : engine_(engine), folder_(std::move(folder)), read_(std::move(read)) {}

  // nullptr for a missing file, a format error for a broken one (read again next time, so a fixed
  // file loads).
  std::shared_ptr<T> Get(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    if (!IsPlainName(name)) return nullptr;
    const std::string file = folder_ + "/" + std::string(name) + ".json";
    std::ifstream in(engine_.Config().contentDir / file);
    if (!in) return nullptr;
    Json json;
    try {
      json = Json::parse(in, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {  // syntax, and numbers out of range
      throw AnimationFormatError(file + ": " + e.what());
    }
    std::shared_ptr<T> asset = read_(json, std::string(name), file, SpritesOf(engine_));
    loaded_.emplace(std::string(name), asset);
    return asset;
  }

  void Trim() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }

 private:
  Engine& engine_;
  std::string folder_;
  ReadFn read_;
  std::map<std::string, std::shared_ptr<T>, std::less<>> loaded_;
};

template <class T>
void InstallFileAssets(Engine& engine, std::string folder, typename FileCache<T>::ReadFn read) {
  auto cache = std::make_shared<FileCache<T>>(engine, std::move(folder), std::move(read));
  engine.GetAssets().SetProvider<T>([cache](std::string_view name) { return cache->Get(name); });
  engine.GetAssets().AddTrim([cache] { cache->Trim(); });
}

template <class F>
void ForEachAttachment(const SkeletonData& data, F&& f) {
  auto visit = [&f](const Skin& skin) {
    for (const auto& slot : skin.slots)
      for (const auto& [name, attachment] : slot) f(attachment);
  };
  visit(data.defaultSkin);
  for (const Skin& skin : data.skins) visit(skin);
}

}  // namespace

SpriteLookup SpritesOf(Engine& engine) {
  if (!engine.GetAssets().HasProvider<Sprite>()) return {};
  return [&engine](std::string_view name) { return engine.GetAssets().Get<Sprite>(name); };
}

void InstallAnimationAssets(Engine& engine) {
  AssetLibrary& assets = engine.GetAssets();
  InstallFileAssets<SkeletonData>(engine, "assets/skeletons", ReadSkeleton);
  InstallFileAssets<AnimatorController>(engine, "assets/animators", ReadAnimatorController);
  // A skeleton bound is about to show every part it may wear.
  assets.SetShowHook<SkeletonData>([&assets](SkeletonData& data) {
    ForEachAttachment(data, [&assets](const Attachment& a) {
      if (a.sprite) assets.AboutToShow(*a.sprite);
    });
  });
  assets.AddPartsOf([&assets](std::string_view name) {
    std::vector<std::string> parts;
    std::shared_ptr<SkeletonData> data;
    try {
      data = assets.Get<SkeletonData>(name);
    } catch (const AnimationFormatError&) {
      return parts;  // binding it will say what is wrong
    }
    if (data) ForEachAttachment(*data, [&parts](const Attachment& a) { parts.push_back(a.spriteName); });
    return parts;
  });
}

}  // namespace eng
