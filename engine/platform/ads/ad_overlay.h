#pragma once
// One picture of the advertisement network on screen: a template of content/Ads/ instantiated in
// the persistent scene (so it stays over every scene change), with the few things the network
// changes on it by path: texts, pictures, what shows, what a press does. Removed with Close() or
// when the overlay goes out of scope.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class Engine;
class GameObject;
}

namespace eng::ads {

class AdOverlay {
 public:
  AdOverlay() = default;
  AdOverlay(Engine& engine, const std::string& templatePath);
  ~AdOverlay() { Close(); }
  AdOverlay(AdOverlay&& other) noexcept;
  AdOverlay& operator=(AdOverlay&& other) noexcept;
  AdOverlay(const AdOverlay&) = delete;
  AdOverlay& operator=(const AdOverlay&) = delete;

  bool IsOpen() const { return static_cast<bool>(root_); }
  GameObject* Root() const { return root_.Get(); }
  GameObject* Find(const std::string& path) const;

  void SetText(const std::string& path, const std::string& text) const;
  void SetSprite(const std::string& path, const std::string& sprite) const;
  void SetColor(const std::string& path, Color color) const;
  void SetActive(const std::string& path, bool active) const;
  bool IsActive(const std::string& path) const;
  void SetSize(const std::string& path, Vec2 size) const;
  // A press on the button at PATH calls ON_CLICK.
  void OnClick(const std::string& path, std::function<void()> onClick) const;
  void Close();

 private:
  Engine* engine_ = nullptr;
  Ref<GameObject> root_;
};

}  // namespace eng::ads
