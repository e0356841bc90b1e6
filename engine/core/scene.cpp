/*
 * Owns the root objects of a scene and keeps rootView_, a list of plain pointers in the same
 * order, rebuilt whenever roots_ changes. Trees enter through AddRoot, directly or from the
 * pending list, and leave through DetachRoot, which hands ownership back to the caller.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name) {
  return AddRoot(std::make_unique<GameObject>(engine_, std::move(name)));
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root) {
  GameObject* raw = root.get();
  raw->parent_ = nullptr;
  raw->scene_ = this;
  roots_.push_back(std::move(root));
  RebuildRootView();
  // The parent link may have changed, so cached world values are dropped before the activity
  // refresh can run code that reads them.
  raw->transform_.Invalidate();
  raw->RefreshActiveInHierarchy();
  return raw;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  RebuildRootView();
  owned->scene_ = nullptr;
  return owned;
}

void Scene::WakePendingRoots() {
  // Taking the list first means a root queued during waking waits for the next call and cannot
  // disturb this loop.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& root : pending) AddRoot(std::move(root));
}

void Scene::RebuildRootView() {
  rootView_.clear();
  for (auto& r : roots_) rootView_.push_back(r.get());
}

GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* r : rootView_) {
    if (r->Name() != first || r->IsDestroyed()) continue;
    if (slash == std::string_view::npos) return r;
    // Root names may repeat, so a failed search below one match goes on to the next root.
    if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace eng
