#pragma once
// The engine context: scenes, objects and their components, and the services every component
// reaches (time, random numbers, coroutines and delayed calls, tweens, input, physics, templates,
// assets, and, when a display exists, rendering and audio). Everything runs on one thread; one
// Frame() call advances the whole world by one step. Several engines may live in one process one
// after another, which is how tests play whole games.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"

namespace eng {

class Scheduler;
class Tweens;
class Input;
class Physics;
class Templates;
class AssetLibrary;
class Renderer;
class Audio;
class AsyncSceneLoad;
class PrefStore;
class Camera;
class CompletionJournal;
class Translations;
class SpriteManifest;

struct EngineConfig {
  std::filesystem::path contentDir;  // root of the content/ tree
  std::uint64_t seed = 0x5eed;
  // Design resolution the game camera and interface are laid out for.
  int designWidth = 1080;
  int designHeight = 1920;
  // Where pictures rasterised from SVG files are kept between launches (raster_cache.h); empty:
  // nowhere, every launch rasterises them again.
  std::filesystem::path cacheDir;
};

// A frame-stage service provided by a layer above the core (rendering, audio, game services).
class FrameHook {
 public:
  virtual ~FrameHook() = default;
  virtual void BeforeUpdate(Engine&) {}
  virtual void AfterLateUpdate(Engine&) {}
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& Config() const { return config_; }
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Random& GetRandom() { return random_; }
  // The calendar clock (the machine's unless a recorded or played-back run set another).
  const WallClock& GetWallClock() const { return wallClock_; }
  void SetWallClock(WallClock clock) { wallClock_ = clock; }
  WallClock::TimePoint WallNow() const { return wallClock_.Now(time_); }
  std::chrono::sys_days Today() const { return wallClock_.Today(time_); }
  Scheduler& GetScheduler() { return *scheduler_; }
  Tweens& GetTweens() { return *tweens_; }
  Input& GetInput() { return *input_; }
  Physics& GetPhysics() { return *physics_; }
  Templates& GetTemplates() { return *templates_; }
  AssetLibrary& GetAssets() { return *assets_; }
  // The language texts are shown in (Chinese unless the platform chose otherwise) and its table.
  Translations& GetTranslations() { return *translations_; }
  // Present only when a display (window or offscreen) exists.
  Renderer* GetRenderer() { return renderer_.get(); }
  Audio* GetAudio() { return audio_.get(); }
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  // The sprite manifest whose pictures the renderer keeps and releases (LoadSpriteManifest).
  SpriteManifest* Sprites() const { return sprites_.get(); }
  void SetSpriteManifest(std::shared_ptr<SpriteManifest> sprites) { sprites_ = std::move(sprites); }
  void SetAudio(std::unique_ptr<Audio> audio);
  void AddFrameHook(FrameHook* hook) { hooks_.push_back(hook); }
  void RemoveFrameHook(FrameHook* hook);
  // The key-value preference store, when the app opened one.
  PrefStore* GetPrefs() { return prefs_.get(); }
  void SetPrefs(std::unique_ptr<PrefStore> prefs);

  // The screen in pixels (the letterboxed game area of a window, or the offscreen target).
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }
  // The camera marked isMain, else the first enabled camera; nullptr when there is none.
  Camera* MainCamera() const;

  // --- Scenes -------------------------------------------------------------------------------
  Scene& ActiveScene() { return *active_; }
  Scene& PersistentScene() { return *persistent_; }
  // Replaces the active scene with content/scenes/NAME.json at the end of this frame.
  void LoadScene(const std::string& name);
  // Reads and parses the scene file in the background; the scene replaces the active one at the
  // end of the first frame at which the file is ready and the load's activation is allowed.
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
  // Moves a root object into the persistent scene.
  void DontDestroyOnLoad(GameObject* root);
  // A scene load has been asked for and has not replaced the active scene yet.
  bool SceneLoadPending() const { return !pendingScene_.empty() || pendingAsync_ != nullptr; }
  // Blocks until a pending background load has read and parsed its scene. Fixed-step headless
  // runs call it before each frame so that a load takes the same frames on every machine: their
  // frames are far quicker than real ones, and game-time timeouts would otherwise pass meanwhile.
  void WaitForSceneLoad();
  // Number of completed scene loads; a visit of a scene is one load.
  int SceneLoadCount() const { return sceneLoads_; }

  // --- Work finished off the main thread ---------------------------------------------------
  // Whether the finished (READY) or unfinished work WHAT is taken in on this frame: READY itself
  // unless a journal decides (see CompletionJournal). WAIT blocks until the work has finished.
  bool TakeCompletion(std::string_view what, bool ready, const std::function<bool()>& wait);
  void SetCompletionJournal(CompletionJournal* journal) { journal_ = journal; }

  // --- Objects ------------------------------------------------------------------------------
  // A new root object of the active scene, or a child of PARENT.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Instantiates the template at PATH (relative to content/, without ".json") under PARENT, or as
  // a root of the active scene. Throws TemplateError naming the file and object on bad content.
  GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
  // Destroys at the end of this frame (or after DELAY seconds of game time). Outside a frame it
  // happens at once, except from a hook of an object being created or woken (see HookScope).
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);

  // Held while engine code runs Awake, OnEnable or OnDisable outside a frame. A hook that destroys
  // its own object (a duplicate single-instance component does) would otherwise free it under
  // the caller still using it: while any scope is held, destruction waits for the next flush (the
  // end of a frame, a later destroy outside any hook, or the engine's teardown), the object only
  // marked destroyed until then.
  class HookScope {
   public:
    explicit HookScope(Engine& engine) : engine_(engine) { ++engine_.hookDepth_; }
    ~HookScope() { --engine_.hookDepth_; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

   private:
    Engine& engine_;
  };

  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }

  // --- The frame ----------------------------------------------------------------------------
  // One step of the world: input, physics, starts, updates, coroutines and delayed calls, tweens,
  // late updates, destruction and scene changes.
  void Frame(double realSeconds);
  // Draws the world when a renderer exists and drawing is not suspended. The first frame drawn
  // is logged ("First frame drawn: scene NAME"), which start-up measurements wait for.
  void Render();
  // Headless runs that nobody watches may suspend drawing: a frame on a software rasteriser costs
  // many times the update it shows. Render does nothing meanwhile.
  void SuspendDrawing(bool suspended) { drawingSuspended_ = suspended; }
  bool DrawingSuspended() const { return drawingSuspended_; }
  // The application went to the background or came back: pending preferences are saved on the
  // way out, and every live component hears of it.
  void NotifyApplicationPause(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Called by GameObject when a component becomes alive or an object changes activation.
  void OnComponentAwoken(Component* c);
  void OnObjectDeactivated(GameObject* o);

 private:
  void RunStarts();
  void RunUpdates(bool late);
  void FlushDestroyed();
  void TearDown(GameObject* object);
  void TearDown(Component* component);
  void ApplyPendingScene();
  void ReplaceActiveScene(std::unique_ptr<Scene> scene);

  EngineConfig config_;
  Time time_;
  Random random_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<Templates> templates_;
  std::unique_ptr<Translations> translations_;
  std::unique_ptr<Renderer> renderer_;
  std::shared_ptr<SpriteManifest> sprites_;
  std::unique_ptr<Audio> audio_;
  std::vector<FrameHook*> hooks_;
  WallClock wallClock_;
  CompletionJournal* journal_ = nullptr;
  std::unique_ptr<PrefStore> prefs_;
  Vec2 screenSize_{1080, 1920};

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::string pendingScene_;
  std::shared_ptr<AsyncSceneLoad> pendingAsync_;
  int sceneLoads_ = 0;

  std::vector<Component*> components_;      // every awoken, live component, in wake order
  bool componentsRemoved_ = false;          // some entries of components_ are null
  std::vector<Component*> pendingStarts_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct DelayedDestroy { Ref<GameObject> object; double at; };
  std::vector<DelayedDestroy> delayedDestroys_;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  int hookDepth_ = 0;  // HookScopes held
  bool drawingSuspended_ = false;
  bool drewFrame_ = false;
};

// Shorthands for component code.
inline Engine& Component::GetEngine() const { return object_->GetEngine(); }
inline Transform& Component::GetTransform() const { return object_->GetTransform(); }

}  // namespace eng
