/*
 * Maintains the object tree and the active state derived from it, and runs component hooks when
 * that state flips. Tree edits and flag changes come first, then RefreshActiveInHierarchy carries
 * the result down through components and children. Ownership sits in children_ or the scene's
 * roots_; childView_ is a raw-pointer mirror that has to be rebuilt after each edit of children_.
 * Hooks may re-enter this code, so flags are written before a hook runs and read again after it.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Scene* GameObject::GetScene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  // A root counts as attached once it has a scene; a tree with neither parent nor scene counts as
  // inactive.
  bool attached = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  bool now = activeSelf_ && attached && !destroyed_;
  // An unchanged result ends the walk, so a child switched off by its own flag shields its whole
  // subtree when the parent toggles.
  if (now == activeInHierarchy_) return;
  // Stored before the hooks, since children compute their state from it and a hook that calls
  // SetActive must find the new value.
  activeInHierarchy_ = now;
  Engine::HookScope hooks(engine_);  // a hook may destroy this object: it stays until we return
  if (now) {
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        // Set before Awake runs, so a nested walk started from Awake doesn't wake the component
        // twice.
        c->awoken_ = true;
        engine_.OnComponentAwoken(c);
        c->Awake();
        if (!activeInHierarchy_) return;  // Awake deactivated its own object
      }
      if (c->enabled_ && !c->destroyed_) c->OnEnable();
    }
    for (size_t i = 0; i < childView_.size(); ++i) childView_[i]->RefreshActiveInHierarchy();
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      // A component that never woke got no OnEnable, so it gets no OnDisable either.
      if (c->awoken_ && c->enabled_) c->OnDisable();
    }
    engine_.OnObjectDeactivated(this);
    for (size_t i = 0; i < childView_.size(); ++i) childView_[i]->RefreshActiveInHierarchy();
  }
}

void GameObject::RebuildChildView() {
  childView_.clear();
  for (auto& c : children_) childView_.push_back(c.get());
}

// Hands ownership to the caller, who must store the result or the object dies with it. Leaves
// scene_ and the active state for the caller to settle.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  RebuildChildView();
  owned->parent_ = nullptr;
  return owned;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p != this) continue;
    log::Error("{} cannot go under {}, which is itself or below it", name_, parent->name_);
    return;
  }

  // World values and the scene are read before detaching, which cuts the parent chain that yields
  // them. Scale isn't carried over, so world scale follows the new parent.
  Vec3 worldPos = transform_.Position();
  float worldRot = transform_.Rotation();
  Scene* scene = GetScene();

  std::unique_ptr<GameObject> self;
  if (parent_) self = parent_->DetachChild(this);
  else if (scene_) self = scene_->DetachRoot(this);
  if (!self) return;  // not owned by anything we know: a detached tree under construction

  if (parent) {
    parent->children_.push_back(std::move(self));
    parent->RebuildChildView();
    parent_ = parent;
    scene_ = nullptr;
  } else {
    // A child moved to root level stays in its old scene; the active scene serves only when its
    // tree had none.
    Scene* target = scene ? scene : &engine_.ActiveScene();
    target->roots_.push_back(std::move(self));
    target->RebuildRootView();
    scene_ = target;
  }
  transform_.Invalidate();
  if (keepWorldPosition) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
  }
  RefreshActiveInHierarchy();
}

int GameObject::SiblingIndex() const {
  const std::vector<GameObject*>& siblings = parent_ ? parent_->childView_ : (scene_ ? scene_->Roots() : childView_);
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  // The index counts places after removal: with A, B, C, moving A to 1 gives B, A, C, and 99 is
  // clamped to 2, giving B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
  if (parent_) parent_->RebuildChildView();
  else scene_->RebuildRootView();
}

// Takes one path step per pass: "Panel/Button" finds Panel, then looks for Button among its
// children. The first live match wins without backtracking, so a second Panel isn't tried; an
// empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (GameObject* c : cur->childView_)
      if (c->name_ == part && !c->destroyed_) { next = c; break; }
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

GameObject* GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(engine_, std::move(name));
  GameObject* raw = child.get();
  child->parent_ = this;
  children_.push_back(std::move(child));
  RebuildChildView();
  raw->RefreshActiveInHierarchy();
  return raw;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  // On an inactive object no hook runs yet; RefreshActiveInHierarchy wakes the component on the
  // first activation.
  if (activeInHierarchy_) {
    // Awake may destroy this object (a duplicate single-instance component does): both it and
    // the component returned stay, marked destroyed, until the next flush.
    Engine::HookScope hooks(engine_);
    raw->awoken_ = true;
    engine_.OnComponentAwoken(raw);
    raw->Awake();
    if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_) raw->OnEnable();
  }
  return raw;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before waking, or on an inactive object, only the flag is recorded; the next activation reads
  // it.
  if (!awoken_ || destroyed_ || !object_->ActiveInHierarchy()) return;
  Engine::HookScope hooks(GetEngine());  // the hooks may destroy this component's object
  if (enabled) {
    OnEnable();
    if (!started_) GetEngine().OnComponentAwoken(this);  // queues Start again if it never ran
  } else {
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->ActiveInHierarchy();
}

}  // namespace eng
