#pragma once
// A named set of root objects. The engine keeps one active scene, replaced on every load, and a
// persistent scene whose objects survive every load.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;
class GameObject;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return engine_; }

  GameObject* CreateObject(std::string name);
  // Takes ownership of a detached object tree and activates it as a root.
  GameObject* AddRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> DetachRoot(GameObject* root);
  // A built tree that joins the scene, and wakes, only when WakePendingRoots runs: a loaded scene
  // wakes after it has replaced the active one, so its Awake hooks see it as the active scene.
  void AddPendingRoot(std::unique_ptr<GameObject> root) { pending_.push_back(std::move(root)); }
  void WakePendingRoots();
  const std::vector<GameObject*>& Roots() const { return rootView_; }
  // An object by path from the roots ("Canvas/Panel"); nullptr if missing.
  GameObject* Find(std::string_view path) const;

 private:
  friend class Engine;
  friend class GameObject;
  void RebuildRootView();

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<GameObject*> rootView_;
  std::vector<std::unique_ptr<GameObject>> pending_;
};

}  // namespace eng
