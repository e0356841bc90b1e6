/*
 * Counts the launch and starts loading the stage, holding the scene back only when an app-open
 * advertisement may come. Start sets up the load and the timed bar; Update asks for the
 * advertisement until one is shown, and its closing or the full bar, whichever is first, releases
 * the scene through AllowActivation.
 */
#include "game/core/splash_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "game/core/global_controller.h"
#include "game/core/pref_keys.h"
#include "game/services/ads/ad_networks.h"
#include "game/ui/ui_progress.h"

namespace game {

ENG_REGISTER_COMPONENT(SplashController);

void SplashController::Reflect(eng::Fields& f) {
  f("sceneToLoad", sceneToLoad);
  f("loadingBar", loadingBar);
  f("loadTime", loadTime);
}

void SplashController::Start() {
  if (eng::PrefStore* prefs = GetEngine().GetPrefs()) {
    appOpen = prefs->GetInt(pref_key::kAppOpenCount, 0) + 1;
    prefs->SetInt(pref_key::kAppOpenCount, appOpen);
  }
  load_ = GetEngine().LoadSceneAsync(sceneToLoad);
  showAOA = appOpen > 0 && DirectAds::Get() != nullptr;
  if (load_) load_->allowActivation = !showAOA;
  // The stage compares this name with its own scene's; left at "Game", it would send the player
  // back here.
  GlobalController::StartSceneName = "Splash";
  eng::Ref<SplashController> self(this);
  auto done = [self] {
    if (self) self->isDoneLoading = true;
  };
  if (loadingBar) loadingBar->SetProgress(1, 0, loadTime, done);
  else GetEngine().GetTweens().Value(0.0f, 1.0f, loadTime, [](float) {}, this).OnComplete(done);
}

void SplashController::AllowActivation(const char* why) {
  if (!load_ || load_->allowActivation) return;
  load_->allowActivation = true;
  eng::log::Info("Opening the stage at {:.1f} s: {}", GetEngine().GetTime().time, why);
}

void SplashController::Update() {
  if (!load_ || load_->done) return;
  DirectAdNetwork* direct = DirectAds::Get();
  // Tested before the request below, so a full bar opens the stage rather than asking for another
  // advertisement.
  if (isDoneLoading && direct && !direct->IsShowingAppOpenAd()) {
    AllowActivation("the loading bar is full");
    return;
  }
  if (direct && showAOA) {
    eng::Ref<SplashController> self(this);
    GlobalController* global = GlobalController::Instance();
    const bool shown = global && global->ShowAOA([self] {
      if (self) self->AllowActivation("the app-open advertisement closed");
    });
    // A refused request stays pending and is repeated on the next update.
    showAOA = !shown;
  }
}

}  // namespace game
