/*
 * Resolves slash-separated paths one name at a time, treating a tree that is not attached yet as
 * if it already stood in its place. An absolute path is tried against the roots of each scene in
 * turn, and a matching root is then walked down through its children. The pending roots join the
 * search at one of two points: among a scene's roots, or below the parent they will get.
 */
#include "engine/scene/object_lookup.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace eng {

namespace {

struct Split {
  std::string_view first, rest;
};

// "A/B/C" gives "A" and "B/C"; a single name gives itself and an empty rest, which ends the walk
// in Descend.
Split SplitFirst(std::string_view path) {
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

ObjectLookup::ObjectLookup(std::vector<Scene*> scenes, PendingPlacement placement)
    : scenes_(std::move(scenes)), placement_(std::move(placement)) {}

GameObject* ObjectLookup::FindAbsolute(std::string_view path) const {
  for (Scene* scene : scenes_) {
    std::vector<GameObject*> roots = scene->Roots();
    if (scene == placement_.scene && !placement_.parent)
      roots.insert(roots.end(), placement_.roots.begin(), placement_.roots.end());
    if (GameObject* found = FindAmong(roots, path)) return found;
  }
  return nullptr;
}

// Same-named roots are all tried, as Scene::Find does; below them the first match wins, as in
// GameObject::Find.
GameObject* ObjectLookup::FindAmong(const std::vector<GameObject*>& roots, std::string_view path) const {
  if (path.empty()) return nullptr;
  Split split = SplitFirst(path);
  for (GameObject* root : roots) {
    if (root->IsDestroyed() || root->Name() != split.first) continue;
    if (GameObject* found = Descend(root, split.rest)) return found;
  }
  return nullptr;
}

GameObject* ObjectLookup::Descend(GameObject* from, std::string_view path) const {
  while (from && !path.empty()) {
    Split split = SplitFirst(path);
    GameObject* next = nullptr;
    for (GameObject* child : from->Children())
      if (!child->IsDestroyed() && child->Name() == split.first) { next = child; break; }
    // The new roots will be last children, so an existing child of the same name wins over a
    // pending one.
    if (!next && from == placement_.parent)
      for (GameObject* root : placement_.roots)
        if (root->Name() == split.first) { next = root; break; }
    from = next;
    path = split.rest;
  }
  return from;
}

}  // namespace eng
