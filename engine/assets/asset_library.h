#pragma once
// Named assets of any kind (sprites, audio clips, skeletons, fonts). Each kind has one provider,
// set by the layer that knows how to load it; an asset is loaded once and shared. A kind may also
// say what to do when one is about to show (a sprite starts making its picture), which assets one
// is made of (a skeleton's sprites), and what to let go of when a scene has been replaced.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class AssetLibrary {
 public:
  template <class T>
  using Provider = std::function<std::shared_ptr<T>(std::string_view name)>;

  template <class T>
  void SetProvider(Provider<T> provider) {
    providers_[std::type_index(typeid(T))] = [p = std::move(provider)](std::string_view name) {
      return std::static_pointer_cast<void>(p(name));
    };
  }
  // The named asset, or nullptr when no provider knows it.
  template <class T>
  std::shared_ptr<T> Get(std::string_view name) const {
    auto it = providers_.find(std::type_index(typeid(T)));
    if (it == providers_.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second(name));
  }
  template <class T>
  bool HasProvider() const { return providers_.count(std::type_index(typeid(T))) != 0; }

  // What a kind does when one of its assets is about to be shown (a sprite starts making its
  // picture): a template binding it to a field of its own (not an item of a list) says so, and so
  // does code that shows an asset it picked (a selector's entry its avatar).
  template <class T>
  void SetShowHook(std::function<void(T&)> hook) {
    showHooks_[std::type_index(typeid(T))] = [h = std::move(hook)](void* asset) { h(*static_cast<T*>(asset)); };
  }
  template <class T>
  void AboutToShow(T& asset) const {
    if (auto it = showHooks_.find(std::type_index(typeid(T))); it != showHooks_.end()) it->second(&asset);
  }

  // Names of the assets the asset called NAME is made of, from every kind that knows (a
  // skeleton's sprites); empty when none does.
  void AddPartsOf(std::function<std::vector<std::string>(std::string_view name)> parts) { partsOf_.push_back(std::move(parts)); }
  std::vector<std::string> PartsOf(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& parts : partsOf_) {
      std::vector<std::string> some = parts(name);
      out.insert(out.end(), some.begin(), some.end());
    }
    return out;
  }

  // Kinds that keep what they loaded let go of what nothing else holds; the engine calls it once a
  // scene has replaced the one before.
  void AddTrim(std::function<void()> trim) { trims_.push_back(std::move(trim)); }
  void Trim() const {
    for (const auto& trim : trims_) trim();
  }

 private:
  std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>> providers_;
  std::unordered_map<std::type_index, std::function<void(void*)>> showHooks_;
  std::vector<std::function<std::vector<std::string>(std::string_view)>> partsOf_;
  std::vector<std::function<void()>> trims_;
};

// A field holding an asset by name. Asset types declare `static constexpr std::string_view
// kAssetKind` ("sprite", "audio clip", ...) for messages.
template <class T>
struct AssetRef {
  std::string name;
  std::shared_ptr<T> asset;
  T* Get() const { return asset.get(); }
  T* operator->() const { return asset.get(); }
  explicit operator bool() const { return asset != nullptr; }
};

}  // namespace eng
