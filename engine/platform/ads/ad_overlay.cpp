/*
 * Puts a UI template on screen as a persistent object and edits its children by path. The setters
 * go through Find and do nothing when the object or the needed component is absent. An overlay
 * owns its root object: a move hands it on, and Close destroys it.
 */
#include "engine/platform/ads/ad_overlay.h"

#include "engine/assets/asset_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace eng::ads {

AdOverlay::AdOverlay(Engine& engine, const std::string& templatePath) : engine_(&engine) {
  GameObject* root = engine.Instantiate(templatePath);
  engine.DontDestroyOnLoad(root);
  root_ = Ref<GameObject>(root);
}

AdOverlay::AdOverlay(AdOverlay&& other) noexcept : engine_(other.engine_), root_(other.root_) {
  // The source must forget the root, or its destructor would destroy the object now held here.
  other.root_ = Ref<GameObject>();
}

AdOverlay& AdOverlay::operator=(AdOverlay&& other) noexcept {
  if (this != &other) {
    // The picture held so far leaves the screen before the new one is taken over; the self-move
    // check keeps an overlay from closing itself.
    Close();
    engine_ = other.engine_;
    root_ = other.root_;
    other.root_ = Ref<GameObject>();
  }
  return *this;
}

// An empty path or "." means the root itself. A closed overlay returns null quietly, while a path
// missing from an open one is logged.
GameObject* AdOverlay::Find(const std::string& path) const {
  if (!root_) return nullptr;
  GameObject* found = path.empty() || path == "." ? root_.Get() : root_->Find(path);
  if (!found) log::Error("Ad overlay {} has no {}", root_->Name(), path);
  return found;
}

void AdOverlay::SetText(const std::string& path, const std::string& text) const {
  if (GameObject* o = Find(path))
    if (auto* label = o->GetComponent<Label>()) label->text = text;
}

void AdOverlay::SetSprite(const std::string& path, const std::string& sprite) const {
  if (GameObject* o = Find(path))
    if (auto* image = o->GetComponent<Image>()) image->sprite = {sprite, engine_->GetAssets().Get<Sprite>(sprite)};
}

void AdOverlay::SetColor(const std::string& path, Color color) const {
  if (GameObject* o = Find(path))
    if (auto* image = o->GetComponent<Image>()) image->color = color;
}

void AdOverlay::SetActive(const std::string& path, bool active) const {
  if (GameObject* o = Find(path)) o->SetActive(active);
}

bool AdOverlay::IsActive(const std::string& path) const {
  const GameObject* o = Find(path);
  // A child that is switched on under a hidden parent counts as inactive.
  return o && o->ActiveInHierarchy();
}

void AdOverlay::SetSize(const std::string& path, Vec2 size) const {
  if (GameObject* o = Find(path))
    if (auto* rect = o->GetComponent<UIRect>()) rect->sizeDelta = size;
}

void AdOverlay::OnClick(const std::string& path, std::function<void()> onClick) const {
  if (GameObject* o = Find(path))
    if (auto* button = o->GetComponent<Button>()) button->onClick.AddListener(std::move(onClick));
}

// May be called repeatedly: the root is cleared, so a later call, such as the destructor's, finds
// nothing to destroy.
void AdOverlay::Close() {
  if (root_ && engine_) engine_->Destroy(root_.Get());
  root_ = Ref<GameObject>();
}

}  // namespace eng::ads
