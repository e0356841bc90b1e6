/*
 * Builds the engine's services and two scenes, steps the world once per Frame call, and tears it
 * down again. A frame runs input, physics, starts, updates, coroutines, tweens and late updates,
 * then frees what was destroyed, and changes scene last. Destroy calls made meanwhile only mark
 * and queue; FlushDestroyed runs the hooks and releases the memory. The passes share components_,
 * where a torn-down component leaves a null that is squeezed out at the end of the flush, so loops
 * over it must accept nulls.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/core/camera.h"
#include "engine/core/completion_journal.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/translations.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tweens.h"

namespace eng {

// Members are built in the order the class declares them, so config_ is ready before its seed and
// contentDir are read. The services receive an engine still under construction: their constructors
// must not use members declared after them.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      scheduler_(std::make_unique<Scheduler>(*this)),
      tweens_(std::make_unique<Tweens>(*this)),
      input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      assets_(std::make_unique<AssetLibrary>()),
      templates_(std::make_unique<Templates>(*this, config_.contentDir)),
      translations_(std::make_unique<Translations>(config_.contentDir)),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      active_(std::make_unique<Scene>(*this, "")) {
  screenSize_ = {static_cast<float>(config_.designWidth), static_cast<float>(config_.designHeight)};
}

Engine::~Engine() {
  // Tear the world down while every service is still alive, so OnDestroy hooks may use them.
  for (Scene* scene : {active_.get(), persistent_.get()})
    for (GameObject* root : std::vector<GameObject*>(scene->Roots())) Destroy(root);
  // Destroy skips objects already marked, so those queued earlier under a HookScope are freed by
  // this call.
  FlushDestroyed();
  // Reset here, not left to member destruction, which would first destroy the members declared
  // after the scenes, components_ among them.
  active_.reset();
  persistent_.reset();
  // Saved last, so that what OnDestroy hooks changed is kept.
  if (prefs_) prefs_->Save();
}

void Engine::SetRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
void Engine::SetAudio(std::unique_ptr<Audio> audio) { audio_ = std::move(audio); }
void Engine::SetPrefs(std::unique_ptr<PrefStore> prefs) { prefs_ = std::move(prefs); }

// Frame walks a copy of the list, so a hook removed during a pass may still be called in that pass
// and must outlive it.
void Engine::RemoveFrameHook(FrameHook* hook) {
  hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hook), hooks_.end());
}

Camera* Engine::MainCamera() const {
  Camera* first = nullptr;
  for (Component* c : components_) {
    // An empty slot casts to null and is skipped like any other component that is not a camera.
    auto* cam = dynamic_cast<Camera*>(c);
    if (!cam || !cam->IsActiveAndEnabled()) continue;
    if (cam->isMain) return cam;
    if (!first) first = cam;
  }
  return first;
}

// ---- Scenes ------------------------------------------------------------------------------------

void Engine::LoadScene(const std::string& name) {
  pendingScene_ = name;
  // The latest request wins: at most one of pendingScene_ and pendingAsync_ is set. A caller may
  // still hold the dropped load, but it will not be activated.
  pendingAsync_.reset();
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(const std::string& name) {
  pendingScene_.clear();
  pendingAsync_ = templates_->StartSceneLoad(name);
  return pendingAsync_;
}

void Engine::WaitForSceneLoad() {
  if (pendingAsync_) pendingAsync_->Wait();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->Parent()) object = object->Parent();
  Scene* scene = object->GetScene();
  // Already persistent: nothing to move. A child passed in has by now been replaced by its root,
  // so its whole tree moves.
  if (!scene || scene == persistent_.get()) return;
  std::unique_ptr<GameObject> owned = scene->DetachRoot(object);
  // Detaching and re-adding keeps the tree active: it is never seen inactive in between.
  owned->scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
  persistent_->RebuildRootView();
}

void Engine::ApplyPendingScene() {
  std::unique_ptr<Scene> next;
  try {
    if (!pendingScene_.empty()) {
      // The request is taken out before building, so a scene that fails to build is not tried
      // again every frame.
      std::string name = std::move(pendingScene_);
      pendingScene_.clear();
      next = templates_->BuildScene(name);
    } else if (pendingAsync_ && pendingAsync_->allowActivation &&
               TakeCompletion("scene load", pendingAsync_->IsReady(), [load = pendingAsync_] {
                 load->Wait();
                 return true;
               })) {
      auto load = std::move(pendingAsync_);
      next = templates_->FinishSceneLoad(*load);
      load->done = true;
    }
  } catch (const TemplateError& e) {
    // A failed load leaves the current scene running.
    log::Error(e.what());
    return;
  }
  if (next) ReplaceActiveScene(std::move(next));
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
  for (GameObject* root : std::vector<GameObject*>(active_->Roots())) Destroy(root);
  // Destroy only queued the roots, as a frame is still running. Flushing now lets their hooks run
  // while the old scene is still the active one.
  FlushDestroyed();
  active_ = std::move(scene);
  ++sceneLoads_;
  // What only the replaced scene used (a skeleton's data, and so its sprites) can go now.
  assets_->Trim();
  // Woken only after the switch, so an Awake that creates a root object puts it in the new scene.
  active_->WakePendingRoots();
}

bool Engine::TakeCompletion(std::string_view what, bool ready, const std::function<bool()>& wait) {
  return journal_ ? journal_->Take(what, ready, wait) : ready;
}

// ---- Objects -----------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  if (parent) return parent->CreateChild(std::move(name));
  return active_->CreateObject(std::move(name));
}

GameObject* Engine::Instantiate(const std::string& path, GameObject* parent) {
  return templates_->Instantiate(path, parent);
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyed_) return;
  if (delay > 0) {
    // The object stays unmarked until its time comes: at time 10 a delay of 2 stores 12. The Ref
    // reads as null if the object dies sooner.
    delayedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
    return;
  }
  destroyQueue_.push_back(object);
  // Mark the whole subtree so lookups stop finding it at once.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    for (auto& c : o->components_) c->destroyed_ = true;
    for (GameObject* child : o->Children()) stack.push_back(child);
  }
  if (!inFrame_ && hookDepth_ == 0) FlushDestroyed();
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  component->destroyed_ = true;
  componentDestroyQueue_.push_back(component);
  if (!inFrame_ && hookDepth_ == 0) FlushDestroyed();
}

void Engine::OnComponentAwoken(Component* c) {
  // The slot guards against listing a component twice; a second pendingStarts_ entry does no harm,
  // as RunStarts skips started components.
  if (c->engineSlot_ == SIZE_MAX) {
    c->engineSlot_ = components_.size();
    components_.push_back(c);
  }
  if (!c->started_) pendingStarts_.push_back(c);
}

void Engine::OnObjectDeactivated(GameObject* o) {
  for (auto& c : o->components_)
    if (c->awoken_) scheduler_->StopCoroutinesOf(c.get());
}

void Engine::TearDown(Component* c) {
  if (c->awoken_) {
    if (c->enabled_ && c->object_->ActiveInHierarchy()) c->OnDisable();
    c->OnDestroy();
  }
  // Cancelled after the hooks, so anything OnDisable or OnDestroy started for this component goes
  // too.
  scheduler_->CancelOwner(c);
  tweens_->KillTweensOf(c);
  if (c->engineSlot_ != SIZE_MAX) {
    // Nulled, not erased, so the other components' slots stay right until FlushDestroyed renumbers
    // them.
    components_[c->engineSlot_] = nullptr;
    c->engineSlot_ = SIZE_MAX;
    componentsRemoved_ = true;
  }
  std::replace(pendingStarts_.begin(), pendingStarts_.end(), c, static_cast<Component*>(nullptr));
  c->EndLife();
}

void Engine::TearDown(GameObject* o) {
  // Children first, as their hooks may still look at their parents.
  for (GameObject* child : std::vector<GameObject*>(o->Children())) TearDown(child);
  for (auto& c : o->components_) TearDown(c.get());
  tweens_->KillTweensOf(o);
  // Cleared only after the components' teardown, which calls OnDisable only while the object
  // counts as active.
  o->activeInHierarchy_ = false;
  o->EndLife();
}

void Engine::FlushDestroyed() {
  // Hooks run during teardown may destroy more; loop until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Components go before objects: freeing an object frees its components too, and would leave
    // this batch's pointers dangling. Moving the queue out lets hooks queue more during the loop.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components) {
      if (!c->IsAlive()) continue;
      GameObject* owner = c->object_;
      TearDown(c);
      auto& list = owner->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* o : objects) {
      if (!o->IsAlive()) continue;  // already gone with an ancestor
      TearDown(o);
      std::unique_ptr<GameObject> owned;
      // Detaching hands over ownership from the parent, or from the scene for a root; the reset
      // below frees the whole subtree.
      if (o->parent_) owned = o->parent_->DetachChild(o);
      else if (o->scene_) owned = o->scene_->DetachRoot(o);
      owned.reset();
    }
  }
  if (componentsRemoved_) {
    // Wake order survives: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->engineSlot_ = i;
    componentsRemoved_ = false;
  }
  pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), nullptr), pendingStarts_.end());
}

// ---- The frame ---------------------------------------------------------------------------------

void Engine::RunStarts() {
  // Start runs once, before a component's first Update, for components enabled on active objects.
  std::vector<Component*> due;
  // Components woken by a Start hook land in the emptied pendingStarts_ and start next frame,
  // without disturbing this loop.
  due.swap(pendingStarts_);
  for (Component*& c : due) {
    if (!c || c->started_ || c->destroyed_) continue;
    if (!c->IsActiveAndEnabled()) {
      pendingStarts_.push_back(c);  // waits until enabled
      continue;
    }
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates(bool late) {
  // Components created during this pass wait for the next frame (they have not started).
  const size_t count = components_.size();
  // Indexed, because an Update may wake components and make the vector reallocate.
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
    if (late) c->LateUpdate();
    else c->Update();
  }
}

void Engine::Frame(double realSeconds) {
  inFrame_ = true;
  time_.Advance(realSeconds);

  // Drops entries whose object is gone or whose time has come; i stays put after an erase, since
  // the next entry moves into its place.
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (!delayedDestroys_[i].object || delayedDestroys_[i].at <= time_.time) {
      if (GameObject* o = delayedDestroys_[i].object.Get()) Destroy(o);
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }

  input_->BeginFrame();
  physics_->Step(time_.deltaTime);
  for (FrameHook* h : std::vector<FrameHook*>(hooks_)) h->BeforeUpdate(*this);
  // Starts come before pointer events and updates, so a component woken last frame has started
  // before either reaches it.
  RunStarts();
  input_->DispatchPointerEvents();
  RunUpdates(false);
  scheduler_->Update(time_);
  tweens_->Update(time_);
  RunUpdates(true);
  for (FrameHook* h : std::vector<FrameHook*>(hooks_)) h->AfterLateUpdate(*this);
  if (audio_) audio_->Update(*this);

  // Freed only now, when no pass is walking the components; the scene change follows for the same
  // reason.
  FlushDestroyed();
  ApplyPendingScene();
  inFrame_ = false;
}

void Engine::NotifyApplicationPause(bool paused) {
  if (paused && prefs_) prefs_->Save();
  for (Component* c : std::vector<Component*>(components_))
    if (c && !c->destroyed_) c->OnApplicationPause(paused);
}

void Engine::Render() {
  if (!renderer_ || drawingSuspended_) return;
  renderer_->Render(*this);
  if (!drewFrame_) {
    drewFrame_ = true;
    log::Info("First frame drawn: scene {}", active_->Name());
  }
}

}  // namespace eng
