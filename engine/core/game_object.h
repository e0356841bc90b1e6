#pragma once
// A node of the scene tree: a name, tag, layer, active flag, a transform, children and components.
// Objects are created and owned by the engine (through a scene or a parent); destruction is
// deferred to the end of the frame, and Refs to a destroyed object read as null.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

class GameObject : public Tracked {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Engine& GetEngine() const { return engine_; }
  Scene* GetScene() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  GameObject* Parent() const { return parent_; }
  // Moves this object under a new parent (nullptr: a root of its scene), keeping its world
  // position by default. A parent that is the object itself or below it is refused, with an error
  // in the log.
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  const std::vector<GameObject*>& Children() const { return childView_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by name path ("Panel/Button"); nullptr when any step is missing.
  GameObject* Find(std::string_view path) const;
  // "Root/Panel/Button", for messages.
  std::string Path() const;

  // Creates an empty child object.
  GameObject* CreateChild(std::string name);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : childView_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  friend class Scene;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* child : childView_) child->CollectInChildren(out, includeInactive);
  }

  void RefreshActiveInHierarchy();
  void RebuildChildView();
  std::unique_ptr<GameObject> DetachChild(GameObject* child);

  Engine& engine_;
  Scene* scene_ = nullptr;  // set on roots; descendants ask their root
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // becomes true when attached under an active parent or scene
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<GameObject*> childView_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace eng
