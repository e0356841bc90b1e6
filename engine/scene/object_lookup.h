#pragma once
// Finds objects by name path for template references. A tree under construction is resolved
// before it is attached, so that a broken reference fails before anything wakes; the lookup
// therefore sees the new roots where they are about to go, as if they were already there.
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Scene;

// Where a detached tree will be attached.
struct PendingPlacement {
  Scene* scene = nullptr;           // the scene the new roots will join
  GameObject* parent = nullptr;     // the object they will join as last children, or none: roots
  std::vector<GameObject*> roots;   // the new tree's roots, in order
};

class ObjectLookup {
 public:
  // SCENES are searched in order for "/" paths (the active scene, then the persistent one).
  ObjectLookup(std::vector<Scene*> scenes, PendingPlacement placement);

  // PATH without its leading "/": its first name is a root of one of the scenes.
  GameObject* FindAbsolute(std::string_view path) const;
  // PATH whose first name is one of ROOTS (a scene file's own top-level objects).
  GameObject* FindAmong(const std::vector<GameObject*>& roots, std::string_view path) const;

 private:
  GameObject* Descend(GameObject* from, std::string_view path) const;

  std::vector<Scene*> scenes_;
  PendingPlacement placement_;
};

}  // namespace eng
