#pragma once
// Named assets of any kind (sprites, audio clips, skeletons, fonts). Each kind has one provider,
// set by the layer that knows how to load it; an asset is loaded once and shared.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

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

 private:
  std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>> providers_;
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
